#pragma once
// Where the open region's files lie, and how a file is replaced without ever losing the old one.
#include <QByteArray>
#include <QString>

// "<program folder><region>/<region><extension>"; an existing file is found ignoring letter
// case, a new one takes this spelling.
QString SouborOblasti(const QString& oblast, const QString& pripona);

// Writes the whole image to a temporary file beside `cesta` and only then puts it in place,
// creating the folder when needed. On failure the old file stays whole and BrindelError names
// the file.
void ZapisSoubor(const QString& cesta, const QByteArray& obsah);

#pragma once
// The files of the program are code page 1250; memory holds QString.
#include <QByteArray>
#include <QString>

namespace platform {

QString fromCp1250(const char* data, qsizetype size);
inline QString fromCp1250(const QByteArray& bytes) { return fromCp1250(bytes.constData(), bytes.size()); }
// A character that code page 1250 lacks is written as "?".
QByteArray toCp1250(const QString& text);
// The lower-casing under which names are compared ignoring letter case.
inline QString lowerCp1250(const QString& text) { return text.toLower(); }
// lowerCp1250(text) == lowered, for a lowered text, without making the lowered copy: a name is
// told from most others by its length alone.
bool equalsLoweredCp1250(const QString& text, const QString& lowered);

} // namespace platform

#pragma once
// The program's own pictures, drawn for it, loaded by name. Every window takes its pictures
// from here, never from files of its own.
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace art {

// The named picture at its own size; a null image for an unknown name.
QImage picture(const QString& name);
// Every name that picture() knows.
QStringList pictureNames();

// The 41 place-kind icons of 16 x 16: icon k is place kind k, icon 40 the place missing from
// the database.
const std::vector<QImage>& Ikonky();

// The menu icons (image list ILMenu), by index.
const std::vector<QImage>& ILMenu();

} // namespace art

#pragma once
// JPEG pictures through the plain libjpeg API. A file that is no readable JPEG, or one too
// large to hold, throws BrindelError naming the file; libjpeg's own exit on errors is never
// reached.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// Larger pictures are refused rather than allocated.
inline constexpr qint64 MaxJpegFileBytes = 64LL * 1024 * 1024;
inline constexpr qint64 MaxJpegPixels = 64LL * 1024 * 1024;

// The picture of the file, in Format_RGB32.
QImage loadJpeg(const QString& path);
// The picture in `bytes`; `name` is the file the messages name.
QImage decodeJpeg(const QByteArray& bytes, const QString& name);

// The whole image as a baseline JPEG, 24-bit colour, at the given quality.
QByteArray encodeJpeg(const QImage& image, int quality = 90);
// Written through QSaveFile, so a failed save leaves an old file whole.
void saveJpeg(const QImage& image, const QString& path, int quality = 90);

} // namespace platform

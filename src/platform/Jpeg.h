#pragma once
// JPEG pictures through the plain libjpeg API. A file that is no readable JPEG, or one too
// large to hold, throws BrindelError naming the file and giving a Czech reason; libjpeg's own
// exit on errors is never reached, nor are its English messages shown.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// Larger pictures are refused rather than allocated.
inline constexpr qint64 MaxJpegFileBytes = 64LL * 1024 * 1024;
inline constexpr qint64 MaxJpegPixels = 64LL * 1024 * 1024;
// A progressive picture is sent in scans, each refining the one before, and the decoder makes
// a pass over the whole picture for every scan: the size caps bound the work of one scan, this
// bounds their number. libjpeg's own progression writes 10 scans for a colour picture and
// encoders that search for the smallest file stay within a few dozen; a file with more than
// this is made to keep a decoder busy, and is refused as damaged.
inline constexpr int MaxJpegScans = 100;

// The picture of the file, in Format_RGB32.
QImage loadJpeg(const QString& path);
// The picture in `bytes`; `name` is the file the messages name. Bytes beyond MaxJpegFileBytes
// are refused as too large, like such a file.
QImage decodeJpeg(const QByteArray& bytes, const QString& name);

// The whole image as a baseline JPEG, 24-bit colour, at the given quality.
QByteArray encodeJpeg(const QImage& image, int quality = 90);
// Written through QSaveFile, so a failed save leaves an old file whole.
void saveJpeg(const QImage& image, const QString& path, int quality = 90);

} // namespace platform

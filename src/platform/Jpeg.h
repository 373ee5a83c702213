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
// The scan bound alone lets a large picture keep the decoder busy for seconds, so the work is
// bounded too: the samples the scans pass over, each scan the pixels of each of its components
// at that component's own resolution (a colour picture keeps its colour at a quarter of the
// pixels as a rule). A picture whose scans would pass over more than this is refused as
// damaged, on the header of the scan that would go beyond, before its data. It is 16 passes
// over the largest picture: libjpeg's own progression takes 14 for a colour picture at full
// colour resolution, 8 at a quarter and 6 for a grey one, a baseline picture one for each
// component. So ordinary pictures of every accepted size are read, and the many scans that
// keep a decoder busy are refused at every size after a small part of a second.
inline constexpr qint64 MaxJpegWork = 16 * MaxJpegPixels;

// What one decoding may take. What the picture took, its pixels and the work of its scans, is
// subtracted, whether it was read or refused.
struct JpegBudget {
    // Neither goes beyond the caps above, whatever is given.
    qint64 pixels = MaxJpegPixels; // at its full size; a larger picture is refused as too large
    qint64 work = MaxJpegWork;
};

// The picture of the file, in Format_RGB32.
QImage loadJpeg(const QString& path);
// The picture in `bytes`; `name` is the file the messages name. Bytes beyond MaxJpegFileBytes
// are refused as too large, like such a file.
QImage decodeJpeg(const QByteArray& bytes, const QString& name);
// The same within `budget`; when `maxSide` is positive, a picture with a longer side is given
// at the size that fits in maxSide x maxSide keeping its proportions. libjpeg decodes it down in
// eighths as it goes, which spares most of the work of the full size, and the rest is smoothed.
QImage decodeJpeg(const QByteArray& bytes, const QString& name, JpegBudget& budget, int maxSide = 0);
// Whether `bytes` begin as a JPEG file does, whatever the file's name: a start-of-image
// marker followed by the next marker.
bool looksLikeJpeg(const QByteArray& bytes);

// The whole image as a baseline JPEG, 24-bit colour, at the given quality.
QByteArray encodeJpeg(const QImage& image, int quality = 90);
// Written through QSaveFile, so a failed save leaves an old file whole.
void saveJpeg(const QImage& image, const QString& path, int quality = 90);

} // namespace platform

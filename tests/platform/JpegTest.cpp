/*
 * Writes pictures as JPEG and reads them back, through files with saveJpeg and loadJpeg and in
 * memory with encodeJpeg and decodeJpeg. As the encoder under test writes baseline pictures, the
 * progressive ones are built by calling libjpeg directly. Broken inputs are made from good ones by
 * cutting them or changing header bytes, with scanData finding where to cut. JPEG is lossy, so
 * colours are compared within a tolerance at points well inside a flat field.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Error.h"
#include "platform/Jpeg.h"

#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

using namespace platform;

namespace {

// Broad colour fields, which survive JPEG compression closely enough to compare.
QImage fields(int w, int h)
{
    // The new image's pixels are uninitialised, so the four rectangles must cover it all. Taking w
    // - w / 2 for the second half does so for odd sizes too: a width of 5 splits into 2 and 3.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, QColor(220, 30, 30));
    p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(30, 200, 40));
    p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(20, 40, 210));
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(250, 250, 250));
    return img;
}

void expectNear(QColor a, QColor b, int tolerance, const char* where)
{
    EXPECT_NEAR(a.red(), b.red(), tolerance) << where;
    EXPECT_NEAR(a.green(), b.green(), tolerance) << where;
    EXPECT_NEAR(a.blue(), b.blue(), tolerance) << where;
}

// `image` written progressively by libjpeg itself: in its own progression when `script` is
// empty, else in the scans of `script` (then the picture is grey).
QByteArray progressive(const QImage& image, const std::vector<jpeg_scan_info>& script = {})
{
    const bool grey = !script.empty();
    const QImage in = image.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager must be set before jpeg_create_compress, which already reports through it.
    // The standard one ends the process on a fatal error.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and leaves it to the caller to free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(in.width());
    cinfo.image_height = JDIMENSION(in.height());
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, so it is set first. They also clear any scan script,
    // so the script has to be given afterwards.
    jpeg_set_defaults(&cinfo);
    if (grey) {
        // libjpeg keeps only the pointer, so the script must live until the compression is
        // finished.
        cinfo.scan_info = script.data();
        cinfo.num_scans = int(script.size());
    } else {
        jpeg_simple_progression(&cinfo);
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are passed one by one because QImage pads each to a multiple of 4 bytes, so the
        // pixels need not be contiguous. The cast is needed as libjpeg's row type is not const,
        // though it only reads the row here.
        JSAMPROW line = const_cast<JSAMPROW>(in.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // buffer and size are final only after jpeg_finish_compress. The bytes are copied, so the
    // buffer can then be freed.
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

// A grey picture in `scans` scans, 64 to 127: the DC, a scan for each AC coefficient, and for
// the first scans - 64 of these a second scan adding their last bit.
QByteArray progressiveInScans(int scans)
{
    // One DC scan and 63 AC scans make 64, and the rest are refinements: 100 scans give 1 + 63 +
    // 36. At 127 all 63 AC coefficients are refined, which is the most this scheme can do.
    const int refined = scans - 64;
    std::vector<jpeg_scan_info> script;
    // The numbers after the component are the first and last coefficient, then the previous and
    // the current bit position. The DC scan comes first, as a progressive stream requires.
    script.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k < 64; ++k)
        script.push_back({1, {0}, k, k, 0, k <= refined ? 1 : 0});
    for (int k = 1; k <= refined; ++k)
        script.push_back({1, {0}, k, k, 1, 0});
    return progressive(fields(64, 48), script);
}

// Where the data of each scan begins: just after its header.
std::vector<qsizetype> scanData(const QByteArray& b)
{
    std::vector<qsizetype> out;
    // Skips the two-byte start marker, which has no length field.
    qsizetype p = 2;
    while (p + 4 <= b.size()) {
        const uchar m = uchar(b[p + 1]);
        // Bytes of entropy-coded data, stuffed zeros, fill bytes and restart markers.
        if (uchar(b[p]) != 0xFF || m == 0x00 || m == 0xFF || (m >= 0xD0 && m <= 0xD7)) {
            ++p;
            continue;
        }
        if (m == 0xD9)
            break;
        // The length counts its own two bytes but not the marker: a length of 8 moves p by 10.
        // After a start-of-scan marker, p is then at the first data byte.
        p += 2 + ((uchar(b[p + 2]) << 8) | uchar(b[p + 3]));
        if (m == 0xDA)
            out.push_back(p);
    }
    return out;
}

} // namespace

TEST(Jpeg, RoundTripKeepsSizeAndColours)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("obrazek.jpg");
    const QImage original = fields(160, 90);
    saveJpeg(original, path);

    const QByteArray bytes = testsupport::readBytes(path);
    ASSERT_GT(bytes.size(), 4);
    EXPECT_EQ(uchar(bytes[0]), 0xFF);
    EXPECT_EQ(uchar(bytes[1]), 0xD8);
    // Baseline, not progressive: a start-of-frame 0 marker and no SOF2.
    EXPECT_TRUE(bytes.contains(QByteArray("\xFF\xC0", 2)));
    EXPECT_FALSE(bytes.contains(QByteArray("\xFF\xC2", 2)));

    const QImage back = loadJpeg(path);
    ASSERT_EQ(back.size(), original.size());
    EXPECT_EQ(back.format(), QImage::Format_RGB32);
    expectNear(back.pixelColor(20, 20), QColor(220, 30, 30), 12, "top left");
    expectNear(back.pixelColor(140, 20), QColor(30, 200, 40), 12, "top right");
    expectNear(back.pixelColor(20, 70), QColor(20, 40, 210), 12, "bottom left");
    expectNear(back.pixelColor(140, 70), QColor(250, 250, 250), 12, "bottom right");
    EXPECT_EQ(qAlpha(back.pixel(5, 5)), 255);
}

TEST(Jpeg, ImagesWithAlphaAndGreyAreWrittenAsColour)
{
    QImage transparent(8, 8, QImage::Format_ARGB32);
    transparent.fill(QColor(10, 20, 200));
    const QImage back = decodeJpeg(encodeJpeg(transparent), "a.jpg");
    expectNear(back.pixelColor(4, 4), QColor(10, 20, 200), 12, "argb");

    QImage grey(8, 8, QImage::Format_Grayscale8);
    grey.fill(QColor(128, 128, 128));
    const QImage greyBack = decodeJpeg(encodeJpeg(grey), "g.jpg");
    expectNear(greyBack.pixelColor(4, 4), QColor(128, 128, 128), 6, "grey");
}

TEST(Jpeg, ProgressivePicturesUpToTheScanBoundAreRead)
{
    const QByteArray simple = progressive(fields(160, 90));
    EXPECT_TRUE(simple.contains(QByteArray("\xFF\xC2", 2)));
    // libjpeg's simple progression for a three-component colour picture has ten scans. Checking
    // this also proves scanData on a known stream before the tests below rely on it.
    EXPECT_EQ(scanData(simple).size(), 10u);
    const QImage back = decodeJpeg(simple, "p.jpg");
    ASSERT_EQ(back.size(), QSize(160, 90));
    expectNear(back.pixelColor(20, 20), QColor(220, 30, 30), 12, "top left");
    expectNear(back.pixelColor(140, 70), QColor(250, 250, 250), 12, "bottom right");

    // Exactly at the bound the picture must still be read; one scan more is refused in the next
    // test.
    const QByteArray most = progressiveInScans(MaxJpegScans);
    ASSERT_EQ(scanData(most).size(), size_t(MaxJpegScans));
    const QImage grey = decodeJpeg(most, "g.jpg");
    ASSERT_EQ(grey.size(), QSize(64, 48));
    EXPECT_NEAR(qGray(grey.pixel(48, 36)), qGray(qRgb(250, 250, 250)), 12);
}

TEST(Jpeg, WhatIsNoReadableJpegThrowsItsCzechReason)
{
    const QByteArray good = encodeJpeg(fields(64, 48));
    QByteArray badLength = good;
    // The length follows the marker at sof + 2 and sof + 3, high byte first. A length of 5 has
    // room only for itself, the precision and the height.
    const int sof = badLength.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    badLength[sof + 3] = char(0x05); // a frame header too short for its components
    const QByteArray tooManyScans = progressiveInScans(MaxJpegScans + 1);
    ASSERT_EQ(scanData(tooManyScans).size(), size_t(MaxJpegScans + 1));
    const QString notJpeg = QStringLiteral("soubor nezačíná jako obrázek JPEG.");
    // libjpeg by itself only warns when data ends early and fills in the rest of the picture, so
    // the cut files check that the reader turns this into an error.
    const QString cut = QStringLiteral("soubor je zkrácený.");
    const QString scans = QStringLiteral("obrázek má příliš mnoho průchodů.");
    const struct {
        const char* name;
        QByteArray bytes;
        QString reason; // after "Soubor … není čitelný obrázek JPEG: "
    } cases[] = {
        {"garbage.jpg", QByteArray("this is not a picture at all, only words"), notJpeg},
        {"zeros.jpg", QByteArray(4096, '\0'), notJpeg},
        {"only-soi.jpg", QByteArray("\xFF\xD8", 2), cut},
        {"header-cut.jpg", good.left(40), cut},
        {"data-cut.jpg", good.left(good.size() * 2 / 3), cut},
        {"frame-cut.jpg", QByteArray("\xFF\xD8\xFF\xC0\x00\x02\xFF\xFF\xFF\xFF", 10), cut},
        {"bad-length.jpg", badLength, QStringLiteral("obrázek je poškozený.")},
        {"scans.jpg", tooManyScans, scans},
        // Cut where the data of the scan past the bound would begin: the scan is refused on its
        // header, before any of its data is read.
        {"scans-cut.jpg", tooManyScans.left(scanData(tooManyScans)[MaxJpegScans]), scans},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        testsupport::writeBytes(path, c.bytes);
        try {
            loadJpeg(path);
            ADD_FAILURE() << c.name << " was read";
        } catch (const BrindelError& e) {
            EXPECT_EQ(e.message().toStdString(),
                      QStringLiteral("Soubor %1 není čitelný obrázek JPEG: %2").arg(path, c.reason).toStdString())
                << c.name;
        }
    }

    // An empty file has a message of its own, without the common wording, so it stands outside the
    // table.
    const QString empty = dir.filePath("empty.jpg");
    testsupport::writeBytes(empty, QByteArray());
    try {
        loadJpeg(empty);
        ADD_FAILURE() << "an empty file was read";
    } catch (const BrindelError& e) {
        EXPECT_EQ(e.message().toStdString(),
                  QStringLiteral("Soubor %1 je prázdný, není to obrázek JPEG.").arg(empty).toStdString());
    }
}

TEST(Jpeg, HugeDimensionsAreRefusedBeforeAllocating)
{
    // A valid picture whose frame header claims 60000 x 60000 pixels.
    QByteArray bytes = encodeJpeg(fields(16, 16));
    const int sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    // SOF0: marker, length (2), precision (1), height (2), width (2).
    bytes[sof + 5] = char(0xEA);
    // 0xEA60 is 60000, as 234 * 256 + 96, stored high byte first. At 4 bytes a pixel the claimed
    // picture would take 14.4 GB, while the data behind it is that of a 16 x 16 one.
    bytes[sof + 6] = char(0x60);
    bytes[sof + 7] = char(0xEA);
    bytes[sof + 8] = char(0x60);
    try {
        decodeJpeg(bytes, "velky.jpg");
        ADD_FAILURE() << "a picture of 3.6 billion pixels was read";
    } catch (const BrindelError& e) {
        EXPECT_EQ(e.message().toStdString(), "Obrázek velky.jpg je příliš velký.");
    }
}

TEST(Jpeg, MissingFileAndUnwritablePlaceThrow)
{
    QTemporaryDir dir;
    EXPECT_THROW(loadJpeg(dir.filePath("neni.jpg")), BrindelError);
    EXPECT_THROW(saveJpeg(fields(4, 4), dir.filePath("neni/slozka/x.jpg")), BrindelError);
    EXPECT_THROW(encodeJpeg(QImage()), BrindelError);
    try {
        // A height of 1 keeps the test picture at 280,000 bytes while its width is over the limit.
        encodeJpeg(QImage(70000, 1, QImage::Format_RGB32));
        ADD_FAILURE() << "a picture wider than JPEG allows was written";
    } catch (const BrindelError& e) {
        EXPECT_EQ(e.message().toStdString(), "Obrázek nelze zapsat jako JPEG: obrázek je širší nebo vyšší než 65500 bodů.");
    }
}

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Error.h"
#include "platform/Jpeg.h"

#include <QPainter>
#include <QTemporaryDir>
#include <vector>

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

// A grey picture in `scans` scans.
QByteArray progressiveInScans(int scans) { return testsupport::jpegInScans(fields(64, 48), scans); }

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

// The message a refused decoding throws, or "read".
std::string refusal(const QByteArray& bytes, const char* name, JpegBudget& budget, int maxSide = 0)
{
    try {
        decodeJpeg(bytes, name, budget, maxSide);
        return "read";
    } catch (const BrindelError& e) {
        return e.message().toStdString();
    }
}

std::string tooManyScans(const char* name)
{
    return QStringLiteral("Soubor %1 není čitelný obrázek JPEG: obrázek má příliš mnoho průchodů.")
        .arg(name)
        .toStdString();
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
    const QByteArray simple = testsupport::writtenJpeg(fields(160, 90), testsupport::JpegLayout::Colour, true);
    EXPECT_TRUE(simple.contains(QByteArray("\xFF\xC2", 2)));
    EXPECT_EQ(scanData(simple).size(), 10u);
    const QImage back = decodeJpeg(simple, "p.jpg");
    ASSERT_EQ(back.size(), QSize(160, 90));
    expectNear(back.pixelColor(20, 20), QColor(220, 30, 30), 12, "top left");
    expectNear(back.pixelColor(140, 70), QColor(250, 250, 250), 12, "bottom right");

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

TEST(Jpeg, WorkIsTheSamplesEveryScanPassesOver)
{
    // Sides in whole blocks of every component, so that the work is whole passes over the pixels.
    const QImage image = fields(160, 96);
    const qint64 pixels = 160 * 96;
    using testsupport::JpegLayout;
    const struct {
        const char* name;
        JpegLayout layout;
        bool progressive;
        int halfPasses; // over the pixels, the colour of a quarter of them counting a quarter
    } cases[] = {
        {"grey.jpg", JpegLayout::Grey, false, 2},
        {"colour.jpg", JpegLayout::Colour, false, 3},
        {"full-colour.jpg", JpegLayout::FullColour, false, 6},
        {"grey-progressive.jpg", JpegLayout::Grey, true, 12},
        {"colour-progressive.jpg", JpegLayout::Colour, true, 16},
        {"full-colour-progressive.jpg", JpegLayout::FullColour, true, 28},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = testsupport::writtenJpeg(image, c.layout, c.progressive);
        const qint64 work = c.halfPasses * pixels / 2;
        JpegBudget budget;
        EXPECT_EQ(decodeJpeg(bytes, c.name, budget).size(), image.size()) << c.name;
        EXPECT_EQ(MaxJpegWork - budget.work, work) << c.name;
        EXPECT_EQ(MaxJpegPixels - budget.pixels, pixels) << c.name;
        // So the same picture at the largest size is read.
        EXPECT_LE(c.halfPasses * MaxJpegPixels / 2, MaxJpegWork) << c.name;

        // Read with exactly its work; with one sample less, its last scan is refused on its
        // header and none of that scan's work is taken.
        JpegBudget exact{pixels, work};
        EXPECT_EQ(refusal(bytes, c.name, exact), "read");
        EXPECT_EQ(exact.work, 0) << c.name;
        EXPECT_EQ(exact.pixels, 0) << c.name;
        JpegBudget less{pixels, work - 1};
        EXPECT_EQ(refusal(bytes, c.name, less), tooManyScans(c.name));
        EXPECT_GT(less.work, 0) << c.name;
    }
    JpegBudget fewerPixels{pixels - 1, MaxJpegWork};
    EXPECT_EQ(refusal(encodeJpeg(image), "velky.jpg", fewerPixels), "Obrázek velky.jpg je příliš velký.");
    EXPECT_EQ(fewerPixels.work, MaxJpegWork) << "refused before any scan";
}

TEST(Jpeg, ScansOfTheLargestPictureBeyondTheWorkAreRefusedOnTheirHeader)
{
    static_assert(8192LL * 8192 == MaxJpegPixels && MaxJpegWork == 16 * MaxJpegPixels);
    QImage grey(8192, 8192, QImage::Format_Grayscale8);
    grey.fill(128);
    // In 20 scans, each a pass over every pixel: the 17th goes beyond the work, and the file
    // cut where its data would begin is refused the same way, not as cut short.
    const QByteArray scans = testsupport::jpegInScans(grey, 20);
    const std::vector<qsizetype> data = scanData(scans);
    ASSERT_EQ(data.size(), 20u);
    for (const QByteArray& bytes : {scans, scans.left(data[16])}) {
        JpegBudget budget;
        EXPECT_EQ(refusal(bytes, "scans.jpg", budget), tooManyScans("scans.jpg"));
        EXPECT_EQ(budget.work, 0) << "the 16 scans within the work were read";
    }

    // libjpeg's own progression in full colour, the most work of the ordinary pictures, is read
    // at the largest size.
    const QByteArray ordinary =
        testsupport::writtenJpeg(fields(8192, 8192), testsupport::JpegLayout::FullColour, true);
    EXPECT_EQ(scanData(ordinary).size(), 10u);
    JpegBudget budget;
    const QImage back = decodeJpeg(ordinary, "ordinary.jpg", budget);
    ASSERT_EQ(back.size(), QSize(8192, 8192));
    expectNear(back.pixelColor(6000, 6000), QColor(250, 250, 250), 12, "bottom right");
    EXPECT_EQ(MaxJpegWork - budget.work, 14 * MaxJpegPixels);
}

TEST(Jpeg, PicturesAreDecodedDownToTheLongerSide)
{
    const struct {
        int w, h, maxSide;
        QSize expected;
    } cases[] = {
        {4000, 3000, 1024, {1024, 768}}, // libjpeg's two eighths, then smoothed
        {2048, 1536, 1024, {1024, 768}}, // four eighths exactly
        {3001, 1000, 1024, {1024, 341}},
        {1000, 3001, 1024, {341, 1024}},
        {9000, 8, 1024, {1024, 1}},
        {1024, 600, 1024, {1024, 600}},
        {1500, 900, 0, {1500, 900}},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = encodeJpeg(fields(c.w, c.h));
        JpegBudget budget;
        const QImage back = decodeJpeg(bytes, "z.jpg", budget, c.maxSide);
        ASSERT_EQ(back.size(), c.expected) << c.w << "x" << c.h;
        EXPECT_EQ(back.format(), QImage::Format_RGB32);
        EXPECT_EQ(MaxJpegPixels - budget.pixels, qint64(c.w) * c.h) << "counted at the full size";
        if (c.expected.height() < 16 || c.expected.width() < 16)
            continue;
        const int x = c.expected.width() / 4, y = c.expected.height() / 4;
        expectNear(back.pixelColor(x, y), QColor(220, 30, 30), 12, "top left");
        expectNear(back.pixelColor(3 * x, 3 * y), QColor(250, 250, 250), 12, "bottom right");
    }
}

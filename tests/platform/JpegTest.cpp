#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Error.h"
#include "platform/Jpeg.h"

#include <QPainter>
#include <QTemporaryDir>

using namespace platform;

namespace {

// Broad colour fields, which survive JPEG compression closely enough to compare.
QImage fields(int w, int h)
{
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

TEST(Jpeg, WhatIsNoReadableJpegThrowsNamingTheFile)
{
    const QByteArray good = encodeJpeg(fields(64, 48));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty.jpg", QByteArray()},
        {"garbage.jpg", QByteArray("this is not a picture at all, only words")},
        {"only-soi.jpg", QByteArray("\xFF\xD8", 2)},
        {"header-cut.jpg", good.left(40)},
        {"data-cut.jpg", good.left(good.size() * 2 / 3)},
        {"zeros.jpg", QByteArray(4096, '\0')},
        {"bad-marker.jpg", QByteArray("\xFF\xD8\xFF\xC0\x00\x02\xFF\xFF\xFF\xFF", 10)},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        testsupport::writeBytes(path, c.bytes);
        try {
            loadJpeg(path);
            ADD_FAILURE() << c.name << " was read";
        } catch (const BrindelError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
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
    bytes[sof + 6] = char(0x60);
    bytes[sof + 7] = char(0xEA);
    bytes[sof + 8] = char(0x60);
    EXPECT_THROW(decodeJpeg(bytes, "velky.jpg"), BrindelError);
}

TEST(Jpeg, MissingFileAndUnwritablePlaceThrow)
{
    QTemporaryDir dir;
    EXPECT_THROW(loadJpeg(dir.filePath("neni.jpg")), BrindelError);
    EXPECT_THROW(saveJpeg(fields(4, 4), dir.filePath("neni/slozka/x.jpg")), BrindelError);
    EXPECT_THROW(encodeJpeg(QImage()), BrindelError);
}

// The picture file of the profile: the format read from the name, the drawing for a size,
// and the bytes of the JPEG and the bitmap as other programs read them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QtEndian>

#include "TestSupport.h"
#include "database/Model.h"
#include "output/Expo.h"
#include "output/Profil.h"
#include "planning/Trasa.h"
#include "platform/Canvas.h"
#include "platform/Error.h"
#include "platform/Jpeg.h"

namespace {

TEST(ExpoFormat, TheFirstOccurrenceOfTheExtensionMustEndTheName)
{
    // The search ignores case and runs over the whole path. In "a.jpg.jpg" the first ".jpg" stands
    // at index 1 and does not end the name, so the format is unknown; in "/tmp/x.jpg/a.jpg" the
    // folder's name spoils it the same way. "a.jpg.bmp" passes because its first ".bmp" is at the
    // end.
    const struct {
        const char* jmeno;
        FormatObrazku format;
    } pripady[] = {
        {"a.jpg", FormatObrazku::Jpeg},
        {"a.Jpg", FormatObrazku::Jpeg},
        {"/tmp/Profil/A.JPG", FormatObrazku::Jpeg},
        {"/tmp/ŽĎÁR/čtvrť.jPg", FormatObrazku::Jpeg},
        {"straße.jpg", FormatObrazku::Jpeg}, // upper-casing makes "SS": the end still counts
        {".jpg", FormatObrazku::Jpeg},
        {"a.bmp", FormatObrazku::Bmp},
        {"a.BMP", FormatObrazku::Bmp},
        {"a.jpg.bmp", FormatObrazku::Bmp},
        {"a.bmp.jpg", FormatObrazku::Jpeg},
        {"a.jpg.jpg", FormatObrazku::Neznamy}, // only the first occurrence counts
        {"a.bmp.bmp", FormatObrazku::Neznamy},
        {"/tmp/x.jpg/a.jpg", FormatObrazku::Neznamy},
        {"a.jpeg", FormatObrazku::Neznamy},
        {"a.png", FormatObrazku::Neznamy},
        {"ajpg", FormatObrazku::Neznamy},
        {"jpg", FormatObrazku::Neznamy},
        {"", FormatObrazku::Neznamy},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(FormatObrazkuZeJmena(QString::fromUtf8(p.jmeno)), p.format) << p.jmeno;
}

// Sets up a small database and a route through its three places. Both are global, so they are
// emptied before and after each test.
class ExpoObrazek : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears what an earlier test may have left, before the places are added.
        VymazDatabazi();
        BodyTrasy.clear();
        testsupport::misto(QStringLiteral("Dolní Bečva"), QStringLiteral("480"));
        testsupport::misto(QStringLiteral("Radhošť"), QStringLiteral("1129"));
        testsupport::misto(QStringLiteral("Pustevny"), QStringLiteral("1018"));
        // The paths refer to the places by name, so the spelling must match the lines above and
        // the route below.
        testsupport::cesta(QStringLiteral("Dolní Bečva"), QStringLiteral("Radhošť"), QStringLiteral("7.50"));
        testsupport::cesta(QStringLiteral("Radhošť"), QStringLiteral("Pustevny"), QStringLiteral("3.20"));
        // The order is that of the route, and both of its legs have a path in the database.
        for (const char* n : {"Dolní Bečva", "Radhošť", "Pustevny"})
            BodyTrasy.push_back(TBod{QString::fromUtf8(n)});
    }
    void TearDown() override
    {
        VymazDatabazi();
        BodyTrasy.clear();
    }

    // The profile drawn the way the main window draws it, on a fresh white picture.
    static QImage primo(int W, int H)
    {
        QImage img(W, H, QImage::Format_RGB32);
        // 3780 dots per metre times 0.0254 is about 96 dots per inch. Qt sizes fonts given in
        // points by this resolution, so a different value could change the lettering.
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        img.fill(Qt::white);
        platform::Canvas c(img);
        KresliProfil(c, W, H, 0, 0, 40, false);
        return img;
    }
};

TEST_F(ExpoObrazek, APictureRedrawnAtAnotherSizeIsThatSizeWithNothingLeftOfTheOldOne)
{
    QImage bitmapa;
    // One QImage serves all three sizes, first growing and then shrinking, so remains of an
    // earlier drawing would show up in the comparison.
    KresliObrazekProfilu(bitmapa, 640, 200);
    EXPECT_EQ(bitmapa, primo(640, 200));
    KresliObrazekProfilu(bitmapa, 800, 300);
    ASSERT_EQ(bitmapa.size(), QSize(800, 300));
    EXPECT_EQ(bitmapa, primo(800, 300));
    KresliObrazekProfilu(bitmapa, 100, 100);
    EXPECT_EQ(bitmapa, primo(100, 100));
}

TEST_F(ExpoObrazek, AnElevationThatIsNoNumberThrowsAndLeavesAWhitePicture)
{
    QImage bitmapa;
    KresliObrazekProfilu(bitmapa, 300, 200); // a route that draws, to see it cleared
    // Changes only the global data in memory; SetUp builds it again for the next test.
    Uzly.front().Vyska = QStringLiteral("vysoko");
    EXPECT_THROW(KresliObrazekProfilu(bitmapa, 300, 200), platform::BrindelError);
    QImage bila(300, 200, QImage::Format_RGB32);
    bila.fill(Qt::white);
    // Images of different formats do not compare equal in Qt, so the picture is brought to the
    // format of the white one. It must be white although the drawing broke off.
    EXPECT_EQ(bitmapa.convertToFormat(QImage::Format_RGB32), bila);
}

// Reads at a byte offset with no check of the length; the test asserts the size of the file before
// it calls these.
quint32 le32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

TEST_F(ExpoObrazek, TheBitmapIsUncompressed24BitAndReadsBackPixelForPixel)
{
    // Widths whose rows of 3 bytes per pixel need 0 to 3 bytes of padding.
    for (int W : {100, 101, 102, 103, 640}) {
        QImage bitmapa;
        KresliObrazekProfilu(bitmapa, W, 120);
        const QByteArray b = BmpBajty(bitmapa);
        // Rounds a row up to a multiple of 4 bytes: width 101 needs 303 bytes and takes 304, width
        // 103 needs 309 and takes 312, width 100 needs no padding.
        const int radek = (W * 3 + 3) / 4 * 4;
        // 54 bytes are the file header of 14 and the info header of 40. This is an assertion
        // because the reads below rely on the length.
        ASSERT_EQ(b.size(), 54 + radek * 120) << W;
        EXPECT_EQ(b.left(2), "BM");
        EXPECT_EQ(le32(b, 2), quint32(b.size()));
        EXPECT_EQ(le32(b, 10), 54u);
        EXPECT_EQ(le32(b, 14), 40u);
        EXPECT_EQ(int(le32(b, 18)), W);
        EXPECT_EQ(int(le32(b, 22)), 120); // positive: rows from the bottom
        EXPECT_EQ(le16(b, 26), 1u);
        EXPECT_EQ(le16(b, 28), 24u);
        // Zero in the compression field means plain, uncompressed rows.
        EXPECT_EQ(le32(b, 30), 0u);
        // The bottom-left pixel comes first, blue green red.
        const QRgb vlevoDole = bitmapa.pixel(0, 119);
        // Bytes 54 and 56 are blue and red; a swapped channel order would be caught here wherever
        // the two differ.
        EXPECT_EQ(quint8(b[54]), qBlue(vlevoDole));
        EXPECT_EQ(quint8(b[56]), qRed(vlevoDole));

        QImage precteny;
        // Qt's own reader checks what the byte checks leave out: the remaining rows, the padding
        // and the green channel.
        ASSERT_TRUE(precteny.loadFromData(b, "BMP")) << W;
        EXPECT_EQ(precteny.convertToFormat(QImage::Format_RGB32), bitmapa) << W;
    }
}

TEST_F(ExpoObrazek, TheJpegIsBaselineColourAndDecodesToThePictureWithinItsError)
{
    QImage bitmapa;
    KresliObrazekProfilu(bitmapa, 640, 200);
    const QByteArray b = BajtyObrazku(bitmapa, FormatObrazku::Jpeg);
    // Baseline start of frame with three components; no progressive frame.
    const qsizetype sof = b.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GE(sof, 0);
    // After the marker come the length (2 bytes), precision (1), height (2) and width (2), which
    // puts the number of components at offset 9.
    EXPECT_EQ(quint8(b[sof + 9]), 3);
    EXPECT_LT(b.indexOf(QByteArray("\xFF\xC2", 2)), 0);
    // The quality 90 luminance table starts with 3 (libjpeg's 16 scaled to 20 %).
    const qsizetype dqt = b.indexOf(QByteArray("\xFF\xDB", 2));
    ASSERT_GE(dqt, 0);
    // Two bytes of marker, two of length and one of table number come before the first entry.
    EXPECT_EQ(quint8(b[dqt + 5]), 3);

    const QImage zpet = platform::decodeJpeg(b, QStringLiteral("profil.jpg"));
    ASSERT_EQ(zpet.size(), bitmapa.size());
    // Sums the error over the three channels of each pixel. For 640 by 200 that is 384000 values,
    // so a mean below 2 allows a sum below 768000.
    double soucet = 0;
    int nejvic = 0;
    for (int y = 0; y < bitmapa.height(); ++y)
        for (int x = 0; x < bitmapa.width(); ++x) {
            const QRgb a = bitmapa.pixel(x, y), z = zpet.pixel(x, y);
            // The differences are signed; abs keeps errors in opposite directions from cancelling
            // out.
            for (int d : {qRed(a) - qRed(z), qGreen(a) - qGreen(z), qBlue(a) - qBlue(z)}) {
                soucet += std::abs(d);
                nejvic = std::max(nejvic, std::abs(d));
            }
        }
    EXPECT_LT(soucet / (3.0 * bitmapa.width() * bitmapa.height()), 2.0);
    EXPECT_LT(nejvic, 160); // sharp black lines on white ring, but stay lines
    EXPECT_NE(zpet.pixelColor(0, 0), QColor(0, 0, 0));
}

TEST_F(ExpoObrazek, AFileThatCannotBeWrittenNamesItAndLeavesTheOldOneWhole)
{
    testsupport::ProgramFolder slozka;
    QImage bitmapa;
    KresliObrazekProfilu(bitmapa, 200, 100);
    // The folder "nic" was not created, so the file cannot be opened for writing.
    const QString chybi = slozka.file("nic/profil.bmp");
    try {
        UlozObrazekDoSouboru(bitmapa, chybi, FormatObrazku::Bmp);
        FAIL() << "written into a missing folder";
    } catch (const platform::BrindelError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("profil.bmp"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("nelze uložit"))) << e.message().toStdString();
    }

    testsupport::TinyDisk disk(64);
    // Skips only the part with the full disk; the checks above have already run.
    if (!disk.available())
        GTEST_SKIP() << "mounting a tiny disk needs root";
    const QString stary = disk.path() + "profil.jpg";
    // The old file has to be written before the disk is filled, or there would be no room for it.
    testsupport::writeBytes(stary, "stary obsah");
    disk.fill();
    // A large picture, so that its JPEG needs space the full disk does not have.
    KresliObrazekProfilu(bitmapa, 2000, 2000);
    EXPECT_THROW(UlozObrazekDoSouboru(bitmapa, stary, FormatObrazku::Jpeg), platform::BrindelError);
    // The old bytes survive only if the file is not emptied before the new ones are safely down.
    EXPECT_EQ(testsupport::readBytes(stary), "stary obsah");
    // A third file would be a half-written one left behind by the failed save.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files).size(), 2); // the old file and the filler
}

TEST_F(ExpoObrazek, AnUnknownFormatWritesNothing)
{
    testsupport::ProgramFolder slozka;
    const QString soubor = slozka.file("profil.png");
    testsupport::writeBytes(soubor, "puvodni");
    // Returns without throwing. The image is not filled, which does not matter because none of it
    // reaches the file.
    UlozObrazekDoSouboru(QImage(10, 10, QImage::Format_RGB32), soubor, FormatObrazku::Neznamy);
    EXPECT_EQ(testsupport::readBytes(soubor), "puvodni");
}

} // namespace

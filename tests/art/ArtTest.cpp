/*
 * Checks the art lookup from both sides: the names in a fixed table must be found by art::picture
 * at the given size and be listed by art::pictureNames, and every listed name must in turn yield a
 * picture. The two icon lists are checked for their exact length and for 16 by 16 icons.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "art/Art.h"

namespace {

struct Expected {
    const char* name;
    int width, height;
};

// Every picture the windows ask for by name, at the size their layouts are built around.
const Expected kPictures[] = {
    {"ImSlozka", 95, 97},     {"MalyBod", 254, 30},     {"ImNovyBod", 254, 30},
    {"ImHledatBod", 254, 30}, {"ImFoto", 15, 11},       {"ImText", 15, 11},
    {"TrasaZpet", 25, 25},    {"Lista", 50, 20},        {"Lista2", 50, 20},
    {"BtnZpet", 40, 20},      {"BtnVpred", 40, 20},     {"PaUp", 607, 25},
    {"PaLeftUp", 15, 270},    {"PaRightUp", 10, 270},   {"PaMid", 607, 35},
    {"PaLeftMid", 15, 145},   {"PaRightMid", 10, 145},  {"PaLeftDown", 10, 10},
    {"PaDown", 612, 10},      {"PaRightDown", 10, 10},  {"Zalozka", 70, 25},
    {"TlPridej", 50, 20},     {"TlPridej2", 50, 20},    {"TlOprav", 50, 20},
    {"TlOprav2", 50, 20},     {"TlSmaz", 50, 20},       {"TlSmaz2", 50, 20},
    {"TlGrafy", 50, 20},      {"TlGrafy2", 50, 20},     {"M", 169, 100},
    {"N", 169, 93},           {"IPoloha", 15, 15},      {"IPoloha2", 21, 21},
    {"SBZoomOblasti", 16, 16}, {"SBZoomTrasy", 16, 16}, {"SBZoomMista", 16, 16},
    {"SpeedButton1", 16, 16}, {"SpeedButton2", 16, 16}, {"SpeedButton3", 16, 16},
    {"SpeedButton4", 16, 16}, {"SpeedButton5", 16, 16}, {"BUp", 16, 16},
    {"BDown", 16, 16},        {"BLeft", 16, 16},        {"BRight", 16, 16},
    {"ImageList1", 32, 32},   {"Ikona", 32, 32},
};

TEST(Art, EveryNamedPictureHasItsSizeAndIsListed)
{
    const QStringList names = art::pictureNames();
    for (const Expected& e : kPictures) {
        SCOPED_TRACE(e.name);
        const QImage img = art::picture(QString::fromLatin1(e.name));
        // A missing picture ends the whole test here, as there is no size to compare; a wrong size
        // or an unlisted name is recorded and the loop goes on.
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(e.width, e.height));
        EXPECT_TRUE(names.contains(QString::fromLatin1(e.name)));
    }
    // The set drops repeats, so a list with one name twice comes out one longer than its set.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size()) << "a name twice";
    for (const QString& name : names)
        EXPECT_FALSE(art::picture(name).isNull()) << name.toStdString();
    // An unknown name must give a null image; otherwise the null checks above could not tell a
    // missing picture.
    EXPECT_TRUE(art::picture(QStringLiteral("NicTakovehoNeni")).isNull());
}

TEST(Art, IconListsHaveTheirCountsAndSizes)
{
    const std::pair<const std::vector<QImage>*, std::size_t> lists[] = {
        {&art::Ikonky(), 41}, {&art::ILMenu(), 10}};
    for (const auto& [icons, count] : lists) {
        ASSERT_EQ(icons->size(), count);
        for (const QImage& icon : *icons)
            EXPECT_EQ(icon.size(), QSize(16, 16));
    }
}

} // namespace

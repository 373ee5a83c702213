// The printouts drawn onto a picture: percent positions and the itinerary's rows and pages.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "TestSupport.h"
#include "database/Model.h"
#include "output/Tisk.h"
#include "planning/Trasa.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"

namespace {

// Checks percent positions on a page, the itinerary rows worked out from the route, and the pages
// drawn from those rows. SpoctiItinerar takes no argument and reads the global route and database,
// so the fixture empties them, and the route's name, before and after each of its tests. The page
// test draws onto a QImage, keeps a copy of each finished page and then looks for ink at chosen
// heights.
class TiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VymazDatabazi();
        BodyTrasy.clear();
        JmenoTrasy.clear();
    }
    void TearDown() override { SetUp(); }
};

TEST(StrankaTisku, PercentRoundsHalvesToEven)
{
    // 0.25% of 1000 is 2.5 and goes down to 2, while 0.35% is 3.5 and goes up to 4. The height of
    // 200 gives the same halves at 1.25% and 1.75%.
    const StrankaTisku s{1000, 200};
    EXPECT_EQ(s.TiskX(0.25), 2);
    EXPECT_EQ(s.TiskX(0.35), 4);
    EXPECT_EQ(s.TiskX(94), 940);
    EXPECT_EQ(s.TiskY(1.25), 2);
    EXPECT_EQ(s.TiskY(1.75), 4);
}

TEST_F(TiskTest, ItineraryRowsReadTheirPlacesWithDefaults)
{
    testsupport::retezMist(3);
    Uzly.front().X = 18.5;
    Uzly.front().Y = 49.25;
    Uzly.front().Pozn = QStringLiteral("Nádraží");
    BodyTrasy.push_back(TBod{"Nikde"}); // no place, no path to it
    BodyTrasy.push_back(TBod{"M1"});
    const std::vector<RadekItinerare> r = SpoctiItinerar();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].km, 0.0);
    EXPECT_EQ(r[0].pozn, "Nádraží");
    EXPECT_FALSE(r[0].x.isEmpty());
    EXPECT_FALSE(r[0].y.isEmpty());
    EXPECT_DOUBLE_EQ(r[2].km, 2.5);
    EXPECT_EQ(r[3].vyska, "0");
    EXPECT_TRUE(r[3].x.isEmpty());
    EXPECT_TRUE(r[3].y.isEmpty());
    EXPECT_EQ(r[3].typ, 0);
    // Neither the step to the unknown place nor the step back from it has a path, and each adds
    // 0.001 km. Rounded to one decimal the additions vanish.
    EXPECT_DOUBLE_EQ(r[4].km, 2.5 + 0.001 + 0.001);
    EXPECT_EQ(platform::FloatToStrF(r[4].km, 1), "2.5");
}

// Page 1 holds 44 rows, every further page 45; no empty page ends the document.
TEST_F(TiskTest, FurtherPagesStartWithTheHeaderAt3Percent)
{
    testsupport::retezMist(46);
    const StrankaTisku s{1400, 1000};
    QImage obraz(s.sirka, s.vyska, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    std::vector<QImage> strany;
    platform::Canvas c(obraz);
    // The callback runs between pages, so it has to save the finished page and blank the picture
    // for the next. The last page gets no call and is copied after the return.
    KresliItinerar(c, s, QStringLiteral("Okruh"), SpoctiItinerar(), [&] {
        strany.push_back(obraz.copy());
        c.FillRect(0, 0, s.sirka, s.vyska);
    });
    strany.push_back(obraz.copy());
    ASSERT_EQ(strany.size(), 2u);

    const int vyskaRadku = c.TextHeight(QStringLiteral("M"));
    auto inkoust = [&](const QImage& str, double odProcent) {
        const int y0 = s.TiskY(odProcent);
        // The height check matters near the foot of the page, where the band of one text line
        // could run past the picture.
        for (int y = y0; y < y0 + vyskaRadku && y < str.height(); ++y)
            for (int x = 0; x < s.sirka; ++x)
                if (str.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    EXPECT_TRUE(inkoust(strany[0], 3));  // title
    EXPECT_TRUE(inkoust(strany[0], 7));  // header
    EXPECT_TRUE(inkoust(strany[0], 95)); // row 44
    EXPECT_TRUE(inkoust(strany[1], 3));  // header
    EXPECT_TRUE(inkoust(strany[1], 6));  // rows 45 and 46
    EXPECT_TRUE(inkoust(strany[1], 8));
    EXPECT_FALSE(inkoust(strany[1], 10));
    EXPECT_FALSE(inkoust(strany[1], 0.5));
}

} // namespace

// The diary statistics' figures and chart, without windows.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "diary/Denik.h"
#include "diary/DenikStat.h"
#include "platform/Canvas.h"
#include "platform/Error.h"

namespace {

QStringList jizda(const QString& datum, const QString& km, const QString& avs = QString())
{
    return SloupceZaznamu(datum, QStringLiteral("Beskydy"), QStringLiteral("Okruh"), km, avs, QString(), QString());
}

const QColor kPozadi(212, 208, 200);

struct Graf {
    QImage obraz{497, 209, QImage::Format_RGB32};
    explicit Graf(const std::vector<double>& v, int prvni = 1)
    {
        obraz.fill(Qt::red);
        KresliGraf(v.data(), int(v.size()), prvni, obraz, kPozadi);
    }
    bool prazdny() const
    {
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (obraz.pixelColor(x, y) != kPozadi)
                    return false;
        return true;
    }
    // A point's circle: a black outline of radius 3 (the lines leave through its middle,
    // drawn after it), and nothing black just below it.
    bool bod(int x, int y) const
    {
        const auto cerna = [this](int px, int py) { return obraz.pixelColor(px, py) == QColor(0, 0, 0); };
        return cerna(x, y - 3) && cerna(x, y + 3) && cerna(x - 3, y) && cerna(x + 3, y) && !cerna(x, y + 5);
    }
    // Some dark text pixel within the rows top..top+11 near x.
    bool text(int x, int top) const
    {
        for (int y = top; y < top + 12; ++y)
            for (int dx = -10; dx <= 10; ++dx)
                if (obraz.pixelColor(x + dx, y).lightness() < 100)
                    return true;
        return false;
    }
};

} // namespace

TEST(DenikStatGraf, PointsStandOnTheScaleWithHalvesToEven)
{
    struct Pripad {
        std::vector<double> hodnoty;
        std::vector<QPoint> body;
    };
    // 497 - 80 = 417 pixels: 208 apart for three values, 37 for 12, 18 for 24; 149 pixels of
    // height between y = 20 (the scale's top) and the baseline at 169.
    const Pripad pripady[] = {
        // M = 11: 10 * 149 / 11 = 135.45, 5 * 149 / 11 = 67.7.
        {{0, 10, 5}, {{40, 169}, {248, 34}, {456, 101}}},
        // M = 2: 1 * 149 / 2 = 74.5 goes to the even 74.
        {{1.0, 1.5}, {{40, 95}, {457, 57}}},
        // 6.0 then 5.5 make M = 7, the other order M = 6.
        {{6.0, 5.5}, {{40, 41}, {457, 52}}},
        {{5.5, 6.0}, {{40, 32}, {457, 20}}},
    };
    for (const Pripad& p : pripady) {
        const Graf g(p.hodnoty);
        for (const QPoint& b : p.body)
            EXPECT_TRUE(g.bod(b.x(), b.y())) << p.hodnoty.size() << " values, point " << b.x() << "," << b.y();
        EXPECT_EQ(g.obraz.pixelColor(0, 0), kPozadi);
        // The value above the first point, its label below at H - 35.
        EXPECT_TRUE(g.text(p.body[0].x(), p.body[0].y() - 20));
        EXPECT_TRUE(g.text(p.body[0].x(), 174));
    }

    std::vector<double> mesice(12, 0.0);
    mesice[11] = 3;
    const Graf rok(mesice);
    EXPECT_TRUE(rok.bod(40, 169));
    // M = 4 for a largest value of 3: 3 * 149 / 4 = 111.75.
    EXPECT_TRUE(rok.bod(40 + 37 * 11, 57));
    const Graf roky(std::vector<double>(24, 1.0), 1996);
    EXPECT_TRUE(roky.bod(454, 95));
}

TEST(DenikStatGraf, OneValueOrAllZeroLeavesOnlyTheBackground)
{
    EXPECT_TRUE(Graf({5.0}).prazdny());
    EXPECT_TRUE(Graf(std::vector<double>(12, 0.0)).prazdny());
    EXPECT_TRUE(Graf({}).prazdny());
}

TEST(DenikStatGraf, ANegativeValueStandsBelowTheBaseline)
{
    // M = 11: -2 * 149 / 11 = -27.09, so 27 pixels below the baseline at 169.
    const Graf g({10, -2, 5});
    EXPECT_TRUE(g.bod(40, 34));
    EXPECT_TRUE(g.bod(248, 196));
    EXPECT_TRUE(g.bod(456, 101));

    // M = 6: -5 * 149 / 6 = -124.17 puts the first point at y = 293, below the picture. Its
    // line to (457, 45) leaves the picture's bottom row at x = 40 + 417 * 85 / 248 = 182.9;
    // nothing of the point is drawn at the picture's edge.
    const Graf dole({-5, 5});
    EXPECT_TRUE(dole.bod(457, 45));
    EXPECT_EQ(dole.obraz.pixelColor(183, 208), QColor(0, 0, 0));
    for (int x = 30; x < 60; ++x)
        for (int y = 190; y < 209; ++y)
            EXPECT_EQ(dole.obraz.pixelColor(x, y), kPozadi) << x << "," << y;
}

TEST(DenikStatGraf, HugeValuesAreCutOffAtThePictureAndStayFinite)
{
    const double nejvetsi = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // Far below 0: the line drops from (40, 34) all but straight down and leaves the picture
    // at x 40, the point and its value stay out of sight.
    const Graf g({10, -1e308});
    for (const QPoint& p : {QPoint(40, 31), QPoint(37, 34), QPoint(43, 34)}) // the first point's circle
        EXPECT_EQ(g.obraz.pixelColor(p), QColor(0, 0, 0));
    for (int y = 38; y < 209; ++y)
        EXPECT_EQ(g.obraz.pixelColor(40, y), QColor(0, 0, 0)) << y;
    for (int x = 44; x < 497; ++x)
        for (int y = 190; y < 209; ++y)
            EXPECT_EQ(g.obraz.pixelColor(x, y), kPozadi) << x << "," << y;

    // The largest reals either way make a scale; one that is not a number stands at 0 and
    // an infinite one at the largest real.
    const Graf obe({nejvetsi, 0, -nejvetsi});
    EXPECT_TRUE(obe.bod(40, 20));
    EXPECT_TRUE(obe.bod(248, 169));
    const Graf nekonecne({inf, nan});
    EXPECT_TRUE(nekonecne.bod(40, 20));
    EXPECT_TRUE(nekonecne.bod(457, 169));
    const Graf velky({1e300, 0});
    EXPECT_TRUE(velky.bod(457, 169));
}

TEST(DenikStat, EveryNumberCountsAsItIsWritten)
{
    struct Pripad {
        const char* km;
        const char* avs;
        const char* vzdalenost;
        const char* hodiny;
        const char* rychlost;
    };
    const Pripad pripady[] = {
        {"-5", "", "-5.00", "0.00", "0"},
        {"2000000", "", "2000000.00", "0.00", "0"},
        {"10", "0.005", "10.00", "2000.00", "0.01"},
        {"10", "-10", "10.00", "-1.00", "-10.00"},
        {"-10", "-10", "-10.00", "1.00", "-10.00"},
        {"1e3", "2.5e2", "1000.00", "4.00", "250.00"},
        {" 30 ", "+15", "30.00", "2.00", "15.00"},
        // A speed of 0, however written, adds no hours.
        {"10", "0", "10.00", "0.00", "0"},
        {"10", "-0.0", "10.00", "0.00", "0"},
        // No number: 0 for a distance, no speed.
        {"", "", "0.00", "0.00", "0"},
        {"12,5", "abc", "0.00", "0.00", "0"},
        {"1e400", "1e400", "0.00", "0.00", "0"},
        {"inf", "nan", "0.00", "0.00", "0"},
        {"10", "12,5", "10.00", "0.00", "0"},
    };
    for (const Pripad& p : pripady) {
        const std::vector<QStringList> radky = {
            jizda(QStringLiteral("1.6.2005"), QString::fromUtf8(p.km), QString::fromUtf8(p.avs))};
        for (const StatistikaDeniku& s : {CelkovaStatistika(radky), RocniStatistika(radky, QStringLiteral("2005"))}) {
            EXPECT_EQ(TextVzdalenosti(s.Vzdalenost), p.vzdalenost) << p.km << " / " << p.avs;
            EXPECT_EQ(TextVzdalenosti(s.Hodiny), p.hodiny) << p.km << " / " << p.avs;
            EXPECT_EQ(TextRychlosti(s), p.rychlost) << p.km << " / " << p.avs;
        }
    }

    // Hours that cancel out leave no average.
    const StatistikaDeniku s = CelkovaStatistika({jizda(QStringLiteral("1.6.2005"), QStringLiteral("10"), QStringLiteral("10")),
                                                  jizda(QStringLiteral("2.6.2005"), QStringLiteral("10"), QStringLiteral("-10"))});
    EXPECT_EQ(TextVzdalenosti(s.Vzdalenost), "20.00");
    EXPECT_EQ(TextRychlosti(s), "0");
}

TEST(DenikStat, SumsAndHoursStopAtTheLargestReal)
{
    const double nejvetsi = std::numeric_limits<double>::max();
    struct Pripad {
        std::vector<std::pair<const char*, const char*>> jizdy; // km, km/h
        double vzdalenost;
        double hodiny;
    };
    const Pripad pripady[] = {
        {{{"1e308", "1"}, {"1e308", "1"}}, nejvetsi, nejvetsi},
        {{{"-1e308", "1"}, {"-1e308", "1"}}, -nejvetsi, -nejvetsi},
        // The hours of one ride are beyond a real: a speed just above 0, either sign.
        {{{"10", "1e-320"}}, 10, nejvetsi},
        {{{"1e308", "-1e-308"}}, 1e308, -nejvetsi},
        // A sum held at the largest real comes back down.
        {{{"1e308", ""}, {"1e308", ""}, {"-1e308", ""}}, nejvetsi - 1e308, 0},
    };
    for (const Pripad& p : pripady) {
        std::vector<QStringList> radky;
        for (const auto& [km, avs] : p.jizdy)
            radky.push_back(jizda(QStringLiteral("1.6.2005"), QString::fromUtf8(km), QString::fromUtf8(avs)));
        radky.push_back(jizda(QStringLiteral("1.6.2006"), QString())); // two years: the overall chart is drawn
        for (const StatistikaDeniku& s : {CelkovaStatistika(radky), RocniStatistika(radky, QStringLiteral("2005"))}) {
            EXPECT_EQ(s.Vzdalenost, p.vzdalenost) << p.jizdy.front().first;
            EXPECT_EQ(s.Hodiny, p.hodiny) << p.jizdy.front().first;
            for (double v : s.Hodnoty)
                EXPECT_TRUE(std::isfinite(v)) << p.jizdy.front().first;
            for (const QString& t : {TextVzdalenosti(s.Vzdalenost), TextVzdalenosti(s.Hodiny), TextRychlosti(s)})
                EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$")))) << t.toStdString();
            Graf(s.Hodnoty, s.PrvniPopisek);
        }
    }
    // A speed that makes its own hours the largest real: the average is what is left.
    const StatistikaDeniku s = CelkovaStatistika({jizda(QStringLiteral("1.6.2005"), QStringLiteral("1e308"), QStringLiteral("1e-308"))});
    EXPECT_EQ(s.Hodiny, nejvetsi);
    EXPECT_EQ(TextRychlosti(s), "0.56");
}

TEST(DenikStat, TotalsTakeEveryDistanceAndTheHoursOfRidesWithASpeed)
{
    const std::vector<QStringList> radky = {jizda(QStringLiteral("1.6.2005"), QStringLiteral("30"), QStringLiteral("15")),
                                            jizda(QStringLiteral("2.6.2005"), QStringLiteral("20"))};
    const StatistikaDeniku s = CelkovaStatistika(radky);
    // All in one year: a single value, which the chart never draws.
    EXPECT_EQ(s.Hodnoty, std::vector<double>{50});
    EXPECT_EQ(s.PrvniPopisek, 2005);
    EXPECT_EQ(TextVzdalenosti(s.Vzdalenost), "50.00");
    EXPECT_EQ(TextVzdalenosti(s.Hodiny), "2.00");
    EXPECT_EQ(TextRychlosti(s), "25.00");

    const StatistikaDeniku prazdne = CelkovaStatistika({jizda(QStringLiteral("1.6.2005"), QString())});
    EXPECT_EQ(TextVzdalenosti(prazdne.Vzdalenost), "0.00");
    EXPECT_EQ(TextVzdalenosti(prazdne.Hodiny), "0.00");
    EXPECT_EQ(TextRychlosti(prazdne), "0");
}

TEST(DenikStat, TheOverallChartCoversTheNewest24Years)
{
    std::vector<QStringList> radky;
    for (int rok = 2019; rok >= 1990; --rok)
        if (rok != 2010)
            radky.push_back(jizda(QStringLiteral("3.4.%1").arg(rok), QString::number(rok - 1989)));
    const StatistikaDeniku s = CelkovaStatistika(radky);
    EXPECT_EQ(s.PrvniPopisek, 1996);
    ASSERT_EQ(s.Hodnoty.size(), 24u);
    EXPECT_EQ(s.Hodnoty.front(), 7);  // 1996
    EXPECT_EQ(s.Hodnoty[14], 0);      // 2010, no rides
    EXPECT_EQ(s.Hodnoty.back(), 30);  // 2019
    // The six older years are in the total only: 1 + ... + 30 without 2010's 21.
    EXPECT_EQ(s.Vzdalenost, 465 - 21);
}

TEST(DenikStat, TheYearPageSumsTheMonthsOfItsYear)
{
    const std::vector<QStringList> radky = {
        jizda(QStringLiteral("15.3.2005"), QStringLiteral("10"), QStringLiteral("20")),
        jizda(QStringLiteral("20.3.2005"), QStringLiteral("5.5")),
        jizda(QStringLiteral("1.12.2005"), QStringLiteral("7"), QStringLiteral("14")),
        jizda(QStringLiteral("1.1.2006"), QStringLiteral("100"), QStringLiteral("10")),
    };
    const StatistikaDeniku s = RocniStatistika(radky, QStringLiteral("2005"));
    std::vector<double> cekane(12, 0.0);
    cekane[2] = 15.5;
    cekane[11] = 7;
    EXPECT_EQ(s.Hodnoty, cekane);
    EXPECT_EQ(TextVzdalenosti(s.Vzdalenost), "22.50");
    EXPECT_EQ(TextVzdalenosti(s.Hodiny), "1.00");
    EXPECT_EQ(TextRychlosti(s), "22.50");

    int nejvetsi = 0;
    EXPECT_EQ(RokyDeniku(radky, &nejvetsi), (QStringList{"2005", "2006"}));
    EXPECT_EQ(nejvetsi, 2006);
}

TEST(DenikStat, ADateThatIsNoDateStopsTheComputation)
{
    const std::vector<QStringList> radky = {jizda(QStringLiteral("1.6.2005"), QStringLiteral("3")),
                                            jizda(QStringLiteral("31.2.2005"), QStringLiteral("3"))};
    EXPECT_THROW(CelkovaStatistika(radky), platform::BrindelError);
    EXPECT_THROW(RocniStatistika(radky, QStringLiteral("2005")), platform::BrindelError);
    EXPECT_THROW(RokyDeniku(radky), platform::BrindelError);
}

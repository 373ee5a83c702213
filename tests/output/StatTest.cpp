// The route statistics: figures on small hand-made routes and refusals.
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "database/Model.h"
#include "output/StatVypocet.h"
#include "platform/Error.h"
#include "platform/Messages.h"

namespace {

// Checks the route statistics from end to end. A test builds a small network and a route in the
// global database and BodyTrasy, SpoctiStatistiku turns the route into figures or a refusal, and
// FormatujStatistiku turns the figures into the texts compared here. Sit replaces both the network
// and the route, so it has to run before any figures are asked for. Texty expects a route that is
// not refused; the tests of refusals and of raw figures call SpoctiStatistiku themselves.
struct Bod {
    double km;
    int m;
};
struct Misto {
    QString nazev, vyska;
};
// Length is text, as testsupport::cesta takes it, while the shape holds numbers. Shape distances
// are in km measured from od, so a walk from k to od meets the points mirrored.
struct Cesta {
    QString od, k, delka;
    int druh = 1;
    std::vector<Bod> tvar = {};
};

class StatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VymazDatabazi();
        BodyTrasy.clear();
    }
    void TearDown() override
    {
        // The database and the route are globals, so they are emptied afterwards too and nothing
        // reaches a test outside this fixture.
        SetUp();
        platform::setMessageResponder(nullptr);
    }
    // The network and the route at once, in place of what was there.
    static void Sit(const std::vector<Misto>& mista, const std::vector<Cesta>& cesty, const std::vector<QString>& trasa)
    {
        VymazDatabazi();
        for (const Misto& m : mista)
            testsupport::misto(m.nazev, m.vyska, 0);
        for (const Cesta& c : cesty) {
            THrana& h = testsupport::cesta(c.od, c.k, c.delka);
            h.Cesta = std::uint8_t(c.druh);
            // A path without a shape gets a count of 0, which leaves only the heights of its two
            // places to work with.
            h.Tvar.PocetBodu = int(c.tvar.size());
            for (std::size_t i = 0; i < c.tvar.size(); ++i)
                h.Tvar.Vzdalenosti[i] = c.tvar[i].km, h.Tvar.Vysky[i] = c.tvar[i].m;
        }
        BodyTrasy.clear();
        for (const QString& n : trasa)
            BodyTrasy.push_back(TBod{n});
    }
    static TextyStatistiky Texty()
    {
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. After a refusal the texts are still formatted and compared, so expect
        // further failures below the first.
        const VysledekStatistiky v = SpoctiStatistiku(BodyTrasy);
        EXPECT_EQ(v.odmitnuti, OdmitnutiStatistiky::Zadne);
        return FormatujStatistiku(v.data);
    }
};

// Every value text, in the window's order.
std::vector<QString> Hodnoty(const TextyStatistiky& t)
{
    return {t.Nejvyssi, t.Nejnizsi, t.Prevyseni, t.Nastoupano, t.Sjeto, t.Stoupani,
            t.Klesani, t.SklonVzhuru, t.SklonDolu, t.NejStoupani, t.NejKlesani};
}

TEST_F(StatTest, OneClimbOverAPathWithoutShape)
{
    // 120 m over 2.40 km is 120 / 2400 = 5.00%. With no descent at all the steepest descent has no
    // pair of places to name, hence the empty brackets.
    Sit({{"A", "100"}, {"B", "220"}}, {{"A", "B", "2.40", 4}}, {"A", "B"});
    const TextyStatistiky t = Texty();
    EXPECT_EQ(Hodnoty(t), (std::vector<QString>{
                              "220 m.n.m. (B)", "100 m.n.m. (A)", "120 m", "120 m", "0 m",
                              "2.40 km (z 100.00%)", "0.00 km (z 0.00%)", "5.00%", "0.0%",
                              "5.00% (A | B)", "0.0% ()"}));
    EXPECT_EQ(t.TextyCest[4], "2.40 km (100.00%)");
    EXPECT_EQ(t.TextyCest[1], "0.00 km (0.00%)");
    EXPECT_EQ(t.TextyCest[9], "2.40 km");
}

// A shape stored from A to B, rising above both places, walked both ways.
TEST_F(StatTest, ShapeInBothDirections)
{
    const std::vector<Misto> mista = {{"A", "300"}, {"B", "500"}};
    // From A the legs are +600 m in 0.5 km, -500 m in 1.5 km and +100 m in 1.0 km. That gives 700
    // m up over 1.50 km, or 46.67%, and 500 m down over 1.50 km, or 33.33%. The steepest leg is
    // 600 / 500 = 120%.
    const std::vector<Cesta> cesty = {{"A", "B", "3.00", 2, {{0.5, 900}, {2.0, 400}}}};
    struct Case {
        std::vector<QString> trasa;
        std::vector<QString> texty;
    };
    const std::vector<Case> cases = {
        {{"A", "B"},
         {"900 m.n.m. (mezi A | B)", "300 m.n.m. (A)", "600 m", "700 m", "500 m", "1.50 km (z 50.00%)",
          "1.50 km (z 50.00%)", "46.67%", "33.33%", "120.00% (A | B)", "33.33% (A | B)"}},
        // Mirrored: 400 m at 1.0 km, 900 m at 2.5 km from B.
        {{"B", "A"},
         {"900 m.n.m. (mezi B | A)", "300 m.n.m. (A)", "600 m", "500 m", "700 m", "1.50 km (z 50.00%)",
          "1.50 km (z 50.00%)", "33.33%", "46.67%", "33.33% (B | A)", "120.00% (B | A)"}},
    };
    for (const Case& k : cases) {
        Sit(mista, cesty, k.trasa);
        EXPECT_EQ(Hodnoty(Texty()), k.texty) << k.trasa.front().toStdString();
    }
}

TEST_F(StatTest, TiesKeepTheEarlierPlaceAndFlatStretchesCountInNeitherDirection)
{
    // The middle path is stored from C to B but walked from B to C, so it also has to be found
    // against its stored direction. Being flat, it adds to the total only, which leaves 1 km of 3,
    // or 33.33%, each way.
    Sit({{"A", "300"}, {"B", "800"}, {"C", "800"}, {"D", "300"}},
        {{"A", "B", "1.00"}, {"C", "B", "1.00"}, {"C", "D", "1.00"}}, {"A", "B", "C", "D"});
    const TextyStatistiky t = Texty();
    EXPECT_EQ(t.Nejvyssi, "800 m.n.m. (B)");
    EXPECT_EQ(t.Nejnizsi, "300 m.n.m. (A)");
    EXPECT_EQ(t.Stoupani, "1.00 km (z 33.33%)");
    EXPECT_EQ(t.Klesani, "1.00 km (z 33.33%)");
    EXPECT_EQ(t.NejKlesani, "50.00% (C | D)");
}

TEST_F(StatTest, KilometresPerPathKind)
{
    // Kind 0 and a kind outside 0..8 have no row; their length counts in the total only.
    Sit({{"A", "0"}, {"B", "0"}, {"C", "0"}, {"D", "0"}, {"E", "0"}},
        {{"A", "B", "1.00", 0}, {"B", "C", "2.00", 12}, {"C", "D", "3.00", 8}, {"D", "E", "4.00", 8}},
        {"A", "B", "C", "D", "E"});
    const VysledekStatistiky v = SpoctiStatistiku(BodyTrasy);
    // 1 + 2 + 3 + 4 km. Kind 12 is in this sum but in no slot checked here, and the two paths of
    // kind 8 add up to 7 km, or 70%.
    EXPECT_DOUBLE_EQ(v.data.Celkem, 10.0);
    EXPECT_DOUBLE_EQ(v.data.PodleTypu[0], 1.0);
    EXPECT_DOUBLE_EQ(v.data.PodleTypu[8], 7.0);
    const TextyStatistiky t = FormatujStatistiku(v.data);
    EXPECT_EQ(t.TextyCest[8], "7.00 km (70.00%)");
    for (int k = 1; k < 8; ++k)
        EXPECT_EQ(t.TextyCest[std::size_t(k)], "0.00 km (0.00%)");
    EXPECT_EQ(t.TextyCest[9], "10.00 km");
    // Flat all along: neither gradient is there to show.
    EXPECT_EQ(t.SklonVzhuru, "0.0%");
    EXPECT_EQ(t.NejStoupani, "0.0% ()");
}

// Two shape points at one distance: the step counts as climb but has no gradient.
TEST_F(StatTest, ZeroLengthSubSegmentsGiveNoInfiniteGradient)
{
    struct Case {
        const char* what;
        std::vector<Bod> tvar;
        QString nastoupano, vzhuru, sklon, nejprudsi;
    };
    // In the first case the legs are +100 m in 1 km, +200 m in 0 km and a flat 1 km. The mean
    // gradient takes in the step's metres, 300 / 1000 = 30%, while the steepest leg leaves the
    // step out, 100 / 1000 = 10%. In the other two the whole climb is the step, so no distance is
    // left to divide by.
    const std::vector<Case> cases = {
        {"step inside", {{1.0, 400}, {1.0, 600}}, "300 m", "1.00 km (z 50.00%)", "30.00%", "10.00% (A | B)"},
        {"step at the start", {{0.0, 600}}, "300 m", "0.00 km (z 0.00%)", "0.0%", "0.0% ()"},
        {"step at the far end", {{2.0, 300}}, "300 m", "0.00 km (z 0.00%)", "0.0%", "0.0% ()"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Sit({{"A", "300"}, {"B", "600"}}, {{"A", "B", "2.00", 1, k.tvar}}, {"A", "B"});
        const TextyStatistiky t = Texty();
        EXPECT_EQ(t.Nastoupano, k.nastoupano);
        EXPECT_EQ(t.Stoupani, k.vzhuru);
        EXPECT_EQ(t.SklonVzhuru, k.sklon);
        EXPECT_EQ(t.NejStoupani, k.nejprudsi);
        for (const QString& s : Hodnoty(t)) {
            EXPECT_FALSE(s.contains("inf", Qt::CaseInsensitive)) << s.toStdString();
            EXPECT_FALSE(s.contains("nan", Qt::CaseInsensitive)) << s.toStdString();
        }
    }
}

TEST_F(StatTest, RefusalsInRouteOrder)
{
    struct Case {
        const char* what;
        std::vector<QString> trasa;
        OdmitnutiStatistiky odmitnuti;
    };
    const std::vector<Case> cases = {
        {"no point", {}, OdmitnutiStatistiky::MaloBodu},
        {"one point", {"A"}, OdmitnutiStatistiky::MaloBodu},
        {"first place missing", {"X", "A"}, OdmitnutiStatistiky::NeznameMisto},
        // The missing place is met before the missing path after it.
        {"later place missing", {"A", "B", "X", "A"}, OdmitnutiStatistiky::NeznameMisto},
        {"no path", {"A", "B", "C"}, OdmitnutiStatistiky::NeznamaCesta},
        {"same place twice", {"A", "A"}, OdmitnutiStatistiky::NeznamaCesta},
        {"no length", {"C", "D", "C"}, OdmitnutiStatistiky::NulovaDelka},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The only paths are A to B and a D to C of zero length, so B to C has no path and C to D
        // is found but refused for its length.
        Sit({{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}}, {{"A", "B", "1.00"}, {"D", "C", "0.00"}}, k.trasa);
        EXPECT_EQ(SpoctiStatistiku(BodyTrasy).odmitnuti, k.odmitnuti);
    }
}

} // namespace

// The elevation profile: its figures, and its drawing checked at the positions it promises.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <vector>

#include "PaintCounter.h"
#include "TestSupport.h"
#include "art/Art.h"
#include "database/Slovniky.h"
#include "output/Profil.h"
#include "output/RotTxt.h"
#include "platform/Canvas.h"
#include "platform/Error.h"

using platform::Canvas;
using platform::Round;

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Grid(219, 219, 219);
const QColor Outside(10, 200, 10);

struct Tvar {
    double km;
    int m;
};

class ProfilTest : public ::testing::Test {
protected:
    void SetUp() override { Vycisti(); }
    void TearDown() override { Vycisti(); }
    static void Vycisti()
    {
        VymazDatabazi();
        BodyTrasy.clear();
    }

    static TUzel& Misto(const QString& nazev, const QString& vyska, int typ = 1, const QString& pozn = {})
    {
        return testsupport::misto(nazev, vyska, typ, pozn);
    }
    static THrana& Cesta(const QString& u1, const QString& u2, const QString& delka, int druh = 0,
                         const std::vector<Tvar>& tvar = {})
    {
        THrana& h = testsupport::cesta(u1, u2, delka);
        h.Cesta = std::uint8_t(druh);
        h.Tvar.PocetBodu = int(tvar.size());
        for (std::size_t i = 0; i < tvar.size(); ++i) {
            h.Tvar.Vzdalenosti[i] = tvar[i].km;
            h.Tvar.Vysky[i] = tvar[i].m;
        }
        return h;
    }
    static void Trasa(const std::vector<QString>& body)
    {
        BodyTrasy.clear();
        for (const QString& n : body)
            BodyTrasy.push_back(TBod{n});
    }

    // The main window's box: 607 x 142, scale 40, screen mode, with only the chosen layers.
    static constexpr int W = 607, H = 142;
    testsupport::Settings nastaveni;
    QImage obraz{640, 200, QImage::Format_RGB32};
    void Kresli(const NastaveniZobrazeni& zob)
    {
        obraz.fill(Outside);
        nastaveni.display = zob;
        Canvas c(obraz);
        KresliProfil(c, W, H, 0, 0, 40, false);
    }
    QColor At(int x, int y) const { return obraz.pixelColor(x, y); }
    // The pixels that are not white along a row or down a column of the box.
    std::vector<int> LitAlongRow(int y) const { return Lit(W, [&](int x) { return At(x, y); }); }
    std::vector<int> LitDownColumn(int x) const { return Lit(H, [&](int y) { return At(x, y); }); }
    static std::vector<int> Lit(int n, const std::function<QColor(int)>& pixel)
    {
        std::vector<int> lit;
        for (int i = 0; i < n; ++i)
            if (pixel(i) != White)
                lit.push_back(i);
        return lit;
    }
    // Every inked pixel of the text, drawn alone as the profile draws it, is inked here too.
    void ExpectText(int x, int y, int size, int angle, const QString& text) const
    {
        QImage ref(obraz.size(), QImage::Format_RGB32);
        ref.fill(White);
        {
            Canvas c(ref);
            c.font.name = QStringLiteral("Arial");
            c.font.size = size;
            OtocenyText(c, x, y, angle, text);
        }
        // Text is antialiased: its ink is the pixels at least half black.
        const auto inked = [](QRgb p) { return qGray(p) < 128; };
        int ink = 0, matched = 0;
        for (int yy = 0; yy < ref.height(); ++yy)
            for (int xx = 0; xx < ref.width(); ++xx)
                if (inked(ref.pixel(xx, yy))) {
                    ++ink;
                    matched += inked(obraz.pixel(xx, yy));
                }
        EXPECT_GT(ink, 10) << text.toStdString();
        EXPECT_EQ(matched, ink) << text.toStdString() << " at " << x << "," << y;
    }
    // The opaque pixels of the 16 x 16 icon at (x, y).
    void ExpectIcon(int druh, int x, int y) const
    {
        const QImage& ikona = art::Ikonky()[std::size_t(druh)];
        for (int yy = 0; yy < ikona.height(); ++yy)
            for (int xx = 0; xx < ikona.width(); ++xx)
                if (qAlpha(ikona.pixel(xx, yy)) == 255) {
                    ASSERT_EQ(At(x + xx, y + yy), ikona.pixelColor(xx, yy)) << xx << "," << yy;
                }
    }
};

const NastaveniZobrazeni Nic{false, false, false, false, false};

TEST(ZaokrouhliKrok, MapsOntoTheSeriesOnlyBetweenItsValues)
{
    const std::vector<std::pair<int, int>> cases = {
        {-7, -7}, {0, 1},     {1, 1},     {2, 2},       {3, 5},       {4, 5},     {5, 5},
        {6, 10},  {9, 10},    {10, 10},   {11, 20},     {20, 20},     {21, 50},   {50, 50},
        {51, 100}, {100, 100}, {101, 200}, {199, 200},  {200, 200},   {201, 500}, {500, 500},
        {501, 1000}, {999, 1000}, {1000, 1000}, {1001, 1001}, {5000, 5000},
    };
    for (auto [vstup, vystup] : cases) {
        int k = vstup;
        ZaokrouhliKrok(k);
        EXPECT_EQ(k, vystup) << vstup;
    }
}

TEST_F(ProfilTest, ShapeIsMirroredWhenEnteredFromTheSecondPlace)
{
    const THrana& p = Cesta("A", "B", "2.00", 0, {{0.3, 620}, {1.5, 700}});
    EXPECT_DOUBLE_EQ(TvarVzdalenost(&p, "A", 1), 0.3);
    EXPECT_EQ(TvarVyska(&p, "A", 2), 700);
    EXPECT_DOUBLE_EQ(TvarVzdalenost(&p, "B", 1), 0.5);
    EXPECT_EQ(TvarVyska(&p, "B", 1), 700);
    EXPECT_DOUBLE_EQ(TvarVzdalenost(&p, "B", 2), 1.7);
    EXPECT_EQ(TvarVyska(&p, "B", 2), 620);
    // Matching is exact: another spelling of the first place counts as the other end.
    EXPECT_DOUBLE_EQ(TvarVzdalenost(&p, "a", 1), 0.5);
}

TEST_F(ProfilTest, GradientOfEachSubSegment)
{
    const TUzel& a = Misto("A", "300");
    const TUzel& b = Misto("B", "400");
    const THrana& tvar = Cesta("A", "B", "3.00", 0, {{1.0, 350}, {2.0, 330}});
    const THrana& rovna = Cesta("A", "B", "2.00");
    struct Case {
        const char* what;
        const THrana* p;
        const TUzel* od;
        const TUzel* k;
        QString vstup;
        double delka;
        int i;
        std::optional<double> sklon;
    };
    const std::vector<Case> cases = {
        {"no shape", &rovna, &a, &b, "A", 2.0, 1, 5.0},
        {"first of three", &tvar, &a, &b, "A", 1.0, 1, 5.0},
        {"middle", &tvar, &a, &b, "A", 1.0, 2, -2.0},
        {"last", &tvar, &a, &b, "A", 1.0, 3, 7.0},
        {"backwards, first", &tvar, &b, &a, "B", 1.0, 1, -7.0},
        {"backwards, last", &tvar, &b, &a, "B", 1.0, 3, -5.0},
        // A missing first place stands at 0 m, and its point's name decides the direction.
        {"missing first place", &tvar, nullptr, &b, "A", 1.0, 1, 35.0},
        {"missing path", nullptr, &a, &b, "A", 0.001, 1, 100.0 / 0.01},
        {"zero length", &tvar, &a, &b, "A", 0.0, 2, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const auto g = SklonUseku(k.p, k.od, k.k, k.vstup, k.delka, k.i);
        ASSERT_EQ(g.has_value(), k.sklon.has_value());
        if (g) {
            EXPECT_NEAR(*g, *k.sklon, 1e-9);
        }
    }
}

TEST_F(ProfilTest, EmptyRouteLeavesTheCanvasAndOnePointGivesAWhiteRectangle)
{
    Kresli(NastaveniZobrazeni{});
    EXPECT_EQ(obraz.pixelColor(0, 0), Outside);
    EXPECT_EQ(obraz.pixelColor(300, 70), Outside);

    Misto("A", "500");
    Trasa({"A"});
    Kresli(NastaveniZobrazeni{});
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            ASSERT_EQ(At(x, y), x < W && y < H ? White : Outside) << x << "," << y;
}

// Elevations 300..700 over 25 km: grid every 100 m and every 2 km.
TEST_F(ProfilTest, GridsFollowTheWorkedExample)
{
    Misto("A", "300");
    Misto("B", "700");
    Cesta("A", "B", "25.00");
    Trasa({"A", "B"});
    Kresli(Nic);

    const MeritkoProfilu m{W, H, 0, 0, 25, 300, 700};
    std::vector<int> sloupce;
    for (int d = 0; d <= 24; d += 2)
        sloupce.push_back(m.x(d));
    EXPECT_EQ(LitAlongRow(5), sloupce);
    EXPECT_EQ(At(sloupce[1], 5), Grid);
    EXPECT_EQ(m.x(25), W - 10);

    std::vector<int> radky;
    for (int v = 700; v >= 300; v -= 100)
        radky.push_back(m.y(v));
    EXPECT_EQ(radky, (std::vector<int>{22, 47, 71, 95, 120}));
    EXPECT_EQ(LitDownColumn(600), radky);

    // The profile itself: a plain black line from the start to the end.
    EXPECT_EQ(At(m.x(0), m.y(300)), Black);
    EXPECT_EQ(At(m.x(25), m.y(700)), Black);
    EXPECT_EQ(At(620, 60), Outside);
    EXPECT_EQ(At(300, 150), Outside);
}

TEST_F(ProfilTest, ShapeIsWalkedFromTheFarEnd)
{
    Misto("A", "300");
    Misto("B", "300");
    Cesta("A", "B", "2.00", 0, {{0.3, 900}});
    Trasa({"B", "A"});
    Kresli(Nic);
    const MeritkoProfilu m{W, H, 0, 0, 2, 300, 900};
    auto nejvyssiCerny = [&](int x) {
        for (int y = 0; y < H; ++y)
            if (At(x, y) == Black)
                return y;
        return -1;
    };
    EXPECT_EQ(nejvyssiCerny(m.x(1.7)), m.y(900));
    EXPECT_GT(nejvyssiCerny(m.x(0.3)), m.y(900) + 40);
}

TEST_F(ProfilTest, MissingPlacesAndPathsDrawWithTheirDefaults)
{
    Trasa({"X", "Y"});
    NastaveniZobrazeni zob = Nic;
    zob.ZobTyp = true;
    zob.ZobCestu = true;
    Kresli(zob);
    // 0 m and 0.001 km: a flat plain line across the plot, the missing-place icon at each end.
    const MeritkoProfilu m{W, H, 0, 0, 0.001, 0, 0};
    const int y = m.y(0);
    EXPECT_EQ(y, 71);
    EXPECT_EQ(At(m.x(0) + 20, y), Black);
    EXPECT_EQ(At(m.x(0.0005), y), Black);
    EXPECT_EQ(At(m.x(0.0005), y + 1), White);
    ExpectIcon(TypMimoDatabazi, m.x(0) - 8, y - 8);
    ExpectIcon(TypMimoDatabazi, W - 16, y - 8);
}

TEST_F(ProfilTest, PathKindsAndMarkings)
{
    Misto("A", "500", 3);
    Misto("B", "500", 12);
    THrana& p = Cesta("A", "B", "4.00", 3);
    p.Znaceni = 1;  // red
    p.Znaceni2 = 2; // blue
    Trasa({"A", "B"});
    const MeritkoProfilu m{W, H, 0, 0, 4, 500, 500};
    const int y = m.y(500);

    NastaveniZobrazeni zob = Nic;
    Kresli(zob);
    EXPECT_EQ(At(300, y), Black);
    EXPECT_EQ(At(300, y + 1), White);
    EXPECT_EQ(At(300, H - 16), White);

    zob.ZobCestu = true;
    zob.ZobZnaceni = true;
    zob.ZobTyp = true;
    Kresli(zob);
    EXPECT_EQ(At(300, y), Black); // a cart track is two pixels wide
    EXPECT_EQ(At(300, y + 1), Black);
    EXPECT_EQ(At(300, H - 16), QColor(255, 0, 0));
    EXPECT_EQ(At(300, H - 12), QColor(0, 0, 255));
    ExpectIcon(3, m.x(0) - 8, y - 8);
    ExpectIcon(12, W - 16, y - 8);
}

TEST_F(ProfilTest, NamesRiseFromTheBottomOrAboveThePlace)
{
    const QString dlouhe = QStringLiteral("Dlouhé jméno místa, které se nikam nevejde");
    Misto("Dol", "100");
    Misto("Hora", "900");
    Misto(dlouhe, "100");
    Misto("Konec", "100");
    Cesta("Dol", "Hora", "5.00");
    Cesta("Hora", dlouhe, "5.00");
    Cesta(dlouhe, "Konec", "5.00");
    Trasa({"Dol", "Hora", dlouhe, "Konec"});
    NastaveniZobrazeni zob = Nic;
    zob.ZobNaz = true;
    Kresli(zob);
    const MeritkoProfilu m{W, H, 0, 0, 15, 100, 900};
    // A low place has no room below it: a short name rises from just above it.
    ExpectText(m.x(0) - 8, m.y(100) - 10, 10, 90, "Dol");
    // A high place's name fits below it, so it rises from the bottom of the area.
    ExpectText(m.x(5) - 8, H - 18, 10, 90, "Hora");
    // Too long for above and below alike: from the bottom as well.
    ExpectText(m.x(10) - 8, H - 18, 10, 90, dlouhe);
    // The last name stands near the right edge, above its low place.
    ExpectText(W - 16, m.y(100) - 10, 10, 90, "Konec");
}

TEST_F(ProfilTest, GradientLabelsEndAtTheMidpointAndSkipEmptySubSegments)
{
    Misto("A", "100");
    Misto("B", "200");
    // A shape point at 0 km and two at the same distance: neither sub-segment is labelled.
    Cesta("A", "B", "2.00", 0, {{0.0, 100}, {1.0, 150}, {1.0, 160}});
    Trasa({"A", "B"});
    NastaveniZobrazeni zob = Nic;
    zob.ZobSklon = true;
    const ProfilData data = SpoctiProfil(BodyTrasy);
    ASSERT_EQ(data.useky.size(), 1u);
    const UsekProfilu& u = data.useky.front();
    ASSERT_EQ(u.pocet, 4);
    EXPECT_FALSE(u.sklony[0].has_value());
    EXPECT_NEAR(*u.sklony[1], 5.0, 1e-9);
    EXPECT_FALSE(u.sklony[2].has_value());
    EXPECT_NEAR(*u.sklony[3], 4.0, 1e-9);

    Kresli(zob);
    const MeritkoProfilu m{W, H, 0, 0, 2, 100, 200};
    Canvas c(obraz);
    c.font.name = QStringLiteral("Arial");
    c.font.size = 7;
    auto popis = [&](double od, int hOd, double k, int hK, const QString& text) {
        const int x1 = m.x(od), y1 = m.y(hOd), x2 = m.x(k), y2 = m.y(hK);
        ExpectText(x1 + (x2 - x1) / 2 - c.TextWidth(text), y1 + (y2 - y1) / 2, 7, 0, text);
    };
    popis(0.0, 100, 1.0, 150, "5.0%");
    popis(1.0, 160, 2.0, 200, "4.0%");
}

TEST_F(ProfilTest, NotesAppearOnlyOnPaper)
{
    Misto("A", "100", 1, "Pramen");
    Misto("B", "200", 1, "Chata");
    Cesta("A", "B", "2.00").Pozn = QStringLiteral("Kamení");
    Trasa({"A", "B"});
    NastaveniZobrazeni zob = Nic;
    zob.ZobNaz = true;
    nastaveni.display = zob;

    const int Wp = 1300, Hp = 500, X0 = 30, Y0 = 40, S = 66;
    QImage papir(1400, 1000, QImage::Format_RGB32);
    papir.fill(White);
    {
        Canvas c(papir);
        KresliProfil(c, Wp, Hp, X0, Y0, S, true);
    }
    obraz = papir;
    const MeritkoProfilu m{Wp, Hp, X0, Y0, 2, 100, 200};
    const int pod = Y0 + 525;
    Canvas mereni(papir);
    mereni.font.name = QStringLiteral("Arial");
    mereni.font.size = 7;
    ExpectText(m.x(0) - 8, pod + mereni.TextWidth("Pramen"), 7, 90, "Pramen");
    ExpectText(m.x(0) + (m.x(2) - m.x(0)) / 2 - 6, pod + mereni.TextWidth("Kamení"), 7, 90, "Kamení");
    ExpectText(X0 + Wp - 16, pod + mereni.TextWidth("Chata"), 7, 90, "Chata");

    Kresli(zob);
    for (int y = Round(H * 1.05); y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            ASSERT_EQ(At(x, y), Outside);
}

TEST_F(ProfilTest, ElevationThatIsNoWholeNumberStopsBeforeDrawing)
{
    Misto("A", "100");
    Misto("B", "12a");
    Cesta("A", "B", "2.00");
    Trasa({"A", "B"});
    obraz.fill(Outside);
    Canvas c(obraz);
    EXPECT_THROW(KresliProfil(c, W, H, 0, 0, 40, false), platform::BrindelError);
    EXPECT_EQ(obraz.pixelColor(100, 50), Outside);
}

// Routes whose figures no trip has: lengths of 1e15 km and more (a damaged fixed record, a
// typed "Delka=1e15"), elevations at the ends of int, and lengths or shape distances that put
// a place far outside the route's span. Each builds its network and route afresh.
class ProfilKrajniTest : public ProfilTest {
protected:
    // Places A and B joined by a motorway of the given length with a red and a dotted blue
    // marking, as the route A, B.
    static void Dvojice(const QString& vyskaA, const QString& vyskaB, const QString& delka)
    {
        VymazDatabazi();
        Misto("A", vyskaA, 3);
        Misto("B", vyskaB, 12);
        THrana& p = Cesta("A", "B", delka, 8);
        p.Znaceni = 1;
        p.Znaceni2 = 10;
        Trasa({"A", "B"});
    }
    struct Krajni {
        const char* co;
        std::function<void()> sit;
    };
    static std::vector<Krajni> Trasy()
    {
        auto dvojice = [](const char* a, const char* b, const char* delka) {
            return [=] { Dvojice(a, b, delka); };
        };
        return {
            {"the worked example", dvojice("300", "700", "25.00")},
            {"1e15 km", dvojice("300", "700", "1e15")},
            {"1e21 km", dvojice("300", "700", "1e21")},
            {"1e300 km", dvojice("300", "700", "1e300")},
            {"a tiny length", dvojice("300", "700", "1e-300")},
            {"elevations at the ends of int", dvojice("-2147483648", "2147483647", "25.00")},
            {"a motorway along the top",
             [] {
                 VymazDatabazi();
                 Misto("A", "300");
                 Misto("B", "300");
                 Cesta("A", "B", "25.00", 8, {{0.5, 700}, {24.5, 700}});
                 Trasa({"A", "B"});
             }},
            {"a huge length and its opposite",
             [] {
                 // The second path starts 1e15 km out and comes back to 0: its markings would
                 // have to walk two billion pixels.
                 VymazDatabazi();
                 for (const char* n : {"A", "B", "C", "D"})
                     Misto(n, "400");
                 const char* cesty[][3] = {{"A", "B", "1e15"}, {"B", "C", "-1e15"}, {"C", "D", "1"}};
                 for (const auto& c : cesty) {
                     THrana& p = Cesta(c[0], c[1], c[2], 1);
                     p.Znaceni = 10;
                     p.Znaceni2 = 16;
                 }
                 Trasa({"A", "B", "C", "D"});
             }},
            {"shape points far beyond their path",
             [] {
                 VymazDatabazi();
                 Misto("A", "300");
                 Misto("B", "400");
                 Cesta("A", "B", "1.00", 4, {{1e15, 700}, {-1e15, 200}}).Znaceni = 10;
                 Trasa({"A", "B"});
             }},
            {"names longer than the box is high",
             [] {
                 VymazDatabazi();
                 const QString dlouhe = QString(60, QChar(u'Ř'));
                 Misto(dlouhe, "300");
                 Misto(dlouhe + "2", "900");
                 Cesta(dlouhe, dlouhe + "2", "0.01", 8, {{0.001, 100}});
                 Trasa({dlouhe, dlouhe + "2"});
             }},
        };
    }
    static NastaveniZobrazeni Vse() { return NastaveniZobrazeni{true, true, true, true, true}; }
};

// A grid keeps its step rule at any length: about one line every S pixels, never one per km.
TEST_F(ProfilKrajniTest, GridLabelsStayAsFewAsForAShortRoute)
{
    const std::vector<std::pair<const char*, int>> cases = {
        {"25.00", 13}, {"1e15", 14}, {"1e21", 14}, {"1e300", 14}, {"1e308", 14}};
    for (auto [delka, labelsDelky] : cases) {
        SCOPED_TRACE(delka);
        Dvojice("300", "700", delka);
        PaintCounter zarizeni(W, H);
        {
            Canvas c(&zarizeni);
            KresliProfil(c, SpoctiProfil(BodyTrasy), Nic, W, H, 0, 0, 40, false);
        }
        // The elevation grid of 300..700 m has 5 lines.
        EXPECT_EQ(zarizeni.texts(), labelsDelky + 5);
    }
}

// Whatever the figures, each drawing asks for a bounded number of texts and figures, even
// with a drawing unit of 0, whose step of 1 km or 1 m would otherwise give a line per unit.
TEST_F(ProfilKrajniTest, WorkIsBoundedForAnyFigures)
{
    for (const Krajni& t : Trasy()) {
        t.sit();
        for (int S : {40, 0}) {
            for (bool P : {false, true}) {
                SCOPED_TRACE(std::string(t.co) + " S " + std::to_string(S) + (P ? " paper" : " screen"));
                PaintCounter zarizeni(2000, 1000);
                {
                    Canvas c(&zarizeni);
                    KresliProfil(c, SpoctiProfil(BodyTrasy), Vse(), W, H, 0, 0, S, P);
                }
                EXPECT_GT(zarizeni.texts(), 0);
                EXPECT_LE(zarizeni.texts(), S > 0 ? 60 : 2 * 2000 + 60);
                EXPECT_LE(zarizeni.figures(), S > 0 ? 1500 : 2 * 2000 + 1500);
            }
        }
    }
}

// Nothing of the profile lands outside its box on screen, not even the end pixel of a grid
// line; the grid lines still reach the box's last column.
TEST_F(ProfilKrajniTest, ScreenDrawingStaysInsideItsRectangle)
{
    const int X0 = 30, Y0 = 40;
    QImage obr(W + 70, H + 90, QImage::Format_RGB32);
    for (const Krajni& t : Trasy()) {
        SCOPED_TRACE(t.co);
        t.sit();
        obr.fill(Outside);
        {
            Canvas c(obr);
            KresliProfil(c, SpoctiProfil(BodyTrasy), Vse(), W, H, X0, Y0, 40, false);
        }
        int venku = 0;
        for (int y = 0; y < obr.height(); ++y)
            for (int x = 0; x < obr.width(); ++x)
                if ((x < X0 || x >= X0 + W || y < Y0 || y >= Y0 + H) && obr.pixelColor(x, y) != Outside)
                    ++venku;
        EXPECT_EQ(venku, 0);
    }
    Dvojice("300", "700", "25.00");
    Kresli(Nic);
    const MeritkoProfilu m{W, H, 0, 0, 25, 300, 700};
    for (int v = 300; v <= 700; v += 100)
        EXPECT_EQ(At(W - 1, m.y(v)), Grid) << v;
}

// On paper the lines stay inside the rectangle too, a wide motorway along the top included;
// only the distance labels hang under it, where the page wants them.
TEST_F(ProfilKrajniTest, PaperLinesStayInsideItsRectangle)
{
    // At this width a dot of the dotted grid falls on the column right of the rectangle, should
    // the lines reach it.
    const int Wp = 1299, Hp = 500, X0 = 30, Y0 = 40, S = 160;
    QImage papir(Wp + 60, Hp + 100, QImage::Format_RGB32);
    NastaveniZobrazeni zob = Nic;
    zob.ZobCestu = true;
    int vyskaPopisu = 0;
    {
        Canvas c(papir);
        c.font.name = QStringLiteral("Arial");
        vyskaPopisu = c.TextHeight(QStringLiteral("0"));
    }
    for (const Krajni& t : Trasy()) {
        SCOPED_TRACE(t.co);
        t.sit();
        papir.fill(Outside);
        {
            Canvas c(papir);
            KresliProfil(c, SpoctiProfil(BodyTrasy), zob, Wp, Hp, X0, Y0, S, true);
        }
        int venku = 0;
        for (int y = 0; y < papir.height(); ++y)
            for (int x = 0; x < papir.width(); ++x) {
                const bool uvnitr = x >= X0 && x < X0 + Wp && y >= Y0 && y < Y0 + Hp;
                const bool podPopisy = y >= Y0 + Hp && y < Y0 + Hp + vyskaPopisu;
                if (!uvnitr && !podPopisy && papir.pixelColor(x, y) != Outside)
                    ++venku;
            }
        EXPECT_EQ(venku, 0);
    }
}

} // namespace

// The map's view engine: the boxes, fitting, the projection, and what a drawing puts on an
// image and into the hot-spot lists.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "database/Model.h"
#include "map/Mapa.h"
#include "planning/Trasa.h"
#include "platform/Canvas.h"

using testsupport::cesta;
using testsupport::misto;

namespace {

// The grey of an untouched image: SetUp fills with it, kresli passes it to KresliMapu as the
// background, and drawn() counts a pixel as drawn when it differs from it.
const QColor Pozadi(200, 200, 200);
const QColor Cervena(255, 0, 0);
const QColor Modra(0, 0, 255);
const QColor Aqua(0, 255, 255);

// The map's data, view, boxes and hot-spot lists are globals, so the fixture empties the data,
// lists and boxes around each test. The view itself (VyrezMinX to Meritko) and StaraSirka and
// StaraVyska are not reset here: a test sets a view with vyrez() or NastavVyrez before it projects
// or draws, otherwise it works on whatever the test before it left.
class MapaTest : public ::testing::Test {
protected:
    static constexpr int W = 400;
    static constexpr int H = 300;
    QImage image{W, H, QImage::Format_RGB32};

    void SetUp() override
    {
        Uzly.clear();
        Hrany.clear();
        BodyTrasy.clear();
        SitZmenena();
        image.fill(Pozadi);
        MapaBody.Vyprazdni();
        MapaHrany.Vyprazdni();
        RamecOblasti = RamecMist = RamecTrasy = TRamec{};
    }
    // Runs the same clearing again so that places, paths and route points do not leak into other
    // tests of the same program.
    void TearDown() override { SetUp(); }

    TUzel& mistoNa(const QString& nazev, double x, double y, int typ = 1)
    {
        TUzel& u = misto(nazev, QStringLiteral("500"), typ);
        u.X = x;
        u.Y = y;
        return u;
    }
    // druh, z1 and z2 are narrowed to one byte each, so values must lie in 0 to 255. The defaults
    // leave both markings at 0.
    THrana& cestaDruhu(const QString& a, const QString& b, int druh, int z1 = 0, int z2 = 0)
    {
        THrana& h = cesta(a, b);
        h.Cesta = std::uint8_t(druh);
        h.Znaceni = std::uint8_t(z1);
        h.Znaceni2 = std::uint8_t(z2);
        return h;
    }
    // A view with its south-west corner at (x, y) and the given scale, filling the panel.
    static void vyrez(double x, double y, double meritko)
    {
        VyrezMinX = x;
        VyrezMinY = y;
        Meritko = meritko;
        // Meritko is pixels per degree of longitude: at scale 100 the 400-pixel panel spans 4
        // degrees, so a view starting at 10 ends at 14.
        VyrezMaxX = x + W / meritko;
        // A degree of latitude takes PomerStupnu times as many pixels as one of longitude, hence
        // the extra divisor.
        VyrezMaxY = y + H / (meritko * PomerStupnu);
    }
    void kresli(double f = 1.0, bool tisk = false)
    {
        platform::Canvas c(image);
        KresliMapu(c, W, H, f, tisk, Pozadi);
    }
    QColor at(int x, int y) const { return image.pixelColor(x, y); }
    // Every pixel that differs from the background.
    QRect drawn() const
    {
        // Starts as a null rectangle, which a union ignores. It therefore stays empty when nothing
        // was drawn and is otherwise the smallest box around the changed pixels.
        QRect box;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (image.pixelColor(x, y) != Pozadi)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    static void expectBox(const TRamec& r, double minX, double minY, double maxX, double maxY)
    {
        EXPECT_DOUBLE_EQ(r.MinX, minX);
        EXPECT_DOUBLE_EQ(r.MinY, minY);
        EXPECT_DOUBLE_EQ(r.MaxX, maxX);
        EXPECT_DOUBLE_EQ(r.MaxY, maxY);
    }
    static void expectViewFinite()
    {
        for (double v : {VyrezMinX, VyrezMinY, VyrezMaxX, VyrezMaxY, Meritko})
            EXPECT_TRUE(std::isfinite(v)) << v;
    }
};

TEST_F(MapaTest, BoxesSkipPlacesWithoutPositionAndWidenOnlyFlatAxes)
{
    mistoNa("A", 15.5, 49.25);
    mistoNa("Bez polohy", 0, 0);
    RozsahOblasti();
    // A single place gives a box without width or height, so each side moves out by 0.01 degree.
    // Had the place at 0, 0 been counted, the minimums would have dropped to 0.
    expectBox(RamecOblasti, 15.49, 49.24, 15.51, 49.26);

    // A route on one meridian, through a place missing from the database and one without a
    // position: widened in longitude only.
    mistoNa("B", 15.5, 49.75);
    for (const char* n : {"A", "Chybí", "Bez polohy", "B"})
        PridejBod(QString::fromUtf8(n));
    RozsahTrasy();
    // Latitude already runs from 49.25 to 49.75 and stays exact; the 0.01 is added to longitude
    // alone.
    expectBox(RamecTrasy, 15.49, 49.25, 15.51, 49.75);
}

TEST_F(MapaTest, BoxesThatReceiveNoPlaceKeepTheirStartValues)
{
    mistoNa("Bez polohy", 0, 0);
    RozsahOblasti();
    // The start values are inverted, minimum above maximum, so the first real place replaces them.
    // A box still in this state means that no place was found, and it must not be widened as if it
    // were flat.
    expectBox(RamecOblasti, 1000, 1000, -1000, -1000);
    PridejBod(QStringLiteral("Chybí"));
    RozsahMist();
    RozsahTrasy();
    expectBox(RamecMist, 1000, 1000, -1000, -1000);
    expectBox(RamecTrasy, 1000, 1000, -1000, -1000);

    // Fitting such a box gives a view in which nothing is drawn, and zooming keeps working.
    cestaDruhu("Bez polohy", "Chybí", 3);
    NastavVyrez(RamecOblasti, W, H);
    expectViewFinite();
    kresli();
    EXPECT_TRUE(drawn().isEmpty());
    EXPECT_TRUE(MapaBody.Prazdny());
    EXPECT_TRUE(MapaHrany.Prazdny());
}

TEST_F(MapaTest, NeighbourBoxTakesTheLastPlaceAndItsNeighboursByExactName)
{
    mistoNa("Konec", 16, 49);
    mistoNa("Sever", 16.5, 50);
    mistoNa("Jih", 15, 48.5);
    mistoNa("Daleko", 20, 40);
    mistoNa("konec", 30, 30);
    cestaDruhu("Konec", "Sever", 3);
    cestaDruhu("Jih", "Konec", 3);
    cestaDruhu("Daleko", "konec", 3); // another name: letter case counts
    cestaDruhu("Konec", "Chybí", 3);  // missing neighbour: no position
    PridejBod(QStringLiteral("Daleko"));
    PridejBod(QStringLiteral("Konec"));
    RozsahMist();
    // Konec is the end of the route, Sever is reached as a path's second name and Jih as a path's
    // first, so both directions count: longitude 15 to 16.5, latitude 48.5 to 50. Daleko is on the
    // route too, but not last, and would have stretched the box to 20, 40.
    expectBox(RamecMist, 15, 48.5, 16.5, 50);
}

TEST_F(MapaTest, FittingCentresTheOnePlaceBoxWithAMarginOnTheLimitingAxis)
{
    mistoNa("Jediné", 15.5, 49.25);
    RozsahOblasti();
    NastavVyrez(RamecOblasti, W, H);
    // The panel is wider than the box: latitude limits, with a tenth of the box each side.
    EXPECT_DOUBLE_EQ(VyrezMinY, 49.24 - 0.002);
    EXPECT_DOUBLE_EQ(VyrezMaxY, 49.26 + 0.002);
    // The limiting axis fixes the scale and the other span follows from it, so view and panel have
    // the same shape and the map is not distorted.
    EXPECT_NEAR((VyrezMaxX - VyrezMinX) * Meritko, W, 1e-9);
    EXPECT_NEAR((VyrezMaxY - VyrezMinY) * Meritko * PomerStupnu, H, 1e-9);
    const TPrumet p = Promitni(15.5, 49.25);
    // The box is centred on the place, so it projects to the middle of the panel, 200, 150.
    EXPECT_EQ(p.px, W / 2);
    EXPECT_EQ(p.ry, H / 2);

    // A tall panel: longitude limits.
    NastavVyrez(RamecOblasti, 100, 600);
    EXPECT_DOUBLE_EQ(VyrezMinX, 15.49 - 0.002);
    // The box is 0.02 degree wide, and a margin of 0.002 on each side makes 0.024 degree across
    // 100 pixels, about 4167 pixels per degree.
    EXPECT_NEAR(Meritko, 100 / 0.024, 1e-6);
    EXPECT_NEAR((VyrezMaxY - VyrezMinY) * Meritko * PomerStupnu, 600, 1e-9);

    // A panel without area changes nothing.
    const double m = Meritko;
    // The scale comes from panel size over box size, so a zero width or height must leave the
    // previous view standing instead of a scale of 0.
    NastavVyrez(RamecOblasti, 0, 600);
    NastavVyrez(RamecOblasti, 100, 0);
    EXPECT_EQ(Meritko, m);
}

TEST_F(MapaTest, ProjectionRoundsHalvesToEven)
{
    // At scale 1 a pixel is a degree, so the offsets below are exact ties: 2.5 goes to 2, 3.5 to 4
    // and -0.5 to 0. Rounding halves away from zero would give 3, 4 and -1.
    vyrez(10, 50, 1);
    EXPECT_EQ(Promitni(12.5, 50).px, 2);
    EXPECT_EQ(Promitni(13.5, 50).px, 4);
    EXPECT_EQ(Promitni(9.5, 50).px, 0);
}

TEST_F(MapaTest, PositionCodesAndTheSameSideTest)
{
    vyrez(10, 50, 100);
    struct Pripad {
        double x, y;
        bool zapad, vychod, sever, jih;
    } pripady[] = {
        {10, 50, false, false, false, false},              // the south-west corner is inside
        {VyrezMaxX, VyrezMaxY, false, false, false, false}, // so is the north-east corner
        {9.99, 50.1, true, false, false, false},
        {14.1, 50.1, false, true, false, false},
        {10.5, 60, false, false, true, false},
        {9, 40, true, false, false, true},
    };
    for (const Pripad& p : pripady) {
        const TKodPolohy k = KodPolohy(p.x, p.y);
        EXPECT_EQ(k.Zapad, p.zapad) << p.x << " " << p.y;
        EXPECT_EQ(k.Vychod, p.vychod) << p.x << " " << p.y;
        EXPECT_EQ(k.Sever, p.sever) << p.x << " " << p.y;
        EXPECT_EQ(k.Jih, p.jih) << p.x << " " << p.y;
    }
    // Both points are west of the view, so the line between them cannot enter it. In the next
    // check one point is west and the other north, share no side, and the line might cut the
    // corner. Two points inside have no flag set and so share none.
    EXPECT_TRUE(MimoNaStejneStrane(KodPolohy(9, 40), KodPolohy(9.5, 51)));
    EXPECT_FALSE(MimoNaStejneStrane(KodPolohy(9, 51), KodPolohy(11, 60)));
    EXPECT_FALSE(MimoNaStejneStrane(KodPolohy(10, 50), KodPolohy(10, 50)));
}

TEST_F(MapaTest, PlaceOnTheViewsEdgeIsDrawnAndAHairOutsideIsNot)
{
    vyrez(10, 50, 100);
    TUzel& hrana = mistoNa("Na hraně", VyrezMaxX, 50.5);
    // nextafter yields the very next double above the east edge, the smallest possible step
    // outside; this catches an edge test with a tolerance or with the edge itself excluded.
    mistoNa("Venku", std::nextafter(VyrezMaxX, 100.0), 50.5);
    TUzel& roh = mistoNa("Roh", 10, 50);
    kresli();
    // Hot spots do not depend on an icon being visible: scale 100 is far below the scales at which
    // the zoom band test sees a place of this kind drawn.
    ASSERT_EQ(MapaBody.Pocet(), 2);
    // The head is the place drawn last.
    EXPECT_EQ(MapaBody.Polozka(1)->Uzel, &roh);
    EXPECT_EQ(MapaBody.Polozka(1)->X, 0);
    // Projected ry counts up from the south while image rows count down from the top, so hot spots
    // hold H - ry. The south-west corner has ry 0 and lands on 300, one row below the image's
    // last.
    EXPECT_EQ(MapaBody.Polozka(1)->Y, H);
    EXPECT_EQ(MapaBody.Polozka(2)->Uzel, &hrana);
    EXPECT_EQ(MapaBody.Polozka(2)->X, W);
    // Only ry is used, so the longitude passed to Promitni is irrelevant; other tests use the same
    // shortcut.
    EXPECT_EQ(MapaBody.Polozka(2)->Y, H - Promitni(0, 50.5).ry);
    // Positions count from 1, and one past the end gives a null pointer.
    EXPECT_EQ(MapaBody.Polozka(3), nullptr);
}

TEST_F(MapaTest, PathsBeyondOneEdgeAreSkippedAndBeyondTwoAreDrawn)
{
    vyrez(10, 50, 100);
    mistoNa("Západ 1", 9, 50.5);
    mistoNa("Západ 2", 9.5, 50.8);
    mistoNa("Sever", 10.5, 53);
    mistoNa("Uvnitř", 11, 50.5);
    THrana& zapadSever = cestaDruhu("Západ 1", "Sever", 3);
    cestaDruhu("Západ 1", "Západ 2", 3);
    cestaDruhu("Uvnitř", "Chybí", 3);
    THrana& dovnitr = cestaDruhu("Západ 2", "Uvnitř", 3);
    kresli();
    // Of the four paths, the one with both ends west and the one to a missing place are dropped.
    // The other two remain, last drawn first.
    ASSERT_EQ(MapaHrany.Pocet(), 2);
    EXPECT_EQ(MapaHrany.Polozka(1)->Hrana, &dovnitr);
    const TMapaHrana& h = *MapaHrany.Polozka(2);
    EXPECT_EQ(h.Hrana, &zapadSever);
    // One degree west of the edge at scale 100 is -100: an end moderately outside the view keeps
    // its projected pixel and is not cut at the image's border.
    EXPECT_EQ(h.X1, -100);
    EXPECT_EQ(h.Y1, H - Promitni(0, 50.5).ry);
    EXPECT_EQ(h.X2, 50);
    EXPECT_EQ(h.Y2, H - Promitni(0, 53).ry);
}

TEST_F(MapaTest, MarkingsAppearAboveTheThresholdFourPixelsBesideThePath)
{
    mistoNa("A", 10.01, 50.01);
    mistoNa("B", 10.1, 50.01);
    mistoNa("C", 10.12, 50.005);
    mistoNa("D", 10.12, 50.03);
    cestaDruhu("A", "B", 0, 1, 2); // no line of its own: the markings alone
    cestaDruhu("C", "D", 0, 1, 2); // vertical
    // The cases fit a threshold on scale divided by f: 2000 / 1 is not above 2000 and 2000.001 is,
    // while on paper 3000 / 2 = 1500 stays below and 3000 / 1.4, about 2143, passes.
    struct Pripad {
        double meritko, f;
        bool tisk, znaceni;
    } pripady[] = {{2000, 1, false, false}, {2000.001, 1, false, true},
                   {3000, 2, true, false}, {3000, 1.4, true, true}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.meritko);
        vyrez(10, 50, p.meritko);
        image.fill(Pozadi);
        kresli(p.f, p.tisk);
        const TPrumet a = Promitni(10.01, 50.01);
        const TPrumet c = Promitni(10.12, 50.005);
        const TPrumet d = Promitni(10.12, 50.03);
        const int y = H - a.ry;
        // Twenty pixels along the path from A, clear of anything drawn at the place itself.
        const int x = a.px + 20;
        const int ymid = H - (c.ry + d.ry) / 2;
        if (!p.znaceni) {
            EXPECT_TRUE(drawn().isEmpty());
            continue;
        }
        // The distance from the path grows with f: 4 pixels at f = 1, and 5.6 rounded to 6 at f =
        // 1.4.
        const int o = platform::Round(p.f * 4);
        // Horizontal: the first above, the second below.
        EXPECT_EQ(at(x, y - o), Cervena);
        EXPECT_EQ(at(x, y + o), Modra);
        EXPECT_EQ(at(x, y), Pozadi);
        // Vertical, taken as dx = 1: the first to one side, the second to the other.
        EXPECT_EQ(at(c.px - o, ymid), Cervena);
        EXPECT_EQ(at(c.px + o, ymid), Modra);
        EXPECT_EQ(at(c.px, ymid), Pozadi);
    }
}

TEST_F(MapaTest, ZoomBandsDecideWhatAPlaceShows)
{
    const double x = 10.5, y = 50.5;
    TUzel& rozcestnik = mistoNa("Rozcestník", x, y, 1);
    TUzel& obec = mistoNa("Obec", x, y, 3);
    TUzel& vyhlidka = mistoNa("Vyhlídka", x, y, 2);
    // What each kind leaves on the image: nothing, the icon's square only, or more below
    // (name) and above (elevation) it.
    enum Ukaz { Nic, Ikona, Jmeno, JmenoVyska };
    struct Pripad {
        double meritko;
        Ukaz rozcestnik, obec, vyhlidka;
    } pripady[] = {
        {700, Nic, Nic, Nic},
        {701, Nic, Ikona, Nic},
        {1001, Nic, Jmeno, Nic},
        {2900, Ikona, Jmeno, Ikona},
        {2901, Jmeno, Jmeno, JmenoVyska},
        {8001, JmenoVyska, JmenoVyska, JmenoVyska},
    };
    // 700 and 701, like 2900 and 2901, lie on either side of a step. The kinds differ in order:
    // the obec shows its icon first and its name by 1001, while the vyhlidka gains name and
    // elevation together at 2901.
    for (const Pripad& p : pripady) {
        for (auto [uzel, ukaz] : {std::pair{&rozcestnik, p.rozcestnik}, {&obec, p.obec}, {&vyhlidka, p.vyhlidka}}) {
            SCOPED_TRACE(QString("%1 %2").arg(p.meritko).arg(uzel->Nazev).toStdString());
            // The place in the middle of the panel.
            vyrez(x - (W / 2.0) / p.meritko, y - (H / 2.0) / (p.meritko * PomerStupnu), p.meritko);
            image.fill(Pozadi);
            platform::Canvas c(image);
            const TPrumet pr = Promitni(x, y);
            // Draws one place directly, since the three share a position and a whole map would lay
            // them over each other.
            KresliMistoNaMape(*uzel, c, pr.px, pr.ry, H, 1.0, false, Pozadi);
            const QRect d = drawn();
            const int py = H - pr.ry;
            // The icon's square covers 8 pixels left of and above the point and 7 right and below.
            // Anything lower than that is taken for the name and anything higher for the
            // elevation.
            const QRect ikona(pr.px - 8, py - 8, 16, 16);
            switch (ukaz) {
            case Nic: EXPECT_TRUE(d.isEmpty()); break;
            case Ikona: EXPECT_FALSE(d.isEmpty()); EXPECT_TRUE(ikona.contains(d)); break;
            case Jmeno: EXPECT_GT(d.bottom(), py + 8); EXPECT_GE(d.top(), py - 8); break;
            case JmenoVyska: EXPECT_GT(d.bottom(), py + 8); EXPECT_LT(d.top(), py - 8); break;
            }
        }
    }
}

TEST_F(MapaTest, RouteUnderlayBreaksAtAPointWithoutPosition)
{
    vyrez(10, 50, 100);
    // At scale 100 A, C and D project to columns 20, 120 and 220, so column 70 is halfway from A
    // to C and column 170 halfway from C to D.
    mistoNa("A", 10.2, 50.5);
    mistoNa("B", 0, 0);
    mistoNa("C", 11.2, 50.5);
    mistoNa("D", 12.2, 50.5);
    for (const char* n : {"A", "B", "C", "D"})
        PridejBod(QString::fromUtf8(n));
    kresli();
    const int y = H - Promitni(0, 50.5).ry;
    EXPECT_EQ(at(170, y), Aqua);      // C to D
    EXPECT_EQ(at(70, y), Pozadi);     // A to C is broken by B
    EXPECT_EQ(at(170, y - 7), Aqua);  // 15 pixels wide
    EXPECT_EQ(at(170, y - 8), Pozadi);
}

TEST_F(MapaTest, ContinuationStarAndDrawingOrder)
{
    vyrez(10, 50, 100);
    mistoNa("Konec", 11, 50.5);
    mistoNa("Soused", 12, 50.5);
    cestaDruhu("Soused", "Konec", 3);
    PridejBod(QStringLiteral("Konec"));
    kresli();
    const int y = H - Promitni(0, 50.5).ry;
    // Konec is at column 100 and Soused at 200, so column 150 is the path's middle; five pixels
    // above it is off the black line but still within the star. Konec is the path's second name,
    // so the star does not depend on the path's direction.
    EXPECT_EQ(at(150, y - 5), QColor(0, 255, 0)); // the lime star beneath
    EXPECT_EQ(at(150, y), QColor(0, 0, 0));       // the path line above it

    // Paper: no background, no star, and the screen's hot spots stay.
    image.fill(Qt::white);
    kresli(1.0, true);
    // White here proves two things at once: a background fill would have left grey, and the star
    // would have left lime.
    EXPECT_EQ(at(150, y - 5), QColor(Qt::white));
    EXPECT_EQ(MapaHrany.Pocet(), 1);
    EXPECT_EQ(MapaBody.Pocet(), 2);
}

TEST_F(MapaTest, ZoomInThenOutRestoresTheExtentAndAHundredStepsStayFinite)
{
    mistoNa("A", 15, 49);
    mistoNa("B", 16, 50);
    mistoNa("Daleko", 180, -90);
    mistoNa("Naproti", -180, 90);
    cestaDruhu("A", "B", 5, 1, 2);
    cestaDruhu("Daleko", "Naproti", 8, 9, 13);
    cestaDruhu("A", "Daleko", 4, 16, 15);
    PridejBod(QStringLiteral("A"));
    PridejBod(QStringLiteral("Daleko"));
    RozsahOblasti();
    expectBox(RamecOblasti, -180, -90, 180, 90);
    NastavVyrez(15, 49, 16, 50, W, H);
    const double x0 = VyrezMinX, x1 = VyrezMaxX, y0 = VyrezMinY, y1 = VyrezMaxY, m = Meritko;
    PriblizVyrez();
    EXPECT_NEAR(VyrezMaxX - VyrezMinX, (x1 - x0) * 2 / 3, 1e-12);
    OddalVyrez();
    EXPECT_NEAR(VyrezMinX, x0, 1e-12);
    EXPECT_NEAR(VyrezMaxX, x1, 1e-12);
    EXPECT_NEAR(VyrezMinY, y0, 1e-12);
    EXPECT_NEAR(VyrezMaxY, y1, 1e-12);
    EXPECT_NEAR(Meritko, m, 1e-9);

    // A hundred steps either way: every drawing ends, and every hot spot is a pixel near the
    // drawing however far its place projects.
    const int daleko = OkrajKresleni * 4;
    auto kresliAOver = [&] {
        kresli();
        expectViewFinite();
        for (const TMapaHrana& h : MapaHrany)
            for (int v : {h.X1, h.Y1, h.X2, h.Y2})
                EXPECT_LT(std::abs(v), daleko);
    };
    for (int i = 0; i < 100; ++i) {
        PriblizVyrez();
        kresliAOver();
        // A to B runs through the view's centre: zoom in stops while the doubles still
        // tell the view's edges apart.
        EXPECT_GE(MapaHrany.Pocet(), 1) << i;
    }
    for (int i = 0; i < 200; ++i) {
        OddalVyrez();
        kresliAOver();
    }
    NastavVyrez(RamecOblasti, W, H);
    kresliAOver();
    EXPECT_EQ(MapaBody.Pocet(), 4);
}

// A file may hold any number for a coordinate: beyond the ranges of longitude and latitude,
// or no number at all, it is no position for the boxes, so the fit shows the other places.
TEST_F(MapaTest, CoordinatesNoPositionCanHaveStayOutOfTheBoxes)
{
    const double inf = std::numeric_limits<double>::infinity();
    mistoNa("A", 15, 49);
    mistoNa("B", 16, 50);
    cestaDruhu("A", "B", 3);
    const struct {
        const char* nazev;
        double x, y;
    } mimo[] = {{"Nekonečno", inf, 49},       {"NaN", 15, std::numeric_limits<double>::quiet_NaN()},
                {"Obrovské", 1.7e308, -1.7e308}, {"Obrovské západ", -1.7e308, 49.5},
                {"Za délkou", 180.5, 49.5},     {"Za šířkou", 15.5, -90.01}};
    for (const auto& m : mimo) {
        mistoNa(QString::fromUtf8(m.nazev), m.x, m.y);
        cestaDruhu("A", QString::fromUtf8(m.nazev), 3);
    }
    RozsahOblasti();
    expectBox(RamecOblasti, 15, 49, 16, 50);
    NastavVyrez(RamecOblasti, W, H);
    expectViewFinite();
    kresli();
    EXPECT_EQ(MapaBody.Pocet(), 2);
    // The drawing still takes a finite place beyond the ranges where the data put it; what
    // projects to no finite pixel it skips.
    QStringList cesty;
    for (const TMapaHrana& h : MapaHrany)
        cesty << h.Hrana->Uzel2;
    EXPECT_EQ(cesty, (QStringList{QStringLiteral("Za šířkou"), QStringLiteral("Za délkou"), QStringLiteral("B")}));
    EXPECT_EQ(NajdiUzel(QStringLiteral("Obrovské"))->X, 1.7e308); // the data stay as they are

    // A box no view can fit leaves the view as it was.
    const double m = Meritko, x0 = VyrezMinX, y1 = VyrezMaxY;
    NastavVyrez(-1.7e308, 49, 1.7e308, 50, W, H);
    EXPECT_EQ(Meritko, m);
    EXPECT_EQ(VyrezMinX, x0);
    EXPECT_EQ(VyrezMaxY, y1);

    // The ranges' own ends are positions.
    mistoNa("Roh", 180, -90);
    RozsahOblasti();
    expectBox(RamecOblasti, 15, -90, 180, 50);
}

// Long runs of the view procedures, as a key held down gives them: the view stays finite with
// its scale and extent in step to a hundredth of a pixel, and as many steps out as in, with
// no pan between, bring every place back into view.
TEST_F(MapaTest, ZoomAndPanRunsKeepTheViewFiniteAndZoomingOutBringsThePlacesBack)
{
    struct Misto {
        double x, y;
    };
    const struct {
        const char* nazev;
        std::vector<Misto> mista;
    } oblasti[] = {
        {"u Brna", {{15, 49}, {16, 50}, {15.5, 49.2}}},
        {"u počátku", {{0.001, 0.002}, {-0.001, -0.0005}}}, // edges near 0: no ulp to lean on
        {"celý rozsah", {{-180, -90}, {180, 90}, {16.6, 49.2}}},
        {"jedno místo", {{-179.9, 89.9}}},
    };
    // Steps by their keys: + in, - out, and the pans < > ^ v.
    const struct {
        std::vector<std::pair<char, int>> kroky;
        bool zpet; // every place in view at the end
    } behy[] = {
        {{{'+', 200}, {'-', 200}}, true},
        {{{'-', 2000}}, true},
        {{{'-', 2000}, {'+', 2000}, {'-', 2000}}, true},
        {{{'+', 200}, {'>', 500}, {'^', 500}}, false},
        {{{'-', 2000}, {'>', 3000}, {'v', 3000}, {'<', 6000}}, false},
    };
    for (const auto& o : oblasti) {
        SetUp();
        for (std::size_t i = 0; i < o.mista.size(); ++i)
            mistoNa(QString::number(i), o.mista[i].x, o.mista[i].y);
        for (const auto& b : behy) {
            SCOPED_TRACE(testing::Message() << o.nazev << ", run " << (&b - behy));
            RozsahOblasti();
            NastavVyrez(RamecOblasti, W, H);
            for (const auto& [klavesa, pocet] : b.kroky) {
                for (int i = 0; i < pocet; ++i) {
                    switch (klavesa) {
                    case '+': PriblizVyrez(); break;
                    case '-': OddalVyrez(); break;
                    case '<': PosunVyrez(-1, 0); break;
                    case '>': PosunVyrez(1, 0); break;
                    case '^': PosunVyrez(0, 1); break;
                    case 'v': PosunVyrez(0, -1); break;
                    }
                }
                SCOPED_TRACE(testing::Message() << "after " << pocet << " x " << klavesa);
                expectViewFinite();
                EXPECT_GT(Meritko, 0);
                EXPECT_NEAR((VyrezMaxX - VyrezMinX) * Meritko, W, 0.01);
                EXPECT_NEAR((VyrezMaxY - VyrezMinY) * Meritko * PomerStupnu, H, 0.01);
            }
            kresli();
            if (b.zpet) {
                EXPECT_EQ(MapaBody.Pocet(), int(o.mista.size()));
            }
        }
    }
}

// A refused step says so and leaves the view as it was; the other direction still moves.
TEST_F(MapaTest, ZoomStopsAtItsBoundsAndTheOtherDirectionStillMoves)
{
    mistoNa("A", 15, 49);
    mistoNa("B", 16, 50);
    RozsahOblasti();
    NastavVyrez(RamecOblasti, W, H);
    int dovnitr = 0;
    while (PriblizVyrez())
        ASSERT_LT(++dovnitr, 1000);
    const double x0 = VyrezMinX, x1 = VyrezMaxX, m = Meritko;
    EXPECT_FALSE(PriblizVyrez());
    EXPECT_EQ(VyrezMinX, x0);
    EXPECT_EQ(VyrezMaxX, x1);
    EXPECT_EQ(Meritko, m);
    // The view is still exact: a pixel spans many steps of the doubles at its edges.
    EXPECT_GT((x1 - x0) / W, 1000 * (std::nextafter(x1, 100.0) - x1));
    EXPECT_TRUE(OddalVyrez());

    int ven = 0;
    while (OddalVyrez())
        ASSERT_LT(++ven, 1000);
    // Zoomed out all the way, the region still covers a good part of the panel.
    kresli();
    ASSERT_EQ(MapaBody.Pocet(), 2);
    EXPECT_GT(std::abs(MapaBody.Polozka(1)->X - MapaBody.Polozka(2)->X), W / 20);
    EXPECT_TRUE(PriblizVyrez());
}

TEST_F(MapaTest, ResizeKeepsTheNorthWestCornerAndTheScale)
{
    vyrez(10, 50, 100);
    const double sever = VyrezMaxY;
    // A zero old size stands for a window not shown yet, so the call must leave the east edge at
    // 14.
    StaraSirka = 0;
    StaraVyska = 0;
    ZmenVelikostVyrezu(800, 600); // before the first showing: nothing
    EXPECT_EQ(VyrezMaxX, 10 + W / 100.0);
    StaraSirka = W;
    StaraVyska = H;
    ZmenVelikostVyrezu(2 * W, 2 * H);
    // Only the east and south edges move: doubling the panel at an unchanged scale makes the view
    // 8 degrees wide, from 10 to 18.
    EXPECT_DOUBLE_EQ(VyrezMinX, 10);
    EXPECT_DOUBLE_EQ(VyrezMaxY, sever);
    EXPECT_NEAR((VyrezMaxX - VyrezMinX) * Meritko, 2 * W, 1e-9);
    EXPECT_NEAR((VyrezMaxY - VyrezMinY) * Meritko * PomerStupnu, 2 * H, 1e-9);
    EXPECT_EQ(StaraSirka, 2 * W);
    // SetUp does not touch these two, so they are cleared here for the tests that follow.
    StaraSirka = StaraVyska = 0;

    PosunVyrez(1, 1);
    // A pan moves by a tenth of the current span, here 0.8 of 8 degrees.
    EXPECT_DOUBLE_EQ(VyrezMinX, 10 + 0.8);
}

} // namespace

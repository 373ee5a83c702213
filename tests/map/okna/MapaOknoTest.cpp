// The map window: fitting at each show, zoom, pan and resize, the keys, the popup over what
// lies under the mouse with what its entries do, the printed map and the route menu's item.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

#include "OknoSupport.h"
#include "TestSupport.h"
#include "database/Model.h"
#include "map/Mapa.h"
#include "map/okna/MapaOkno.h"
#include "planning/Trasa.h"
#include "planning/okna/Hledej.h"
#include "planning/okna/Pas.h"
#include "platform/Canvas.h"
#include "platform/okna/SpinEdit.h"
#include "ui/NovaHrana.h"
#include "ui/NovyUzel.h"
#include "ui/Panel.h"

namespace {

struct Pohled {
    double minX, minY, maxX, maxY, meritko;
};
Pohled pohled() { return {VyrezMinX, VyrezMinY, VyrezMaxX, VyrezMaxY, Meritko}; }

void ocekavejPohled(const Pohled& a, const Pohled& b)
{
    const double sirka = a.maxX - a.minX;
    EXPECT_NEAR(b.minX, a.minX, sirka * 1e-9);
    EXPECT_NEAR(b.maxX, a.maxX, sirka * 1e-9);
    EXPECT_NEAR(b.minY, a.minY, sirka * 1e-9);
    EXPECT_NEAR(b.maxY, a.maxY, sirka * 1e-9);
    EXPECT_NEAR(b.meritko, a.meritko, a.meritko * 1e-9);
}

QStringList texty(const QMenu& m)
{
    QStringList out;
    for (const QAction* a : m.actions())
        out << a->text();
    return out;
}

// A crossing C of twelve paths to N0..N11 around it, a path F-G off to the south-west, and
// twelve places S1..S12 on one spot to the north-east.
class MapaOkno : public testsupport::OknoTest {
protected:
    void SetUp() override
    {
        otevri();
        mapa = new TFMapa(okno.get());
        FMapa = mapa;
        cesta("F", "G");
        c = &mistoNa("C", 16.5, 49.5);
        for (int k = 0; k < 12; ++k) {
            const double uhel = k * std::numbers::pi / 6;
            mistoNa(QStringLiteral("N%1").arg(k), 16.5 + 0.08 * std::cos(uhel), 49.5 + 0.08 * std::sin(uhel) / PomerStupnu);
            cesta("C", QStringLiteral("N%1").arg(k));
        }
        mistoNa("F", 16.3, 49.35);
        mistoNa("G", 16.4, 49.35);
        for (int k = 1; k <= 12; ++k)
            mistoNa(QStringLiteral("S%1").arg(k), 16.7, 49.62);
    }
    void TearDown() override
    {
        FMapa = nullptr;
        zavri();
        StaraSirka = StaraVyska = 0;
    }
    static TUzel& mistoNa(const QString& nazev, double x, double y)
    {
        TUzel& u = testsupport::misto(nazev, "400", 1);
        u.X = x;
        u.Y = y;
        return u;
    }
    static THrana& cesta(const QString& a, const QString& b) { return testsupport::cesta(a, b); }
    void zobraz()
    {
        mapa->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mapa));
    }
    // Where the last drawing put the place.
    static QPoint bodMista(const QString& nazev)
    {
        for (const TMapaBod& b : MapaBody)
            if (b.Uzel->Nazev == nazev)
                return {b.X, b.Y};
        ADD_FAILURE() << "not drawn: " << nazev.toStdString();
        return {};
    }
    static QPoint stredCesty(const QString& a, const QString& b)
    {
        for (const TMapaHrana& h : MapaHrany)
            if (h.Hrana->Uzel1 == a && h.Hrana->Uzel2 == b)
                return {(h.X1 + h.X2) / 2, (h.Y1 + h.Y2) / 2};
        ADD_FAILURE() << "not drawn: " << a.toStdString() << "-" << b.toStdString();
        return {};
    }
    // Presses the button over the point and chooses the popup's entry with that text.
    void vyber(Qt::MouseButton tlacitko, QPoint kde, const QString& polozka)
    {
        QTest::mousePress(mapa->IMapa, tlacitko, {}, kde);
        for (QAction* a : mapa->PopMapa->actions())
            if (a->text() == polozka) {
                mapa->PopMapa->close();
                a->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << polozka.toStdString() << " in " << texty(*mapa->PopMapa).join('/').toStdString();
    }
    static void vDialogu(std::function<void(QWidget*)> akce)
    {
        QTimer::singleShot(0, [akce] { akce(QApplication::activeModalWidget()); });
    }

    TFMapa* mapa = nullptr;
    TUzel* c = nullptr;
};

TEST_F(MapaOkno, EachShowFitsByTheRouteAndTheFitButtonsFollow)
{
    struct Pripad {
        QStringList trasa;
        bool zoomTrasy, zoomMista;
        QStringList vidi, nevidi; // places inside the view and outside it
    } pripady[] = {
        {{}, false, false, {"F", "S1", "N3"}, {}},
        {{"C"}, false, true, {"C", "N0", "N6"}, {"F", "S1"}},
        {{"F", "G"}, true, true, {"F", "G"}, {"S1", "N0"}},
    };
    JmenoOblasti = QStringLiteral("Beskydy");
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.trasa.join(',').toStdString());
        BodyTrasy.clear();
        for (const QString& b : p.trasa)
            PridejBod(b);
        zobraz();
        EXPECT_EQ(mapa->windowTitle(), "Mapa oblasti Beskydy");
        EXPECT_TRUE(mapa->SBZoomOblasti->isEnabled());
        EXPECT_EQ(mapa->SBZoomTrasy->isEnabled(), p.zoomTrasy);
        EXPECT_EQ(mapa->SBZoomMista->isEnabled(), p.zoomMista);
        EXPECT_NEAR((VyrezMaxX - VyrezMinX) * Meritko, mapa->Mapa->width(), 1e-6);
        EXPECT_NEAR((VyrezMaxY - VyrezMinY) * Meritko * PomerStupnu, mapa->Mapa->height(), 1e-6);
        for (const QString& n : p.vidi) {
            const TUzel* u = NajdiUzel(n);
            EXPECT_TRUE(u->X > VyrezMinX && u->X < VyrezMaxX && u->Y > VyrezMinY && u->Y < VyrezMaxY) << n.toStdString();
        }
        for (const QString& n : p.nevidi) {
            const TUzel* u = NajdiUzel(n);
            EXPECT_FALSE(u->X > VyrezMinX && u->X < VyrezMaxX && u->Y > VyrezMinY && u->Y < VyrezMaxY) << n.toStdString();
        }
        EXPECT_EQ(StaraSirka, mapa->Mapa->width());
        EXPECT_EQ(StaraVyska, mapa->Mapa->height());
        mapa->close();
    }
}

TEST_F(MapaOkno, KeysZoomAndPanAndZoomingBackRestoresTheView)
{
    PridejBod("F");
    PridejBod("G");
    zobraz();
    EXPECT_EQ(mapa->Mapa->size(), QSize(520, 400));
    const Pohled p0 = pohled();
    const double dX = p0.maxX - p0.minX;
    const double dY = p0.maxY - p0.minY;

    QTest::keyClick(mapa->BPOm, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_NEAR(VyrezMaxX - VyrezMinX, dX * 2 / 3, dX * 1e-12);
    EXPECT_DOUBLE_EQ(Meritko, p0.meritko * 1.5);
    QTest::keyClick(mapa->BPOm, Qt::Key_Minus, Qt::KeypadModifier);
    ocekavejPohled(p0, pohled());

    // The arrows pan by a tenth; the keyboard's own + and - are no map keys.
    const std::tuple<Qt::Key, double, double> posuny[] = {
        {Qt::Key_Up, 0, dY / 10}, {Qt::Key_Down, 0, 0}, {Qt::Key_Left, -dX / 10, 0}, {Qt::Key_Right, 0, 0},
        {Qt::Key_Plus, 0, 0}, {Qt::Key_Minus, 0, 0}, {Qt::Key_A, 0, 0}, {Qt::Key_Escape, 0, 0}, {Qt::Key_Return, 0, 0}};
    for (const auto& [klavesa, ox, oy] : posuny) {
        SCOPED_TRACE(klavesa);
        mapa->SpeedButton3->setFocus(); // a button the user clicked cannot keep the focus
        QTest::keyClick(mapa, klavesa);
        EXPECT_NEAR(VyrezMinX, p0.minX + ox, dX * 1e-12);
        EXPECT_NEAR(VyrezMinY, p0.minY + oy, dY * 1e-12);
        EXPECT_DOUBLE_EQ(Meritko, p0.meritko);
        EXPECT_EQ(mapa->focusWidget(), mapa->BPOm);
        EXPECT_TRUE(mapa->isVisible()); // only the close button and the frame close the map
    }

    // Delete takes the route's last point off, and with one point left the route's fit goes.
    QTest::keyClick(mapa->BPOm, Qt::Key_Delete);
    EXPECT_EQ(PocetBoduTrasy(), 1);
    EXPECT_FALSE(mapa->SBZoomTrasy->isEnabled());
    EXPECT_TRUE(mapa->SBZoomMista->isEnabled());
    // The place button fits the box of the show: the end G then, and its neighbour F.
    mapa->SBZoomMista->click();
    EXPECT_LT(VyrezMinX, 16.3);
    EXPECT_GT(VyrezMaxX, 16.4);
    EXPECT_LT(VyrezMaxX - VyrezMinX, 0.2);
    QTest::keyClick(mapa->BPOm, Qt::Key_Delete);
    QTest::keyClick(mapa->BPOm, Qt::Key_Delete); // on an empty route: nothing
    EXPECT_EQ(PocetBoduTrasy(), 0);
    EXPECT_FALSE(mapa->SBZoomMista->isEnabled());
}

// Holding + and then - as long: zoom in stops while the view is still exact and zoom out at
// its bound, so the view stays finite, the region shows again with every place in view, and
// a fit gives the first view back.
TEST_F(MapaOkno, AHundredZoomsInAndOutShowTheRegionAgain)
{
    zobraz();
    const Pohled p0 = pohled();
    const QSize panel = mapa->Mapa->size();
    int faze = 0;
    for (Qt::Key klavesa : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Plus}) {
        SCOPED_TRACE(++faze);
        for (int i = 0; i < 100; ++i)
            QTest::keyClick(mapa->BPOm, klavesa, Qt::KeypadModifier);
        for (double v : {VyrezMinX, VyrezMinY, VyrezMaxX, VyrezMaxY, Meritko})
            ASSERT_TRUE(std::isfinite(v));
        EXPECT_GT(Meritko, 0);
        EXPECT_NEAR((VyrezMaxX - VyrezMinX) * Meritko, panel.width(), 0.01);
        EXPECT_NEAR((VyrezMaxY - VyrezMinY) * Meritko * PomerStupnu, panel.height(), 0.01);
        if (klavesa == Qt::Key_Minus) {
            // Every place in view, and the region no mere dot: its places lie apart.
            EXPECT_EQ(MapaBody.Pocet(), int(Uzly.size()));
            EXPECT_GT(bodMista("S1").x() - bodMista("F").x(), 20);
        }
        // Clicking there still answers.
        QTest::mousePress(mapa->IMapa, Qt::RightButton, {}, QPoint(260, 200));
        EXPECT_LE(mapa->PopMapa->actions().size(), NejvicePolozekMapy + 1);
        mapa->PopMapa->close();
        for (const TMapaHrana& h : MapaHrany)
            ASSERT_LT(std::abs(h.X1) + std::abs(h.Y1) + std::abs(h.X2) + std::abs(h.Y2), 4 * (OkrajKresleni + 5000));
    }
    mapa->SBZoomOblasti->click();
    ocekavejPohled(p0, pohled());
    EXPECT_EQ(MapaBody.Pocet(), int(Uzly.size()));
}

// A region whose places have no coordinates: only the background, and every command still
// works on that view.
TEST_F(MapaOkno, RegionWithoutCoordinatesShowsOnlyTheBackground)
{
    for (TUzel& u : Uzly)
        u.X = u.Y = 0;
    PridejBod("C");
    PridejBod("N0");
    zobraz();
    const QImage& obraz = mapa->IMapa->picture();
    const QRgb pozadi = obraz.pixel(0, 0);
    for (int y = 0; y < mapa->Mapa->height(); y += 7)
        for (int x = 0; x < mapa->Mapa->width(); x += 7)
            ASSERT_EQ(obraz.pixel(x, y), pozadi) << x << "," << y;
    for (QToolButton* b : {mapa->SBZoomTrasy, mapa->SBZoomMista, mapa->SpeedButton3, mapa->SpeedButton2, mapa->BUp,
                           mapa->BLeft, mapa->SBZoomOblasti})
        b->click();
    QTest::mousePress(mapa->IMapa, Qt::RightButton, {}, QPoint(260, 200));
    EXPECT_FALSE(mapa->PopMapa->isVisible());
    QImage stranka(1300, 1000, QImage::Format_RGB32);
    stranka.fill(Qt::white);
    platform::Canvas c(stranka);
    KresliTiskMapy(c, 1300, 1000, mapa->Mapa->width(), mapa->Mapa->height());
    QTest::keyClick(mapa->BPOm, Qt::Key_Delete);
    EXPECT_EQ(PocetBoduTrasy(), 1);
}

TEST_F(MapaOkno, ResizeKeepsTheNorthWestCornerAndTheScale)
{
    mistoNa("V", 16.68, 49.5);
    zobraz();
    mapa->SpeedButton3->click();
    mapa->SpeedButton3->click();
    ASSERT_GT(NajdiUzel("V")->X, VyrezMaxX);
    const Pohled p0 = pohled();
    mapa->resize(800, 600);
    QApplication::processEvents();
    const QSize m = mapa->Mapa->size();
    ASSERT_EQ(m, QSize(800, 567));
    EXPECT_DOUBLE_EQ(VyrezMinX, p0.minX);
    EXPECT_DOUBLE_EQ(VyrezMaxY, p0.maxY);
    EXPECT_DOUBLE_EQ(Meritko, p0.meritko);
    EXPECT_NEAR((VyrezMaxX - VyrezMinX) * Meritko, 800, 1e-6);
    EXPECT_NEAR((VyrezMaxY - VyrezMinY) * Meritko * PomerStupnu, 567, 1e-6);
    EXPECT_EQ(mapa->BUp->pos(), QPoint(777, 0));
    EXPECT_EQ(mapa->BDown->pos(), QPoint(777, 567 - 22 - 22));
    EXPECT_EQ(mapa->BRight->pos(), QPoint(800 - 23 - 23, 567 - 22));
    EXPECT_EQ(mapa->BLeft->pos(), QPoint(0, 567 - 22));
    // The map shows more to the east: a place beyond the old east edge now has its hot spot.
    EXPECT_GT(bodMista("V").x(), 520);

    // Squeezed to no map at all and back: the view is as it was, not flat.
    const Pohled p1 = pohled();
    mapa->setMinimumSize(0, 0);
    mapa->resize(300, 20);
    QApplication::processEvents();
    mapa->resize(800, 600);
    QApplication::processEvents();
    ocekavejPohled(p1, pohled());
    EXPECT_EQ(mapa->minimumSize(), QSize(0, 0));
    EXPECT_EQ(TFMapa().minimumSize(), QSize(300, 300));
}

TEST_F(MapaOkno, PopupOffersWhatIsUnderTheMouseInOrderAndAtMostTen)
{
    zobraz();
    const QPoint stred = bodMista("C");
    const QPoint hromada = bodMista("S1");
    const QPoint cestaFG = stredCesty("F", "G");
    QStringList cestyKrizem;
    for (int k = 11; k >= 3; --k) // the last drawn first
        cestyKrizem << QStringLiteral("  cesta C | N%1").arg(k);
    QStringList hromadaMist;
    for (int k = 12; k >= 3; --k)
        hromadaMist << QStringLiteral(" S%1").arg(k);
    struct Pripad {
        const char* nazev;
        QStringList trasa;
        Qt::MouseButton tlacitko;
        QPoint kde;
        QStringList polozky; // below the title
        QString titulek;
        bool otevreno;
    } pripady[] = {
        {"crossing, right", {}, Qt::RightButton, stred, QStringList{" C"} + cestyKrizem, "Uprav...", true},
        {"crossing, left", {}, Qt::LeftButton, stred, {" C"}, "Startovní místo...", true},
        {"ten of the stacked places", {}, Qt::LeftButton, hromada, hromadaMist, "Startovní místo...", true},
        {"the route's end is no goal", {"C"}, Qt::LeftButton, stred, {}, "Najdi cestu k...", false},
        {"a goal", {"N0"}, Qt::LeftButton, stred + QPoint(19, -19), {" C"}, "Najdi cestu k...", true},
        {"just out of reach", {}, Qt::LeftButton, stred + QPoint(20, 0), {}, "Startovní místo...", false},
        {"a path alone", {}, Qt::RightButton, cestaFG, {"  cesta F | G"}, "Uprav...", true},
        {"nothing for the left button on a path", {}, Qt::LeftButton, cestaFG, {}, "Startovní místo...", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        BodyTrasy.clear();
        for (const QString& b : p.trasa)
            PridejBod(b);
        QTest::mousePress(mapa->IMapa, p.tlacitko, {}, p.kde);
        EXPECT_EQ(texty(*mapa->PopMapa), QStringList{p.titulek} + p.polozky);
        EXPECT_EQ(mapa->PopMapa->isVisible(), p.otevreno);
        mapa->PopMapa->close();
    }

    // The Tags: the title's meaning, a place's and a path's positions in the hot spots.
    BodyTrasy.clear();
    QTest::mousePress(mapa->IMapa, Qt::RightButton, {}, stred);
    const QList<QAction*> a = mapa->PopMapa->actions();
    mapa->PopMapa->close();
    ASSERT_EQ(a.size(), 11);
    EXPECT_EQ(a[0]->data().toInt(), TagUpravit);
    EXPECT_EQ(MapaBody.Polozka(a[1]->data().toInt())->Uzel, c);
    EXPECT_EQ(a[2]->data().toInt(), TagCesty + 1);
    EXPECT_EQ(MapaHrany.Polozka(a[2]->data().toInt() - TagCesty)->Hrana, &Hrany.back());

    // The middle button offers nothing at all.
    QTest::mousePress(mapa->IMapa, Qt::MiddleButton, {}, stred);
    EXPECT_TRUE(mapa->PopMapa->actions().isEmpty());
}

TEST_F(MapaOkno, StartFromThePopupHidesTheStartPanelAndDrawsTheNeighbours)
{
    NaplnStarty(); // the main window offers the start places for an empty route
    zobraz();
    ASSERT_FALSE(okno->Starty->isHidden());
    const QPoint stred = bodMista("C");
    const QPoint n0 = bodMista("N0");
    testsupport::Notifications oznameni;
    vyber(Qt::LeftButton, stred, " C");
    EXPECT_EQ(PocetBoduTrasy(), 1);
    EXPECT_EQ(PosledniBod()->Nazev, "C");
    EXPECT_EQ(VybranyUzel, c);
    EXPECT_TRUE(okno->Starty->isHidden());
    EXPECT_TRUE(mapa->SBZoomMista->isEnabled());
    EXPECT_GE(oznameni.profiles, 1);
    // The lime star: beside the path to N0, halfway.
    const QPoint vedle((stred.x() + n0.x()) / 2, stred.y() - 5);
    EXPECT_EQ(mapa->IMapa->picture().pixelColor(vedle), QColor(0, 255, 0));
    mapa->SBZoomMista->click();
    EXPECT_GT(VyrezMaxX - VyrezMinX, 0.16);
    EXPECT_LT(VyrezMaxX - VyrezMinX, 0.4);
}

TEST_F(MapaOkno, SearchFromThePopupGoesThroughTheWaitWindow)
{
    testsupport::Settings nastaveni;
    testsupport::ScriptedMessages zpravy;
    TFCekej cekej(okno.get());
    FCekej = &cekej;
    PridejBod("F");
    zobraz();
    mapa->SBZoomOblasti->click();
    vyber(Qt::LeftButton, bodMista("G"), " G");
    EXPECT_EQ(cekej.windowTitle(), "najdi");
    EXPECT_EQ(cekej.Panel1->text(), "Vyhledám trasu. Moment, prosím.");
    EXPECT_EQ(cekej.StartHledani, "F");
    EXPECT_EQ(cekej.CilHledani, "G");
    ASSERT_EQ(PocetBoduTrasy(), 2);
    EXPECT_EQ(PosledniBod()->Nazev, "G");
    EXPECT_TRUE(mapa->SBZoomTrasy->isEnabled());
    EXPECT_TRUE(zpravy.shown.empty());

    // No connection: the search's message, the route as it was, the route's fit on all the same.
    mapa->SBZoomTrasy->setEnabled(false);
    vyber(Qt::LeftButton, bodMista("C"), " C");
    ASSERT_EQ(zpravy.shown.size(), 1u);
    EXPECT_TRUE(zpravy.shown[0].text.startsWith("Lituji, trasa z místa G do místa C"));
    EXPECT_EQ(PocetBoduTrasy(), 2);
    EXPECT_TRUE(mapa->SBZoomTrasy->isEnabled());

    // The place button keeps the box of the show, N0 with C, through a search to N6 and a
    // Delete back to C, although the route's end has moved.
    mapa->close();
    BodyTrasy.clear();
    PridejBod("N0");
    zobraz();
    mapa->SBZoomOblasti->click();
    vyber(Qt::LeftButton, bodMista("N6"), " N6");
    ASSERT_EQ(PocetBoduTrasy(), 3);
    const auto vidi = [](const char* nazev) {
        const TUzel* u = NajdiUzel(nazev);
        return u->X > VyrezMinX && u->X < VyrezMaxX;
    };
    for (bool smazat : {false, true}) {
        SCOPED_TRACE(smazat);
        if (smazat)
            QTest::keyClick(mapa->BPOm, Qt::Key_Delete);
        mapa->SBZoomMista->click();
        EXPECT_TRUE(vidi("N0"));
        EXPECT_FALSE(vidi("N6"));
    }
    FCekej = nullptr;
}

TEST_F(MapaOkno, PopupEditsAPlaceOrAPath)
{
    testsupport::ProgramFolder slozka;
    TFUzel uzel;
    TFHrana hrana;
    FUzel = &uzel;
    FHrana = &hrana;
    zobraz();
    PridejBod("N0");
    vDialogu([](QWidget* w) {
        auto* d = qobject_cast<TFUzel*>(w);
        ASSERT_NE(d, nullptr);
        d->ENazev->setText("Centrum");
        QTest::keyClick(d->SVyska, Qt::Key_Return);
    });
    vyber(Qt::RightButton, bodMista("C"), " C");
    EXPECT_EQ(VybranyUzel, c);
    EXPECT_EQ(c->Nazev, "Centrum");
    // Redrawn: the new name is under the mouse, and the paths carry it.
    QTest::mousePress(mapa->IMapa, Qt::RightButton, {}, bodMista("Centrum"));
    EXPECT_EQ(mapa->PopMapa->actions().value(2)->text(), "  cesta Centrum | N11");
    mapa->PopMapa->close();

    // A path: its two places are selected; the dialog cancelled changes nothing.
    const int hranPred = MapaHrany.Pocet();
    vDialogu([](QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    });
    vyber(Qt::RightButton, stredCesty("F", "G"), "  cesta F | G");
    EXPECT_EQ(VybranyUzel, NajdiUzel("F"));
    EXPECT_EQ(VybranyUzel2, NajdiUzel("G"));
    EXPECT_EQ(Hrany.front().Uzel1, "F");
    EXPECT_EQ(MapaHrany.Pocet(), hranPred);
    FUzel = nullptr;
    FHrana = nullptr;
}

// ---- printing ----

class TiskMapy : public MapaOkno {
protected:
    // The page as printed onto a white picture, and how many of its pixels are not white in
    // the rectangle.
    static int kresleno(const QImage& o, const QRect& r)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += o.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }
};

TEST_F(TiskMapy, PageBeyondTheViewAndTheMarginsStayWhite)
{
    cesta("F", "S1"); // from beyond the south-west of the view to beyond its north-east
    for (THrana& h : Hrany)
        h.Cesta = 4; // a road, which every drawing shows
    zobraz();
    // Zoomed in about the crossing, so that paths run beyond every edge of the view.
    mapa->SpeedButton3->click();
    mapa->SpeedButton3->click();
    const int W = mapa->Mapa->width();
    const int H = mapa->Mapa->height();
    const Pohled p0 = pohled();
    const int hotSpots = MapaHrany.Pocet();
    const TMapaHrana prvni = *MapaHrany.Polozka(1);
    struct Pripad {
        const char* nazev;
        int PW, PH;
        QRect mapa; // where the view lands on the page
    } pripady[] = {
        {"taller", 1300, 1300, QRect(0, 300, 1300, 1000)},  // r = 2.5 by the width
        {"wider", 2600, 1000, QRect(0, 0, 1300, 1000)},     // r = 2.5 by the height
        {"same shape", 1040, 800, QRect(0, 0, 1040, 800)},  // r = 2
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QImage stranka(p.PW, p.PH, QImage::Format_RGB32);
        stranka.fill(Qt::white);
        {
            platform::Canvas c(stranka);
            KresliTiskMapy(c, p.PW, p.PH, W, H);
        }
        const int okrajX = platform::Round(p.PW * 0.01);
        const int okrajY = platform::Round(p.PH * 0.01);
        EXPECT_EQ(kresleno(stranka, QRect(0, 0, p.PW, okrajY)), 0);
        EXPECT_EQ(kresleno(stranka, QRect(0, platform::Round(p.PH * 0.99), p.PW, p.PH - platform::Round(p.PH * 0.99))), 0);
        EXPECT_EQ(kresleno(stranka, QRect(0, 0, okrajX, p.PH)), 0);
        EXPECT_EQ(kresleno(stranka, QRect(platform::Round(p.PW * 0.99), 0, p.PW - platform::Round(p.PW * 0.99), p.PH)), 0);
        // Beyond the view: white; the view itself: the map.
        const QRect cela(0, 0, p.PW, p.PH);
        const QRect mimo = p.mapa.top() > 0 ? QRect(0, 0, p.PW, p.mapa.top())
                                            : QRect(p.mapa.right() + 1, 0, p.PW - p.mapa.width(), p.PH);
        if (p.mapa != cela) {
            EXPECT_EQ(kresleno(stranka, mimo), 0);
        }
        EXPECT_GT(kresleno(stranka, p.mapa.adjusted(okrajX, okrajY, -okrajX, -okrajY)), 1000);
        // The crossing lands where the screen had it, scaled by r.
        const double r = double(p.mapa.width()) / W;
        const QPoint naObrazovce = bodMista("C");
        const QPoint naPapire(platform::Round(naObrazovce.x() * r), p.mapa.top() + platform::Round(naObrazovce.y() * r));
        EXPECT_GT(kresleno(stranka, QRect(naPapire - QPoint(3, 3), QSize(7, 7))), 0);
        // The screen keeps its view and its hot spots.
        ocekavejPohled(p0, pohled());
        EXPECT_EQ(MapaHrany.Pocet(), hotSpots);
        EXPECT_EQ(MapaHrany.Polozka(1)->X1, prvni.X1);
        EXPECT_EQ(MapaHrany.Polozka(1)->Y2, prvni.Y2);
    }
    // A printer's page lies inside the paper, and paths leave the view on every side: nothing
    // reaches the paper around the page.
    const int okraj = 50;
    QImage papir(1040 + 2 * okraj, 800 + 2 * okraj, QImage::Format_RGB32);
    papir.fill(Qt::white);
    {
        QPainter malir(&papir);
        malir.translate(okraj, okraj);
        platform::Canvas c(malir);
        KresliTiskMapy(c, 1040, 800, W, H);
    }
    EXPECT_GT(kresleno(papir, papir.rect()), 1000);
    EXPECT_EQ(kresleno(papir, QRect(0, 0, papir.width(), okraj)), 0);
    EXPECT_EQ(kresleno(papir, QRect(0, 0, okraj, papir.height())), 0);
    EXPECT_EQ(kresleno(papir, QRect(0, papir.height() - okraj, papir.width(), okraj)), 0);
    EXPECT_EQ(kresleno(papir, QRect(papir.width() - okraj, 0, okraj, papir.height())), 0);

    // No panel, no page: nothing to divide by, nothing drawn.
    QImage prazdna(100, 100, QImage::Format_RGB32);
    prazdna.fill(Qt::white);
    {
        platform::Canvas c(prazdna);
        KresliTiskMapy(c, 100, 100, 0, 0);
        KresliTiskMapy(c, 0, 0, W, H);
    }
    EXPECT_EQ(kresleno(prazdna, prazdna.rect()), 0);
    ocekavejPohled(p0, pohled());
}

TEST_F(TiskMapy, JobIsOneLandscapePageTitledByTheRoute)
{
    zobraz();
    JmenoTrasy = QStringLiteral("Okruh");
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath("mapa.pdf");
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(soubor);
    TiskniMapu(tiskarna, mapa->Mapa->width(), mapa->Mapa->height());
    EXPECT_EQ(tiskarna.docName(), "Mapa trasy Okruh");
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(f.readAll());
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))), 1);
    const auto m = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)")).match(pdf);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
}

// ---- the route menu ----

TEST_F(MapaOkno, RouteMenuShowsTheMapModally)
{
    const QList<QAction*> polozky = okno->PopTrasa->actions();
    const qsizetype i = polozky.indexOf(okno->MStatistika);
    ASSERT_GE(i, 0);
    ASSERT_EQ(polozky.value(i + 1), okno->MMapa);
    EXPECT_EQ(okno->MMapa->text(), "Mapa");
    EXPECT_TRUE(polozky.value(i + 2)->isSeparator());

    bool modalni = false;
    QTimer::singleShot(0, [&] {
        modalni = QApplication::activeModalWidget() == mapa;
        mapa->SpeedButton4->click();
    });
    okno->MMapa->trigger();
    EXPECT_TRUE(modalni);
    EXPECT_FALSE(mapa->isVisible());
    EXPECT_EQ(mapa->windowTitle(), "Mapa oblasti Pokus");
}

} // namespace

// The main window's shell: frame and layout, tabs, menu bar, and the places and routes lists,
// driven with the mouse and keys as a user would.
#include <QApplication>
#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

#include "OknoSupport.h"
#include "TestSupport.h"
#include "database/Model.h"
#include "planning/Hledej.h"
#include "planning/okna/Hledej.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/TrasaSoub.h"
#include "platform/Canvas.h"
#include "ui/Aplikace.h"
#include "ui/Panel.h"
#include "ui/SeznamMist.h"
#include "ui/Start.h"

namespace {

// Text colours of the labels on the window's top bar. The tab test expects kNaDrevu on a label at
// rest and kAktivni on the one whose panel is showing; the menu labels also use kNaDrevu.
const QColor kNaDrevu = platform::bgrColor(0xB9DDFF);
const QColor kAktivni = platform::bgrColor(0x27344D);

// Fixture that opens a region named Test for each test, with the window shown and the edit tab
// active. The helpers build places and paths, send real mouse events to the lists, and read back
// what the lists hold.
class Shell : public testsupport::OknoTest {
protected:
    void SetUp() override
    {
        // The region's folder is made before otevri() opens it. The two sort keys are globals that
        // header clicks change, so they are set back to 1 before the window exists: by name for
        // places, by length for routes.
        QDir().mkpath(slozka.file("Test"));
        ListMistaKlic = 1;
        ListTrasyKlic = 1;
        otevri(QStringLiteral("Test"));
        okno->show();
        // Starting from a known tab matters because a click on the tab that is already active does
        // nothing.
        okno->PrepniZalozku(okno->LEdit);
    }
    void TearDown() override
    {
        zavri();
        // These change flags are globals and would carry over from one test to the next. The save
        // test counts on starting with no changes.
        ZmenaUzlu = ZmenaHran = false;
    }

    // Adds a place with its name, kind and height. The height is text, as in TUzel, and the
    // default serves tests that do not look at it.
    static void misto(const char* nazev, int typ, const char* vyska = "500")
    {
        testsupport::misto(QString::fromUtf8(nazev), QString::fromUtf8(vyska), typ);
    }
    static void cesta(const char* a, const char* b, const char* km = "1.00")
    {
        testsupport::cesta(QString::fromUtf8(a), QString::fromUtf8(b), QString::fromLatin1(km));
    }
    // Collects one column from the top row to the bottom, so comparing the result checks the order
    // as well as the texts. A template because the two lists have different classes. Hidden
    // columns can be read too.
    template <typename Seznam>
    static QStringList sloupec(const Seznam* seznam, int k)
    {
        QStringList texty;
        for (int i = 0; i < seznam->rowCount(); ++i)
            texty << seznam->row(i)->text(k);
        return texty;
    }
    // Clicks the middle of a header section. The position is relative to the header's viewport, so
    // sideways scrolling is counted in. The column needs some width: a section of zero width has
    // no middle to hit.
    static void klikniNaZahlavi(QTreeView* seznam, int sloupec)
    {
        QHeaderView* h = seznam->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(sloupec) + h->sectionSize(sloupec) / 2, h->height() / 2));
    }
    // The viewport is the widget that receives mouse events in a Qt item view, so the click goes
    // there and not to the list itself.
    static void klikniNaRadek(platform::RowListView* seznam, int i)
    {
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->rowRect(i).center());
    }
    // Reads the colour from the label's palette, so the result does not depend on how the text is
    // drawn.
    static QColor barva(const QLabel* s) { return s->palette().color(QPalette::WindowText); }

    testsupport::ProgramFolder slozka;
};

struct Rozmer {
    int w, h;
};

TEST_F(Shell, LayoutFollowsTheWindowSizeAndKeepsTheFrameClosed)
{
    // The design size, a larger window and the smallest the window allows here.
    for (const Rozmer r : {Rozmer{632, 425}, Rozmer{1000, 600}, Rozmer{630, 400}}) {
        SCOPED_TRACE(testing::Message() << r.w << "x" << r.h);
        okno->resize(r.w, r.h);
        // If the window refused the size, the figures below would be off, so the test stops here.
        ASSERT_EQ(okno->size(), QSize(r.w, r.h));
        const int W = r.w, H = r.h;
        const Tform1& f = *okno;
        // The frame pieces must meet without gaps. At 632 pixels wide the top bar runs from 15 for
        // 607 pixels and ends at 622, just where the right piece starts. The lower side pieces
        // start at 270 and end at H - 10, on the bottom edge.
        EXPECT_EQ(f.PaUp->geometry(), QRect(15, 0, W - 25, 25));
        EXPECT_EQ(f.PaLeftUp->geometry(), QRect(0, 0, 15, 270));
        EXPECT_EQ(f.PaRightUp->geometry(), QRect(W - 10, 0, 10, 270));
        EXPECT_EQ(f.PaMid->geometry(), QRect(15, 240, W - 25, 35));
        EXPECT_EQ(f.PaLeftMid->geometry(), QRect(0, 270, 15, H - 280));
        EXPECT_EQ(f.PaRightMid->geometry(), QRect(W - 10, 270, 10, H - 280));
        EXPECT_EQ(f.PaLeftDown->geometry(), QRect(0, H - 10, 10, 10));
        EXPECT_EQ(f.PaDown->geometry(), QRect(10, H - 10, W - 20, 10));
        EXPECT_EQ(f.PaRightDown->geometry(), QRect(W - 10, H - 10, 10, 10));
        // The stretched pieces are those whose width or height follows the window. The four others
        // keep a fixed size.
        for (const auto* dil : {f.PaUp, f.PaMid, f.PaLeftMid, f.PaRightMid, f.PaDown})
            EXPECT_TRUE(dil->stretch());
        for (const auto* dil : {f.PaLeftUp, f.PaRightUp, f.PaLeftDown, f.PaRightDown})
            EXPECT_FALSE(dil->stretch());

        // The four panels share one place, from the top bar at 25 down to the middle bar at 240,
        // so only one may show at a time. The lists are placed relative to their panel and start
        // at 0, 0.
        for (const QWidget* panel : {f.Trasa, f.Cesty, f.Mista, f.Denik})
            EXPECT_EQ(panel->geometry(), QRect(15, 25, W - 25, 215));
        for (const QWidget* seznam : std::initializer_list<const QWidget*>{f.ListTrasy, f.ListMista, f.ListDenik})
            EXPECT_EQ(seznam->geometry(), QRect(0, 0, W - 25, 215));
        // The profile box ends 10 pixels above the bottom, where the bottom edge begins.
        EXPECT_EQ(f.Profil->geometry(), QRect(15, 275, W - 25, H - 285));
        EXPECT_EQ(f.BtnVpred->geometry(), QRect(W - 50, 245, 40, 20));
        EXPECT_EQ(f.BtnZpet->geometry(), QRect(10, 245, 40, 20));

        // The last columns fill the window.
        EXPECT_EQ(f.ListTrasy->columnWidth(3), W - 45 - 180);
        EXPECT_EQ(f.ListMista->columnWidth(8), W - 45 - 480);
        EXPECT_EQ(f.ListDenik->columnWidth(7), W - 45 - 465);
    }
    // These positions do not depend on the window size, so they are checked once, after the last
    // resize.
    const Tform1& f = *okno;
    EXPECT_EQ(f.TlPridej->geometry(), QRect(56, 245, 50, 20));
    EXPECT_EQ(f.TlPridej2->geometry(), QRect(58, 247, 50, 20));
    EXPECT_EQ(f.TlOprav->geometry(), QRect(120, 245, 50, 20));
    EXPECT_EQ(f.TlSmaz->geometry(), QRect(184, 245, 50, 20));
    EXPECT_EQ(f.TlGrafy2->geometry(), QRect(250, 247, 50, 20));
    EXPECT_EQ(f.LSouborDeniku->pos(), QPoint(311, 248));
    EXPECT_EQ(f.LPristup->pos(), QPoint(248, 248));
    // The hidden sort columns.
    EXPECT_EQ(f.ListTrasy->columnWidth(0), 0);
    // Unlike the other two lists, this one leaves column 0 visible at 20 pixels: it is the icon
    // column, and a click on its header sorts by kind.
    EXPECT_EQ(f.ListMista->columnWidth(0), 20);
    EXPECT_EQ(f.ListMista->columnWidth(1), 0);
    EXPECT_EQ(f.ListDenik->columnWidth(0), 0);
    EXPECT_EQ(f.ListDenik->columnWidth(8), 0);
}

TEST_F(Shell, ResizeRedrawsTheProfileOfARouteOnly)
{
    // Counts the requests to redraw the profile. With no route the first resize must leave the
    // count at 0.
    testsupport::Notifications oznameni;
    int& profily = oznameni.profiles;
    okno->resize(700, 450);
    EXPECT_EQ(profily, 0);
    misto("A", 1);
    misto("B", 1);
    cesta("A", "B");
    for (const char* n : {"A", "B"})
        PridejBod(QString::fromUtf8(n));
    // Adding the route points may itself ask for a redraw, so the count starts again here and the
    // 1 below belongs to the resize alone.
    profily = 0;
    okno->resize(900, 500);
    EXPECT_EQ(profily, 1);
}

TEST_F(Shell, TabSwitchShowsOnePanelWithItsButtons)
{
    Tform1& f = *okno;
    // One tab with its panel and the button row widgets it shows. A widget of the row that is not
    // listed must be hidden.
    struct Pripad {
        Stitek* zalozka;
        QWidget* panel;
        std::vector<QWidget*> viditelne;
    };
    // LPristup is in no row because it appears only once a place is picked. The edit tab comes
    // last: it is active at the start, and a click on it then would test nothing.
    const std::vector<Pripad> pripady = {
        {f.LTrasy, f.Cesty, {}},
        {f.LMista, f.Mista, {f.TlPridej, f.TlOprav, f.TlSmaz}},
        {f.LDenik, f.Denik, {f.TlPridej, f.TlOprav, f.TlSmaz, f.TlGrafy, f.LSouborDeniku}},
        {f.LEdit, f.Trasa, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zalozka->text().toStdString());
        QTest::mouseClick(p.zalozka, Qt::LeftButton);
        // isHidden() asks about the widget's own flag, so the answer does not depend on whether
        // its parent is visible.
        for (QWidget* panel : {f.Trasa, f.Cesty, f.Mista, f.Denik})
            EXPECT_EQ(panel->isHidden(), panel != p.panel);
        for (QWidget* w : std::initializer_list<QWidget*>{f.TlPridej, f.TlOprav, f.TlSmaz, f.TlGrafy, f.LSouborDeniku,
                                                          f.LPristup})
            EXPECT_EQ(w->isHidden(), std::find(p.viditelne.begin(), p.viditelne.end(), w) == p.viditelne.end());
        // The active label sits 4 pixels lower and changes colour. Checking the other three as
        // well shows that the previous tab was put back.
        for (Stitek* s : {f.LEdit, f.LTrasy, f.LMista, f.LDenik}) {
            EXPECT_EQ(s->y(), s == p.zalozka ? 4 : 0);
            EXPECT_EQ(barva(s), s == p.zalozka ? kAktivni : kNaDrevu);
        }
        // The tab picture moves along behind the active label, starting 6 pixels to its left: for
        // the edit tab at 360 it stands at 354.
        EXPECT_EQ(f.Zalozka->pos(), QPoint(p.zalozka->x() - 6, 0));
    }
    EXPECT_EQ(f.LEdit->x(), 360);
    EXPECT_EQ(f.LDenik->geometry().left(), 552);
    EXPECT_EQ(f.LDenik->width(), 62);
}

TEST_F(Shell, TabPictureIsTransparentWhereItIsWhite)
{
    // The corner pixel must be fully transparent and a pixel inside the tab fully opaque.
    const QImage& zalozka = okno->Zalozka->picture();
    EXPECT_EQ(zalozka.size(), QSize(70, 25));
    EXPECT_EQ(qAlpha(zalozka.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(zalozka.pixel(35, 20)), 255);
    // Over the top bar, the window shows the wood at the tab picture's white corner.
    okno->PrepniZalozku(okno->LMista);
    const QImage snimek = okno->grab().toImage();
    const QPoint roh = okno->Zalozka->pos();
    EXPECT_NE(snimek.pixelColor(roh), QColor(Qt::white));
}

TEST_F(Shell, ClickOnTheActiveTabOrTheButtonRowLabelsChangesNothing)
{
    misto("A", 1);
    misto("B", 1);
    cesta("A", "B");
    QTest::mouseClick(okno->LMista, Qt::LeftButton);
    ASSERT_EQ(okno->ListMista->rowCount(), 2);
    // A refill would drop a row that is not in the network.
    okno->ListMista->addRow(QStringLiteral("Z"), {QStringLiteral("00Z"), QStringLiteral("Z")});
    QTest::mouseClick(okno->LMista, Qt::LeftButton);
    EXPECT_EQ(okno->ListMista->rowCount(), 3);

    // A and B are joined, so picking a row shows the access line, which the next click needs.
    klikniNaRadek(okno->ListMista, 0);
    ASSERT_FALSE(okno->LPristup->isHidden());
    // This label must not act as a tab. If it did, the places panel would be hidden or the label
    // would move to 4, where an active tab sits; it has to stay at 248.
    QTest::mouseClick(okno->LPristup, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(okno->Mista->isHidden());
    EXPECT_FALSE(okno->LPristup->isHidden());
    EXPECT_EQ(okno->LPristup->y(), 248);
}

TEST_F(Shell, MenuLabelOpensItsPopupJustBelowIt)
{
    okno->move(100, 50);
    // Lets the move take effect before the frame's position is read.
    QApplication::processEvents();
    const QRect ramec = okno->frameGeometry();
    // The title bar and borders together: the height of the whole frame less that of the area
    // inside it.
    const int titulekARamy = ramec.height() - okno->height();
    for (Stitek* s : {okno->MOblast, okno->MTrasa, okno->MDenik, okno->MNapoveda}) {
        SCOPED_TRACE(s->text().toStdString());
        QMenu* nabidka = s == okno->MOblast ? okno->PopOblast
                         : s == okno->MTrasa ? okno->PopTrasa
                         : s == okno->MDenik ? okno->PopDenik
                                             : okno->PopNapoveda;
        // A press is enough to open the popup, with no release, and the right button works as well
        // as the left.
        QTest::mousePress(s, Qt::RightButton);
        ASSERT_TRUE(nabidka->isVisible());
        EXPECT_EQ(nabidka->pos(), QPoint(ramec.x() + s->x(), ramec.y() + titulekARamy + s->height()));
        // Closed before the next label is pressed, because an open popup takes the mouse input.
        nabidka->hide();
    }
    // The window stands at x 100 and the label at 84 within it, which gives 184.
    EXPECT_EQ(okno->MistoNabidky(okno->MTrasa), QPoint(184, 50 + titulekARamy + okno->MTrasa->height()));
    EXPECT_EQ(okno->MTrasa->pos(), QPoint(84, 0));
    EXPECT_EQ(okno->MNapoveda->pos(), QPoint(213, 0));
    EXPECT_EQ(barva(okno->MOblast), kNaDrevu);
}

TEST_F(Shell, RouteMenuReversesTheRoute)
{
    misto("A", 1);
    misto("B", 1);
    cesta("A", "B");
    for (const char* n : {"A", "B"})
        PridejBod(QString::fromUtf8(n));
    okno->Otoittrasu1->trigger();
    // The count is checked first because the lines below index the points.
    ASSERT_EQ(PocetBoduTrasy(), 2);
    EXPECT_EQ(BodyTrasy[0].Nazev, "B");
    EXPECT_EQ(BodyTrasy[1].Nazev, "A");
}

TEST_F(Shell, SaveRegionWithoutChangesShowsTheWaitWindowAndWritesNothing)
{
    QString titulek, zprava;
    // Set up before the trigger, so that it fires while events are handled inside trigger() and
    // the wait window is up. If no such window is active then, both texts stay empty and the
    // checks below fail.
    QTimer::singleShot(0, [&] {
        if (auto* c = qobject_cast<TFCekej*>(QApplication::activeModalWidget())) {
            titulek = c->windowTitle();
            zprava = c->Panel1->text();
        }
    });
    okno->MUlozitOblast->trigger();
    EXPECT_EQ(titulek, "uloz");
    EXPECT_EQ(zprava, "Ukládám databázi míst a cest. Moment, prosím.");
    EXPECT_TRUE(QDir(slozka.file("Test")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(okno->MUlozitOblast->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
}

TEST_F(Shell, PlacesRowTexts)
{
    TUzel u;
    u.Nazev = QStringLiteral("Hospoda");
    u.Typ = 5;
    u.Vyska = QStringLiteral("512");
    u.Obr = QStringLiteral("a.jpg");
    u.Pozn = QStringLiteral("pivo");
    const QStringList r = PolozkyRadkuMista(u);
    // Item i of this list appears in column i + 1 of the places list, since column 0 holds a copy
    // of the sort key.
    ASSERT_EQ(r.size(), PocetPolozekMista);
    // The kind is padded to two digits so that text order matches number order: 05 comes before
    // 12, while a bare 5 would come after it.
    EXPECT_EQ(r[0], "05Hospoda");
    EXPECT_EQ(r[1], "Hospoda");
    // The height is padded to four places for the same reason: " 512" sorts before "1250", but
    // "512" would not.
    EXPECT_EQ(r[2], " 512 m n.m.");
    EXPECT_EQ(r[3], "ano");
    EXPECT_EQ(r[4], "ne");
    EXPECT_EQ(r[7], "pivo");
    u.Vyska = QStringLiteral("1250");
    u.Typ = 12;
    EXPECT_EQ(PolozkyRadkuMista(u)[2], "1250 m n.m.");
    EXPECT_EQ(PolozkyRadkuMista(u)[0], "12Hospoda");
}

TEST_F(Shell, PlacesColumnClickSortsAndIsKeptAcrossRefills)
{
    misto("Zlín", 5, "230");
    misto("Adamov", 12, "1250");
    misto("Brno", 5, "237");
    misto("Čeladná", 3, "420");
    misto("Chata", 5, "12");
    QTest::mouseClick(okno->LMista, Qt::LeftButton);
    platform::RowListView* seznam = okno->ListMista;
    // By name with the Czech collation: Č after C, Ch after H.
    EXPECT_EQ(sloupec(seznam, 2), QStringList({"Adamov", "Brno", "Čeladná", "Chata", "Zlín"}));
    // Column 0 repeats the text of the key column. The key is 1 here, which is the name in column
    // 2.
    EXPECT_EQ(sloupec(seznam, 0), sloupec(seznam, 2));

    // The icon column: by kind, then by name.
    klikniNaZahlavi(seznam, 0);
    EXPECT_EQ(ListMistaKlic, 0);
    EXPECT_EQ(sloupec(seznam, 0), QStringList({"03Čeladná", "05Brno", "05Chata", "05Zlín", "12Adamov"}));

    // Switching away and back rebuilds the list in the stored order.
    QTest::mouseClick(okno->LEdit, Qt::LeftButton);
    QTest::mouseClick(okno->LMista, Qt::LeftButton);
    EXPECT_EQ(sloupec(seznam, 2), QStringList({"Čeladná", "Brno", "Chata", "Zlín", "Adamov"}));

    // Column 3 gives key 2, the height. Without the padding 1250 would come before 230.
    klikniNaZahlavi(seznam, 3);
    EXPECT_EQ(ListMistaKlic, 2);
    EXPECT_EQ(sloupec(seznam, 0), sloupec(seznam, 3));
    EXPECT_EQ(sloupec(seznam, 3).first(), "  12 m n.m.");
    EXPECT_EQ(sloupec(seznam, 3).last(), "1250 m n.m.");
}

TEST_F(Shell, RoutesColumnClickStoresTheKeyColumn)
{
    misto("A", 1);
    misto("B", 1);
    misto("C", 1);
    cesta("A", "B", "12.30");
    cesta("A", "C", "5.50");
    // Saved before the routes tab is opened. The lengths come from the paths: 12.30 for A to B,
    // 5.50 for A to C, and 0.00 for a route of one point.
    UlozTrasuDoSouboru(QStringLiteral("Dlouhá"), QStringLiteral("b"), {"A", "B"});
    UlozTrasuDoSouboru(QStringLiteral("Krátká"), QStringLiteral("c"), {"A", "C"});
    UlozTrasuDoSouboru(QStringLiteral("Nulová"), QStringLiteral("a"), {"A"});
    QTest::mouseClick(okno->LTrasy, Qt::LeftButton);
    platform::ListView* seznam = okno->ListTrasy;
    // By length: the keys pad the km to four places before the point.
    EXPECT_EQ(sloupec(seznam, 1), QStringList({"Nulová", "Krátká", "Dlouhá"}));
    EXPECT_EQ(sloupec(seznam, 0), QStringList({"   0.00", "   5.50", "  12.30"}));

    // The key is one less than the clicked column, because column 0 holds the copy: column 1 gives
    // key 0, the name.
    klikniNaZahlavi(seznam, 1);
    EXPECT_EQ(ListTrasyKlic, 0);
    EXPECT_EQ(sloupec(seznam, 0), QStringList({"Dlouhá", "Krátká", "Nulová"}));
    // Column 3 shows the second text given when saving, so a, b, c puts Nulová first, then Dlouhá
    // and Krátká.
    klikniNaZahlavi(seznam, 3);
    EXPECT_EQ(ListTrasyKlic, 2);
    EXPECT_EQ(sloupec(seznam, 1), QStringList({"Nulová", "Dlouhá", "Krátká"}));
}

TEST_F(Shell, MouseOverAListRefitsItsLastColumn)
{
    okno->resize(800, 500);
    QTest::mouseClick(okno->LMista, Qt::LeftButton);
    okno->ListMista->setColumnWidth(2, 250); // as if the user dragged the border
    QTest::mouseMove(okno->ListMista->viewport(), QPoint(50, 50));
    // Widening column 2 to 250 brings the other columns to 580, which leaves 175 for the last one.
    // The refit happens when the mouse moves over the list, not when the width changes.
    EXPECT_EQ(okno->ListMista->columnWidth(8), 800 - 45 - 580);

    // Columns wider than the window leave the last one at no width.
    okno->ListMista->setColumnWidth(2, 900);
    // Uses another point than before, so that the mouse really moves.
    QTest::mouseMove(okno->ListMista->viewport(), QPoint(60, 50));
    EXPECT_EQ(okno->ListMista->columnWidth(8), 0);

    QTest::mouseClick(okno->LTrasy, Qt::LeftButton);
    okno->ListTrasy->setColumnWidth(1, 300);
    QTest::mouseMove(okno->ListTrasy->viewport(), QPoint(50, 50));
    EXPECT_EQ(okno->ListTrasy->columnWidth(3), 800 - 45 - 360);
}

TEST_F(Shell, PlacesListClickAndKeysShowTheJoinedPlaces)
{
    misto("A", 1);
    misto("B", 1);
    misto("C", 1);
    misto("D", 1);
    // A is the start of one path and the end of the other. The line must name both neighbours, so
    // the direction of a path does not matter. D has no path at all.
    cesta("A", "B");
    cesta("C", "A");
    QTest::mouseClick(okno->LMista, Qt::LeftButton);
    platform::RowListView* seznam = okno->ListMista;
    ASSERT_EQ(sloupec(seznam, 2), QStringList({"A", "B", "C", "D"}));
    EXPECT_TRUE(okno->LPristup->isHidden());

    klikniNaRadek(seznam, 0);
    EXPECT_FALSE(okno->LPristup->isHidden());
    EXPECT_EQ(okno->LPristup->text(), "Přístup z B, C");

    seznam->setFocus();
    QTest::keyClick(seznam, Qt::Key_Down);
    EXPECT_EQ(seznam->selectedRow(), 1);
    EXPECT_EQ(okno->LPristup->text(), "Přístup z A");

    // Other keys leave the line as it is; a place without paths hides it.
    seznam->selectRow(3);
    QTest::keyClick(seznam, Qt::Key_A);
    EXPECT_FALSE(okno->LPristup->isHidden());
    // Home goes to the first row, so End then makes a real move to D, and that hides the line.
    QTest::keyClick(seznam, Qt::Key_Home);
    QTest::keyClick(seznam, Qt::Key_End);
    EXPECT_EQ(seznam->selectedRow(), 3);
    EXPECT_TRUE(okno->LPristup->isHidden());
}

TEST_F(Shell, WindowPictures)
{
    misto("Bílá", 5, "512");
    misto("Čeladná", 12, "420");
    cesta("Bílá", "Čeladná", "7.20");
    for (const Rozmer r : {Rozmer{632, 425}, Rozmer{1000, 600}}) {
        okno->resize(r.w, r.h);
        QTest::mouseClick(okno->LMista, Qt::LeftButton);
        klikniNaRadek(okno->ListMista, 0);
        const QImage snimek = okno->grab().toImage();
        ASSERT_EQ(snimek.size(), QSize(r.w, r.h));
        // Inside this loop the name cesta is the picture's path and hides the helper called above.
        const QString cesta = QDir::tempPath() + QStringLiteral("/shell-%1x%2.png").arg(r.w).arg(r.h);
        EXPECT_TRUE(snimek.save(cesta));
        if (r.w == 632) {
            EXPECT_TRUE(snimek.save(QDir::tempPath() + QStringLiteral("/shell.png")));
        }
        // The frame's corner pieces are wood, not the window's background.
        EXPECT_NE(snimek.pixelColor(r.w - 5, r.h - 5), BarvaPozadi);
    }
    QTest::mouseClick(okno->LEdit, Qt::LeftButton);
    QTest::mousePress(okno->MTrasa, Qt::LeftButton);
    EXPECT_TRUE(okno->grab().toImage().save(QDir::tempPath() + QStringLiteral("/shell-edit.png")));
    // A popup is a window of its own and is not part of the main window's picture, so it is saved
    // separately.
    EXPECT_TRUE(okno->PopTrasa->grab().toImage().save(QDir::tempPath() + QStringLiteral("/shell-menu.png")));
    okno->PopTrasa->hide();
}

} // namespace

namespace {

// Answers no text, and keeps every text that reached it: installed before the program's
// translation, it is asked only for what that translation left in English.
class NeprelozeneTexty : public QTranslator {
public:
    // Qt asks the translator installed last first, and goes on to the earlier ones only when it
    // gets no text. The method is const, so the list it fills is mutable.
    QString translate(const char* kontext, const char* text, const char*, int) const override
    {
        // Key names serve shortcuts the dialogs do not show; the layout direction is a setting.
        if (text && *text && std::strcmp(kontext, "QShortcut") != 0 && std::strcmp(text, "QT_LAYOUT_DIRECTION") != 0)
            texty << QStringLiteral("%1: %2").arg(QString::fromLatin1(kontext), QString::fromUtf8(text));
        // A null string means there is no translation here, so Qt falls back to the source text
        // and the dialogs look the same as without this class.
        return QString();
    }
    // A translator with no file loaded counts as empty. This one answers in code, so it says
    // otherwise.
    bool isEmpty() const override { return false; }
    mutable QStringList texty;
};

// Gathers the texts of labels, buttons and group boxes at any depth, hidden ones included. The &
// that marks a shortcut letter stays in, so the expected texts carry it too.
QStringList textyOkna(const QWidget& okno)
{
    QStringList texty;
    for (const QLabel* l : okno.findChildren<QLabel*>())
        texty << l->text();
    for (const QAbstractButton* b : okno.findChildren<QAbstractButton*>())
        texty << b->text();
    for (const QGroupBox* g : okno.findChildren<QGroupBox*>())
        texty << g->title();
    return texty;
}

TEST(QtCesky, FileAndPrintDialogsSpeakCzech)
{
    NeprelozeneTexty anglicke;
    // Has to come before PrekladQt below, so that the Czech translation is asked first and only
    // what it lacks gets here.
    QCoreApplication::installTranslator(&anglicke);
    {
        // The inner block limits the translation's life: it ends at the closing brace, after the
        // dialogs declared later have gone.
        PrekladQt preklad;
        ASSERT_TRUE(preklad.nacten()) << "Qt's Czech translation is not installed";

        QFileDialog soubory(nullptr, QStringLiteral("Otevřít"));
        // A native dialog has no Qt child widgets, so textyOkna() would find nothing to read in
        // it.
        soubory.setOption(QFileDialog::DontUseNativeDialog);
        soubory.show();
        QApplication::processEvents();
        const QStringList texty = textyOkna(soubory);
        for (const char* cesky : {"Hledat v:", "Název &souboru:", "Soubory typu:", "&Otevřít", "Zrušit"})
            EXPECT_TRUE(texty.contains(QString::fromUtf8(cesky))) << cesky;

        // Declared before the dialog, which keeps a pointer to it, so that it is destroyed after
        // the dialog.
        QPrinter tiskarna;
        QPrintDialog tisk(&tiskarna);
        tisk.show();
        QApplication::processEvents();
        const QStringList textyTisku = textyOkna(tisk);
        for (const char* cesky : {"Tiskárna", "&Tisk", "Zrušit", "&Nastavení >>", "Oboustranný tisk"})
            EXPECT_TRUE(textyTisku.contains(QString::fromUtf8(cesky))) << cesky;
        tisk.hide();
        soubory.hide();
    }
    QCoreApplication::removeTranslator(&anglicke);
    // A failure lists each untranslated text with its context, one to a line.
    EXPECT_TRUE(anglicke.texty.isEmpty()) << anglicke.texty.join(QStringLiteral("\n")).toStdString();

    // Without the translation in place, Qt speaks English again.
    QFileDialog soubory;
    soubory.setOption(QFileDialog::DontUseNativeDialog);
    // The same label read "Hledat v:" while the translation was in place.
    EXPECT_TRUE(textyOkna(soubory).contains(QStringLiteral("Look in:")));
}

} // namespace

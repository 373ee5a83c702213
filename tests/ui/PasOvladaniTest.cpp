// The route strip driven as a user drives it: typing and Enter in the start panel, clicks and
// hover on the strip, its context menus, the keys, the scroll buttons, the thumb, the
// next-place list and the search box, on a shown main window with a small network.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <memory>

#include "OknoSupport.h"
#include "TestSupport.h"
#include "database/Model.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "planning/okna/TrasaSoub.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"
#include "platform/okna/SpinEdit.h"
#include "ui/NovaHrana.h"
#include "ui/NovyUzel.h"
#include "ui/Panel.h"

namespace {

// Names of the route's points in route order, read from the global BodyTrasy. Tests compare whole
// lists, so order and repeated places count as well as membership.
QStringList trasa()
{
    QStringList out;
    for (const TBod& b : BodyTrasy)
        out << b.Nazev;
    return out;
}

// Integer midpoint, so clicks land well away from the borders: edges 10 and 21 give 15.
QPoint stred(const TObdelnik& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Counts the paintings of a widget.
class Malovani : public QObject {
public:
    // Counts from construction on. Paint events may still be waiting in the queue, so a test runs
    // processEvents before reading it.
    int pocet = 0;
    // Returning false passes the event on, so the watched widget still paints itself while being
    // counted.
    bool eventFilter(QObject*, QEvent* e) override
    {
        pocet += e->type() == QEvent::Paint;
        return false;
    }
};

// The route, the drawn rectangles and the selected place and path are globals. Tests act through
// the window's widgets and then read those globals directly.
class PasOvladaniTest : public testsupport::OknoTest {
protected:
    void SetUp() override
    {
        otevri(QStringLiteral("Pokus"), true);
        oznameni.emplace();
        uzelHranaSkript.emplace();
    }
    void TearDown() override
    {
        // A failed assertion can leave a menu open. It is closed first, while the window it
        // belongs to still exists, so that it cannot be taken for the next test's menu.
        if (QWidget* p = QApplication::activePopupWidget())
            p->close();
        oznameni.reset();
        uzelHranaSkript.reset();
        // The responder set by odpovidej captures this fixture, so it must be gone before the
        // fixture is destroyed.
        platform::setMessageResponder(nullptr);
        // The globals only borrow the dialogs. They are cleared before the owning pointers delete
        // them, so they never point at a destroyed dialog.
        FUzel = nullptr;
        FHrana = nullptr;
        uzel.reset();
        hrana.reset();
        zavri();
    }
    static void misto(const QString& nazev, const QString& vyska) { testsupport::misto(nazev, vyska); }
    static void cesta(const QString& a, const QString& b, const QString& delka) { testsupport::cesta(a, b, delka); }
    // Brno with four neighbours, one of them missing from the places; Hrad behind Tišnov.
    void sit()
    {
        misto("Brno", "230");
        misto("Tišnov", "260");
        misto("Kuřim", "280");
        misto("Blansko", "275");
        misto("Hrad", "300");
        // Ztracené below gets a path but no place, which is what makes it the missing one. Kuřim
        // lies on a detour to Tišnov that is shorter than the direct path: 12 + 10 = 22 against
        // 24.
        cesta("Brno", "Tišnov", "24");
        cesta("Brno", "Kuřim", "12");
        cesta("Kuřim", "Tišnov", "10");
        cesta("Brno", "Blansko", "20");
        cesta("Brno", "Ztracené", "5");
        cesta("Tišnov", "Hrad", "7");
        cesta("Kuřim", "Hrad", "30");
    }
    // A chain P1 - ... - Pn and the route along it, shown at its end.
    void retez(int n)
    {
        for (int i = 1; i <= n; ++i)
            misto(QStringLiteral("P%1").arg(i), "300");
        // n places are joined by n - 1 paths, so the loop stops one short of n.
        for (int i = 1; i < n; ++i)
            cesta(QStringLiteral("P%1").arg(i), QStringLiteral("P%1").arg(i + 1), "1");
        for (int i = 1; i <= n; ++i)
            PridejBod(QStringLiteral("P%1").arg(i));
        // The end position depends on the finished route, so it is asked for after the last point
        // is added and before the strip is drawn. Twelve points give 10.
        PrvniZobrazeny = KoncovaPozice();
        PrekresliTrasu();
        NastavListu();
    }
    // Starts the route through the start edit, so the place must already exist in the network. A
    // failed ASSERT here leaves only this helper, not the calling test.
    void zacniV(const QString& nazev)
    {
        NovaTrasa();
        NaplnStarty();
        QTest::keyClicks(okno->EStart, nazev);
        QTest::keyClick(okno->EStart, Qt::Key_Return);
        ASSERT_EQ(trasa(), QStringList{nazev});
    }
    // Looks a place up among the choices currently drawn; slots count from 1. The result points
    // into the global PamVolby, which a redraw refills, so tests ask again after each change of
    // the route. Null means the place is not offered.
    const TObdelnik* volba(const QString& nazev) const
    {
        for (int i = 1; i <= PocetVoleb; ++i)
            if (PamVolby[std::size_t(i)].Nazev == nazev)
                return &PamVolby[std::size_t(i)].Obdelnik;
        return nullptr;
    }
    // A right-click as the platform delivers it: the press, then the context menu request.
    static void pravyKlik(QWidget* w, QPoint p)
    {
        QTest::mousePress(w, Qt::RightButton, {}, p);
        // The request carries both the widget's own and the screen position. It is sent
        // synchronously, and a menu it opens is still open on return, so the caller can inspect it
        // and must then close it.
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
        QApplication::sendEvent(w, &e);
        QTest::mouseRelease(w, Qt::RightButton, {}, p);
    }
    // Null when no popup is open, and also when the open popup is not a menu.
    static QMenu* otevreneMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    static void zavriMenu()
    {
        if (QMenu* m = otevreneMenu())
            m->close();
    }
    // Texts of the visible entries of this menu alone; submenus are not entered.
    static QStringList polozky(const QMenu* m)
    {
        QStringList out;
        for (const QAction* a : m->actions())
            if (a->isVisible())
                out << a->text();
        return out;
    }
    // Sends the move straight to the strip with no button held, so it counts as hovering rather
    // than dragging and does not depend on where the real cursor is.
    void najed(QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, p, okno->ImTrasa->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(okno->ImTrasa, &e);
    }
    // A reference to the live picture, which later drawing changes. A test that wants to compare
    // against an earlier state has to copy it first.
    const QImage& pas() const { return okno->ImTrasa->picture(); }

    // The place and path dialogs, made for the tests that open them.
    void dialogy()
    {
        // The fixture owns both dialogs and the program reaches them through the globals, so both
        // have to be set before a command opens one.
        uzel = std::make_unique<TFUzel>();
        hrana = std::make_unique<TFHrana>();
        FUzel = uzel.get();
        FHrana = hrana.get();
    }
    // What the user does in the next modal dialog, once it is open.
    static void vDialogu(std::function<void(QWidget*)> akce)
    {
        // The zero timer fires when an event loop next runs, normally the modal dialog's own. So
        // this must be called before the action that opens the dialog, and the given action has to
        // close it or the test stays blocked. If no dialog opened, the action receives null.
        QTimer::singleShot(0, [akce] { akce(QApplication::activeModalWidget()); });
    }
    // Every question answered the same; the texts asked are kept.
    void odpovidej(platform::MsgResult odpoved)
    {
        // A later call replaces the answer but keeps the texts gathered so far; a test that counts
        // anew clears otazky itself.
        platform::setMessageResponder([this, odpoved](const platform::MessageShown& m) {
            otazky << m.text;
            return odpoved;
        });
    }

    // Constructed with the fixture, before SetUp opens the window, and destroyed after TearDown
    // has closed it.
    testsupport::ProgramFolder slozka;
    std::unique_ptr<TFUzel> uzel;
    std::unique_ptr<TFHrana> hrana;
    QStringList otazky;
    // Optional, so that it starts only after the window is open and ends before the window closes.
    std::optional<testsupport::Notifications> oznameni;
    std::optional<testsupport::SkriptUzelHrana> uzelHranaSkript;
};

TEST_F(PasOvladaniTest, TypingInTheStartEditCompletesBackspaceShortensEnterStarts)
{
    sit();
    NovaTrasa();
    NaplnStarty();
    QLineEdit* e = okno->EStart;
    // Two typed letters are completed to the listed name, taking its letter case. The added part
    // stays selected, so further typing would replace it.
    QTest::keyClicks(e, "hr");
    EXPECT_EQ(e->text(), QStringLiteral("Hrad"));
    EXPECT_EQ(e->selectedText(), QStringLiteral("ad"));
    EXPECT_EQ(okno->ListStartu->caption(okno->ListStartu->selectedRow()), QStringLiteral("Hrad"));

    // A plain edit would just delete the selection and leave "Hr". Here the typed part shrinks
    // from "Hr" to "H" and is completed again, so the text is the same but the selection grows by
    // one letter.
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), QStringLiteral("Hrad"));
    EXPECT_EQ(e->selectedText(), QStringLiteral("rad"));

    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(trasa(), QStringList{"Hrad"});
    EXPECT_TRUE(okno->Starty->isHidden());
}

TEST_F(PasOvladaniTest, StartEditWithoutMatchLeavesTextAndEnterStartsNothing)
{
    sit();
    NovaTrasa();
    NaplnStarty();
    // No place begins with these letters, so the text stays as typed and Enter finds nothing to
    // start from.
    QTest::keyClicks(okno->EStart, "xz");
    EXPECT_EQ(okno->EStart->text(), QStringLiteral("xz"));
    QTest::keyClick(okno->EStart, Qt::Key_Return);
    EXPECT_TRUE(BodyTrasy.empty());
}

TEST_F(PasOvladaniTest, ClickOnAStartRowStartsTheRoute)
{
    sit();
    NovaTrasa();
    NaplnStarty();
    platform::RowListView* l = okno->ListStartu;
    // The row is found by its caption, so the test does not depend on the list's order. If it is
    // missing, -1 remains and the assertion below stops the test before a rectangle is requested.
    int radek = -1;
    for (int i = 0; i < l->rowCount(); ++i)
        if (l->caption(i) == QStringLiteral("Kuřim"))
            radek = i;
    ASSERT_GE(radek, 0);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->rowRect(radek).center());
    EXPECT_EQ(trasa(), QStringList{"Kuřim"});
    // Drawn cards count from 1. This shows that the strip was redrawn, not just that the route
    // changed.
    EXPECT_EQ(PamBody[1].Nazev, QStringLiteral("Kuřim"));
}

TEST_F(PasOvladaniTest, LeftClickOnANeighbourBarAppendsItMiddleButtonOnlyArms)
{
    sit();
    zacniV("Brno");
    // Starting the route may already have been counted, so the counter is zeroed to measure the
    // click alone.
    oznameni->profiles = 0;
    const TObdelnik* b = volba("Tišnov");
    ASSERT_NE(b, nullptr);
    QTest::mousePress(okno->ImTrasa, Qt::MiddleButton, {}, stred(*b));
    QTest::mouseRelease(okno->ImTrasa, Qt::MiddleButton, {}, stred(*b));
    EXPECT_EQ(trasa(), QStringList{"Brno"});
    EXPECT_EQ(otevreneMenu(), nullptr);
    // Being armed has two parts: MenuPasu names the menu that fits the target, and that menu is
    // enabled. Nothing opens until a context menu request arrives.
    EXPECT_EQ(okno->MenuPasu, okno->PopupMenu1);
    EXPECT_TRUE(Tform1::MenuZapnute(okno->PopupMenu1));

    QTest::mouseClick(okno->ImTrasa, Qt::LeftButton, {}, stred(*volba("Tišnov")));
    EXPECT_EQ(trasa(), (QStringList{"Brno", "Tišnov"}));
    EXPECT_EQ(PamBody[2].Nazev, QStringLiteral("Tišnov"));
    EXPECT_NE(volba("Hrad"), nullptr); // the choices now go on from Tišnov
    EXPECT_EQ(oznameni->profiles, 1);
    EXPECT_FALSE(okno->MUlozit->isEnabled()); // an unnamed route
}

TEST_F(PasOvladaniTest, RightClickMenusOpenOnlyWhileArmedAndDisarmOnOpening)
{
    sit();
    zacniV("Brno");
    // A point where this network draws neither a card nor a choice, so a right-click there has no
    // target.
    const QPoint prazdne(560, 205);
    pravyKlik(okno->ImTrasa, prazdne);
    EXPECT_EQ(otevreneMenu(), nullptr);

    pravyKlik(okno->ImTrasa, stred(*volba("Tišnov")));
    ASSERT_EQ(otevreneMenu(), okno->PopupMenu1);
    EXPECT_EQ(polozky(okno->PopupMenu1), (QStringList{"Upravit", "Odstranit"}));
    // The menu is disarmed while still on screen. That is why the next right-click on the empty
    // spot opens nothing instead of repeating the menu for the old target.
    EXPECT_FALSE(Tform1::MenuZapnute(okno->PopupMenu1));
    EXPECT_EQ(VybranyUzel2, NajdiUzel("Tišnov"));
    EXPECT_EQ(VybranaHrana, NajdiHranu("Brno", "Tišnov"));
    zavriMenu();
    pravyKlik(okno->ImTrasa, prazdne);
    EXPECT_EQ(otevreneMenu(), nullptr);

    // A neighbour that is not among the places gets a different menu, which offers to create it
    // instead of editing it.
    pravyKlik(okno->ImTrasa, stred(*volba("Ztracené")));
    ASSERT_EQ(otevreneMenu(), okno->PopupMenu4);
    EXPECT_EQ(polozky(okno->PopupMenu4), (QStringList{"Nové", "Odstranit"}));
    EXPECT_EQ(okno->NazevNeexistujiciho->text(), QStringLiteral("Ztracené"));
    zavriMenu();
    EXPECT_EQ(trasa(), QStringList{"Brno"});
}

TEST_F(PasOvladaniTest, MenuCommandsAskThenDeleteAndRedrawTheStrip)
{
    sit();
    dialogy();
    zacniV("Brno");
    // The right-click also selects the place and path. The selection outlives the closed menu, so
    // the commands can be triggered directly afterwards.
    pravyKlik(okno->ImTrasa, stred(*volba("Tišnov")));
    zavriMenu();
    // Without the connected-place dialog the edit command does nothing.
    okno->MUpravit3->trigger();
    odpovidej(platform::MsgResult::No);
    okno->MCestu3->trigger();
    ASSERT_EQ(otazky.size(), 1);
    EXPECT_TRUE(otazky[0].startsWith("Cesta k tomuto místu bude odstraněno"));
    EXPECT_NE(NajdiHranu("Brno", "Tišnov"), nullptr);
    EXPECT_NE(volba("Tišnov"), nullptr);

    odpovidej(platform::MsgResult::Yes);
    okno->MCestu3->trigger();
    // Only the path goes and the place stays. The selected path must become null too, since it
    // pointed at the deleted one.
    EXPECT_EQ(NajdiHranu("Brno", "Tišnov"), nullptr);
    EXPECT_NE(NajdiUzel("Tišnov"), nullptr);
    EXPECT_EQ(VybranaHrana, nullptr);
    EXPECT_EQ(volba("Tišnov"), nullptr); // redrawn without the path

    pravyKlik(okno->ImTrasa, stred(*volba("Ztracené")));
    zavriMenu();
    QString titulek, nazev;
    // Starts as true, so the check below fails if the dialog never opens.
    bool upravitelny = true;
    vDialogu([&](QWidget* w) {
        auto* d = qobject_cast<TFUzel*>(w);
        ASSERT_NE(d, nullptr);
        titulek = d->windowTitle();
        nazev = d->ENazev->text();
        upravitelny = d->ENazev->isEnabled();
        d->reject();
    });
    okno->MNoveMisto2->trigger();
    EXPECT_EQ(titulek, QStringLiteral("Nové místo"));
    EXPECT_EQ(nazev, QStringLiteral("Ztracené"));
    EXPECT_FALSE(upravitelny);
    EXPECT_EQ(NajdiUzel("Ztracené"), nullptr);

    otazky.clear();
    okno->MVsechnyCestyKMistu2->trigger();
    EXPECT_TRUE(otazky.isEmpty()); // all paths to a missing place go without a question
    EXPECT_EQ(NajdiHranu("Brno", "Ztracené"), nullptr);
    EXPECT_EQ(volba("Ztracené"), nullptr);
}

TEST_F(PasOvladaniTest, ClicksOnCardsAndSegmentsOpenThePlaceAndPathDialogs)
{
    sit();
    dialogy();
    // Segments count from 1. Segment 1 (Brno to Ztracené) and segment 3 (Kuřim to Hrad) have paths
    // in the network, while segment 2 (Ztracené to Kuřim) has none, so clicking 3 edits a path and
    // clicking 2 creates one.
    PridejBod("Brno");
    PridejBod("Ztracené");
    PridejBod("Kuřim");
    PridejBod("Hrad");
    PrekresliTrasu();
    QStringList titulky;
    // Prepares the answer to one dialog, so it is called again before each click. The title is
    // noted before closing, which lets the final list prove which dialogs opened and in what
    // order.
    const auto zavri = [&](bool prijmout) {
        // The choice is captured by value because the action runs after zavri has returned.
        vDialogu([&titulky, prijmout](QWidget* w) {
            ASSERT_NE(w, nullptr);
            titulky << w->windowTitle();
            if (!prijmout)
                static_cast<QDialog*>(w)->reject();
            else if (auto* d = qobject_cast<TFUzel*>(w))
                d->PotvrditMisto();
            else
                qobject_cast<TFHrana*>(w)->PotvrditHranu();
        });
    };
    oznameni->profiles = 0;

    zavri(true);
    QTest::mouseClick(okno->ImTrasa, Qt::RightButton, {}, stred(PamBody[1].Obdelnik));
    EXPECT_EQ(VybranyUzel, NajdiUzel("Brno"));
    EXPECT_EQ(oznameni->profiles, 1); // accepted: redrawn
    zavri(false);
    QTest::mouseClick(okno->ImTrasa, Qt::LeftButton, {}, stred(PamBody[2].Obdelnik));
    EXPECT_EQ(oznameni->profiles, 1); // the new-place dialog was not accepted
    zavri(false);
    QTest::mouseClick(okno->ImTrasa, Qt::LeftButton, {}, stred(PamHrany[3].Obdelnik));
    EXPECT_EQ(oznameni->profiles, 1); // the path dialog was cancelled
    zavri(true);
    QTest::mouseClick(okno->ImTrasa, Qt::LeftButton, {}, stred(PamHrany[2].Obdelnik));
    EXPECT_EQ(oznameni->profiles, 2);
    EXPECT_EQ(VybranyUzel, NajdiUzel("Kuřim"));
    // Ztracené is still not a place, so the second selected place is null even though the path to
    // it has just been created.
    EXPECT_EQ(VybranyUzel2, nullptr);
    EXPECT_NE(NajdiHranu("Kuřim", "Ztracené"), nullptr);
    EXPECT_EQ(titulky, (QStringList{"Úprava místa", "Nové místo", "Úprava cesty", "Nová cesta"}));
}

TEST_F(PasOvladaniTest, HoverMovesTheHighlightAndDrawingItTwiceRestores)
{
    sit();
    zacniV("Brno");
    QTest::mouseClick(okno->ImTrasa, Qt::LeftButton, {}, stred(*volba("Kuřim")));
    QApplication::processEvents();
    // A real copy, taken after pending events are handled. At the end the strip must match it
    // pixel for pixel.
    const QImage cisty = pas().copy();
    const TObdelnik karta = PamBody[2].Obdelnik;

    najed(stred(karta));
    EXPECT_EQ(Zvyrazneni.Left, karta.Left);
    // On a card the outline also takes in the tab above and a little below: a card from 100 to 180
    // is outlined from 77 to 182.
    EXPECT_EQ(Zvyrazneni.Top, karta.Top - 23);
    EXPECT_EQ(Zvyrazneni.Bottom, karta.Bottom + 2);
    // The outline inverts what lies under it: the tab's top edge is no longer as it was.
    EXPECT_NE(pas().pixel(karta.Left + 40, karta.Top - 23), cisty.pixel(karta.Left + 40, karta.Top - 23));
    QApplication::processEvents();

    // Elsewhere on the same card: nothing is drawn, nothing is painted.
    Malovani malovani;
    // Installed after the paints caused by the first highlight are finished, so a count of zero
    // really means that the next move painted nothing.
    okno->ImTrasa->installEventFilter(&malovani);
    const QImage sKartou = pas().copy();
    // Still on the same card. As a second inversion would erase the outline, a move within the
    // card must not draw again.
    najed(stred(karta) + QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_EQ(malovani.pocet, 0);
    EXPECT_EQ(pas(), sKartou);

    // A segment has no tab, so its outline starts at its own top edge.
    najed(stred(PamHrany[1].Obdelnik));
    EXPECT_EQ(Zvyrazneni.Top, PamHrany[1].Obdelnik.Top);
    najed(stred(*volba("Hrad")));
    EXPECT_EQ(Zvyrazneni.Left, volba("Hrad")->Left);
    QApplication::processEvents();
    EXPECT_GT(malovani.pocet, 0);

    najed({560, 205}); // nothing there
    // A bottom of 0 means that nothing is highlighted.
    EXPECT_EQ(Zvyrazneni.Bottom, 0);
    EXPECT_EQ(pas(), cisty);
    okno->ImTrasa->removeEventFilter(&malovani);
}

TEST_F(PasOvladaniTest, KeysScrollAndShortenAlsoFromTheSearchBox)
{
    retez(12);
    ASSERT_EQ(PrvniZobrazeny, 10);
    QComboBox* hledat = okno->CHledat;
    ASSERT_FALSE(hledat->isHidden());
    const QString text = hledat->currentText();

    // The keys go in turn to the search box, the start list and the window itself, and each time
    // the strip has to act on them.
    QTest::keyClick(hledat, Qt::Key_Home);
    EXPECT_EQ(PrvniZobrazeny, 1);
    EXPECT_EQ(PamBody[1].Nazev, QStringLiteral("P1"));
    QTest::keyClick(okno->ListStartu, Qt::Key_Right);
    EXPECT_EQ(PrvniZobrazeny, 2);
    QTest::keyClick(okno.get(), Qt::Key_Left);
    EXPECT_EQ(PrvniZobrazeny, 1);
    // Already at the first card, so the position stays at 1 instead of falling to 0.
    QTest::keyClick(okno.get(), Qt::Key_Left);
    EXPECT_EQ(PrvniZobrazeny, 1);
    QTest::keyClick(okno.get(), Qt::Key_End);
    EXPECT_EQ(PrvniZobrazeny, KoncovaPozice());

    QTest::keyClick(hledat, Qt::Key_End);
    EXPECT_EQ(PrvniZobrazeny, KoncovaPozice());
    // With the cursor at the start, Delete in the box would remove its first letter. The unchanged
    // text then shows that the strip took the key.
    hledat->lineEdit()->setCursorPosition(0);
    QTest::keyClick(hledat, Qt::Key_Delete);
    EXPECT_EQ(trasa().size(), 11);
    EXPECT_EQ(trasa().last(), QStringLiteral("P11"));
    EXPECT_EQ(okno->CHledat->currentText(), text); // the box never saw the keys
    EXPECT_EQ(hledat->lineEdit()->cursorPosition(), 0);

    // This button shortens the route by one point, just as Delete does, here from 11 to 10.
    QTest::mouseClick(okno->TrasaZpet, Qt::LeftButton, {}, {12, 12});
    EXPECT_EQ(trasa().last(), QStringLiteral("P10"));
    const int pred = PrvniZobrazeny;
    QTest::mousePress(okno->BtnZpet, Qt::LeftButton, {}, {5, 5});
    QTest::mouseRelease(okno->BtnZpet, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(PrvniZobrazeny, pred - 1);
    QTest::mousePress(okno->BtnVpred, Qt::LeftButton, {}, {5, 5});
    // Checked before the release: the scroll step comes with the press.
    EXPECT_EQ(PrvniZobrazeny, pred);
    QTest::mouseRelease(okno->BtnVpred, Qt::LeftButton, {}, {5, 5});
}

TEST_F(PasOvladaniTest, StripKeysOnAnEmptyRouteAreSwallowed)
{
    sit();
    NovaTrasa();
    NaplnStarty();
    // A row in the middle is selected, so that End would visibly move the list if the key got
    // through to it.
    okno->ListStartu->selectRow(2);
    QTest::keyClick(okno->ListStartu, Qt::Key_End);
    QTest::keyClick(okno->ListStartu, Qt::Key_Delete);
    EXPECT_EQ(okno->ListStartu->selectedRow(), 2); // the list did not move
    EXPECT_TRUE(BodyTrasy.empty());
    QTest::keyClick(okno->ListStartu, Qt::Key_Down);
    EXPECT_EQ(okno->ListStartu->selectedRow(), 3); // Up and Down are the list's
    QTest::keyClick(okno->ListStartu, Qt::Key_Return);
    EXPECT_EQ(trasa(), QStringList{okno->ListStartu->caption(3)});
}

TEST_F(PasOvladaniTest, DraggingTheThumbToEitherEndShowsTheFirstCardOrTheEnd)
{
    retez(15);
    // Drags the thumb by a point 20 pixels inside it to the given x in its parent's coordinates.
    // During the drag Lista2 stands in for the hidden Lista.
    auto tahni = [&](int doOknaX) {
        QTest::mousePress(okno->Lista, Qt::LeftButton, {}, {20, 10});
        EXPECT_TRUE(okno->TazeniListy);
        EXPECT_TRUE(okno->Lista->isHidden());
        EXPECT_FALSE(okno->Lista2->isHidden());
        // Moves go to the widget that has grabbed the mouse, as they would with a real drag, or
        // else to Lista2.
        QWidget* w = QWidget::mouseGrabber() ? QWidget::mouseGrabber() : okno->Lista2;
        for (int k = 1; k <= 4; ++k) {
            // Four even steps from the grabbed point. With the thumb at 120 and a target of 5 they
            // are 107, 73, 39 and 5. The receiving widget may itself move, so its x is subtracted
            // afresh at each step.
            const int x = okno->Lista->x() + 20 + (doOknaX - okno->Lista->x() - 20) * k / 4;
            QTest::mouseMove(w, {x - w->x(), 10});
        }
        QTest::mouseRelease(w, Qt::LeftButton, {}, {doOknaX - w->x(), 10});
        EXPECT_FALSE(okno->TazeniListy);
        EXPECT_FALSE(okno->Lista->isHidden());
        EXPECT_TRUE(okno->Lista2->isHidden());
    };
    tahni(5);
    EXPECT_EQ(PrvniZobrazeny, 1);
    EXPECT_EQ(PamBody[1].Nazev, QStringLiteral("P1"));
    EXPECT_EQ(okno->Lista->x(), okno->BtnZpet->x() + okno->BtnZpet->width());
    // The window's width lies past the thumb's right stop, so the thumb has to be held against the
    // forward button.
    tahni(okno->width());
    EXPECT_EQ(PrvniZobrazeny, KoncovaPozice());
    EXPECT_EQ(PamBody[1].Nazev, QStringLiteral("P%1").arg(KoncovaPozice()));
    EXPECT_EQ(okno->Lista->x(), okno->BtnVpred->x() - okno->Lista->width());
}

TEST_F(PasOvladaniTest, NextPlaceListAppendsOnClickAndEnterAndArmsItsMenusBySelection)
{
    misto("Uzel", "300");
    // With Nikde and Dvojce added below, Uzel has nine neighbours, and for these the program shows
    // the list panel.
    for (int i = 1; i <= 7; ++i) {
        misto(QStringLiteral("K%1").arg(i), "310");
        cesta("Uzel", QStringLiteral("K%1").arg(i), "2");
    }
    cesta("Uzel", "Nikde", "3");
    // A second crossing: choosing it from the list fills the list anew.
    misto("Dvojce", "320");
    cesta("Uzel", "Dvojce", "4");
    for (int i = 1; i <= 6; ++i)
        cesta("Dvojce", QStringLiteral("K%1").arg(i), "1");
    zacniV("Uzel");
    platform::ListView* l = okno->ListUzlu;
    ASSERT_FALSE(okno->Dalsi->isHidden());
    EXPECT_EQ(l->selectedRow(), 0);
    // Centre of the named row in viewport coordinates. For a missing name it gives (-1, -1), which
    // lies outside the viewport.
    auto bod = [&](const QString& nazev) {
        for (int i = 0; i < l->rowCount(); ++i)
            if (l->caption(i) == nazev)
                return l->visualItemRect(l->row(i)).center();
        return QPoint(-1, -1);
    };
    // The row for a new place has no menu. Below, a missing place and an existing one each arm
    // their own.
    pravyKlik(l->viewport(), bod(" NOVÉ MÍSTO"));
    EXPECT_EQ(otevreneMenu(), nullptr);
    pravyKlik(l->viewport(), bod("Nikde"));
    ASSERT_EQ(otevreneMenu(), okno->PopupMenu5);
    EXPECT_EQ(okno->NazevNeexistujiciho->text(), QStringLiteral("Nikde"));
    zavriMenu();
    pravyKlik(l->viewport(), bod("K3"));
    ASSERT_EQ(otevreneMenu(), okno->PopupMenu3);
    zavriMenu();

    // "Upravit" in list mode edits the selected row's place and path.
    PoleUzelHrana videno;
    // The script stands in for the dialog: it keeps a copy of the offered fields and returns
    // false, so nothing is changed.
    uzelHranaSkript->odpoved = [&](PoleUzelHrana& p) { videno = p; return false; };
    okno->MUpravit1->trigger();
    EXPECT_EQ(videno.Caption, QStringLiteral("Úprava navazujícího místa"));
    EXPECT_EQ(videno.CNazev, QStringLiteral("K3"));
    EXPECT_FALSE(videno.CNazevRozbalovaci);
    EXPECT_EQ(videno.EDelka, QStringLiteral("2"));
    EXPECT_EQ(videno.EX, QStringLiteral("0.000000"));

    // Enter takes the selected row, which is still K3 from the right-click.
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_EQ(trasa(), (QStringList{"Uzel", "K3"}));
    // K3 has just two neighbours, Uzel and Dvojce, so they are drawn as bars on the strip. Going
    // back to Uzel brings the list up again.
    QTest::mouseClick(okno->ImTrasa, Qt::LeftButton, {}, stred(*volba("Uzel")));
    ASSERT_FALSE(okno->Dalsi->isHidden());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, bod("Dvojce"));
    EXPECT_EQ(trasa(), (QStringList{"Uzel", "K3", "Uzel", "Dvojce"}));
    ASSERT_FALSE(okno->Dalsi->isHidden());
    EXPECT_EQ(l->rowCount(), 8); // " NOVÉ MÍSTO", Uzel and K1..K6
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, bod("K5"));
    EXPECT_EQ(trasa(), (QStringList{"Uzel", "K3", "Uzel", "Dvojce", "K5"}));
}

TEST_F(PasOvladaniTest, EnterInTheSearchBoxAppendsTheShortestRouteExactNamesOnly)
{
    sit();
    zacniV("Brno");
    QComboBox* hledat = okno->CHledat;
    hledat->lineEdit()->clear();
    // The start edit accepts "hr" for Hrad, but this box wants the name in its exact letter case.
    QTest::keyClicks(hledat, "hrad");
    QTest::keyClick(hledat, Qt::Key_Return);
    EXPECT_EQ(trasa(), QStringList{"Brno"}); // letter case differs: nothing starts

    hledat->lineEdit()->clear();
    QTest::keyClicks(hledat, "Hrad");
    QTest::keyClick(hledat, Qt::Key_Return);
    // The way through both places is 12 + 10 + 7 = 29, shorter than 24 + 7 = 31 through Tišnov
    // alone or 12 + 30 = 42 through Kuřim alone.
    EXPECT_EQ(trasa(), (QStringList{"Brno", "Kuřim", "Tišnov", "Hrad"}));
    EXPECT_EQ(PrvniZobrazeny, 2); // the end in view
    EXPECT_EQ(PamBody[1].Nazev, QStringLiteral("Kuřim"));
}

TEST_F(PasOvladaniTest, StartListMenuEditsAndDeletesTheRowsPlace)
{
    sit();
    NovaTrasa();
    NaplnStarty();
    platform::RowListView* l = okno->ListStartu;
    // The first row is not a place that can be edited, so selecting it leaves the menu disabled.
    l->selectRow(0);
    EXPECT_FALSE(Tform1::MenuZapnute(okno->PopupMenu2));
    pravyKlik(l->viewport(), l->rowRect(0).center());
    EXPECT_EQ(otevreneMenu(), nullptr);
    int radek = 0;
    while (radek < l->rowCount() && l->caption(radek) != QStringLiteral("Kuřim"))
        ++radek;
    // If the search ran off the end, radek equals the row count and the test stops here.
    ASSERT_LT(radek, l->rowCount());
    const QPoint kurim = l->rowRect(radek).center();
    pravyKlik(l->viewport(), kurim);
    ASSERT_EQ(otevreneMenu(), okno->PopupMenu2);
    EXPECT_EQ(polozky(okno->PopupMenu2), (QStringList{"Upravit", "Odstranit"}));
    zavriMenu();

    dialogy();
    vDialogu([](QWidget* w) {
        auto* d = qobject_cast<TFUzel*>(w);
        ASSERT_NE(d, nullptr);
        d->ENazev->setText("Kuřim-město");
        d->SVyska->setText("285");
        d->PotvrditMisto();
    });
    okno->MUpravit2->trigger();
    // The same index is read after the renaming, so the row is updated where it stands.
    EXPECT_EQ(l->caption(radek), QStringLiteral("Kuřim-město"));
    EXPECT_EQ(l->row(radek)->text(1), QStringLiteral("285 m n.m."));

    odpovidej(platform::MsgResult::Yes);
    const int radku = l->rowCount();
    okno->MMistoAVsechnyCestyKNemu2->trigger();
    ASSERT_EQ(otazky.size(), 1);
    EXPECT_TRUE(otazky[0].startsWith("Místo a všechny cesty k němu"));
    EXPECT_EQ(l->rowCount(), radku - 1);
    EXPECT_EQ(NajdiUzel("Kuřim-město"), nullptr);
    EXPECT_EQ(NajdiHranu("Kuřim-město", "Hrad"), nullptr);
    EXPECT_EQ(NajdiHranu("Brno", "Kuřim-město"), nullptr);
}

TEST_F(PasOvladaniTest, RenamingANeighbourCarriesIntoPathsRouteAndStoredRoutes)
{
    sit();
    // The stored name is in lower case on purpose: the renaming has to find it regardless of case.
    // The second route does not contain the place and must come through unchanged.
    UlozTrasuDoSouboru("Okruh", QString(), {"Brno", "tišnov", "Hrad"});
    UlozTrasuDoSouboru("Jiná", QString(), {"Kuřim", "Blansko"});
    zacniV("Brno");
    QTest::mouseClick(okno->ImTrasa, Qt::LeftButton, {}, stred(*volba("Tišnov")));
    // Back at Brno, Tišnov is both a point of the route and a choice that can be right-clicked.
    QTest::mouseClick(okno->ImTrasa, Qt::LeftButton, {}, stred(*volba("Brno")));
    ASSERT_EQ(trasa(), (QStringList{"Brno", "Tišnov", "Brno"}));

    // The raw bytes are kept, so even a rewrite with different formatting would show up.
    const QByteArray soubor = testsupport::readBytes(SouborTras());
    uzelHranaSkript->odpoved = [](PoleUzelHrana& p) { p.EDelka = "25"; return true; };
    pravyKlik(okno->ImTrasa, stred(*volba("Tišnov")));
    zavriMenu();
    okno->MUpravit3->trigger();
    EXPECT_EQ(NajdiHranu("Brno", "Tišnov")->Delka, QStringLiteral("25"));
    EXPECT_EQ(testsupport::readBytes(SouborTras()), soubor); // the name stayed: the file is untouched

    // Returning true accepts the changed fields. The height "x" is not a number and is stored as
    // -999.
    uzelHranaSkript->odpoved = [](PoleUzelHrana& p) { p.CNazev = "Tišnov nový"; p.SVyska = "x"; return true; };
    pravyKlik(okno->ImTrasa, stred(*volba("Tišnov")));
    zavriMenu();
    okno->MUpravit3->trigger();
    EXPECT_EQ(NajdiUzel("Tišnov"), nullptr);
    ASSERT_NE(NajdiUzel("Tišnov nový"), nullptr);
    EXPECT_EQ(NajdiUzel("Tišnov nový")->Vyska, QStringLiteral("-999"));
    EXPECT_NE(NajdiHranu("Tišnov nový", "Hrad"), nullptr);
    EXPECT_NE(NajdiHranu("Tišnov nový", "Kuřim"), nullptr);
    EXPECT_EQ(trasa(), (QStringList{"Brno", "Tišnov nový", "Brno"}));
    const std::vector<UlozenaTrasa> ulozene = UlozeneTrasy();
    ASSERT_EQ(ulozene.size(), 2u);
    EXPECT_EQ(ulozene[0].Body, (QStringList{"Brno", "Tišnov nový", "Hrad"}));
    EXPECT_EQ(ulozene[1].Body, (QStringList{"Kuřim", "Blansko"}));
    EXPECT_NE(volba("Tišnov nový"), nullptr); // redrawn
}

} // namespace

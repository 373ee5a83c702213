// The route dialog as a user meets it, the route menu's file commands and the routes list.
#include "../TrasaSoubFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <functional>

#include "diary/Denik.h"
#include "diary/okna/Denik.h"
#include "planning/okna/TrasaSoub.h"
#include "platform/okna/ListView.h"
#include "ui/Panel.h"
#include "ui/Start.h"

using namespace trasasoub;

namespace {

// Drives the route dialog, the route menu and the routes list as a user would, then checks what is
// left in the route file, the main window, the diary and the globals. SetUp writes a file of four
// routes and builds the main window and the dialog. A test hands a command to vDialogu, which
// blocks in the dialog's modal loop while the test's lambda works on the controls. Messages the
// program would show are collected in `shown`, and the replies to them are set beforehand with
// answer(). A second fixture near the end puts the window on screen and works on the list there.
class TrasaDialogTest : public TrasaSoubZaklad {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because write() on the next line is its helper and stores
        // the routes that the window and the dialog work with.
        TrasaSoubZaklad::SetUp();
        write(kFourRoutes);
        window = std::make_unique<Tform1>();
        form1 = window.get();
        // The window is passed in as the dialog's parent, so it has to exist first. TearDown has
        // no delete for the dialog and just clears the pointer.
        FTrasa = new TFTrasa(window.get());
        // No reply is prepared by default. A test that expects a question sets its own replies
        // with answer() before running the command.
        answer({});
    }
    void TearDown() override
    {
        // The diary's sort column is a global that outlives the window, and one test below changes
        // it. Without this reset the next test would start with that test's sorting.
        ListDenikKlic = 0;
        // Both globals are cleared before the window is destroyed, so neither is left pointing at
        // a dead object.
        FTrasa = nullptr;
        form1 = nullptr;
        window.reset();
        TrasaSoubZaklad::TearDown();
    }

    // Runs `prikaz`, which shows the dialog; `akce` acts on it from inside its loop as the
    // user does. A dialog that `akce` leaves open is cancelled.
    void vDialogu(const std::function<void()>& prikaz, const std::function<void(TFTrasa&)>& akce)
    {
        bool videno = false;
        // A zero timer fires as soon as an event loop runs, which here is the one `prikaz` enters
        // by showing the dialog. The lambda holds this function's locals by reference, so `prikaz`
        // must run such a loop before it returns.
        QTimer::singleShot(0, [&] {
            // The ASSERT below leaves just the lambda. If no dialog of this type is active,
            // `videno` stays false and the check after `prikaz` fails as well.
            auto* d = qobject_cast<TFTrasa*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            videno = true;
            d->activateWindow();
            // Keyboard focus belongs to the active window, so the key presses and focusWidget()
            // lookups in `akce` depend on this wait.
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            akce(*d);
            // A dialog still open here would keep `prikaz` blocked forever. A failed ASSERT inside
            // `akce` returns from `akce` alone, so this line is reached in that case too.
            if (d->isVisible())
                d->reject();
        });
        // Does not return until the dialog is closed, so whatever follows a vDialogu call sees the
        // finished result of the command.
        prikaz();
        EXPECT_TRUE(videno);
    }

    // Finds a list item by its name with letter case respected, so "DVA" does not find "Dva".
    // Gives nullptr if there is none, and the first one if the name occurs twice.
    static QListWidgetItem* polozka(TFTrasa& d, const QString& nazev)
    {
        const auto nalezene = d.ListSoub->findItems(nazev, Qt::MatchExactly);
        return nalezene.isEmpty() ? nullptr : nalezene.front();
    }
    // A double click as the window system delivers it: press, release, press (a double
    // click), release.
    static void dvojklik(QWidget* w, QPoint misto)
    {
        // The event goes to the native window and Qt itself picks the widget under the point, so
        // `misto`, given in the widget's own coordinates, is mapped to the window. The window must
        // have been shown, since before that it has no handle.
        QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), misto));
    }
    // The names in the order the list holds them, so a comparison with this result checks the
    // order as well as the content.
    static QStringList polozky(const TFTrasa& d)
    {
        QStringList out;
        for (int i = 0; i < d.ListSoub->count(); ++i)
            out << d.ListSoub->item(i)->text();
        return out;
    }
    // Replaces the whole text of a field. With an empty `text` the Backspace alone does the work
    // and the field is left empty, which tests use to see the button go off.
    static void napis(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        // The test's keyboard knows no Czech letters; what is typed is inserted.
        e->insert(text);
    }
    // The texts of the collected messages in the order they appeared. Comparing the whole list
    // also proves that no further message came up.
    QStringList texts() const
    {
        QStringList out;
        for (const MessageShown& m : shown)
            out << m.text;
        return out;
    }

    // Diary rows naming the routes, and the route column of every row (of one region).
    static void zapisDoDeniku(const QStringList& trasy, const QString& oblast = QStringLiteral("Beskydy"),
                              const QString& datum = QStringLiteral("1.5.2024"))
    {
        for (const QString& t : trasy)
            PridejRadekDeniku({datum, oblast, t, QStringLiteral("10")});
        // Adding rows is preparation, not a change under test. Clearing the flag lets a test see
        // later whether a rename marked the diary as changed.
        NastavZmenuDeniku(false);
    }
    // Column 2 of a diary row is the region and column 3 the route. An empty `oblast` takes the
    // rows of every region.
    QStringList trasyVDeniku(const QString& oblast = QString()) const
    {
        QStringList out;
        for (int i = 0; i < window->ListDenik->rowCount(); ++i)
            if (oblast.isEmpty() || window->ListDenik->row(i)->text(2) == oblast)
                out << window->ListDenik->row(i)->text(3);
        // Sorting makes the result independent of the diary's sort column. The order is
        // case-sensitive with capitals first, so "DVA" comes before "Dva" in expected lists.
        out.sort();
        return out;
    }

    // Where the view draws an item's name under its icon.
    static QRect textJmena(const QListWidget* l, const QListWidgetItem* p)
    {
        // The style can compute the text's place only from an option like the one the view paints
        // with: icon on top, name centred and wrapped below it. Leaving out the icon size or the
        // wrapping would move the rectangle.
        QStyleOptionViewItem o;
        o.initFrom(l->viewport());
        o.font = l->font();
        o.fontMetrics = QFontMetrics(l->font());
        o.decorationSize = l->iconSize();
        o.decorationPosition = QStyleOptionViewItem::Top;
        o.displayAlignment = Qt::AlignCenter;
        o.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
        o.text = p->text();
        o.icon = p->icon();
        o.rect = l->visualItemRect(p);
        // The item's rectangle is in viewport coordinates, so the result is too, and its centre
        // can be passed straight to klikni().
        return l->style()->subElementRect(QStyle::SE_ItemViewItemText, &o, l);
    }
    // A click as the window system delivers it, at a point of the list's viewport.
    static void klikni(TFTrasa& d, QPoint misto)
    {
        // The click is sent to the dialog's window, hence the mapping from the viewport to the
        // dialog.
        QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {}, d.ListSoub->viewport()->mapTo(&d, misto));
    }
    // The edit box of a name being edited in place. A click on a selected item waits for the
    // double-click interval before it edits; the wait is bounded by a count of short turns.
    static QLineEdit* editorJmena(TFTrasa& d)
    {
        // At most 300 turns of 10 ms, so about three seconds, before giving up with nullptr. qWait
        // keeps processing events, which the delayed start of the edit needs.
        for (int i = 0; i < 300; ++i) {
            auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            // The name field of the dialog is a QLineEdit as well and may hold the focus.
            // Requiring a descendant of the list tells the edit box apart from it.
            if (e && d.ListSoub->isAncestorOf(e))
                return e;
            QTest::qWait(10);
        }
        return nullptr;
    }

    // Owns the main window; the global form1 is a plain alias of this pointer and is valid just as
    // long.
    std::unique_ptr<Tform1> window;
};

// Runs the three commands one after another on the same main window. `popis` says whether the
// description can be edited, which is so in the save mode alone.
TEST_F(TrasaDialogTest, EachModeShowsItsCaptionsAndTheStoredRoutes)
{
    const struct { std::function<void()> prikaz; const char* titulek; const char* tlacitko; bool popis; } rezimy[] = {
        {[] { OtevriTrasuDialog(); }, "Otevření trasy", "Otevři", false},
        {[] { UlozTrasuJako(); }, "Uložení trasy", "Ulož", true},
        {[] { OdstranTrasuDialog(); }, "Odstranění trasy", "Smaž", false},
    };
    for (const auto& r : rezimy) {
        SCOPED_TRACE(r.titulek);
        vDialogu(r.prikaz, [&](TFTrasa& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8(r.titulek));
            EXPECT_EQ(d.BOK->text(), QString::fromUtf8(r.tlacitko));
            EXPECT_EQ(d.EPozn->isEnabled(), r.popis);
            // The names stand in the order of the file's sections, not in alphabetical order:
            // section 2 is "Dva", for example.
            EXPECT_EQ(polozky(d), names({"Jedna", "Dva", "Tri", "Ctyri"}));
            EXPECT_TRUE(d.ENazev->text().isEmpty());
            EXPECT_FALSE(d.BOK->isEnabled());
            // The size and positions are pinned in pixels, so any change of the dialog's layout
            // has to be repeated here.
            EXPECT_EQ(d.size(), QSize(426, 264));
            EXPECT_EQ(d.ListSoub->geometry(), QRect(16, 9, 393, 152));
            EXPECT_EQ(d.BOK->geometry(), QRect(246, 226, 75, 25));

            // Selecting an item fills the name and its description; none selected empties
            // the description only.
            d.ListSoub->setCurrentItem(polozka(d, "Dva"));
            EXPECT_EQ(d.ENazev->text(), "Dva");
            EXPECT_EQ(d.EPozn->text(), "druha");
            EXPECT_TRUE(d.BOK->isEnabled());
            d.ListSoub->clearSelection();
            EXPECT_EQ(d.ENazev->text(), "Dva");
            EXPECT_TRUE(d.EPozn->text().isEmpty());
            napis(d.ENazev, QString());
            EXPECT_FALSE(d.BOK->isEnabled());
        });
    }
    // Leaving the dialog by cancelling shows no message in any of the modes.
    EXPECT_TRUE(shown.empty());
}

// With four routes stored, the new one becomes section 5 and the count in [Zaklad] rises from 4 to
// 5. The points are stored under their numbers, so key "2" of that section is "B". The saved route
// also becomes the open one, with the title and menu commands following.
TEST_F(TrasaDialogTest, SavingANewNameAppendsTheRoute)
{
    setRoute(names({"A", "B"}));
    bool ulozeno = false;
    vDialogu([&] { ulozeno = UlozTrasuJako(); }, [&](TFTrasa& d) {
        napis(d.EPozn, QStringLiteral("přes hřeben"));
        napis(d.ENazev, QStringLiteral("Nová"));
        QTest::mouseClick(d.BOK, Qt::LeftButton);
    });
    EXPECT_TRUE(ulozeno);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(value("Zaklad", "Pocet"), "5");
    EXPECT_EQ(value("5", "Nazev"), "Nová");
    EXPECT_EQ(value("5", "Pozn"), "přes hřeben");
    EXPECT_EQ(value("5", "2"), "B");
    EXPECT_EQ(JmenoTrasy, "Nová");
    EXPECT_EQ(form1->windowTitle(), "Brindel (Beskydy) - Nová");
    EXPECT_FALSE(form1->MUlozit->isEnabled());
    EXPECT_TRUE(form1->MPridatDoDeniku->isEnabled());
}

TEST_F(TrasaDialogTest, SavingOverANameInOtherCaseAsksFirst)
{
    const QString otazka = QStringLiteral("Trasa DVA bude přepsána trasou strávající. Pokračovat?");
    // No has to come before Yes: the No round expects that no route is open yet, while the Yes
    // round leaves "DVA" open.
    for (const MsgResult odpoved : {MsgResult::No, MsgResult::Yes}) {
        // Each round starts from the same four routes, and `pred` keeps their exact bytes so that
        // a refusal can be shown to leave the file untouched.
        write(kFourRoutes);
        const QByteArray pred = bytes();
        shown.clear();
        answer({odpoved});
        setRoute(names({"K", "L"}));
        bool ulozeno = false;
        bool otevrenoPoOtazce = false;
        vDialogu([&] { ulozeno = UlozTrasuJako(); }, [&](TFTrasa& d) {
            d.EPozn->clear(); // the description stays from the last showing
            napis(d.ENazev, QStringLiteral("DVA"));
            QTest::keyClick(d.ENazev, Qt::Key_Return);
            // Has to be read here, because vDialogu closes a dialog that is still open once this
            // lambda ends.
            otevrenoPoOtazce = d.isVisible();
        });
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, otazka);
        EXPECT_EQ(shown[0].kind, MsgKind::Warning);
        EXPECT_EQ(shown[0].buttons, MsgButtons::YesNo);
        if (odpoved == MsgResult::No) {
            EXPECT_TRUE(otevrenoPoOtazce);
            EXPECT_FALSE(ulozeno);
            EXPECT_EQ(bytes(), pred);
            EXPECT_TRUE(JmenoTrasy.isEmpty());
        } else {
            EXPECT_TRUE(ulozeno);
            EXPECT_EQ(value("Zaklad", "Pocet"), "4");
            // Overwriting keeps the spelling already in the file, "Dva", while the open route
            // below takes the name as typed, "DVA".
            EXPECT_EQ(value("2", "Nazev"), "Dva");
            EXPECT_EQ(value("2", "Pozn"), "druha"); // an empty description keeps the stored one
            // Here Pocet counts the points of the route, 2 for K and L. In [Zaklad] the same key
            // counts the routes and stays at 4, as nothing was added.
            EXPECT_EQ(value("2", "Pocet"), "2");
            EXPECT_EQ(value("2", "1"), "K");
            EXPECT_EQ(JmenoTrasy, "DVA");
        }
    }
}

// Enter is tried from the name field and from the list, since both could confirm the dialog.
// `ulozeno` starts as true, so the final false can only have come from the command.
TEST_F(TrasaDialogTest, EnterWithAnEmptyNameDoesNothing)
{
    const QByteArray pred = bytes();
    bool ulozeno = true;
    vDialogu([&] { ulozeno = UlozTrasuJako(); }, [&](TFTrasa& d) {
        QTest::keyClick(d.ENazev, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        d.ListSoub->setFocus();
        QTest::keyClick(d.ListSoub, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.windowTitle(), "Uložení trasy");
    });
    EXPECT_FALSE(ulozeno);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(bytes(), pred);
}

TEST_F(TrasaDialogTest, EscCancelsFromEveryControl)
{
    const auto ovladace = [](TFTrasa& d) {
        return std::vector<QWidget*>{d.ListSoub, d.ENazev, d.BOK, d.BStorno};
    };
    // The index is used because the controls are reached through the dialog handed to the lambda.
    // The bound of 4 must match the number of widgets in `ovladace`.
    for (int i = 0; i < 4; ++i) {
        bool ulozeno = true;
        vDialogu([&] { ulozeno = UlozTrasuJako(); }, [&](TFTrasa& d) {
            napis(d.ENazev, QStringLiteral("Nová"));
            QWidget* w = ovladace(d)[std::size_t(i)];
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            // Checked before vDialogu would cancel the dialog itself, so it is the Esc key that
            // closed it.
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.windowTitle(), "Uložení trasy");
        });
        EXPECT_FALSE(ulozeno);
    }
    // "Nová" was typed in every round before Esc, yet the file still has its four routes.
    EXPECT_EQ(value("Zaklad", "Pocet"), "4");
}

TEST_F(TrasaDialogTest, DeleteRefusesTheOpenRouteAndNamesThatAreNotStored)
{
    // The open route is written in lower case on purpose: "dva" must still protect the stored
    // "Dva" from deletion.
    JmenoTrasy = QStringLiteral("dva");
    vDialogu([] { OdstranTrasuDialog(); }, [&](TFTrasa& d) {
        const QListWidgetItem* dva = polozka(d, "Dva");
        // A double click selects the item and confirms the dialog in one go, so it reaches the
        // same refusal as the button would.
        dvojklik(d.ListSoub->viewport(), d.ListSoub->visualItemRect(dva).center());
        EXPECT_TRUE(d.isVisible());
        napis(d.ENazev, QStringLiteral("Pět"));
        QTest::mouseClick(d.BOK, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        // A stored name in other case is deleted.
        napis(d.ENazev, QStringLiteral("JEDNA"));
        QTest::mouseClick(d.BOK, Qt::LeftButton);
    });
    // Exactly two messages for three attempts: the successful deletion of "JEDNA" neither asks nor
    // reports.
    EXPECT_EQ(texts(), QStringList({QStringLiteral("Lituji, tento soubor je právě otevřen, nelze tedy odstranit"),
                                    QStringLiteral("Zadaná trasa Pět není k dispozici. Vyberte ze seznamu jinou.")}));
    EXPECT_EQ(shown[0].kind, MsgKind::Information);
    EXPECT_EQ(value("Zaklad", "Pocet"), "3");
    // The last route moves into the gap. The sections were 1 Jedna, 2 Dva, 3 Tri, 4 Ctyri; without
    // Jedna, Ctyri becomes section 1, Dva stays 2 and the count falls to 3.
    EXPECT_EQ(value("1", "Nazev"), "Ctyri");
    EXPECT_EQ(value("2", "Nazev"), "Dva");
}

TEST_F(TrasaDialogTest, OpeningFromTheMenuOpensTheChosenRouteOnTheBuildingTab)
{
    vDialogu([&] { window->MOtevrit->trigger(); }, [&](TFTrasa& d) {
        d.ListSoub->setCurrentItem(polozka(d, "Ctyri"));
        QTest::mouseClick(d.BOK, Qt::LeftButton);
    });
    EXPECT_EQ(JmenoTrasy, "Ctyri");
    EXPECT_EQ(routePoints(), names({"X", "Y", "Z"}));
    // The main window is not shown in this fixture, so isVisible() would be false for every page.
    // isHidden() tells whether the page itself was hidden, whatever its parent's state.
    EXPECT_FALSE(window->Trasa->isHidden());
}

TEST_F(TrasaDialogTest, RenamingTheOpenRouteInPlace)
{
    // The open route and the diary rows differ from the stored "Dva" in letter case. The rename
    // must still treat them as the same route, so "dva" and "Dva" both turn into "Dvojka".
    JmenoTrasy = QStringLiteral("DVA");
    zapisDoDeniku(names({"dva", "Jedna", "Dva"}));
    vDialogu([] { OtevriTrasuDialog(); }, [&](TFTrasa& d) {
        QListWidgetItem* dva = polozka(d, "Dva");
        d.ListSoub->setCurrentItem(dva);
        // editItem() opens the edit box at once, so it has the focus on the next line and the wait
        // in editorJmena() is not needed.
        d.ListSoub->editItem(dva);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Dvojka"));
        // Enter ends the edit, not the dialog.
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's item delegate commits the text after Enter through a queued call, so the item has
        // its new name only after the events are processed.
        QApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dva->text(), "Dvojka");
        EXPECT_EQ(d.ENazev->text(), "Dvojka");
    });
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(value("2", "Nazev"), "Dvojka");
    EXPECT_EQ(value("2", "Pozn"), "druha");
    EXPECT_EQ(JmenoTrasy, "Dvojka");
    EXPECT_EQ(form1->windowTitle(), "Brindel (Beskydy) - Dvojka");
    EXPECT_EQ(trasyVDeniku(), names({"Dvojka", "Dvojka", "Jedna"}));
    // The renamed rows do not count as an unsaved change of the diary.
    EXPECT_FALSE(DenikZmenen());
}

TEST_F(TrasaDialogTest, RenameRules)
{
    // Each row gives the text entered for "Dva", the name expected afterwards in both the list and
    // the file, and the expected message, where nullptr means none.
    const struct { const char* novy; const char* ulozeny; const char* zprava; } pripady[] = {
        {"DVA", "DVA", nullptr},    // the same text in other case is no clash with itself
        {"Dva", "Dva", nullptr},    // unchanged: nothing happens
        {"jEDNA", "Dva", "Lituji, trasa tohoto jména již existuje"},
        {"", "Dva", nullptr},       // an empty name is not taken
        {"konec ", "Dva", "Jméno trasy nesmí končit mezerou."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.novy);
        write(kFourRoutes);
        shown.clear();
        // Another route is open while "Dva" is renamed, so the open name must not move. The title
        // is set to a text the program would not produce, which would reveal any rewriting of it.
        JmenoTrasy = QStringLiteral("Jedna");
        form1->setWindowTitle(QStringLiteral("před"));
        vDialogu([] { OtevriTrasuDialog(); }, [&](TFTrasa& d) {
            QListWidgetItem* dva = polozka(d, "Dva");
            dva->setText(QString::fromUtf8(p.novy)); // as an edit in place ends
            // The change is handled before setText() returns, so a refused name has already been
            // put back here: "jEDNA" reads "Dva" again.
            EXPECT_EQ(dva->text(), QString::fromUtf8(p.ulozeny));
        });
        EXPECT_EQ(value("2", "Nazev"), QString::fromUtf8(p.ulozeny));
        EXPECT_EQ(texts(), p.zprava ? QStringList{QString::fromUtf8(p.zprava)} : QStringList{});
        EXPECT_EQ(JmenoTrasy, "Jedna");
        EXPECT_EQ(form1->windowTitle(), "před");
    }
}

TEST_F(TrasaDialogTest, RenameThatCannotReadTheFileChangesNothing)
{
    JmenoTrasy = QStringLiteral("Dva");
    zapisDoDeniku(names({"Dva"}));
    form1->setWindowTitle(QStringLiteral("před"));
    vDialogu([] { OtevriTrasuDialog(); }, [&](TFTrasa& d) {
        // The route file's path becomes a folder once the list is shown.
        ASSERT_TRUE(QFile::remove(trs()));
        // A folder under the file's name cannot be read as a file, while the dialog still holds
        // the names it loaded before.
        ASSERT_TRUE(QDir().mkpath(trs()));
        QListWidgetItem* dva = polozka(d, "Dva");
        dva->setText(QStringLiteral("Dvojka"));
        EXPECT_EQ(dva->text(), "Dva");
        d.ListSoub->setCurrentItem(dva);
        // Selecting the item again copies its text to the name field, so this shows that the
        // refused "Dvojka" did not stay behind there either.
        EXPECT_EQ(d.ENazev->text(), "Dva");
    });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, MsgKind::Error);
    // The message has to name the file that failed.
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("Beskydy.Trs"))) << shown[0].text.toStdString();
    EXPECT_EQ(JmenoTrasy, "Dva");
    EXPECT_EQ(form1->windowTitle(), "před");
    EXPECT_EQ(trasyVDeniku(), names({"Dva"}));
}

TEST_F(TrasaDialogTest, RenameChangesOnlyTheDiaryRowsOfTheOpenRegion)
{
    // Both regions have a route "Dva"; each rename names only its own region's rides.
    testsupport::writeBytes(prog.file("Jeseniky/Jeseniky.Trs"),
                            lines({"[Zaklad]", "Pocet=2", "[1]", "Nazev=Dva", "Pocet=0", "[2]", "Nazev=Jedna", "Pocet=0"}));
    zapisDoDeniku(names({"Dva", "dva", "Jedna"}));
    zapisDoDeniku(names({"Dva", "DVA"}), QStringLiteral("Jeseniky"));
    const auto prejmenuj = [&](const char* stary, const char* novy) {
        vDialogu([] { OtevriTrasuDialog(); }, [&](TFTrasa& d) {
            polozka(d, QString::fromUtf8(stary))->setText(QString::fromUtf8(novy)); // as an edit in place ends
        });
    };

    prejmenuj("Dva", "Dvojka");
    EXPECT_EQ(trasyVDeniku("Beskydy"), names({"Dvojka", "Dvojka", "Jedna"}));
    // The open region is still Beskydy at this point, so the rides in the other region keep both
    // spellings although their route has the same name.
    EXPECT_EQ(trasyVDeniku("Jeseniky"), names({"DVA", "Dva"}));

    // The region name decides which route file the dialog lists and renames in, so the next
    // showing works with the file of Jeseniky.
    JmenoOblasti = QStringLiteral("Jeseniky");
    prejmenuj("Dva", "Druhá");
    EXPECT_EQ(trasyVDeniku("Beskydy"), names({"Dvojka", "Dvojka", "Jedna"}));
    EXPECT_EQ(trasyVDeniku("Jeseniky"), names({"Druhá", "Druhá"}));
    // value() reads the file of Beskydy, as the next check uses it, so the other region's file is
    // opened directly.
    EXPECT_EQ(platform::IniStore(prog.file("Jeseniky/Jeseniky.Trs")).readString("1", "Nazev", {}), "Druhá");
    EXPECT_EQ(value("2", "Nazev"), "Dvojka");
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(DenikZmenen());
}

TEST_F(TrasaDialogTest, RenameOfARouteGoneFromTheFileIsRefusedAndChangesNothing)
{
    JmenoTrasy = QStringLiteral("Dva");
    zapisDoDeniku(names({"Dva"}));
    form1->setWindowTitle(QStringLiteral("před"));
    // Another program rewrites the file while the dialog is open: "Dva" is gone, and only
    // another letter case of it is left.
    const QByteArray jiny = lines({"[Zaklad]", "Pocet=2", "[1]", "Nazev=Jedna", "Pocet=0", "[2]", "Nazev=DVA", "Pocet=0"});
    QStringList poZmene;
    vDialogu([] { OtevriTrasuDialog(); }, [&](TFTrasa& d) {
        // Written after the dialog has loaded its list, so the list still offers "Dva" while the
        // file has just "Jedna" and "DVA".
        write(jiny);
        QListWidgetItem* dva = polozka(d, "Dva");
        d.ListSoub->setCurrentItem(dva);
        dva->setText(QStringLiteral("Dvojka"));
        // Taken while the dialog is open and compared later: the list is neither reloaded nor
        // reordered, and the item has its old name back.
        poZmene = polozky(d);
        EXPECT_EQ(d.ENazev->text(), "Dva");
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(texts(), QStringList{QStringLiteral(
                           "Trasu Dva nelze přejmenovat, protože v souboru tras už není. Soubor mezitím změnil jiný program.")});
    EXPECT_EQ(shown[0].kind, MsgKind::Information);
    EXPECT_EQ(poZmene, names({"Jedna", "Dva", "Tri", "Ctyri"}));
    // The route to rename is looked up in the file with its exact spelling. "DVA" in section 2 is
    // therefore not taken for "Dva", and the other program's bytes stay as they are.
    EXPECT_EQ(bytes(), jiny);
    EXPECT_EQ(JmenoTrasy, "Dva");
    EXPECT_EQ(form1->windowTitle(), "před");
    EXPECT_EQ(trasyVDeniku(), names({"Dva"}));
}

TEST_F(TrasaDialogTest, RenamesCompleteWhateverTheDiarysSortColumn)
{
    // Sorted by date, a row whose date is no date (a file written by other means) names the
    // route: its key is not made again, so the rename neither stops nor breaks the next one.
    ListDenikKlic = DenikTrasa;
    zapisDoDeniku(names({"Dva"}), QStringLiteral("Beskydy"), QStringLiteral("bad"));
    zapisDoDeniku(names({"Jedna"}));
    // The date becomes the sort column only after both rows are in. Adding the row with the date
    // "bad" under sorting by route means no date key was needed for it.
    ListDenikKlic = DenikDatum;
    // The second round renames what the first one produced, Dva to Dvojka to Trojka, so it fails
    // if the first left the list, the file or the diary half done.
    for (const auto& [stary, novy] : {std::pair{"Dva", "Dvojka"}, std::pair{"Dvojka", "Trojka"}}) {
        SCOPED_TRACE(novy);
        vDialogu([] { OtevriTrasuDialog(); }, [&](TFTrasa& d) {
            QListWidgetItem* p = polozka(d, QString::fromUtf8(stary));
            ASSERT_NE(p, nullptr);
            p->setText(QString::fromUtf8(novy));
            EXPECT_EQ(p->text(), QString::fromUtf8(novy));
        });
        EXPECT_EQ(value("2", "Nazev"), QString::fromUtf8(novy));
        QStringList cekane{QStringLiteral("Jedna"), QString::fromUtf8(novy)};
        // trasyVDeniku() returns sorted names, so the expectation is sorted too: "Dvojka", "Jedna"
        // in the first round and "Jedna", "Trojka" in the second.
        cekane.sort();
        EXPECT_EQ(trasyVDeniku(), cekane);
    }
    EXPECT_TRUE(shown.empty());

    // Sorted by route, a renamed row takes its new place.
    ListDenikKlic = DenikTrasa;
    window->ListDenik->clearRows();
    // "Trojka" is the name the two rounds above left in the file, so the dialog can find it.
    zapisDoDeniku(names({"Jedna", "Trojka", "Alfa"}));
    vDialogu([] { OtevriTrasuDialog(); }, [&](TFTrasa& d) { polozka(d, "Trojka")->setText(QStringLiteral("Bravo")); });
    QStringList poradi;
    // Rows are read in their displayed order without sorting, and column 0, which holds the sort
    // key, is joined to the route name. "Bravo/Bravo" between Alfa and Jedna proves that the key
    // was made again and that the row moved up from the end.
    for (int i = 0; i < window->ListDenik->rowCount(); ++i)
        poradi << window->ListDenik->row(i)->text(3) + QLatin1Char('/') + window->ListDenik->row(i)->text(0);
    EXPECT_EQ(poradi, names({"Alfa/Alfa", "Bravo/Bravo", "Jedna/Jedna"}));
    EXPECT_TRUE(shown.empty());
}

TEST_F(TrasaDialogTest, ClickOnTheSelectedNameRenamesInPlace)
{
    const QByteArray pred = bytes();
    vDialogu([] { OtevriTrasuDialog(); }, [&](TFTrasa& d) {
        QListWidgetItem* dva = polozka(d, "Dva");
        // The first click lands 10 pixels below the item's top edge, on the icon rather than the
        // name, so it just selects the item.
        klikni(d, d.ListSoub->visualItemRect(dva).topLeft() + QPoint(d.ListSoub->visualItemRect(dva).width() / 2, 10));
        ASSERT_EQ(d.ListSoub->selectedItems(), QList<QListWidgetItem*>{dva});
        EXPECT_EQ(d.EPozn->text(), "druha");

        // Clicks the name of the item already selected and waits for the edit box. Starting an
        // edit must not drop the selection or empty the two fields below the list.
        const auto jmenoSeUpravuje = [&] {
            klikni(d, textJmena(d.ListSoub, dva).center());
            QLineEdit* editor = editorJmena(d);
            EXPECT_EQ(d.ListSoub->selectedItems(), QList<QListWidgetItem*>{dva});
            EXPECT_EQ(d.EPozn->text(), "druha");
            EXPECT_EQ(d.ENazev->text(), "Dva");
            return editor;
        };
        // A long name typed keeps the edit box off the other routes' names.
        QLineEdit* editor = jmenoSeUpravuje();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Dvojka pres hreben a zpet"));
        for (int i = 0; i < d.ListSoub->count(); ++i) {
            const QListWidgetItem* jina = d.ListSoub->item(i);
            if (jina != dva) {
                // The edit box is a child of the list's viewport, so its geometry and the
                // rectangles from textJmena() share one coordinate system and can be compared
                // directly.
                EXPECT_FALSE(editor->geometry().intersects(textJmena(d.ListSoub, jina)))
                    << jina->text().toStdString() << " under the edit box";
            }
        }
        // Esc ends only the edit.
        QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dva->text(), "Dva");
        EXPECT_EQ(d.EPozn->text(), "druha");
        EXPECT_EQ(bytes(), pred);

        // Enter ends the rename, the dialog staying open.
        editor = jmenoSeUpravuje();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Dvojka"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dva->text(), "Dvojka");
        EXPECT_EQ(d.ENazev->text(), "Dvojka");
        EXPECT_EQ(d.EPozn->text(), "druha");
        EXPECT_EQ(d.ListSoub->selectedItems(), QList<QListWidgetItem*>{dva});
    });
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(value("2", "Nazev"), "Dvojka");
    // No route was opened.
    EXPECT_TRUE(JmenoTrasy.isEmpty());
    EXPECT_TRUE(routePoints().isEmpty());
}

TEST_F(TrasaDialogTest, SaveAsThatCannotWriteKeepsTheRouteAndStopsTheCaller)
{
    setRoute(names({"A"}));
    // The route has a point but no name, so the question about saving is expected even though the
    // save command is off.
    form1->MUlozit->setEnabled(false);
    answer({MsgResult::Yes}); // the route question at close or before another route
    bool dal = true;
    // The reply Yes on an unnamed route leads to the save dialog, and the result of that dialog
    // becomes the result of the whole question.
    vDialogu([&] { dal = UlozitZmenyTrasy(); }, [&](TFTrasa& d) {
        ASSERT_TRUE(QFile::remove(trs()));
        ASSERT_TRUE(QDir().mkpath(trs()));
        napis(d.ENazev, QStringLiteral("Nová"));
        QTest::mouseClick(d.BOK, Qt::LeftButton);
    });
    // False tells the caller to stop. Going on, by closing or by opening another route, would lose
    // the points that could not be saved.
    EXPECT_FALSE(dal);
    // The first message is the question answered with Yes, the second the failed write.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].kind, MsgKind::Error);
    EXPECT_TRUE(JmenoTrasy.isEmpty());
    EXPECT_FALSE(form1->MUlozit->isEnabled());
    EXPECT_FALSE(form1->MPridatDoDeniku->isEnabled());
    EXPECT_EQ(routePoints(), names({"A"}));
}

TEST_F(TrasaDialogTest, NamesTheFileCannotGiveBackAreRefusedBeforeWriting)
{
    const QByteArray pred = bytes();
    // The two length cases are each one over the limit: 250 characters for a name of at most 249,
    // and 251 for a description of at most 250. An empty `popis` keeps the description out of the
    // other two cases.
    const struct { QString nazev; QString popis; const char* zprava; } pripady[] = {
        {QString(250, QLatin1Char('x')), {}, "Jméno trasy může mít nejvýše 249 znaků."},
        {QStringLiteral("Ωmega"), {}, "Jméno trasy obsahuje znak \"Ω\", který soubor tras neumí uložit."},
        {QStringLiteral("Nová"), QString(251, QLatin1Char('p')), "Popis trasy může mít nejvýše 250 znaků."},
    };
    setRoute(names({"A"}));
    for (const auto& p : pripady) {
        shown.clear();
        vDialogu([] { UlozTrasuJako(); }, [&](TFTrasa& d) {
            d.EPozn->setText(p.popis);
            d.ENazev->setText(p.nazev);
            QTest::mouseClick(d.BOK, Qt::LeftButton);
            // The dialog stays open after a refusal, so the user can correct the text instead of
            // typing it again.
            EXPECT_TRUE(d.isVisible());
        });
        EXPECT_EQ(texts(), QStringList{QString::fromUtf8(p.zprava)});
    }
    // Compared once after all three attempts, which shows that none of them wrote even a part of
    // the route.
    EXPECT_EQ(bytes(), pred);
}

TEST_F(TrasaDialogTest, RouteMenuHoldsTheFileCommandsFirst)
{
    QStringList texty;
    for (const QAction* a : window->PopTrasa->actions())
        texty << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Only the first seven entries are compared, with "-" standing for a separator, so later
    // entries can change without touching this test.
    EXPECT_EQ(texty.mid(0, 7), names({"Nová", "Otevřít...", "Uložit", "Uložit jako...", "Odstranit...", "-",
                                      "Nastavení..."}));
    EXPECT_FALSE(window->MUlozit->isEnabled());
    for (const QAction* a : {window->MNova, window->MOtevrit, window->MUlozit, window->MUlozitJako})
        EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
    EXPECT_TRUE(window->MOdstranit->icon().isNull());
}

TEST_F(TrasaDialogTest, NewRouteAsksFirstAndShowsTheStartPlaces)
{
    setRoute(names({"A"}));
    // The replies are used in order. Cancel on the first trigger keeps the route; No on the second
    // discards it and starts the new one.
    answer({MsgResult::Cancel, MsgResult::No});
    window->MNova->trigger();
    EXPECT_EQ(routePoints(), names({"A"}));
    window->MNova->trigger();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(routePoints().isEmpty());
    EXPECT_FALSE(window->Trasa->isHidden());
    EXPECT_FALSE(window->Starty->isHidden());
}

// The routes list, on screen: a click opens the row's route unless it is the open route
// without changes; a double click ends on the route-building tab.
class SeznamTrasTest : public TrasaDialogTest {
protected:
    void SetUp() override
    {
        TrasaDialogTest::SetUp();
        window->resize(800, 600);
        window->show();
        // The rows get their real positions once the window is laid out on screen. Clicks aimed
        // with rowRect() need that, so the test goes no further without an exposed window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->PrepniZalozku(window->LTrasy);
    }
    // Finds a row by the route name in column 1, with letter case respected, and gives -1 if there
    // is none. Tests look rows up this way instead of relying on the list's order.
    int radek(const QString& nazev) const
    {
        for (int i = 0; i < window->ListTrasy->rowCount(); ++i)
            if (window->ListTrasy->row(i)->text(1) == nazev)
                return i;
        return -1;
    }
    // Hides the base fixture's klikni(), which clicks in the dialog. The ASSERT leaves just this
    // helper, so for an unknown name no click is sent and the calling test runs on to its own
    // checks.
    void klikni(const QString& nazev) const
    {
        const int i = radek(nazev);
        ASSERT_GE(i, 0);
        QTest::mouseClick(window->ListTrasy->viewport(), Qt::LeftButton, {}, window->ListTrasy->rowRect(i).center());
    }
};

TEST_F(SeznamTrasTest, ClickRules)
{
    // Each case gives the open route, whether it has changes, the replies, the row clicked, and
    // then the expected number of questions, points and open name.
    const struct {
        const char* otevrena; bool zmenena; std::vector<MsgResult> odpovedi; const char* radek;
        std::size_t otazek; QStringList body; const char* jmeno;
    } pripady[] = {
        {"Jedna", false, {}, "Jedna", 0, names({"Q"}), "Jedna"},               // open and unchanged: nothing
        {"Jedna", true, {MsgResult::No}, "Jedna", 1, names({"A"}), "Jedna"},   // changes discarded, read again
        {"Jedna", true, {MsgResult::Cancel}, "Jedna", 1, names({"Q"}), "Jedna"},
        {"Jedna", false, {}, "Ctyri", 0, names({"X", "Y", "Z"}), "Ctyri"},
        {"", false, {MsgResult::No}, "Ctyri", 1, names({"X", "Y", "Z"}), "Ctyri"}, // unnamed route asks
        {"", false, {MsgResult::Cancel}, "Ctyri", 1, names({"Q"}), ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.otevrena) + " / " + p.radek);
        // "Q" serves as a mark: reading Jedna gives "A" and reading Ctyri gives "X", "Y", "Z". If
        // "Q" is still there after the click, no route was read from the file.
        setRoute(names({"Q"}));
        JmenoTrasy = QString::fromUtf8(p.otevrena);
        // The enabled save command is what marks a named route as having unsaved changes.
        window->MUlozit->setEnabled(p.zmenena);
        shown.clear();
        answer(p.odpovedi);
        klikni(QString::fromUtf8(p.radek));
        EXPECT_EQ(shown.size(), p.otazek);
        EXPECT_EQ(routePoints(), p.body);
        EXPECT_EQ(JmenoTrasy, QString::fromUtf8(p.jmeno));
        // A single click leaves the list page in front, whether or not it opened a route.
        EXPECT_FALSE(window->Cesty->isHidden());
    }
}

TEST_F(SeznamTrasTest, NavigationKeysOpenAndEnterOrDoubleClickShowTheRoute)
{
    window->ListTrasy->setFocus();
    window->ListTrasy->selectRow(radek("Dva"));
    QTest::keyClick(window->ListTrasy, Qt::Key_Home);
    // The expected name is taken from the list itself, so the test does not depend on how the list
    // is sorted.
    const QString prvni = window->ListTrasy->row(0)->text(1);
    EXPECT_EQ(JmenoTrasy, prvni);
    QTest::keyClick(window->ListTrasy, Qt::Key_Down);
    EXPECT_EQ(JmenoTrasy, window->ListTrasy->row(1)->text(1));
    // A key that does not move opens nothing.
    JmenoTrasy = QStringLiteral("jiná");
    QTest::keyClick(window->ListTrasy, Qt::Key_A);
    EXPECT_EQ(JmenoTrasy, "jiná");
    // Enter on a row that is not the open route stays on the list.
    QTest::keyClick(window->ListTrasy, Qt::Key_Return);
    EXPECT_FALSE(window->Cesty->isHidden());

    // The press of a double click opens the row's route, the double click shows it.
    JmenoTrasy = QStringLiteral("Jedna");
    // Jedna is open without changes, so the first press opens Ctyri without a question, and by the
    // second press the row is already the open route.
    dvojklik(window->ListTrasy->viewport(), window->ListTrasy->rowRect(radek("Ctyri")).center());
    EXPECT_EQ(JmenoTrasy, "Ctyri");
    EXPECT_EQ(routePoints(), names({"X", "Y", "Z"}));
    EXPECT_TRUE(window->Cesty->isHidden());
    EXPECT_FALSE(window->Trasa->isHidden());

    window->PrepniZalozku(window->LTrasy);
    window->ListTrasy->setFocus();
    // Ctyri is still open from the double click, so Enter on its row switches to the building
    // page, unlike the Enter above on a row that was not open.
    window->ListTrasy->selectRow(radek("Ctyri"));
    QTest::keyClick(window->ListTrasy, Qt::Key_Return);
    EXPECT_FALSE(window->Trasa->isHidden());
    EXPECT_TRUE(shown.empty());
}

} // namespace

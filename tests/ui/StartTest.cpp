// Start-up and shut-down of the program as a user meets them: the first start, the settings
// written at closing and restored at the next start, the close questions, the error box.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>
#include <deque>
#include <vector>

#include "TestSupport.h"
#include "database/Model.h"
#include "database/SouborIni.h"
#include "planning/Hledej.h"
#include "planning/Trasa.h"
#include "planning/okna/Hledej.h"
#include "planning/okna/TrasaSoub.h"
#include "platform/DateFormat.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"
#include "ui/Aplikace.h"
#include "ui/Nastaveni.h"
#include "ui/Panel.h"
#include "ui/Start.h"

using platform::MsgKind;
using platform::MsgResult;

namespace {

// Drives the main window through start, use and close, and checks the outcome in the globals, the
// widgets of form1 and the stored settings read back as text. The network, the route and the sort
// columns are globals shared by the whole process, so the fixture empties them and the settings
// store before and after each test. A start is VytvorFormulare, show and two rounds of events. An
// end is close, which writes the settings, then ZrusFormulare, then the reset of the globals, in
// that order. Message boxes are recorded in a list and answered from a queue filled beforehand.
void vynulujStav()
{
    Uzly.clear();
    Hrany.clear();
    // The selection is held as pointers, so it is reset together with the lists; a pointer into a
    // cleared list would dangle.
    VybranyUzel = VybranyUzel2 = nullptr;
    VybranaHrana = nullptr;
    BodyTrasy.clear();
    JmenoTrasy.clear();
    JmenoOblasti.clear();
    ZmenaUzlu = ZmenaHran = false;
    // The sort columns and the diary name go back to the values a first start would store.
    // Otherwise a value left in memory could pass for one restored from the settings.
    ListMistaKlic = 1;
    ListTrasyKlic = 1;
    ListDenikKlic = 0;
    DenikSoubor = QStringLiteral("Denik.dat");
}

// The full rectangle of the screen, not the area left free by panels; the expected centring and
// size limits are worked out from it.
QRect obrazovka() { return QGuiApplication::primaryScreen()->geometry(); }

class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings left by an earlier run would be restored by the next start, so the store is
        // emptied first.
        platform::SettingsStore().clear();
        vynulujStav();
        // The first start opens Beskydy, so the test's own folder gets copies of its built files.
        // Tests that save the region then change the copies and not the built data.
        QDir().mkpath(slozka.file(QStringLiteral("Beskydy")));
        const QDir zdroj(testsupport::buildFolder() + QStringLiteral("Beskydy"));
        for (const QString& soubor : zdroj.entryList(QDir::Files))
            QFile::copy(zdroj.filePath(soubor), slozka.file(QStringLiteral("Beskydy/") + soubor));
    }

    void TearDown() override
    {
        // Also reached when a test has already ended with ukonci or has stopped halfway, so
        // ZrusFormulare must accept both open windows and none at all.
        start::ZrusFormulare();
        platform::SettingsStore().clear();
        vynulujStav();
    }

    // Starts the program as main() does and lets the first show load the region.
    void spust()
    {
        ASSERT_TRUE(start::VytvorFormulare(96));
        form1->show();
        // The second round handles events that are queued while the first one runs.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Closes the program and frees its windows, ready for the next start.
    void ukonci()
    {
        // The settings are written during close, so it must come before the windows are freed. It
        // returns false when the window refuses to close, as after the answer Cancel.
        ASSERT_TRUE(form1->close());
        start::ZrusFormulare();
        vynulujStav();
    }

    // Reads the raw text through QSettings and not through SettingsStore, whose number rules and
    // defaults could hide what was really written. A missing key gives a text that equals none of
    // the expected values.
    static QString ulozeno(const char* nazev)
    {
        QSettings s(QStringLiteral("Tornak Software"), QStringLiteral("Brindel"));
        return s.value(QString::fromLatin1(nazev), QStringLiteral("<chybí>")).toString();
    }
    // Stores any text as it stands, even one that is no number. The QSettings object ends with the
    // call, and its destructor writes out pending changes before the program reads them.
    static void uloz(const char* nazev, const char* text)
    {
        QSettings s(QStringLiteral("Tornak Software"), QStringLiteral("Brindel"));
        s.setValue(QString::fromLatin1(nazev), QString::fromUtf8(text));
    }
    static int pocetUlozenych()
    {
        // Counts every key, so together with a list of expected names it also reveals a setting
        // nobody expected.
        return int(QSettings(QStringLiteral("Tornak Software"), QStringLiteral("Brindel")).allKeys().size());
    }

    testsupport::ProgramFolder slozka;
    testsupport::ScriptedMessages skript;
    // Both references point into skript and so must be declared after it: members are initialised
    // in the order of declaration.
    std::vector<platform::MessageShown>& zpravy = skript.shown;
    std::deque<MsgResult>& odpovedi = skript.answers;
};

// The offscreen screen has no frame, so the window's frame-included size is its client size.
TEST_F(StartTest, FirstStartOpensCentredDefaultWindowWithBeskydy)
{
    spust();
    EXPECT_EQ(form1->size(), QSize(640, 452));
    const QRect scr = obrazovka();
    // Half the default size is taken from the middle of the screen: 640 / 2 = 320 and 452 / 2 =
    // 226. On a screen of 800 x 600 that gives 80, 74. On one 480 high or lower the window stands
    // at the top edge.
    EXPECT_EQ(form1->pos(), QPoint(scr.width() / 2 - 320, scr.height() > 480 ? scr.height() / 2 - 226 : 0));
    EXPECT_FALSE(form1->isMaximized());
    EXPECT_EQ(form1->windowTitle(), QStringLiteral("Brindel (Beskydy) - Bez názvu"));
    EXPECT_EQ(platform::ShortDateFormat(), QStringLiteral("d.M.yyyy"));

    // With no places loaded the loop over Uzly below would prove nothing.
    ASSERT_FALSE(Uzly.empty());
    EXPECT_FALSE(form1->Starty->isHidden());
    EXPECT_FALSE(form1->Trasa->isHidden());
    ASSERT_EQ(form1->ListStartu->rowCount(), int(Uzly.size()) + 1); // and the new-place row
    QStringList nazvy;
    for (int i = 0; i < form1->ListStartu->rowCount(); ++i)
        nazvy << form1->ListStartu->row(i)->text(0);
    for (const TUzel& u : Uzly)
        EXPECT_TRUE(nazvy.contains(u.Nazev)) << u.Nazev.toStdString();
    // Loading fills the lists without counting as a change; otherwise closing right after a start
    // would ask or save for no reason.
    EXPECT_FALSE(form1->MUlozit->isEnabled());
    EXPECT_FALSE(ZmenaUzlu || ZmenaHran);
    EXPECT_TRUE(zpravy.empty());

    // The diary's "Txt" column takes its setting's width, not the form's own.
    EXPECT_EQ(form1->ListDenik->columnWidth(6), 50);
    EXPECT_EQ(form1->ListMista->columnWidth(2), 150);
    EXPECT_EQ(form1->ListTrasy->columnWidth(1), 120);
}

TEST_F(StartTest, ClosingWritesEverySettingAsText)
{
    spust();
    // Read while the window still exists. The position depends on the screen, so unlike the size
    // it cannot be a fixed text in the table.
    const QPoint pos = form1->pos();
    ukonci();

    struct Hodnota { const char* nazev; QString text; };
    const std::vector<Hodnota> ocekavane = {
        {"Max", "0"}, {"Sirka", "640"}, {"Vyska", "452"},
        {"PozX", QString::number(pos.x())}, {"PozY", QString::number(pos.y())},
        {"ZobCestu", "1"}, {"ZobZnaceni", "1"}, {"ZobTyp", "1"}, {"ZobNaz", "1"}, {"ZobSklon", "0"},
        {"Hledani0", "1"}, {"Hledani1", "1"}, {"Hledani2", "1"}, {"Hledani3", "1"}, {"Hledani4", "1"},
        {"Hledani5", "1"}, {"Hledani6", "1"}, {"Hledani7", "1"}, {"Hledani8", "1"},
        {"HledaniBrindel", "1"}, {"HledaniDoporucene", "1"},
        {"StupneFormat1", "1"}, {"StupneFormat2", "0"}, {"StupneFormat3", "0"}, {"StupneSeZnamenkem", "0"},
        {"OtevrenaDatabaze", "Beskydy"},
        {"ListDenikKlic", "0"}, {"ListMistaKlic", "1"}, {"ListTrasyKlic", "1"},
        {"TrasaSirkaNazvu", "120"}, {"TrasaSirkaVzdal", "60"},
        {"MistaSirkaNazvu", "150"}, {"MistaSirkaVysky", "80"}, {"MistaSirkaObr", "35"},
        {"MistaSirkaTxt", "35"}, {"MistaSirkaX", "80"}, {"MistaSirkaY", "80"},
        {"DenikSirkaData", "80"}, {"DenikSirkaOblasti", "120"}, {"DenikSirkaTrasy", "120"},
        {"DenikSirkaVzdal", "60"}, {"DenikSirkaRychl", "50"}, {"DenikSirkaTxt", "50"},
        {"SouborDeniku", "Denik.dat"},
    };
    // The first count guards the table, the one below guards the store. A setting added to the
    // program fails the second until the table and both counts are extended; the close tests use
    // the same 44.
    ASSERT_EQ(ocekavane.size(), 44u);
    for (const Hodnota& h : ocekavane)
        EXPECT_EQ(ulozeno(h.nazev), h.text) << h.nazev;
    EXPECT_EQ(pocetUlozenych(), 44);
}

TEST_F(StartTest, NextStartRestoresWhatTheLastOneLeft)
{
    spust();
    // The values set from here on differ from the defaults, so a restore that quietly fell back to
    // a default would fail. Column 2 of ListTrasy, for example, gets 77 where the default is 60.
    form1->move(50, 60);
    form1->resize(700, 500);
    form1->ListTrasy->setColumnWidth(2, 77);
    form1->ListMista->setColumnWidth(7, 91);
    form1->ListDenik->setColumnWidth(3, 99);
    ListMistaKlic = 0;
    ListTrasyKlic = 2;
    ListDenikKlic = 4;
    JmenoOblasti = UzivatelskaOblast;
    DenikSoubor = QStringLiteral("/home/jezdec/Moje jízdy.dnk");
    // The StupneFormat choices exclude each other: checking the third unchecks the first, which is
    // why 0 is expected for StupneFormat1 below.
    FNast->StupneFormat3->setChecked(true);
    // Maximizing comes after move and resize, so that 50, 60 and 700 x 500 become the normal
    // geometry Qt keeps for a maximized window.
    form1->showMaximized();
    QCoreApplication::processEvents();
    ukonci();
    EXPECT_EQ(ulozeno("Max"), "1");
    EXPECT_EQ(ulozeno("Sirka"), "700"); // the restored window, not the maximized one
    EXPECT_EQ(ulozeno("PozX"), "50");
    EXPECT_EQ(ulozeno("StupneFormat1"), "0");
    EXPECT_EQ(ulozeno("StupneFormat3"), "1");

    // ukonci has just reset the globals, so what they hold after this start can only come from the
    // settings.
    spust();
    EXPECT_TRUE(form1->isMaximized());
    EXPECT_EQ(form1->normalGeometry(), QRect(50, 60, 700, 500));
    EXPECT_EQ(form1->ListTrasy->columnWidth(2), 77);
    EXPECT_EQ(form1->ListMista->columnWidth(7), 91);
    EXPECT_EQ(form1->ListDenik->columnWidth(3), 99);
    EXPECT_EQ(ListMistaKlic, 0);
    EXPECT_EQ(ListTrasyKlic, 2);
    EXPECT_EQ(ListDenikKlic, 4);
    EXPECT_EQ(DenikSoubor, QStringLiteral("/home/jezdec/Moje jízdy.dnk"));
    EXPECT_TRUE(FNast->StupneFormat3->isChecked());
    EXPECT_FALSE(FNast->StupneFormat1->isChecked());
    // The user's region has no files yet: it opens empty, without a message.
    EXPECT_EQ(form1->windowTitle(), QStringLiteral("Brindel (Uživatelská oblast) - Bez názvu"));
    EXPECT_TRUE(Uzly.empty());
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(StartTest, MinimizedOrMaximizedWindowIsStoredAsItsRestoredPlacement)
{
    struct Pripad { Qt::WindowState stav; const char* max; };
    // Only a maximized window stores 1. A minimized one stores 0 and so comes back as a normal
    // window at the next start.
    for (const Pripad& p : {Pripad{Qt::WindowNoState, "0"}, Pripad{Qt::WindowMaximized, "1"},
                            Pripad{Qt::WindowMinimized, "0"}}) {
        SCOPED_TRACE(p.max);
        // The settings stay in place between passes, so the third pass starts maximized from what
        // the second one stored. Going back to Qt::WindowNoState is needed there before the window
        // can be moved and sized.
        spust();
        // The offscreen screen gives a window a frame once its state has been set; the
        // stored position is that of the frame, as move() takes it.
        form1->setWindowState(Qt::WindowNoState);
        form1->move(40, 30);
        form1->resize(660, 470);
        QCoreApplication::processEvents();
        // Makes sure the window stands where it was put before its state changes, so that a wrong
        // stored position cannot come from a wrong placement.
        ASSERT_EQ(form1->frameGeometry().topLeft(), QPoint(40, 30));
        form1->setWindowState(p.stav);
        QCoreApplication::processEvents();
        ukonci();
        EXPECT_EQ(ulozeno("Max"), p.max);
        EXPECT_EQ(ulozeno("PozX") + "," + ulozeno("PozY") + " " + ulozeno("Sirka") + "x" + ulozeno("Vyska"),
                  QStringLiteral("40,30 660x470"));
    }
}

// What the settings hold is read by the rules of the store: a text that is no decimal number
// gives the default, a Boolean is any number but 0.
TEST_F(StartTest, StoredValuesAreReadByTheStoreRules)
{
    struct Pripad {
        std::vector<std::pair<const char*, const char*>> ulozene;
        std::function<void()> over;
    };
    const QRect scr = obrazovka();
    // The refused forms matter: $2A0 would be 672 as a hexadecimal number and 1e3 would be 1000,
    // but both give the default. For the sort columns 258 keeps its low byte, 258 - 256 = 2, which
    // names a column and stands. 9 fits a byte but names no column, so 1 is used, and x is no
    // number, so 0 is used.
    const std::vector<Pripad> pripady = {
        {{{"Sirka", "abc"}}, [] { EXPECT_EQ(form1->width(), 640); }},
        {{{"Sirka", "$2A0"}, {"Vyska", "1e3"}}, [] { EXPECT_EQ(form1->size(), QSize(640, 452)); }},
        {{{"Max", "2"}}, [] { EXPECT_TRUE(form1->isMaximized()); }},
        {{{"Max", "-1"}}, [] { EXPECT_TRUE(form1->isMaximized()); }},
        {{{"Max", "ano"}}, [] { EXPECT_FALSE(form1->isMaximized()); }},
        {{{"Max", "0"}}, [] { EXPECT_FALSE(form1->isMaximized()); }},
        // The default position centres the window of the stored size.
        {{{"Sirka", "700"}, {"Vyska", "500"}},
         [scr] { EXPECT_EQ(form1->geometry(), QRect(scr.width() / 2 - 350, scr.height() / 2 - 250, 700, 500)); }},
        {{{"PozX", "-20"}, {"PozY", "+15"}}, [] { EXPECT_EQ(form1->pos(), QPoint(-20, 15)); }},
        // A sort column lives in a byte; one that names no column is the default.
        {{{"ListTrasyKlic", "258"}, {"ListMistaKlic", "9"}, {"ListDenikKlic", "x"}},
         [] { EXPECT_EQ(ListTrasyKlic, 2); EXPECT_EQ(ListMistaKlic, 1); EXPECT_EQ(ListDenikKlic, 0); }},
        {{{"MistaSirkaObr", "abc"}, {"TrasaSirkaVzdal", "-5"}, {"DenikSirkaData", "2000000000"}},
         [] {
             // Three outcomes for a width: a text that is no number gives the default 35, the
             // negative -5 is raised to 0, and a huge number is cut to MaxSirkaSloupce.
             EXPECT_EQ(form1->ListMista->columnWidth(4), 35);
             EXPECT_EQ(form1->ListTrasy->columnWidth(2), 0);
             EXPECT_EQ(form1->ListDenik->columnWidth(1), start::MaxSirkaSloupce);
         }},
        // The window never starts smaller than its minimum nor larger than the screen.
        {{{"Sirka", "10"}, {"Vyska", "99999"}},
         [scr] { EXPECT_EQ(form1->size(), QSize(630, std::max(400, scr.height()))); }},
        {{{"OtevrenaDatabaze", ""}}, [] { EXPECT_EQ(JmenoOblasti, QString()); }},
        {{{"SouborDeniku", ""}}, [] { EXPECT_EQ(DenikSoubor, QString()); }},
    };
    for (std::size_t i = 0; i < pripady.size(); ++i) {
        SCOPED_TRACE(i);
        // Keys of the previous case would mix with those of this one, because a case stores only
        // the settings it is about.
        platform::SettingsStore().clear();
        for (const auto& [nazev, text] : pripady[i].ulozene)
            uloz(nazev, text);
        // The windows are created but neither shown nor closed: the settings are applied at
        // creation already, and nothing is written back to the store.
        ASSERT_TRUE(start::VytvorFormulare(96));
        pripady[i].over();
        start::ZrusFormulare();
        vynulujStav();
    }
}

TEST_F(StartTest, ScreenNotAt96DpiRefusesBeforeAnythingIsRead)
{
    // A stored width that differs from the default lets the last checks tell a refused start from
    // one that had read the settings.
    uloz("Sirka", "700");
    EXPECT_FALSE(start::VytvorFormulare(120));
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].kind, MsgKind::Error);
    EXPECT_EQ(zpravy[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(zpravy[0].text, start::ZpravaNepodporovaneRozliseni());
    EXPECT_TRUE(zpravy[0].text.startsWith(QStringLiteral(
        "PROBLÉM: Máte nastavenu programem nepodporovanou velikost písma. Nastavte ji na 96 dpi.\r\r"
        "JAK NA TO: V \"Ovládacích panelech\" systému Windows")));
    EXPECT_TRUE(zpravy[0].text.endsWith(QStringLiteral("na hodnotu \"Malá písmena\". Potvrďte \"OK\".")));
    // The refusal comes before these two windows are created, yet form1 must exist by then, since
    // its width is read below.
    EXPECT_EQ(FCekej, nullptr);
    EXPECT_EQ(FNast, nullptr);
    EXPECT_NE(form1->width(), 700);
    EXPECT_EQ(JmenoOblasti, QString());
}

// The route question comes first; Cancel keeps the program and its settings as they were.
TEST_F(StartTest, CloseAsksAboutTheChangedRouteFirst)
{
    const QString otazka = QStringLiteral("Trasa Okruh byla změněna. Přejete si ji uložit?");
    // Cancel leaves the window open and stores nothing. No closes, stores the 44 settings and
    // drops the route. Yes does the same but saves the route. Yes comes last so that its saved
    // route cannot be found in the passes for Cancel and No.
    for (MsgResult odpoved : {MsgResult::Cancel, MsgResult::No, MsgResult::Yes}) {
        SCOPED_TRACE(int(odpoved));
        spust();
        ASSERT_GE(Uzly.size(), 2u);
        PridejBod(Uzly.front().Nazev);
        PridejBod(std::next(Uzly.begin())->Nazev);
        JmenoTrasy = QStringLiteral("Okruh");
        // The enabled menu item is what marks the route as changed. The points were added by
        // direct calls, so the test enables it itself.
        form1->MUlozit->setEnabled(true);
        zpravy.clear();
        // Queued before the click, because the question is answered while MKonecClick is still
        // running.
        odpovedi = {odpoved};

        form1->MKonecClick();
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_EQ(zpravy[0].text, otazka);
        EXPECT_EQ(form1->isVisible(), odpoved == MsgResult::Cancel);
        EXPECT_EQ(pocetUlozenych(), odpoved == MsgResult::Cancel ? 0 : 44);
        const bool ulozena = [] {
            for (const UlozenaTrasa& t : UlozeneTrasy())
                if (t.Nazev == QStringLiteral("Okruh"))
                    return true;
            return false;
        }();
        EXPECT_EQ(ulozena, odpoved == MsgResult::Yes);
        if (odpoved == MsgResult::Cancel)
            form1->MUlozit->setEnabled(false); // let the test close it
        // After No and Yes the window is already closed; this call matters for the Cancel pass.
        form1->close();
        start::ZrusFormulare();
        vynulujStav();
        platform::SettingsStore().clear();
    }
}

TEST_F(StartTest, ChangedRegionIsSavedThroughTheWaitWindowWithoutAsking)
{
    spust();
    TUzel novy;
    novy.Nazev = QStringLiteral("Chata pod Smrkem");
    novy.Vyska = QStringLiteral("900");
    Uzly.push_front(novy);
    // The place was put straight into the list, so the flag must be set by hand; without it
    // closing would not save the region.
    ZmenaUzlu = true;
    zpravy.clear();
    ukonci();
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(pocetUlozenych(), 44);

    // ukonci has emptied the name and the lists, so the region is named again and read from its
    // files. A place found now was really written at closing.
    JmenoOblasti = QStringLiteral("Beskydy");
    NactiDatabazi();
    EXPECT_NE(NajdiUzel(QStringLiteral("Chata pod Smrkem")), nullptr);
}

TEST_F(StartTest, WaitWindowSavesOnlyAChangedRegion)
{
    for (bool zmena : {false, true}) {
        SCOPED_TRACE(zmena);
        spust();
        // ZmenaUzlu stays false here: a change of the paths alone is enough to start the save.
        ZmenaHran = zmena;
        // The title is the trace a save leaves on the wait window. It must be empty beforehand for
        // the check after closing to mean anything.
        ASSERT_TRUE(FCekej->windowTitle().isEmpty());
        ASSERT_TRUE(form1->close());
        EXPECT_EQ(FCekej->windowTitle(), zmena ? QStringLiteral("uloz") : QString());
        if (zmena) {
            EXPECT_EQ(FCekej->Panel1->text(), QStringLiteral("Ukládám databázi míst a cest. Moment, prosím."));
        }
        start::ZrusFormulare();
        vynulujStav();
    }
}

TEST_F(StartTest, WindowStopsAtItsMinimumSize)
{
    spust();
    // Below the minimum in both directions, so the width and the height are each held back.
    form1->resize(300, 200);
    EXPECT_EQ(form1->size(), QSize(630, 400));
}

// A handler whose work fails with the program's error: the box shows the error, the rest of
// that handler does not run, and the next event is handled as usual.
TEST_F(StartTest, ErrorOutOfAHandlerIsShownAndTheProgramGoesOn)
{
    // The count rises only after the point of the throw, so 0 proves that the rest of the handler
    // was skipped. Other event types go to QObject, because only QEvent::User stands for the
    // failing work.
    class Okno : public QObject {
    public:
        bool selhat = true;
        int dokonceno = 0;
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            if (selhat)
                throw platform::BrindelError(QStringLiteral("Soubor Beskydy.uzl nelze přečíst."));
            ++dokonceno;
            return true;
        }
    } okno;

    QEvent udalost(QEvent::User);
    // Called directly, without the event queue. On an error it reports the message and returns
    // false; otherwise it passes on the handler's own result, as the second call shows.
    EXPECT_FALSE(Aplikace::dorucSHlasenimChyb(&okno, &udalost));
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].kind, MsgKind::Error);
    EXPECT_EQ(zpravy[0].text, QStringLiteral("Soubor Beskydy.uzl nelze přečíst."));
    EXPECT_EQ(okno.dokonceno, 0);

    // The same object and the same event are used again, so only the missing error can explain the
    // different result.
    okno.selhat = false;
    EXPECT_TRUE(Aplikace::dorucSHlasenimChyb(&okno, &udalost));
    EXPECT_EQ(okno.dokonceno, 1);
    EXPECT_EQ(zpravy.size(), 1u);

    // A library's error shows a Czech sentence, never its English text.
    struct Cizi : QObject {
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            throw std::out_of_range("vector::_M_range_check");
        }
    } cizi;
    // The message of a BrindelError is shown word for word, while the text of another
    // std::exception is replaced by a fixed sentence.
    EXPECT_FALSE(Aplikace::dorucSHlasenimChyb(&cizi, &udalost));
    ASSERT_EQ(zpravy.size(), 2u);
    EXPECT_EQ(zpravy[1].text, QStringLiteral("Operaci nelze dokončit: nastala vnitřní chyba programu."));
}

// A region whose files are missing opens as an empty network after the error box.
TEST_F(StartTest, RegionThatCannotBeLoadedLeavesAnEmptyNetwork)
{
    // Only Beskydy was copied into the test's folder, so this region has no files there. Unlike
    // the user's own region, which opens empty in silence, it must report an error, and its name
    // still stays in the title.
    uloz("OtevrenaDatabaze", "Šumava");
    spust();
    EXPECT_TRUE(Uzly.empty());
    EXPECT_EQ(form1->windowTitle(), QStringLiteral("Brindel (Šumava) - Bez názvu"));
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].kind, MsgKind::Error);
    EXPECT_TRUE(form1->isVisible());
}

} // namespace

// The diary in the main window: its list, its menu, the row clicks and the close question.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QListWidget>
#include <deque>
#include <map>
#include <memory>

#include "OknoSupport.h"
#include "TestSupport.h"
#include "database/Model.h"
#include "database/okna/Databaze.h"
#include "diary/Denik.h"
#include "diary/okna/Denik.h"
#include "planning/Trasa.h"
#include "platform/Error.h"
#include "platform/IniStore.h"
#include "platform/Messages.h"
#include "ui/Hlidej.h"
#include "ui/Panel.h"
#include "ui/Start.h"

using platform::MsgResult;

namespace {

// Joins the given lines into file bytes, putting CR LF after each one, the last included, so more
// sections can follow directly. The bytes of each literal are copied unconverted, which lets names
// such as Radhošť reach the file as they stand in the source.
QByteArray lines(std::initializer_list<const char*> l)
{
    QByteArray b;
    for (const char* s : l)
        b += QByteArray(s) + "\r\n";
    return b;
}

// Answers the diary's file dialogs: each one shown takes the next name ("" cancels).
class Soubory : public QObject {
public:
    // The filter sits on the application, so it sees the dialog although the code under test
    // creates it. The object must exist before the command that opens the dialog is called;
    // leaving the test's block takes the filter off again.
    explicit Soubory(std::deque<QString> jmena) : jmena_(std::move(jmena)) { qApp->installEventFilter(this); }
    ~Soubory() override { qApp->removeEventFilter(this); }
    QStringList tituly;

protected:
    // Works on the dialog's Show event: records title and name filters, takes the next name, and
    // leaves the answer to a zero timer. The answer has to wait because Show is delivered before
    // the dialog's own event loop runs. The event is then passed on, so the dialog still appears
    // as usual.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* d = qobject_cast<QFileDialog*>(o);
        if (d && e->type() == QEvent::Show) {
            tituly << d->windowTitle() + " | " + d->nameFilters().join(";");
            // With no names left the dialog is cancelled just as for an empty name, so one dialog
            // more than planned ends and does not block the test. The surplus still shows in
            // tituly.
            const QString jmeno = jmena_.empty() ? QString() : jmena_.front();
            if (!jmena_.empty())
                jmena_.pop_front();
            // The dialog is the timer's context and is also held weakly, so an answer that comes
            // after the dialog was destroyed does nothing.
            QPointer<QFileDialog> cil(d);
            QTimer::singleShot(0, d, [cil, jmeno] {
                if (!cil)
                    return;
                if (jmeno.isEmpty()) {
                    cil->reject();
                    return;
                }
                // A visible QFileDialog does not put the name from selectFile into its name field
                // while that field has the focus, so the focus is taken away first. Otherwise the
                // dialog could be accepted with another name.
                if (QWidget* f = cil->focusWidget())
                    f->clearFocus();
                cil->selectFile(jmeno);
                // accept() is protected in QFileDialog but public in QDialog. The call through the
                // base is still virtual, so the file dialog's own checks of the name run.
                static_cast<QDialog*>(cil.data())->accept();
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::deque<QString> jmena_;
};

// Opens the main window on the region Beskydy over a folder of its own. Messages are answered from
// skript, and the tests call the same click functions the menu uses, then look at the list, the
// globals and the file on disk.
class DenikOkna : public testsupport::OknoTest {
protected:
    void SetUp() override
    {
        // The sort key and the diary's file name are globals that outlive a test, so they are set
        // here before the window opens and put back in TearDown. Key 0 sorts by date.
        ListDenikKlic = 0;
        DenikSoubor = QStringLiteral("Denik.dat");
        otevri(QStringLiteral("Beskydy"));
        // Row and header clicks below are sent to pixel positions, which need a window that has a
        // size and is shown.
        okno->resize(800, 452);
        okno->show();
    }
    void TearDown() override
    {
        ZapomenDialogyDeniku();
        zavri();
        JmenoTrasy.clear();
        ListDenikKlic = 0;
        DenikSoubor = QStringLiteral("Denik.dat");
    }
    // Returns one column from the top row down, so comparing it checks the display order and the
    // number of rows together. Column 0 holds the text the rows are sorted by.
    QStringList sloupec(int k) const
    {
        QStringList t;
        for (int i = 0; i < okno->ListDenik->rowCount(); ++i)
            t << okno->ListDenik->row(i)->text(k);
        return t;
    }
    // Writes three rides out of date order and loads them under the current sort key. By date, row
    // 0 is Praded in Jeseniky (the one with a Text), row 1 Okruh in Beskydy and row 2 Chybi in
    // Beskydy. The tests address rows by these numbers, so a change of dates or regions here
    // changes what they click on.
    void dvaRadky()
    {
        testsupport::writeBytes(slozka.file("Denik.dat"),
                                lines({"[Zaklad]", "Pocet=3", "[1]", "Datum=12.11.2005", "Oblast=Beskydy", "Trasa=Okruh",
                                       "Delka=100", "AVS=20", "[2]", "Datum=7.5.2005", "Oblast=Jeseniky", "Trasa=Praded",
                                       "Delka=9", "Text=.\\a.txt", "[3]", "Datum=1.1.2006", "Oblast=Beskydy",
                                       "Trasa=Chybi", "Delka=12.5"}));
        NactiDenik();
        okno->PrepniZalozku(okno->LDenik);
    }
    // Selects the row before clicking its centre, so the click handler finds the wanted row
    // selected. rowRect is used in viewport coordinates, hence the click goes to the viewport and
    // not to the list.
    void klikniNaRadek(int i)
    {
        okno->ListDenik->selectRow(i);
        QTest::mouseClick(okno->ListDenik->viewport(), Qt::LeftButton, {}, okno->ListDenik->rowRect(i).center());
    }
    // Clicks the middle of a column heading: a section starting at 100 and 60 wide is hit at x =
    // 130. A very narrow section is hit at least one pixel in.
    void klikniNaZahlavi(int s)
    {
        QHeaderView* h = okno->ListDenik->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(s) + std::max(1, h->sectionSize(s) / 2), h->height() / 2));
    }
    // Gives the region one route of two points. Its name is in capitals while the diary row says
    // Okruh, so a test can tell that the lookup ignores case and which of the two spellings ends
    // up in JmenoTrasy.
    void trasaVSouboru()
    {
        testsupport::writeBytes(slozka.file("Beskydy/Beskydy.Trs"),
                                lines({"[Zaklad]", "Pocet=1", "[1]", "Nazev=OKRUH", "Pocet=2", "1=Radhošť", "2=Pustevny"}));
    }

    // As a member it exists before SetUp and until after TearDown, so the window never outlives
    // its folder. The bare name Denik.dat in DenikSoubor leads to the file of that name in here.
    testsupport::ProgramFolder slozka;
    // Answers are used up in order, one for each question. Shown messages pile up until a test
    // clears them, so every count of them runs from the last clear().
    testsupport::ScriptedMessages skript;
};

TEST_F(DenikOkna, LoadSortsByDateAndAColumnClickReKeysEveryRow)
{
    dvaRadky();
    EXPECT_EQ(sloupec(1), QStringList({"7.5.2005", "12.11.2005", "1.1.2006"}));
    // Column 6 tells whether the ride has a Text entry; of the three only Praded has one, and by
    // date it is on top.
    EXPECT_EQ(sloupec(6), QStringList({"ano", "ne", "ne"}));
    EXPECT_EQ(okno->ListDenik->row(0)->textAlignment(4) & Qt::AlignRight, Qt::AlignRight);
    // A heading click sets the key to the column number minus one, so column 4 gives key 3.
    klikniNaZahlavi(4);
    EXPECT_EQ(ListDenikKlic, 3);
    // The distances are ordered as numbers; compared as plain text, 100 would come first and 9
    // last.
    EXPECT_EQ(sloupec(4), QStringList({"9", "12.5", "100"}));
    // The sort text is padded on the left with spaces, which compare lower than digits, so a text
    // comparison gives numeric order.
    EXPECT_EQ(okno->ListDenik->row(0)->text(0), QStringLiteral("   9"));
    klikniNaZahlavi(3);
    EXPECT_EQ(sloupec(3), QStringList({"Chybi", "Okruh", "Praded"}));
    // Saving writes the display order.
    UlozDenik();
    const auto d = CtiDenik(platform::IniStore(slozka.file("Denik.dat")), DenikTrasa);
    ASSERT_EQ(d.Radky.size(), 3u);
    EXPECT_EQ(d.Radky[0].Sloupce.at(DenikTrasa), QStringLiteral("Chybi"));
    EXPECT_TRUE(skript.shown.empty());
}

TEST_F(DenikOkna, ADateThatIsNoDateStopsTheLoadWithTheRowsBefore)
{
    testsupport::writeBytes(slozka.file("Denik.dat"), lines({"[Zaklad]", "Pocet=3", "[1]", "Datum=1.1.2005",
                                                             "[2]", "Datum=31.2.2005", "[3]", "Datum=1.1.2007"}));
    EXPECT_THROW(NactiDenik(), platform::BrindelError);
    // The row with the bad date is already in the list when its date stops the load: rides 1 and 2
    // are there, ride 3 is not.
    EXPECT_EQ(okno->ListDenik->rowCount(), 2);
    // Key 2 sorts by route, where the date is not needed for the order, so the same file now loads
    // to its end. The count of 3, not 5, also shows that a load replaces the rows of the one
    // before.
    ListDenikKlic = 2;
    NactiDenik();
    EXPECT_EQ(okno->ListDenik->rowCount(), 3);
    // Sorting by date again stops at the bad row, shown as an error box; the list stays.
    klikniNaZahlavi(1);
    ASSERT_EQ(skript.shown.size(), 1u);
    EXPECT_TRUE(skript.shown[0].text.contains(QStringLiteral("31.2.2005")));
    EXPECT_EQ(okno->ListDenik->rowCount(), 3);
}

TEST_F(DenikOkna, RowClicksOpenTheRouteOfTheOpenRegionOnly)
{
    trasaVSouboru();
    dvaRadky();
    // Another region: nothing, and no question even with a changed route.
    JmenoTrasy = QStringLiteral("Jiná");
    okno->MUlozit->setEnabled(true);
    // Row 0 is the ride in Jeseniky, while the open region is Beskydy.
    klikniNaRadek(0);
    EXPECT_TRUE(skript.shown.empty());
    EXPECT_EQ(JmenoTrasy, QStringLiteral("Jiná"));
    // The open region with a changed route: the route question first; Cancel keeps it.
    skript.answers = {MsgResult::Cancel};
    klikniNaRadek(1);
    ASSERT_EQ(skript.shown.size(), 1u);
    EXPECT_TRUE(skript.shown[0].text.contains(QStringLiteral("byla změněna")));
    EXPECT_EQ(JmenoTrasy, QStringLiteral("Jiná"));
    // No: the route opens in the row's letter case.
    skript.answers = {MsgResult::No};
    // No throws the edits away and opens the route. The file spells it OKRUH, the row Okruh, and
    // the row's spelling is kept.
    klikniNaRadek(1);
    EXPECT_EQ(JmenoTrasy, QStringLiteral("Okruh"));
    EXPECT_EQ(PocetBoduTrasy(), 2);
    EXPECT_FALSE(okno->MUlozit->isEnabled());
    // The current, unchanged route: nothing; a route the file lacks: nothing either.
    skript.shown.clear();
    // The points are emptied as a probe: had the click loaded the route again, there would be two
    // of them.
    BodyTrasy.clear();
    klikniNaRadek(1);
    EXPECT_EQ(PocetBoduTrasy(), 0);
    klikniNaRadek(2);
    EXPECT_EQ(JmenoTrasy, QStringLiteral("Okruh"));
    EXPECT_TRUE(skript.shown.empty());
    // The keys that move the selection do the same; others do not.
    BodyTrasy.clear();
    // Without a current route the selected row counts as a different one, so a handled key has
    // something to open.
    JmenoTrasy.clear();
    okno->ListDenik->selectRow(1);
    QTest::keyRelease(okno->ListDenik, Qt::Key_A);
    EXPECT_TRUE(JmenoTrasy.isEmpty());
    // Only the release is sent, so the selection stays on row 1 and the test sees the handler's
    // reaction to the release alone.
    QTest::keyRelease(okno->ListDenik, Qt::Key_Down);
    EXPECT_EQ(JmenoTrasy, QStringLiteral("Okruh"));
}

TEST_F(DenikOkna, DeleteAsksAndMarksTheDiaryChanged)
{
    dvaRadky();
    okno->PrepniZalozku(okno->LDenik);
    EXPECT_FALSE(okno->MUlozDenik->isEnabled());
    okno->SmazClick(); // no row selected
    EXPECT_TRUE(skript.shown.empty());
    okno->ListDenik->selectRow(0);
    // One answer for each of the next two deletions: the first is refused and must leave both the
    // list and the changed state alone.
    skript.answers = {MsgResult::No, MsgResult::Yes};
    okno->SmazClick();
    EXPECT_EQ(okno->ListDenik->rowCount(), 3);
    EXPECT_FALSE(okno->MUlozDenik->isEnabled());
    okno->SmazClick();
    EXPECT_EQ(skript.shown.back().text, QStringLiteral("Skutečně si přejete odstranit tento záznam z deníku?"));
    EXPECT_EQ(okno->ListDenik->rowCount(), 2);
    // The enabled state of MUlozDenik is how these tests read whether the diary has unsaved
    // changes; a save switches it off again.
    EXPECT_TRUE(okno->MUlozDenik->isEnabled());
    MUlozDenikClick();
    EXPECT_FALSE(okno->MUlozDenik->isEnabled());
    EXPECT_EQ(CtiDenik(platform::IniStore(slozka.file("Denik.dat")), 2).Radky.size(), 2u);
}

TEST_F(DenikOkna, ChartButtonRefusesAnEmptyDiary)
{
    // Nothing was loaded or added, so the list is empty and the message comes in place of the
    // chart window.
    TlStatistikaClick();
    ASSERT_EQ(skript.shown.size(), 1u);
    EXPECT_EQ(skript.shown[0].text, QStringLiteral("Deník neobsahuje žádné záznamy. Statistika deníku s grafy nebude zobrazena"));
}

TEST_F(DenikOkna, NewDiaryAsksAboutChangesAndWritesNothing)
{
    dvaRadky();
    okno->ListDenik->selectRow(0);
    // Yes confirms the deletion that makes the diary changed; Cancel then answers the question of
    // the new diary command.
    skript.answers = {MsgResult::Yes, MsgResult::Cancel};
    okno->SmazClick();
    MNovyDenikClick();
    ASSERT_EQ(skript.shown.size(), 2u);
    EXPECT_EQ(skript.shown[1].text, QStringLiteral("Deník byl \"Denik.dat\" pozměněn.\r\rPřejete si změny uložit?"));
    EXPECT_EQ(okno->ListDenik->rowCount(), 2); // cancelled
    skript.answers = {MsgResult::No};
    MNovyDenikClick();
    EXPECT_EQ(okno->ListDenik->rowCount(), 0);
    // The global keeps the full path, the label shows the file name alone.
    EXPECT_EQ(DenikSoubor, slozka.file("Nový.dnk"));
    EXPECT_EQ(okno->LSouborDeniku->text(), QStringLiteral("Nový.dnk"));
    EXPECT_FALSE(okno->Denik->isHidden());
    EXPECT_FALSE(okno->MUlozDenik->isEnabled());
    // An unchanged diary may be left at once: true comes back without a question, and still no
    // file is made for the new diary.
    EXPECT_TRUE(UlozitZmenyDeniku());
    EXPECT_FALSE(QFileInfo::exists(slozka.file("Nový.dnk")));
}

TEST_F(DenikOkna, OpenTurnsTheChangedStateOffAndRefusesAMissingFile)
{
    dvaRadky();
    okno->ListDenik->selectRow(0);
    // Yes deletes a row, No then declines to save when the open command asks about the changes.
    skript.answers = {MsgResult::Yes, MsgResult::No};
    okno->SmazClick();
    {
        Soubory s({slozka.file("neni.dnk")});
        MOtevriDenikClick();
        ASSERT_EQ(s.tituly.size(), 1);
        EXPECT_EQ(s.tituly[0], QStringLiteral("Otevřít deník | Soubor deníku (*.dnk denik.dat)"));
    }
    EXPECT_EQ(skript.shown.back().text, QStringLiteral("Zadaný soubor deníku neexistuje."));
    // Declining to save switches the changed state off even though the open then fails. The two
    // rows left after the deletion stay in the list.
    EXPECT_FALSE(okno->MUlozDenik->isEnabled());
    EXPECT_EQ(okno->ListDenik->rowCount(), 2);
    testsupport::writeBytes(slozka.file("jine/j.dnk"), lines({"[Zaklad]", "Pocet=1", "[1]", "Datum=2.2.2002"}));
    {
        Soubory s({slozka.file("jine/j.dnk")});
        // No answer is scripted here, since the changed state is already off and the command has
        // nothing to ask.
        MOtevriDenikClick();
    }
    EXPECT_EQ(DenikSoubor, slozka.file("jine/j.dnk"));
    EXPECT_EQ(okno->LSouborDeniku->text(), QStringLiteral("j.dnk"));
    EXPECT_EQ(sloupec(1), QStringList({"2.2.2002"}));
}

TEST_F(DenikOkna, SaveAsNamesTheFileAndAsksBeforeReplacing)
{
    dvaRadky();
    {
        Soubory s({slozka.file("jizdy")});
        MUlozDenikJakoClick();
        EXPECT_EQ(s.tituly, QStringList({"Uložit deník jako | Soubor deníku (*.dnk denik.dat)"}));
    }
    EXPECT_EQ(DenikSoubor, slozka.file("jizdy.dnk"));
    EXPECT_TRUE(QFileInfo::exists(slozka.file("jizdy.dnk")));
    EXPECT_TRUE(skript.shown.empty()); // jizdy.dnk exists, but the name chosen was jizdy
    {
        // The question about replacing looks at the name as chosen. There is no file called jizdy,
        // so the second save goes through silently as well.
        Soubory s({slozka.file("jizdy")});
        MUlozDenikJakoClick();
    }
    EXPECT_TRUE(skript.shown.empty());
    // An existing chosen name asks; No shows the dialog again, Yes replaces.
    testsupport::writeBytes(slozka.file("stary.txt"), "x");
    skript.answers = {MsgResult::No, MsgResult::Yes};
    {
        // Two names are needed because No brings the dialog back for another choice.
        Soubory s({slozka.file("stary.txt"), slozka.file("stary.txt")});
        MUlozDenikJakoClick();
        EXPECT_EQ(s.tituly.size(), 2);
    }
    ASSERT_EQ(skript.shown.size(), 2u);
    EXPECT_EQ(skript.shown[0].text,
              QStringLiteral("Zadaný soubor deníku \"stary.txt\" již existuje.\r\rPřejete si jej nahradit?"));
    // A name ending in .txt gets .dnk added behind it, so the diary goes to stary.txt.dnk and the
    // chosen stary.txt keeps its content.
    EXPECT_EQ(DenikSoubor, slozka.file("stary.txt.dnk"));
    EXPECT_EQ(testsupport::readBytes(slozka.file("stary.txt")), "x");
    {
        Soubory s({slozka.file("JIZDY.DAT")});
        MUlozDenikJakoClick();
    }
    // The ending .DAT is accepted as it is, so nothing is appended and the case of the letters
    // does not matter.
    EXPECT_EQ(DenikSoubor, slozka.file("JIZDY.DAT"));
}

TEST_F(DenikOkna, AFailedSaveKeepsTheChangesAndTheWindowOpen)
{
    dvaRadky();
    okno->ListDenik->selectRow(0);
    skript.answers = {MsgResult::Yes};
    okno->SmazClick();
    // A folder that already bears the diary's name makes the write fail, whatever rights the user
    // running the test has.
    QDir().mkpath(slozka.file("slozka.dnk"));
    DenikSoubor = slozka.file("slozka.dnk");
    EXPECT_THROW(MUlozDenikClick(), platform::BrindelError);
    EXPECT_TRUE(okno->MUlozDenik->isEnabled());
    // The close question's Yes that cannot write keeps the program open.
    skript.answers = {MsgResult::Yes};
    // The failure leaves as an exception and not as a return value, so a caller never gets the
    // true that would let the window close.
    EXPECT_THROW(UlozitZmenyDeniku(), platform::BrindelError);
    EXPECT_TRUE(okno->MUlozDenik->isEnabled());
}

TEST_F(DenikOkna, CloseQueryAsksTheRouteFirstThenTheDiary)
{
    dvaRadky();
    okno->ListDenik->selectRow(0);
    skript.answers = {MsgResult::Yes};
    okno->SmazClick();
    JmenoTrasy = QStringLiteral("Okruh");
    okno->MUlozit->setEnabled(true);
    skript.shown.clear();
    // One answer is enough: Cancel at the route question ends the query before the diary is asked
    // about.
    skript.answers = {MsgResult::Cancel};
    EXPECT_FALSE(okno->FormCloseQuery());
    EXPECT_EQ(skript.shown.size(), 1u);
    skript.shown.clear();
    // With the route question answered No the query goes on to the diary, and Cancel there stops
    // the closing too.
    skript.answers = {MsgResult::No, MsgResult::Cancel};
    EXPECT_FALSE(okno->FormCloseQuery());
    ASSERT_EQ(skript.shown.size(), 2u);
    EXPECT_TRUE(skript.shown[1].text.startsWith(QStringLiteral("Deník byl")));
    skript.answers = {MsgResult::No, MsgResult::No};
    EXPECT_TRUE(okno->FormCloseQuery());
    okno->MUlozit->setEnabled(false);
}

// The whole list of texts is compared, so order and number count as well; a separator would turn
// up as an empty text.
TEST_F(DenikOkna, TheDiaryMenuItems)
{
    QStringList texty;
    for (QAction* a : okno->PopDenik->actions())
        texty << a->text();
    EXPECT_EQ(texty, QStringList({"Nový", "Otevřít...", "Uložit", "Uložit jako..."}));
    EXPECT_FALSE(okno->MUlozDenik->isEnabled());
}

// Every value of an ini file by section and key, the way the diary reads them.
std::map<QString, QString> hodnoty(const QString& soubor)
{
    std::map<QString, QString> h;
    const platform::IniStore ini(soubor);
    for (const QString& sekce : ini.sections())
        ini.forEachKey(sekce, [&](QStringView klic, QStringView hodnota) {
            // Order, line ends and other layout drop out in this map, so two files are equal when
            // their values are. A key met again under the same section replaces the earlier value.
            h[sekce + QLatin1Char('/') + klic.toString()] = hodnota.toString();
        });
    return h;
}

// Writes pocet rides dated 1.1.2005, 2.1.2005 and so on. The count is passed separately as text,
// so that it can disagree with the rides or be no number. spatna picks a ride to get day 40:
// jizdy(6, "6", 3) makes the third one 40.1.2005. The default 0 matches none, as rides start at 1.
QByteArray jizdy(int pocet, const char* zaklad, int spatna = 0)
{
    QByteArray b = QByteArray("[Zaklad]\r\nPocet=") + zaklad + "\r\n";
    for (int i = 1; i <= pocet; ++i)
        b += QStringLiteral("[%1]\r\nDatum=%2.1.2005\r\nOblast=Beskydy\r\nTrasa=Jízda %1\r\nDelka=%1.5\r\nAVS=18\r\n"
                            "Pozn=č. %1\r\nText=\r\n")
                 .arg(i)
                 .arg(i == spatna ? 40 : i)
                 .toUtf8();
    return b;
}

// Three rides, the second with a note that an editor made longer than the reader keeps.
QByteArray dlouhaPoznamka()
{
    // The line becomes 305 characters long, 5 for the key and 300 for the note, which is over the
    // limit of 255 named in the load's message.
    return jizdy(3, "3").replace("Pozn=č. 2", "Pozn=" + QByteArray(300, 'x'));
}

// The diary as the region change finds it: the rows of a file that was loaded, saved without
// a question on the way to the user region.
class DenikZmenaOblasti : public DenikOkna {
protected:
    // The user region gets empty files before the dialog is created, so there is a second region
    // to switch to.
    void SetUp() override
    {
        DenikOkna::SetUp();
        for (const char* pripona : {".uzl", ".hrn", ".Trs"})
            testsupport::writeBytes(slozka.file(UzivatelskaOblast + "/" + UzivatelskaOblast + pripona),
                                    "[Zaklad]\r\nPocet=0\r\n");
        dialog = std::make_unique<TFOblast>(okno.get());
        // The global only points to the dialog; the fixture owns it.
        FOblast = dialog.get();
    }
    void TearDown() override
    {
        // The global is cleared first so that it never points to a destroyed dialog, and the
        // dialog goes before the base fixture closes the window it was created with.
        FOblast = nullptr;
        dialog.reset();
        DenikOkna::TearDown();
    }
    QString denik() const { return slozka.file("Denik.dat"); }
    // The load as the start and the open command run it: what stops it is shown.
    void nacti() { ui::Hlidej([] { NactiDenik(); }); }
    // Goes to the user region, or back to Beskydy when already there, so calling it again and
    // again makes a real switch each time. A failed ASSERT in here returns from this helper only;
    // the calling test runs on.
    void zmenOblast()
    {
        const QString cil = JmenoOblasti == UzivatelskaOblast ? QStringLiteral("Beskydy") : UzivatelskaOblast;
        if (cil == QLatin1String("Beskydy"))
            for (const char* pripona : {".uzl", ".hrn", ".Trs"})
                testsupport::writeBytes(slozka.file("Beskydy/Beskydy" + QString::fromLatin1(pripona)),
                                        "[Zaklad]\r\nPocet=0\r\n");
        dialog->show();
        const auto nalezene = dialog->Oblasti->findItems(cil, Qt::MatchExactly);
        ASSERT_EQ(nalezene.size(), 1);
        // Oblasti and ListBox1 share their row numbers: the region is looked up by name in the one
        // and selected by row in the other.
        dialog->ListBox1->setCurrentRow(dialog->Oblasti->row(nalezene.first()));
        dialog->ListBox1Click();
        dialog->OtevritOblast();
        ASSERT_EQ(JmenoOblasti, cil);
    }

    std::unique_ptr<TFOblast> dialog;
};

// Whatever the diary file held, switching regions leaves every ride of it in the file: a
// file read whole is written back with the same rides, one that was not is not touched.
TEST_F(DenikZmenaOblasti, EveryRideOfTheFileSurvivesTheSwitch)
{
    // One ride under a very high section number, with a count to match, so a load that goes by the
    // count would have to pass almost two thousand million empty numbers to reach it.
    QByteArray obri = "[Zaklad]\r\nPocet=2000000000\r\n[1999999999]\r\nDatum=1.1.2005\r\nTrasa=Okruh\r\n";
    const struct {
        const char* nazev;
        QByteArray obsah;
        bool zprava; // the load tells why it stopped
    } pripady[] = {
        {"CR only", jizdy(3, "3").replace("\r\n", "\r"), false},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF" + jizdy(3, "3"), false},
        {"bad date at row 3 of 6", jizdy(6, "6", 3), true},
        {"entries without a count", QByteArray(jizdy(3, "3")).replace("Pocet=3\r\n", ""), true},
        {"count beyond the integer range", jizdy(3, "99999999999"), true},
        {"huge section number", obri, true},
        {"highest section number", "[Zaklad]\r\nPocet=2147483647\r\n[2147483647]\r\nTrasa=t\r\n", true},
        {"a note longer than a line may be", dlouhaPoznamka(), true},
        {"a repeated section", jizdy(3, "3") + "[2]\r\nDatum=9.9.2009\r\n", true},
    };
    // The cases share one window, and the region alternates from case to case. Each case writes
    // its own file and loads it before switching, so the rows of the case before cannot end up in
    // it.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        testsupport::writeBytes(denik(), p.obsah);
        // What the rides are, read from a copy in CR LF without the mark.
        const QString vzor = slozka.file("vzor.ini");
        // CR LF is first reduced to CR and then every CR widened, so both kinds of input end
        // alike. Widening at once would turn an existing CR LF into CR LF LF.
        testsupport::writeBytes(vzor, QByteArray(p.obsah).replace("\xEF\xBB\xBF", "").replace("\r\n", "\r").replace("\r", "\r\n"));
        const auto predtim = hodnoty(vzor);
        skript.shown.clear();
        nacti();
        EXPECT_EQ(skript.shown.size(), p.zprava ? 1u : 0u);
        zmenOblast();
        // Values are compared because a file read whole is written anew and its bytes may differ.
        // For a file not read whole the bytes themselves must match, as checked next.
        EXPECT_EQ(hodnoty(denik()), predtim);
        if (p.zprava) {
            EXPECT_EQ(testsupport::readBytes(denik()), p.obsah);
        }
        // The messages were not cleared after the load, so an unchanged count means the switch
        // added none.
        EXPECT_EQ(skript.shown.size(), p.zprava ? 1u : 0u) << "the switch asks nothing";
    }
}

// A load that fails has read nothing: the switch leaves the file (here a link to a drive that
// is not there) alone, and the user was told why the diary is empty.
TEST_F(DenikZmenaOblasti, AFailedLoadIsNotWrittenOver)
{
    // The link's target lies in a folder that does not exist, so the diary's name is there but
    // cannot be opened.
    ASSERT_TRUE(QFile::link(slozka.file("neni/Denik.dat"), denik()));
    nacti();
    ASSERT_EQ(skript.shown.size(), 1u);
    EXPECT_TRUE(skript.shown[0].text.contains(QStringLiteral("nelze otevřít"))) << skript.shown[0].text.toStdString();
    EXPECT_FALSE(DenikNactenCely());
    zmenOblast();
    // Still a link and still no target: the switch neither replaced the link by a file nor wrote
    // through it.
    EXPECT_TRUE(QFileInfo(denik()).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(slozka.file("neni/Denik.dat")));
}

// The load tells why the rows are not all the file's rides.
TEST_F(DenikZmenaOblasti, TheLoadSaysWhyTheDiaryIsNotWhole)
{
    // klic is the sort key for the load. The first case sorts by route because its rides have no
    // date, and by date that would stop the load first with the message of the last case. There
    // the count promises a ride whose section is not in the file.
    const struct { QByteArray obsah; std::uint8_t klic; const char* zprava; } pripady[] = {
        {"[Zaklad]\r\nPocet=2000000000\r\n[1999999999]\r\nTrasa=t\r\n", DenikTrasa,
         "Soubor deníku \"Denik.dat\" nebyl načten celý: uvádí 2000000000 záznamů. Počet načtených záznamů: 1001."},
        {"[Zaklad]\r\nPocet=abc\r\n[1]\r\nTrasa=t\r\n", DenikDatum,
         "Soubor deníku \"Denik.dat\" nebyl načten celý: neuvádí platný počet záznamů. Počet načtených záznamů: 0."},
        {jizdy(6, "6", 3), DenikDatum, "'40.1.2005' není platné datum."},
        {dlouhaPoznamka(), DenikDatum,
         "Soubor deníku \"Denik.dat\" nebyl načten celý. Některé jeho řádky jsou delší než 255 znaků a byly načteny "
         "zkrácené."},
        {jizdy(2, "2") + "[1]\r\nDatum=9.9.2009\r\n", DenikDatum,
         "Soubor deníku \"Denik.dat\" nebyl načten celý. Některé jeho řádky nebyly načteny: opakují oddíl nebo klíč, "
         "stojí před prvním oddílem nebo nemají tvar klíč=hodnota."},
        {"[Zaklad]\r\nPocet=1\r\n", DenikDatum, "Jízda v deníku nemá datum."},
    };
    for (const auto& p : pripady) {
        // The key has to be set before the load, which builds each row's sort text from it and so
        // decides whether a bad date matters.
        ListDenikKlic = p.klic;
        testsupport::writeBytes(denik(), p.obsah);
        skript.shown.clear();
        nacti();
        ASSERT_EQ(skript.shown.size(), 1u) << p.zprava;
        EXPECT_EQ(skript.shown[0].text, QString::fromUtf8(p.zprava));
    }
}

// "Uložit" of a diary not read whole asks first, naming the count the file gives; No leaves
// the file and the changes, Yes writes the rows and the diary is whole again.
TEST_F(DenikZmenaOblasti, SaveAsksBeforeWritingOverAFileNotReadWhole)
{
    const QString otazka = QStringLiteral("\r\rPřejete si jej přesto přepsat? Záznamy, které nebyly načteny, "
                                          "budou ze souboru ztraceny.");
    // uvod is the start of the expected question. The cases cover the three Czech forms (1 záznam,
    // 2 záznamy, 6 záznamů), a count too large for an integer, which is quoted as the file writes
    // it, and -1, which is not quoted.
    const struct { QByteArray obsah; const char* uvod; } pripady[] = {
        {jizdy(6, "6", 3), "Soubor deníku \"Denik.dat\" nebyl načten celý: uvádí 6 záznamů."},
        {jizdy(2, "2", 1), "Soubor deníku \"Denik.dat\" nebyl načten celý: uvádí 2 záznamy."},
        {jizdy(1, "1", 1), "Soubor deníku \"Denik.dat\" nebyl načten celý: uvádí 1 záznam."},
        {jizdy(1, "123456789012345678901234567890"),
         "Soubor deníku \"Denik.dat\" nebyl načten celý: uvádí 123456789012345678901234567890 záznamů."},
        {jizdy(1, "-1"), "Soubor deníku \"Denik.dat\" nebyl načten celý."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.uvod);
        testsupport::writeBytes(denik(), p.obsah);
        nacti();
        // A load leaves the diary unchanged, so the change is set by hand; after No it has to be
        // still there.
        NastavZmenuDeniku(true);
        skript.shown.clear();
        skript.answers = {MsgResult::No};
        MUlozDenikClick();
        ASSERT_EQ(skript.shown.size(), 1u);
        EXPECT_EQ(skript.shown[0].text, QString::fromUtf8(p.uvod) + otazka);
        EXPECT_EQ(skript.shown[0].buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(testsupport::readBytes(denik()), p.obsah);
        EXPECT_TRUE(okno->MUlozDenik->isEnabled());
    }
    // Yes writes what the list holds; the next switch saves it without a word.
    const int radku = okno->ListDenik->rowCount();
    skript.answers = {MsgResult::Yes};
    MUlozDenikClick();
    EXPECT_FALSE(okno->MUlozDenik->isEnabled());
    EXPECT_TRUE(DenikNactenCely());
    EXPECT_EQ(CtiDenik(platform::IniStore(denik()), DenikTrasa).Radky.size(), std::size_t(radku));
    // One row more than was just saved: finding it in the file afterwards proves that the switch
    // wrote the diary.
    okno->ListDenik->addRow(QStringLiteral("x"), SloupceZaznamu("1.1.2009", "Beskydy", "Nová", "", "", "", ""));
    skript.shown.clear();
    zmenOblast();
    EXPECT_TRUE(skript.shown.empty());
    EXPECT_EQ(CtiDenik(platform::IniStore(denik()), DenikTrasa).Radky.size(), std::size_t(radku + 1));
}

// A file whose long lines lost their ends is written over only when the user says so, and the
// question says what would be lost.
TEST_F(DenikZmenaOblasti, SaveAsksBeforeCuttingTheLinesOfAFileShorter)
{
    const QByteArray obsah = dlouhaPoznamka();
    testsupport::writeBytes(denik(), obsah);
    nacti();
    // All three rides are in the list; the diary still does not count as whole, because the note
    // of the second was cut.
    EXPECT_EQ(okno->ListDenik->rowCount(), 3);
    EXPECT_FALSE(DenikNactenCely());
    NastavZmenuDeniku(true);
    skript.shown.clear();
    skript.answers = {MsgResult::No};
    MUlozDenikClick();
    ASSERT_EQ(skript.shown.size(), 1u);
    EXPECT_EQ(skript.shown[0].text,
              QStringLiteral("Soubor deníku \"Denik.dat\" nebyl načten celý. Některé jeho řádky jsou delší než 255 "
                             "znaků a byly načteny zkrácené.\r\rPřejete si jej přesto přepsat? Konce zkrácených "
                             "řádků budou ze souboru ztraceny."));
    EXPECT_EQ(testsupport::readBytes(denik()), obsah);
    skript.answers = {MsgResult::Yes};
    MUlozDenikClick();
    EXPECT_TRUE(DenikNactenCely());
    EXPECT_EQ(CtiDenik(platform::IniStore(denik()), DenikTrasa).Radky.size(), 3u);
}

// The question about unsaved changes saves through the same question: a refused overwrite
// keeps the program open with the changes in the list.
TEST_F(DenikZmenaOblasti, ClosingWithChangesAsksBeforeWritingOverAFileNotReadWhole)
{
    const QByteArray obsah = jizdy(6, "6", 3);
    testsupport::writeBytes(denik(), obsah);
    nacti();
    NastavZmenuDeniku(true);
    skript.shown.clear();
    // Yes asks for the changes to be saved, No then refuses to overwrite the file. The result is
    // false, as for a cancelled question.
    skript.answers = {MsgResult::Yes, MsgResult::No};
    EXPECT_FALSE(UlozitZmenyDeniku());
    ASSERT_EQ(skript.shown.size(), 2u);
    EXPECT_TRUE(skript.shown[1].text.startsWith(QStringLiteral("Soubor deníku \"Denik.dat\" nebyl načten celý: uvádí 6 záznamů.")));
    EXPECT_EQ(testsupport::readBytes(denik()), obsah);
    EXPECT_TRUE(okno->MUlozDenik->isEnabled());
    skript.answers = {MsgResult::Yes, MsgResult::Yes};
    EXPECT_TRUE(UlozitZmenyDeniku());
    // The first three rides remain, the third still dated 40.1.2005, and rides 4 to 6 are given
    // up. The file is read by route, since that date would stop a load by date.
    EXPECT_EQ(CtiDenik(platform::IniStore(denik()), DenikTrasa).Radky.size(), 3u);
}

// Save as into another file and a new diary neither ask nor touch the file not read whole;
// the diary they make is whole, and the next switch saves it.
TEST_F(DenikZmenaOblasti, SaveAsAndNewLeaveTheFileNotReadWholeAlone)
{
    const QByteArray obsah = jizdy(6, "6", 3);
    testsupport::writeBytes(denik(), obsah);
    nacti();
    skript.shown.clear();
    {
        Soubory s({slozka.file("jine.dnk")});
        MUlozDenikJakoClick();
    }
    EXPECT_TRUE(skript.shown.empty());
    EXPECT_EQ(DenikSoubor, slozka.file("jine.dnk"));
    EXPECT_EQ(CtiDenik(platform::IniStore(slozka.file("jine.dnk")), DenikTrasa).Radky.size(), 3u);
    // After the save the question of wholeness concerns jine.dnk, which holds everything the list
    // does, and no longer Denik.dat.
    EXPECT_TRUE(DenikNactenCely());
    EXPECT_EQ(testsupport::readBytes(denik()), obsah);

    // Pointing back to the first file and loading it again restores the state of a diary not read
    // whole, this time for the new diary command.
    DenikSoubor = QStringLiteral("Denik.dat");
    nacti();
    skript.shown.clear();
    MNovyDenikClick();
    EXPECT_TRUE(skript.shown.empty());
    okno->ListDenik->addRow(QStringLiteral("x"), SloupceZaznamu("1.1.2009", "Beskydy", "Nová", "", "", "", ""));
    zmenOblast();
    EXPECT_TRUE(skript.shown.empty());
    EXPECT_EQ(testsupport::readBytes(denik()), obsah);
    // The single added row went to the new diary's file, which the switch created.
    EXPECT_EQ(CtiDenik(platform::IniStore(slozka.file("Nový.dnk")), DenikTrasa).Radky.size(), 1u);
}

} // namespace

// The diary entry dialog as a user meets it: adding a ride from the route menu or the diary
// tab, editing a row, the distance button, the text file and its viewer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "OknoSupport.h"
#include "TestSupport.h"
#include "diary/Denik.h"
#include "diary/okna/Denik.h"
#include "diary/okna/DenikZaznam.h"
#include "planning/Trasa.h"
#include "planning/okna/TrasaSoub.h"
#include "platform/Cp1250.h"
#include "ui/NovaHrana.h"
#include "ui/NovyUzel.h"
#include "ui/Panel.h"
#include "ui/Start.h"

using platform::MsgResult;

namespace {

// The lines of an ini file in its code page.
QByteArray lines(std::initializer_list<const char*> l)
{
    QByteArray b;
    // The literals are UTF-8 in the source, so they pass through QString before the conversion.
    // The last line gets its CRLF too.
    for (const char* s : l)
        b += platform::toCp1250(QString::fromUtf8(s)) + "\r\n";
    return b;
}

// Compared as a whole, so the test that expects it must have Jizerky chosen in the dialog while
// another region is open.
const QString kNeotevrena = QStringLiteral("PROBLÉM: Nelze automaticky spočítat délku trasy.\r"
                                           "DŮVOD: Vybraná oblast není právě otevřena.\r"
                                           "REŠENÍ: Zavřete tento dialog, otevřete oblast Jizerky a opakujte akci znovu.");
const QString kBezTrasy =
    QStringLiteral("Je nutné zadat nějaký název trasy.\r(Zadaná trasa nemusí být vytvořena Brindelem.)");

// Runs the entry dialog against a temporary program folder with two regions, of which only Beskydy
// is opened. SetUp writes the route files and builds the places and paths; the tests then start a
// command through vDialogu, act on the dialog from inside its modal loop, and compare the diary
// list through radky. The sort key, the diary file name and the list are state outside the
// fixture, so TearDown closes the region and puts the two globals back.
class DenikZaznam : public testsupport::OknoTest {
protected:
    void SetUp() override
    {
        ListDenikKlic = 0;
        DenikSoubor = QStringLiteral("Denik.dat");
        otevri(QStringLiteral("Beskydy"));
        // Okruh has paths between all its neighbouring places, while the places A and B of the
        // second route are never created. That gives the distance button one route it can measure
        // and one it cannot.
        testsupport::writeBytes(slozka.file("Beskydy/Beskydy.Trs"),
                                lines({"[Zaklad]", "Pocet=2", "[1]", "Nazev=Okruh", "Pocet=3", "1=Radhošť",
                                       "2=Pustevny", "3=Trojanovice", "[2]", "Nazev=Bez cest", "Pocet=2", "1=A", "2=B"}));
        testsupport::writeBytes(slozka.file("Jizerky/Jizerky.Trs"),
                                lines({"[Zaklad]", "Pocet=1", "[1]", "Nazev=Smědava", "Pocet=0"}));
        testsupport::misto(QStringLiteral("Radhošť"), "1129");
        testsupport::misto(QStringLiteral("Pustevny"), "1018");
        testsupport::misto(QStringLiteral("Trojanovice"), "500");
        testsupport::cesta(QStringLiteral("Radhošť"), QStringLiteral("Pustevny"), QStringLiteral("4.25"));
        // Stored from Trojanovice to Pustevny, against the direction in which Okruh runs, so the
        // sum 4.25 + 8 = 12.25 also needs a path to be found from its other end.
        testsupport::cesta(QStringLiteral("Trojanovice"), QStringLiteral("Pustevny"), QStringLiteral("8"));
        okno->resize(800, 452);
        okno->show();
    }
    void TearDown() override
    {
        zavri();
        ListDenikKlic = 0;
        DenikSoubor = QStringLiteral("Denik.dat");
    }

    // Runs `prikaz`, which shows the dialog; `akce` acts on it from inside its loop as the
    // user does. A dialog that `akce` leaves open is cancelled.
    bool vDialogu(const std::function<void()>& prikaz, const std::function<void(TFDenik&)>& akce)
    {
        bool videno = false;
        // Gone with this call, also when no dialog came.
        QTimer casovac;
        casovac.setSingleShot(true);
        // Capturing by reference works because the timer is a local: if the command never runs an
        // event loop, the timer is destroyed with this call and the lambda is not run later on
        // dead variables.
        QObject::connect(&casovac, &QTimer::timeout, [&] {
            auto* d = qobject_cast<TFDenik*>(QApplication::activeModalWidget());
            if (!d)
                return;
            videno = true;
            akce(*d);
            // A failed ASSERT inside `akce` only leaves that lambda, so the dialog may still be
            // open here; without the reject the command would never return.
            if (d->isVisible())
                d->reject();
        });
        casovac.start(0);
        prikaz();
        return videno;
    }
    // The eight sub-items of each row, in list order.
    std::vector<QStringList> radky() const
    {
        // Column 0 is left out because it holds the sort key, not shown data. List column k
        // therefore lands at index k - 1, which is how the Denik... column constants are used with
        // at().
        std::vector<QStringList> out;
        for (int i = 0; i < okno->ListDenik->rowCount(); ++i) {
            QStringList r;
            for (int k = 1; k <= PocetSloupcuDeniku; ++k)
                r << okno->ListDenik->row(i)->text(k);
            out.push_back(r);
        }
        return out;
    }
    void denik()
    {
        // The three rows are in date order already and differ on purpose: a date with leading
        // zeros and a region in lower case, a region that does not exist, and a row with no
        // optional values. Call this before selecting rows, since it loads the list.
        testsupport::writeBytes(slozka.file("Denik.dat"),
                                lines({"[Zaklad]", "Pocet=3", "[1]", "Datum=07.05.2005", "Oblast=beskydy",
                                       "Trasa=Okruh", "Delka=20", "AVS=18", "Pozn=mokro", "Text=.\\a.txt", "[2]",
                                       "Datum=1.6.2005", "Oblast=Nikde", "Trasa=Jinde", "[3]", "Datum=1.1.2006",
                                       "Oblast=Beskydy", "Trasa=Zima"}));
        NactiDenik();
        okno->PrepniZalozku(okno->LDenik);
    }
    static QStringList polozky(const QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    static void vyberOblast(TFDenik& d, const QString& oblast)
    {
        // findText respects case and gives -1 for a missing name, which would clear the selection.
        // The activated signal is emitted by hand because setCurrentIndex alone does not send it,
        // and the route list follows that signal.
        const int i = d.COblast->findText(oblast);
        d.COblast->setCurrentIndex(i);
        emit d.COblast->activated(i);
    }

    testsupport::ProgramFolder slozka;
    testsupport::ScriptedMessages skript;
};

TEST_F(DenikZaznam, TheRouteMenuAddsTheCurrentRouteOnTheDiaryTab)
{
    // The item sits between "Otočit trasu" and "Statistika", enabled only for a named route.
    const QList<QAction*> polozkyMenu = okno->PopTrasa->actions();
    const qsizetype i = polozkyMenu.indexOf(okno->MPridatDoDeniku);
    // Guards the index i - 1 below. The entry after it is read with value(), which yields null
    // past the end instead of going out of range.
    ASSERT_GE(i, 1);
    EXPECT_EQ(polozkyMenu[i - 1], okno->Otoittrasu1);
    EXPECT_EQ(polozkyMenu.value(i + 1), okno->MStatistika);
    EXPECT_FALSE(okno->MPridatDoDeniku->isEnabled());
    // Opened in capitals although the file says Okruh; the spelling given here is the one that
    // later appears in the dialog and in the row.
    OtevriTrasu(QStringLiteral("OKRUH"));
    ASSERT_TRUE(okno->MPridatDoDeniku->isEnabled());

    JmenoOblasti = QStringLiteral("BESKYDY"); // the region entry is found ignoring case
    const bool videno = vDialogu([&] { okno->MPridatDoDeniku->trigger(); }, [&](TFDenik& d) {
        EXPECT_FALSE(okno->Denik->isHidden());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Přidání záznamu do deníku"));
        EXPECT_EQ(d.CDatum->date(), QDate::currentDate());
        EXPECT_EQ(d.COblast->currentText(), QStringLiteral("Beskydy"));
        EXPECT_EQ(d.CTrasa->currentText(), QStringLiteral("OKRUH"));
        EXPECT_EQ(polozky(d.CTrasa), QStringList({"Okruh", "Bez cest"}));
        EXPECT_TRUE(d.EDelka->text().isEmpty());
        d.CDatum->setDate(QDate(2005, 5, 7));
        d.EAvs->setText(QStringLiteral("21.5"));
        d.Pozn->setText(QStringLiteral("vítr"));
        // Enter in the date picker accepts.
        d.CDatum->setFocus();
        QTest::keyClick(d.CDatum, Qt::Key_Return);
    });
    EXPECT_TRUE(videno);
    // The open region is "BESKYDY" now, so the button refused nothing; the row has the
    // date in the short format and the region as the list spells it.
    ASSERT_EQ(radky().size(), 1u);
    EXPECT_EQ(radky()[0], QStringList({"7.5.2005", "Beskydy", "OKRUH", "", "21.5", "ne", "vítr", ""}));
    // The hidden first column has to be rebuilt from the accepted date, otherwise the new row
    // would sort wrongly.
    EXPECT_EQ(okno->ListDenik->row(0)->text(0), KlicDne(DenZData(QStringLiteral("7.5.2005"))));
    EXPECT_TRUE(okno->MUlozDenik->isEnabled());
    EXPECT_TRUE(skript.shown.empty());
}

TEST_F(DenikZaznam, TheDistanceButtonTakesTheLengthOnlyInTheOpenRegion)
{
    vDialogu([] { PridejDoDeniku(QString()); }, [&](TFDenik& d) {
        EXPECT_TRUE(d.CTrasa->currentText().isEmpty());
        const struct { const char* trasa; const char* delka; } pripady[] = {
            {"okruh", "12.25"},    // found ignoring case, the two paths summed
            {"Bez cest", "0.00"},  // no path between its places: 0.001 km a step
            {"Neni", ""},          // not stored: emptied
            {"", ""},
        };
        for (const auto& p : pripady) {
            // A leftover value is put in before each case, so that an emptied field can be told
            // from one the button never touched.
            d.EDelka->setText(QStringLiteral("99"));
            d.CTrasa->setEditText(QString::fromUtf8(p.trasa));
            QTest::mouseClick(d.BSpocti, Qt::LeftButton);
            EXPECT_EQ(d.EDelka->text(), QString::fromUtf8(p.delka)) << p.trasa;
        }
        // Another region lists its routes, empties the route text and refuses the button.
        d.CTrasa->setEditText(QStringLiteral("Okruh"));
        vyberOblast(d, QStringLiteral("Jizerky"));
        EXPECT_EQ(polozky(d.CTrasa), QStringList({"Smědava"}));
        EXPECT_TRUE(d.CTrasa->currentText().isEmpty());
        d.CTrasa->setEditText(QStringLiteral("Smědava"));
        d.EDelka->setText(QStringLiteral("5"));
        // The open region is still Beskydy, so the 5 typed by hand must survive and the first
        // message appears.
        QTest::mouseClick(d.BSpocti, Qt::LeftButton);
        EXPECT_EQ(d.EDelka->text(), QStringLiteral("5"));
        // No route name: refused, and the dialog stays open.
        d.CTrasa->setEditText(QString());
        QTest::mouseClick(d.BOK, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
    });
    // Two messages in all: one from the refused button and one from the missing route name. The
    // unknown and the empty route in the table above were therefore handled silently.
    ASSERT_EQ(skript.shown.size(), 2u);
    EXPECT_EQ(skript.shown[0].text, kNeotevrena);
    EXPECT_EQ(skript.shown[1].text, kBezTrasy);
    EXPECT_EQ(okno->ListDenik->rowCount(), 0);
    EXPECT_FALSE(okno->MUlozDenik->isEnabled());
}

TEST_F(DenikZaznam, EditShowsTheRowAndPutsItBackInItsSortedPlace)
{
    denik();
    // Loading keeps the date as the file spells it; only accepting the dialog rewrites it, as
    // checked further down.
    ASSERT_EQ(radky()[0].at(DenikDatum), QStringLiteral("07.05.2005"));
    // Nothing selected: the message and no dialog.
    EXPECT_FALSE(vDialogu([] { OpravZaznamDeniku(); }, [](TFDenik&) {}));
    ASSERT_EQ(skript.shown.size(), 1u);
    EXPECT_EQ(skript.shown[0].text, QStringLiteral("Zvolte nejdříve řádek, který chcete opravit."));

    // Written after the diary was loaded, which is enough because the text is read when the dialog
    // opens. The link .\a.txt is resolved from the program folder.
    testsupport::writeBytes(slozka.file("a.txt"), "první řádek");
    okno->ListDenik->selectRow(0);
    vDialogu([] { OpravZaznamDeniku(); }, [&](TFDenik& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Oprava záznamu v deníku"));
        EXPECT_EQ(d.CDatum->date(), QDate(2005, 5, 7));
        EXPECT_EQ(d.COblast->currentText(), QStringLiteral("Beskydy"));
        EXPECT_EQ(d.CTrasa->currentText(), QStringLiteral("Okruh"));
        EXPECT_EQ(d.EDelka->text(), QStringLiteral("20"));
        EXPECT_EQ(d.EAvs->text(), QStringLiteral("18"));
        EXPECT_EQ(d.Pozn->Text(), QStringLiteral("mokro"));
        EXPECT_EQ(d.EText->text(), QStringLiteral(".\\a.txt"));
        EXPECT_EQ(d.TextTxt->toPlainText(), QStringLiteral("první řádek"));
        // Enter in the note accepts instead of breaking the line.
        d.Pozn->setFocus();
        QTest::keyClick(d.Pozn, Qt::Key_Return);
    });
    // The date comes back in the short format.
    EXPECT_EQ(radky()[0].at(DenikDatum), QStringLiteral("7.5.2005"));
    EXPECT_EQ(radky()[0].at(DenikPozn), QStringLiteral("mokro"));
    // A later date moves the row to its place in date order.
    okno->ListDenik->selectRow(0);
    vDialogu([] { OpravZaznamDeniku(); }, [&](TFDenik& d) {
        // 1.2.2006 is later than both other rows, 1.6.2005 and 1.1.2006, so the row goes from
        // first to last and the Nikde row becomes row 0 for the next step.
        d.CDatum->setDate(QDate(2006, 2, 1));
        QTest::mouseClick(d.BOK, Qt::LeftButton);
    });
    EXPECT_EQ(radky().back(), QStringList({"1.2.2006", "Beskydy", "Okruh", "20", "18", "ano", "mokro", ".\\a.txt"}));
    EXPECT_TRUE(okno->MUlozDenik->isEnabled());

    // A region the list lacks shows none, and accepting leaves the row's region empty.
    okno->ListDenik->selectRow(0);
    ASSERT_EQ(radky()[0].at(DenikOblast), QStringLiteral("Nikde"));
    vDialogu([] { OpravZaznamDeniku(); }, [&](TFDenik& d) {
        EXPECT_EQ(d.COblast->currentIndex(), -1);
        EXPECT_TRUE(d.EText->text().isEmpty());
        EXPECT_TRUE(d.TextTxt->toPlainText().isEmpty());
        QTest::mouseClick(d.BOK, Qt::LeftButton);
    });
    // With index -1 the region box has no current text, so Nikde is lost on accepting even though
    // nothing was edited. The other columns come back unchanged.
    EXPECT_EQ(radky()[0], QStringList({"1.6.2005", "", "Jinde", "", "", "ne", "", ""}));
}

TEST_F(DenikZaznam, CancelChangesNothing)
{
    denik();
    const auto pred = radky();
    // Storno, Escape in an edit field and Escape on a button: the key has to reach the dialog from
    // whichever control has the focus.
    const std::function<void(TFDenik&)> zruseni[] = {
        [](TFDenik& d) { QTest::mouseClick(d.BStorno, Qt::LeftButton); },
        [](TFDenik& d) { QTest::keyClick(d.EDelka, Qt::Key_Escape); },
        [](TFDenik& d) { QTest::keyClick(d.BOK, Qt::Key_Escape); },
    };
    for (const auto& zrus : zruseni) {
        okno->ListDenik->selectRow(1);
        EXPECT_TRUE(vDialogu([] { OpravZaznamDeniku(); }, [&](TFDenik& d) {
            d.CTrasa->setEditText(QStringLiteral("Jiná"));
            d.Pozn->setText(QStringLiteral("jiná"));
            zrus(d);
            // Checked inside the action, before vDialogu gets to its own reject, which would
            // otherwise hide a way of cancelling that does not work.
            EXPECT_FALSE(d.isVisible());
        }));
        EXPECT_TRUE(vDialogu([] { PridejDoDeniku(QStringLiteral("Okruh")); }, zrus));
    }
    EXPECT_EQ(radky(), pred);
    // Saving stays disabled, so neither loading the file nor a cancelled dialog marks the diary as
    // changed.
    EXPECT_FALSE(okno->MUlozDenik->isEnabled());
    EXPECT_TRUE(skript.shown.empty());
}

TEST_F(DenikZaznam, ATextFileBelowTheProgramFolderIsStoredRelative)
{
    testsupport::writeBytes(slozka.file("Texty/jizda.txt"), "po hřebeni");
    testsupport::writeBytes(slozka.file("Texty/jizda.rtf"), "{\\rtf1 tu\\b cne\\b0 }");
    QTemporaryDir jinde;
    testsupport::writeBytes(jinde.path() + "/cizi.txt", "odjinud");
    const struct { QString zvoleny; QString odkaz; const char* text; bool rtf; } pripady[] = {
        {slozka.file("Texty/jizda.txt"), QStringLiteral(".\\Texty\\jizda.txt"), "po hřebeni", false},
        {slozka.file("Texty/jizda.rtf"), QStringLiteral(".\\Texty\\jizda.rtf"), "tucne", true},
        {jinde.path() + "/cizi.txt", jinde.path() + "/cizi.txt", "odjinud", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zvoleny.toStdString());
        vDialogu([] { PridejDoDeniku(QStringLiteral("Okruh")); }, [&](TFDenik& d) {
            // A second modal loop inside the first: the click on BOtevriText blocks until the file
            // dialog closes, so its answer is queued beforehand, with that dialog as the context
            // object.
            QTimer::singleShot(0, d.OpenDialog2, [&] {
                // The name field takes a selection only while it has no focus.
                if (QWidget* f = d.OpenDialog2->focusWidget())
                    f->clearFocus();
                d.OpenDialog2->selectFile(p.zvoleny);
                // QFileDialog makes accept() protected, while it is public in QDialog. The call is
                // virtual, so the file dialog's own version still runs.
                static_cast<QDialog*>(d.OpenDialog2)->accept();
            });
            QTest::mouseClick(d.BOtevriText, Qt::LeftButton);
            EXPECT_EQ(d.EText->text(), p.odkaz);
            EXPECT_EQ(d.TextRtf->isVisible(), p.rtf);
            EXPECT_EQ(d.TextTxt->isVisible(), !p.rtf);
            EXPECT_EQ((p.rtf ? d.TextRtf->toPlainText() : d.TextTxt->toPlainText()).trimmed(),
                      QString::fromUtf8(p.text));
            QTest::mouseClick(d.BOK, Qt::LeftButton);
        });
    }
    ASSERT_EQ(radky().size(), 3u);
    for (const auto& r : radky())
        EXPECT_EQ(r.at(DenikTxt), QStringLiteral("ano"));
}

TEST_F(DenikZaznam, TabWalksTheControlsInOrderAndLeavesTheDateAtOnce)
{
    vDialogu([] { PridejDoDeniku(QStringLiteral("Okruh")); }, [&](TFDenik& d) {
        const std::vector<QWidget*> poradi = {d.CDatum, d.CTrasa,  d.EDelka,  d.BSpocti, d.EAvs,       d.Pozn,
                                              d.BOK,    d.BStorno, d.COblast, d.EText,   d.BOtevriText};
        // Focus can be reported only for an active window, and activation arrives as an event, so
        // events are processed before the starting point is asserted.
        d.activateWindow();
        d.CDatum->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), d.CDatum);
        for (std::size_t i = 1; i < poradi.size(); ++i) {
            // Each key goes to the control that should have the focus. In a plain QDateEdit Tab
            // would step through the day, month and year first; here a single press must leave it.
            QTest::keyClick(poradi[i - 1], Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), poradi[i]) << i;
        }
        // Back from the route into the date, and on out of it to the viewer.
        d.CTrasa->setFocus();
        QTest::keyClick(d.CTrasa, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), d.CDatum);
        // The same holds backwards: one press must leave the date, not move to another of its
        // sections.
        QTest::keyClick(d.CDatum, Qt::Key_Backtab);
        EXPECT_NE(QApplication::focusWidget(), d.CDatum);
    });
}

TEST_F(DenikZaznam, HostileRouteFilesAndLongValues)
{
    // A count far beyond the file, a section with a huge number, a name line of 300
    // characters, and bytes that are no text.
    QByteArray soubor = "[Zaklad]\r\nPocet=2000000000\r\n";
    for (int i = 1; i <= 20000; ++i)
        soubor += "[" + QByteArray::number(i) + "]\r\nNazev=T" + QByteArray::number(i) + "\r\n";
    soubor += "[1999999999]\r\nNazev=" + QByteArray(300, 'x') + "\r\n[20001]\r\nNazev=\x01\xff\xfe z\r\n";
    testsupport::writeBytes(slozka.file("Beskydy/Beskydy.Trs"), soubor);
    testsupport::writeBytes(slozka.file("Jizerky/Jizerky.Trs"), QByteArray("\x00\xff[[[\r\n=\r\n", 10));
    const QString dlouhy(400, QLatin1Char('d'));
    vDialogu([] { PridejDoDeniku(QString()); }, [&](TFDenik& d) {
        ASSERT_EQ(d.CTrasa->count(), 20002);
        EXPECT_EQ(d.CTrasa->itemText(0), QStringLiteral("T1"));
        EXPECT_LE(d.CTrasa->itemText(20001).size(), 255);
        vyberOblast(d, QStringLiteral("Jizerky"));
        EXPECT_EQ(d.CTrasa->count(), 0);
        d.CTrasa->setEditText(dlouhy);
        d.EDelka->setText(dlouhy);
        d.EAvs->setText(dlouhy);
        d.EText->setText(dlouhy);
        // Refused, not cut: the first field too long is named, and the dialog stays open.
        QTest::mouseClick(d.BOK, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(skript.shown.size(), 1u);
    EXPECT_EQ(skript.shown[0].text, QStringLiteral("Název trasy může mít nejvýše 249 znaků."));
    EXPECT_EQ(okno->ListDenik->rowCount(), 0);
}

// Each typed field at the longest value the diary file gives back, in letters of its code page
// and with blanks at both ends: the row made is the row that saving and reloading give back.
TEST_F(DenikZaznam, EachFieldAtItsLimitSurvivesSaveAndReload)
{
    const auto hodnota = [](qsizetype delka) {
        QString t = QStringLiteral(" Žluťoučký kůň úpěl ďábelské ódy € ");
        while (t.size() < delka)
            t += t;
        t = t.left(delka - 1) + QLatin1Char(' ');
        return t;
    };
    const struct {
        const char* pole;
        std::function<void(TFDenik&, const QString&)> vypln;
        int sloupec;
        qsizetype delka; // 255 less the key and "="
    } pripady[] = {
        {"Trasa", [](TFDenik& d, const QString& t) { d.CTrasa->setEditText(t); }, DenikTrasa, 249},
        {"Delka", [](TFDenik& d, const QString& t) { d.EDelka->setText(t); }, DenikDelka, 249},
        {"AVS", [](TFDenik& d, const QString& t) { d.EAvs->setText(t); }, DenikAVS, 251},
        // The memo takes no more typing than the file holds.
        {"Pozn", [](TFDenik& d, const QString& t) {
             d.Pozn->setFocus();
             d.Pozn->setText(t);
             d.Pozn->moveCursor(QTextCursor::End);
             QTest::keyClicks(d.Pozn, QStringLiteral("navic"));
         }, DenikPozn, 250},
        {"Text", [](TFDenik& d, const QString& t) { d.EText->setText(t); }, DenikText, 250},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pole);
        const bool videno = vDialogu([] { PridejDoDeniku(QStringLiteral("Okruh")); }, [&](TFDenik& d) {
            p.vypln(d, hodnota(p.delka));
            QTest::mouseClick(d.BOK, Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_TRUE(videno);
    }
    // The rows share their date, so their order is not theirs to keep.
    ASSERT_EQ(radky().size(), std::size(pripady));
    for (const auto& p : pripady) {
        const auto r = radky();
        EXPECT_TRUE(std::any_of(r.begin(), r.end(), [&](const QStringList& s) { return s.at(p.sloupec) == hodnota(p.delka); }))
            << p.pole;
    }
    const auto pred = radky();
    okno->MUlozDenik->trigger();
    NactiDenik();
    EXPECT_EQ(radky(), pred);
    EXPECT_TRUE(skript.shown.empty());
}

// What a reload would cut or turn into "?" is refused with the reason, the dialog staying open
// on the field at fault and no row made.
TEST_F(DenikZaznam, ValuesAReloadWouldChangeAreRefused)
{
    const struct {
        std::function<void(TFDenik&)> vypln;
        std::function<QWidget*(TFDenik&)> pole;
        const char* zprava;
    } pripady[] = {
        {[](TFDenik& d) { d.CTrasa->setEditText(QString(250, QLatin1Char('t'))); },
         [](TFDenik& d) -> QWidget* { return d.CTrasa; }, "Název trasy může mít nejvýše 249 znaků."},
        {[](TFDenik& d) { d.EDelka->setText(QString(250, QLatin1Char('1'))); },
         [](TFDenik& d) -> QWidget* { return d.EDelka; }, "Vzdálenost může mít nejvýše 249 znaků."},
        {[](TFDenik& d) { d.EAvs->setText(QString(252, QLatin1Char('2'))); },
         [](TFDenik& d) -> QWidget* { return d.EAvs; }, "Průměrka může mít nejvýše 251 znaků."},
        {[](TFDenik& d) { d.Pozn->setText(QString(251, QLatin1Char('p'))); },
         [](TFDenik& d) -> QWidget* { return d.Pozn; }, "Poznámka může mít nejvýše 250 znaků."},
        {[](TFDenik& d) { d.EText->setText(QString(251, QLatin1Char('x'))); },
         [](TFDenik& d) -> QWidget* { return d.EText; }, "Název textového souboru může mít nejvýše 250 znaků."},
        {[](TFDenik& d) { d.CTrasa->setEditText(QStringLiteral("Москва")); },
         [](TFDenik& d) -> QWidget* { return d.CTrasa; },
         "Název trasy obsahuje znak \"М\", který soubor deníku neumí uložit."},
        {[](TFDenik& d) { d.Pozn->setText(QStringLiteral("krásně 😀")); },
         [](TFDenik& d) -> QWidget* { return d.Pozn; },
         "Poznámka obsahuje znak \"😀\", který soubor deníku neumí uložit."},
        {[](TFDenik& d) { d.EAvs->setText(QStringLiteral("25 → 30")); },
         [](TFDenik& d) -> QWidget* { return d.EAvs; },
         "Průměrka obsahuje znak \"→\", který soubor deníku neumí uložit."},
        {[](TFDenik& d) { d.Pozn->setText(QStringLiteral("první\ndruhý")); },
         [](TFDenik& d) -> QWidget* { return d.Pozn; }, "Poznámka nesmí obsahovat tabulátor ani konec řádku."},
        // A region folder of a name the diary file cannot hold.
        {[](TFDenik& d) {
             d.COblast->addItem(QStringLiteral("Мост"));
             d.COblast->setCurrentIndex(d.COblast->count() - 1);
         },
         [](TFDenik& d) -> QWidget* { return d.COblast; },
         "Oblast obsahuje znak \"М\", který soubor deníku neumí uložit."},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zprava);
        skript.shown.clear();
        vDialogu([] { PridejDoDeniku(QStringLiteral("Okruh")); }, [&](TFDenik& d) {
            d.activateWindow();
            QApplication::processEvents();
            p.vypln(d);
            QTest::mouseClick(d.BOK, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(p.pole(d)->hasFocus());
        });
        ASSERT_EQ(skript.shown.size(), 1u);
        EXPECT_EQ(skript.shown[0].text, QString::fromUtf8(p.zprava));
    }
    EXPECT_EQ(okno->ListDenik->rowCount(), 0);
    EXPECT_FALSE(okno->MUlozDenik->isEnabled());
}

// Key sequences typed into the date as the dialog opens on a ride of 15.7.2024, the day
// selected, and how the dialog is left; each with the date the row then holds, or none when
// the date is refused and the ride keeps its own.
TEST_F(DenikZaznam, DatesTypedTheNaturalWayAreStoredAsTyped)
{
    enum Zacatek { Den, VseVybrano /* Ctrl+A first */, ZpetTabem /* Shift+Tab from the route */ };
    enum Konec { Ok, Enter, TabPakOk };
    const struct {
        Zacatek zacatek;
        const char* klavesy;
        Konec konec;
        const char* ulozeno; // nullptr: refused
    } pripady[] = {
        {Den, "23.5.2024", Ok, "23.5.2024"},
        {Den, "23.12.2024", Ok, "23.12.2024"},
        {VseVybrano, "23.7.2024", Ok, "23.7.2024"},
        {Den, "1.5.2024", Enter, "1.5.2024"},
        {Den, "01.05.2024", Ok, "1.5.2024"},
        {Den, "23052024", Ok, "23.5.2024"},
        {VseVybrano, "01052024", TabPakOk, "1.5.2024"},
        {Den, "4.6.2024", Ok, "4.6.2024"},
        {ZpetTabem, "28.2.2025", Enter, "28.2.2025"},
        {Den, "31.12.1999", TabPakOk, "31.12.1999"},
        {Den, "29.2.2024", Ok, "29.2.2024"},
        {Den, "1,10,2024", Ok, "1.10.2024"},
        {Den, "7.8.24", Enter, "7.8.2024"},        // a year of two digits in this century
        {Den, "1.1.0024", Ok, "1.1.0024"},         // four digits are the year as written
        {Den, "1.1.0001", Ok, "1.1.0001"},
        {VseVybrano, "31129999", Ok, "31.12.9999"},
        {Den, "9", Ok, "9.7.2024"},                // the day alone keeps month and year
        {Den, "23.6\b5.2024", Ok, "23.5.2024"},    // backspace mends the month
        {Den, "23.1\x1e", Ok, "23.2.2024"},         // the up arrow steps the part being typed
        {Den, "23.5\x1e", Ok, "23.5.2025"},         // ... the year once the month is full
        {Den, "23\x1f" "2025", Ok, "23.7.2025"},     // a click at the end types the year
        {Den, "23.5.2\x1d" "024", Ok, "23.5.2024"}, // another window meanwhile
        {Den, "31.2.2024", Ok, nullptr},
        {Den, "31.2.2024\x1c\x1e", Ok, nullptr},      // neither moving nor stepping makes it another
        {Den, "31.2.2024\x1f", TabPakOk, nullptr},
        {Den, "29.2.2023", Enter, nullptr},
        {Den, "31.4.2024", TabPakOk, nullptr},
        {Den, "32.1.2024", Ok, nullptr},
        {Den, "1.13.2024", Ok, nullptr},
        {VseVybrano, "00.00.0000", Ok, nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.klavesy);
        // What the keys type, without those that only move or step.
        QString napsano = QString::fromUtf8(p.klavesy);
        napsano.removeIf([](QChar c) { return c.unicode() < 32; });
        testsupport::writeBytes(slozka.file("Denik.dat"),
                                lines({"[Zaklad]", "Pocet=1", "[1]", "Datum=15.7.2024", "Trasa=Okruh"}));
        NactiDenik();
        okno->ListDenik->selectRow(0);
        skript.shown.clear();
        vDialogu([] { OpravZaznamDeniku(); }, [&](TFDenik& d) {
            d.activateWindow();
            QApplication::processEvents();
            ASSERT_TRUE(d.CDatum->hasFocus());
            EXPECT_EQ(d.CDatum->findChild<QLineEdit*>()->selectedText(), QStringLiteral("15"));
            if (p.zacatek == VseVybrano)
                QTest::keyClick(d.CDatum, Qt::Key_A, Qt::ControlModifier);
            if (p.zacatek == ZpetTabem) {
                d.CTrasa->setFocus();
                QTest::keyClick(d.CTrasa, Qt::Key_Backtab);
                ASSERT_TRUE(d.CDatum->hasFocus());
            }
            for (const char* c = p.klavesy; *c; ++c) {
                if (*c == '\b')
                    QTest::keyClick(d.CDatum, Qt::Key_Backspace);
                else if (*c == '\x1e')
                    QTest::keyClick(d.CDatum, Qt::Key_Up);
                else if (*c == '\x1c')
                    QTest::keyClick(d.CDatum, Qt::Key_Left);
                else if (*c == '\x1f') {
                    auto* e = d.CDatum->findChild<QLineEdit*>();
                    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 2, e->height() / 2));
                } else if (*c == '\x1d') {
                    for (const QEvent::Type t : {QEvent::FocusOut, QEvent::FocusIn}) {
                        QFocusEvent f(t, Qt::ActiveWindowFocusReason);
                        QApplication::sendEvent(d.CDatum, &f);
                    }
                } else
                    QTest::keyClicks(d.CDatum, QString(QLatin1Char(*c)));
            }
            if (p.konec == TabPakOk) {
                QTest::keyClick(d.CDatum, Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), d.CTrasa);
            }
            if (p.konec == Enter)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::mouseClick(d.BOK, Qt::LeftButton);
            EXPECT_EQ(d.isVisible(), p.ulozeno == nullptr);
            if (!p.ulozeno) {
                // The text stays as typed for the user to mend, in the field at fault.
                EXPECT_TRUE(d.CDatum->hasFocus());
                EXPECT_EQ(d.CDatum->text(), napsano);
            }
        });
        const QString datum = radky().at(0).at(DenikDatum);
        if (p.ulozeno) {
            EXPECT_EQ(datum, QString::fromUtf8(p.ulozeno));
            EXPECT_TRUE(skript.shown.empty());
        } else {
            EXPECT_EQ(datum, QStringLiteral("15.7.2024"));
            ASSERT_EQ(skript.shown.size(), 1u);
            EXPECT_EQ(skript.shown[0].text, QStringLiteral("Datum \"") + napsano
                                                + QStringLiteral("\" neexistuje.\rZadejte den, měsíc a rok, například 23.5.2024."));
        }
    }
}

} // namespace

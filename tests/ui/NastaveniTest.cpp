// The settings dialog, the About box and the questions window, driven as a user would.
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

#include "TestSupport.h"
#include "database/Souradnice.h"
#include "planning/Hledej.h"
#include "platform/SettingsStore.h"
#include "ui/Faq.h"
#include "ui/Nastaveni.h"
#include "ui/Panel2.h"

namespace {

// The order is part of the check: kVychozi is matched to these names by index, and the first-start
// test compares the whole sequence with what Hodnoty() returns.
const QStringList kNazvy = {
    "ZobCestu", "ZobZnaceni", "ZobTyp", "ZobNaz", "ZobSklon",
    "Hledani0", "Hledani1", "Hledani2", "Hledani3", "Hledani4", "Hledani5", "Hledani6",
    "Hledani7", "Hledani8", "HledaniBrindel", "HledaniDoporucene",
    "StupneFormat1", "StupneFormat2", "StupneFormat3", "StupneSeZnamenkem"};
// First-start values in the same order.
const std::vector<bool> kVychozi = {true, true, true, true, false, true, true, true, true,
                                    true, true, true, true, true, true, true, true, false,
                                    false, false};

// Empties the settings store before and after each test, so that no stored value leaks into the
// next one. Tests construct their own dialogs, because the stored values have to be in place
// before a dialog is built.
class Nastaveni : public ::testing::Test {
protected:
    void SetUp() override { platform::SettingsStore().clear(); }
    void TearDown() override
    {
        platform::SettingsStore().clear();
    }

    static void uloz(const QString& nazev, const QString& text)
    {
        // Writes the text straight through QSettings and not through the dialog, which lets a test
        // store values such as "abc" or "1.5". The temporary object goes away at the end of the
        // statement, before the dialog under test reads the store.
        QSettings(QStringLiteral("Tornak Software"), QStringLiteral("Brindel")).setValue(nazev, text);
    }
    static bool stav(const TFNast& d, const QString& nazev)
    {
        for (const auto& [n, h] : d.Hodnoty())
            if (n == nazev)
                return h;
        // An unknown name is reported as a failure of its own; a bare false would pass unnoticed
        // wherever false is the expected state.
        ADD_FAILURE() << "no setting " << nazev.toStdString();
        return false;
    }
    // Runs `akce` on the modal window once it is up.
    static void zaModalnim(std::function<void(QWidget*)> akce)
    {
        // Call this before the function that opens the window: that call blocks, and the timer
        // fires inside its event loop. The action is captured by value because the parameter is
        // gone by then. When no modal window is up, the assertion leaves only this lambda and the
        // action is not run.
        QTimer::singleShot(0, [akce] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            akce(w);
        });
    }

    testsupport::ProgramFolder slozka;
};

TEST_F(Nastaveni, FirstStartIsEveryBoxOnButGradientWithSecondsAndSuffix)
{
    TFNast d;
    std::vector<bool> stavy;
    QStringList nazvy;
    for (const auto& [n, h] : d.Hodnoty()) {
        nazvy << n;
        stavy.push_back(h);
    }
    EXPECT_EQ(nazvy, kNazvy);
    EXPECT_EQ(stavy, kVychozi);
    // This button is not among the names of Hodnoty(), so it is checked separately; it is the
    // counterpart of StupneSeZnamenkem, which starts off.
    EXPECT_TRUE(d.StupneBezZnamenka->isChecked());
    EXPECT_EQ(d.PageControl1->currentIndex(), 0);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Nastavení"));
}

// Every stored value is read by the registry's rules into its own control.
TEST_F(Nastaveni, StoredValuesFollowTheReadingRules)
{
    struct Pripad {
        const char* text; // nullptr: missing
        int ocekavano;    // -1: the default
    };
    // Whole numbers count as on unless they are 0, so 2 and -1 both switch a control on. Text that
    // is not a whole number gives the default: for ZobSklon, whose default is off, "1.5" leaves it
    // off while "2" turns it on.
    const Pripad pripady[] = {{nullptr, -1}, {"abc", -1}, {"", -1}, {"2", 1}, {"-1", 1},
                              {"0", 0}, {"1", 1}, {"1.5", -1}};
    for (int i = 0; i < kNazvy.size(); ++i) {
        for (const Pripad& p : pripady) {
            // Cleared for every case, since the missing case writes nothing and would otherwise
            // see the value of the case before it.
            platform::SettingsStore().clear();
            if (p.text)
                uloz(kNazvy[i], QString::fromLatin1(p.text));
            TFNast d;
            const bool ocekavano = p.ocekavano < 0 ? kVychozi[i] : p.ocekavano == 1;
            EXPECT_EQ(stav(d, kNazvy[i]), ocekavano) << kNazvy[i].toStdString() << " = "
                                                    << (p.text ? p.text : "(missing)");
        }
    }
}

TEST_F(Nastaveni, StoredFormatsDecideWhichRadioIsChosen)
{
    struct Pripad {
        const char* f1;
        const char* f2;
        const char* f3;
        bool c1, c2, c3;
        int format; // what the coordinate text uses
    };
    const Pripad pripady[] = {
        {"0", "0", "0", false, false, false, 3}, // none chosen: decimal degrees
        {"1", "0", "1", false, false, true, 3},  // the last stored wins
        {"1", "1", "0", false, true, false, 2},
        {"0", "0", "1", false, false, true, 3},
    };
    // All three values are written each time, so no default takes part. For "1", "0", "1" the
    // first button loses to the third, and the coordinate text must use format 3.
    for (const Pripad& p : pripady) {
        platform::SettingsStore().clear();
        uloz("StupneFormat1", p.f1);
        uloz("StupneFormat2", p.f2);
        uloz("StupneFormat3", p.f3);
        TFNast d;
        EXPECT_EQ(d.StupneFormat1->isChecked(), p.c1);
        EXPECT_EQ(d.StupneFormat2->isChecked(), p.c2);
        EXPECT_EQ(d.StupneFormat3->isChecked(), p.c3);
        // FormatujSouradnici takes no settings and has to find them in the open dialog.
        // FormatStupnu gets them spelled out: the format number, whether a minus sign is used,
        // then the same flag and value as the other call.
        EXPECT_EQ(FormatujSouradnici(true, 18.25), FormatStupnu(p.format, false, true, 18.25));
    }
}

TEST_F(Nastaveni, MinusSignStoredChoosesItAndNotTheSuffix)
{
    uloz("StupneSeZnamenkem", "1");
    TFNast d;
    EXPECT_TRUE(d.StupneSeZnamenkem->isChecked());
    EXPECT_FALSE(d.StupneBezZnamenka->isChecked());
    // No format was stored, so the first-start format 1 applies together with the stored sign
    // choice.
    EXPECT_EQ(FormatujSouradnici(false, -49.5), FormatStupnu(1, true, false, -49.5));
}

TEST_F(Nastaveni, CoordinateTextFollowsTheRadiosAtOnce)
{
    TFNast d;
    EXPECT_EQ(FormatujSouradnici(true, -18.4321), FormatStupnu(1, false, true, -18.4321));
    d.StupneFormat2->click();
    EXPECT_FALSE(d.StupneFormat1->isChecked());
    EXPECT_EQ(FormatujSouradnici(true, -18.4321), FormatStupnu(2, false, true, -18.4321));
    d.StupneFormat2->click(); // a click on the chosen one keeps it chosen
    EXPECT_TRUE(d.StupneFormat2->isChecked());
    d.StupneFormat3->click();
    // Format and sign are independent choices: picking the sign leaves StupneFormat3 chosen, so
    // the expected text keeps 3 as its first argument and only the second changes.
    d.StupneSeZnamenkem->click();
    EXPECT_FALSE(d.StupneBezZnamenka->isChecked());
    EXPECT_EQ(FormatujSouradnici(true, -18.4321), FormatStupnu(3, true, true, -18.4321));
    d.StupneBezZnamenka->click();
    EXPECT_EQ(FormatujSouradnici(true, -18.4321), FormatStupnu(3, false, true, -18.4321));
}

TEST_F(Nastaveni, SearchFilterFollowsTheBoxes)
{
    TFNast d;
    THrana vozova;
    vozova.Cesta = 3;
    EXPECT_TRUE(CestaPovolena(vozova));
    // The index in Ch corresponds to the value of Cesta, so unticking Ch[3] bars the edge whose
    // Cesta is 3.
    d.Ch[3]->click();
    EXPECT_FALSE(AktualniNastaveniHledani().Ch[3]);
    EXPECT_FALSE(CestaPovolena(vozova));
    vozova.Znaceni = 9; // a cycle route admits it while "Brindel" is ticked
    EXPECT_TRUE(CestaPovolena(vozova));

    // Nothing ticked: no path of any kind or marking may be used.
    for (auto* c : d.Ch)
        c->setChecked(false);
    // These two boxes are not reached by the loop over Ch. A click toggles, so switching them off
    // relies on both being ticked at first start.
    d.ChBrindel->click();
    d.ChDoporucene->click();
    for (int druh = 0; druh < 9; ++druh)
        for (int znaceni = 0; znaceni < 18; ++znaceni) {
            THrana h;
            h.Cesta = druh;
            h.Znaceni = znaceni;
            // Both markings get the same value, so neither can be the one that admits the edge; 9
            // kinds by 18 markings make 162 combinations.
            h.Znaceni2 = znaceni;
            EXPECT_FALSE(CestaPovolena(h)) << druh << "/" << znaceni;
        }
}

TEST_F(Nastaveni, ProfileDisplayFollowsTheBoxes)
{
    TFNast d;
    EXPECT_TRUE(AktualniNastaveniZobrazeni().ZobNaz);
    // ZobNaz starts on and ZobSklon off, so one click on each tests both directions of change.
    d.ZobNaz->click();
    d.ZobSklon->click();
    const NastaveniZobrazeni z = AktualniNastaveniZobrazeni();
    EXPECT_FALSE(z.ZobNaz);
    EXPECT_TRUE(z.ZobSklon);
    EXPECT_TRUE(z.ZobCestu && z.ZobZnaceni && z.ZobTyp);
}

TEST_F(Nastaveni, ReadersFallBackToFirstStartWhenTheDialogIsGone)
{
    {
        // The block ends the dialog's life before the readers are called. Each click moves one
        // value away from its first-start state, so a reader that kept the dialog's last state
        // would be caught.
        TFNast d;
        d.Ch[0]->click();
        d.StupneFormat3->click();
        d.ZobTyp->click();
    }
    EXPECT_TRUE(AktualniNastaveniHledani().Ch[0]);
    EXPECT_TRUE(AktualniFormatSouradnic().StupneFormat1);
    EXPECT_TRUE(AktualniNastaveniZobrazeni().ZobTyp);
}

TEST_F(Nastaveni, WrittenValuesAreReadBackAtTheNextStart)
{
    {
        TFNast d;
        d.StupneFormat3->click();
        d.Ch[8]->click();
        d.ZobSklon->click();
        platform::SettingsStore store;
        d.UlozNastaveni(store);
    }
    // Reads the store without the dialog to pin the exact text: switches are kept as "0" and "1",
    // not as "true" and "false".
    QSettings s(QStringLiteral("Tornak Software"), QStringLiteral("Brindel"));
    EXPECT_EQ(s.value("StupneFormat1").toString(), "0");
    EXPECT_EQ(s.value("StupneFormat2").toString(), "0");
    EXPECT_EQ(s.value("StupneFormat3").toString(), "1");
    EXPECT_EQ(s.value("Hledani8").toString(), "0");
    EXPECT_EQ(s.value("ZobSklon").toString(), "1");
    EXPECT_EQ(s.value("StupneSeZnamenkem").toString(), "0");
    // The suffix choice needs no entry of its own, because "0" under StupneSeZnamenkem already
    // implies it.
    EXPECT_FALSE(s.contains("StupneBezZnamenka"));
    TFNast znovu;
    EXPECT_TRUE(znovu.StupneFormat3->isChecked());
    EXPECT_FALSE(znovu.Ch[8]->isChecked());
    EXPECT_TRUE(znovu.ZobSklon->isChecked());
}

// OK sets the caption to "OK" and refreshes the places list (when showing) and the profile;
// the close box keeps the changes but refreshes nothing.
TEST_F(Nastaveni, OkRefreshesAndCloseBoxOnlyKeepsTheChanges)
{
    TFNast d;
    // ZobrazNastaveni takes no argument and reaches the dialog through this global, which must be
    // set before the call and cleared before d is destroyed.
    FNast = &d;
    // The main window refills its places list, when that shows, at the notification.
    struct Okno : testsupport::Notifications {
        bool mistaZobrazena = true;
        int mista = 0;
        void NastaveniZmenena() override
        {
            if (!mistaZobrazena)
                return;
            ++mista;
            // Checked inside the notification: by the time the list is refilled, coordinates must
            // already follow the newly clicked format 2.
            EXPECT_EQ(FormatujSouradnici(false, 49.5), FormatStupnu(2, false, false, 49.5));
        }
    } okno;
    const int& profil = okno.profiles;
    const int& mista = okno.mista;
    bool& mistaZobrazena = okno.mistaZobrazena;

    zaModalnim([](QWidget* w) {
        auto* n = static_cast<TFNast*>(w);
        n->StupneFormat2->click();
        n->BOK->click();
    });
    EXPECT_TRUE(ZobrazNastaveni());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("OK"));
    EXPECT_EQ(profil, 1);
    EXPECT_EQ(mista, 1);

    // With the list out of view, the next OK still raises the profile count to 2 but leaves mista
    // at 1.
    mistaZobrazena = false;
    zaModalnim([](QWidget* w) {
        auto* n = static_cast<TFNast*>(w);
        n->ZobNaz->click();
        n->BOK->click();
    });
    EXPECT_TRUE(ZobrazNastaveni());
    EXPECT_EQ(profil, 2);
    EXPECT_EQ(mista, 1);

    zaModalnim([](QWidget* w) {
        // The previous OK left the caption as "OK"; opening the dialog again has to restore it.
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Nastavení"));
        static_cast<TFNast*>(w)->ZobCestu->click();
        w->close();
    });
    EXPECT_FALSE(ZobrazNastaveni());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Nastavení"));
    EXPECT_EQ(profil, 2);
    // The close box returned false and sent no notification, yet the click on ZobCestu stays in
    // force, as does ZobNaz from the run before.
    EXPECT_FALSE(AktualniNastaveniZobrazeni().ZobCestu);
    EXPECT_FALSE(AktualniNastaveniZobrazeni().ZobNaz);
    FNast = nullptr;
}

// Esc does nothing, Enter only on the focused OK button.
TEST_F(Nastaveni, DialogHasNoKeysOfItsOwn)
{
    TFNast d;
    FNast = &d;
    bool zustalOtevreny = false;
    zaModalnim([&](QWidget* w) {
        auto* n = static_cast<TFNast*>(w);
        n->ZobCestu->setFocus();
        QTest::keyClick(n->ZobCestu, Qt::Key_Escape);
        QTest::keyClick(n->ZobCestu, Qt::Key_Return);
        // Read while the dialog is still running, because after ZobrazNastaveni returns it is
        // closed in either case.
        zustalOtevreny = n->isVisible();
        n->BOK->setFocus();
        QTest::keyClick(n->BOK, Qt::Key_Return);
    });
    EXPECT_TRUE(ZobrazNastaveni());
    EXPECT_TRUE(zustalOtevreny);
    EXPECT_TRUE(d.ZobCestu->isChecked());
    FNast = nullptr;
}

TEST_F(Nastaveni, LaterOpeningsShowThePageLastSelected)
{
    TFNast d;
    FNast = &d;
    zaModalnim([](QWidget* w) {
        static_cast<TFNast*>(w)->PageControl1->setCurrentIndex(2);
        w->close();
    });
    ZobrazNastaveni();
    zaModalnim([](QWidget* w) {
        // The same dialog object is shown twice, so page 2 chosen in the first run must still be
        // current in the second.
        EXPECT_EQ(static_cast<TFNast*>(w)->PageControl1->currentIndex(), 2);
        w->close();
    });
    ZobrazNastaveni();
    FNast = nullptr;
}

// Takes the place of the browser. QDesktopServices finds the slot by its name, so the string
// passed to setUrlHandler must match it, and that needs Q_OBJECT and the moc include at the end of
// the file.
class OtevreneAdresy : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresy;
public slots:
    void otevri(const QUrl& url) { adresy << url; }
};

TEST_F(Nastaveni, AboutBoxShowsNameVersionAndTheProgramFileDate)
{
    TAbout a;
    EXPECT_EQ(a.windowTitle(), QStringLiteral("O programu"));
    EXPECT_EQ(a.PrgName->text(), QStringLiteral("Brindel"));
    EXPECT_EQ(a.PrgVersion->text(), QStringLiteral("Verze 1.46"));
    // Taken from the running test program itself, so the expected date follows each build.
    const QDate datum = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    EXPECT_EQ(a.PrgDate->text(), QStringLiteral("(c) ") + datum.toString(QStringLiteral("d.M.yyyy")));
    EXPECT_EQ(a.Label2->text(), AdresaWebu());

    const QString soubor = slozka.file("brindel");
    testsupport::writeBytes(soubor, "x");
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The day and month have no leading zeros, so 7 March 2004 reads 7.3.2004. The late hour would
    // expose a date taken in another time zone.
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2004, 3, 7), QTime(23, 30)), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(TextDataProgramu(soubor), QStringLiteral("(c) 7.3.2004"));
    EXPECT_EQ(TextDataProgramu(slozka.file("chybi")), QStringLiteral("(c)"));
}

TEST_F(Nastaveni, AboutLinkOpensTheWebPageAndTurnsPurple)
{
    TAbout a;
    a.show();
    OtevreneAdresy prohlizec;
    const QString schema = QUrl(AdresaWebu()).scheme();
    QDesktopServices::setUrlHandler(schema, &prohlizec, "otevri");
    QTest::mouseClick(a.Label2, Qt::LeftButton, {}, QPoint(100, 8));
    // Removed before the assertion below, which may leave the test early; the handler must not
    // stay registered once prohlizec is gone.
    QDesktopServices::unsetUrlHandler(schema);
    ASSERT_EQ(prohlizec.adresy.size(), 1);
    EXPECT_EQ(prohlizec.adresy[0], QUrl(AdresaWebu()));
    EXPECT_EQ(a.Label2->palette().color(QPalette::WindowText), QColor(128, 0, 128));
}

TEST_F(Nastaveni, EnterOrEscInTheAboutTextOrButtonClosesIt)
{
    TAbout a;
    About = &a;
    for (const bool naTlacitku : {false, true})
        for (const Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            // Capturing the loop variables by reference works because the timer fires within
            // ZobrazOProgramu, before the iteration ends. Six openings of the same box cover three
            // keys on two widgets.
            zaModalnim([&](QWidget* w) {
                auto* box = static_cast<TAbout*>(w);
                QWidget* cil = naTlacitku ? static_cast<QWidget*>(box->Navrat) : box->Memo1;
                cil->setFocus();
                QTest::keyClick(cil, klavesa);
            });
            ZobrazOProgramu();
            EXPECT_FALSE(a.isVisible()) << klavesa;
        }
    About = nullptr;
}

TEST_F(Nastaveni, FaqIsModelessOnTopAndComesForwardWhenShownAgain)
{
    TFFaq f;
    FFaq = &f;
    // No action is queued here: a modeless window lets the call return at once, and the checks run
    // while it is open.
    ZobrazFaq();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Často kladené dotazy"));
    EXPECT_EQ(f.PageControl1->tabText(0), QStringLiteral("Dotazy uživatelů"));
    EXPECT_EQ(f.PageControl1->tabText(1), QStringLiteral("Dotazy správců oblastí"));
    EXPECT_EQ(f.PageControl1->currentIndex(), 0);
    for (auto* memo : {f.Memo1, f.Memo2}) {
        EXPECT_TRUE(memo->isReadOnly());
        // A question mark shows that text was loaded without tying the test to its wording.
        EXPECT_TRUE(memo->toPlainText().contains('?'));
    }
    ZobrazFaq();
    EXPECT_TRUE(f.isVisible());
    FFaq = nullptr;
}

} // namespace

#include "NastaveniTest.moc"

// The place dialog, driven as a user would: fill the controls, press Enter, read the caption.
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "TestSupport.h"
#include "database/Model.h"
#include "database/Texty.h"
#include "planning/Pas.h"
#include "planning/Trasa.h"
#include "platform/Canvas.h"
#include "platform/Cp1250.h"
#include "platform/okna/ImageBox.h"
#include "platform/Jpeg.h"
#include "platform/Messages.h"
#include "platform/okna/SpinEdit.h"
#include "ui/NovaHrana.h"
#include "ui/NovyUzel.h"

using platform::MsgResult;
// The page, text and rich-text bounds the viewers are given.
using namespace platform;

namespace {

// Drives TFUzel with synthetic keys, clicks and timers, and checks its caption, messages, card,
// picture and text viewers. The fixture resets the global network and route, records messages in
// zpravy and answers them from odpovedi. Tests write files into slozka and then set EObr or EText,
// which makes the dialog read the file within that call. Separate tests call the page, text and
// number functions directly. Limits are taken from the program's constants, so cases can sit
// exactly at a bound and one step beyond it.
class NovyUzel : public ::testing::Test {
protected:
    void SetUp() override
    {
        Uzly.clear();
        Hrany.clear();
        BodyTrasy.clear();
        PrvniZobrazeny = 1;
        // The selection may still refer to a place of an earlier test, so it is reset together
        // with Uzly; SitZmenena follows once the globals have their new state, here and in
        // TearDown.
        VybranyUzel = nullptr;
        SitZmenena();
        platform::setMessageResponder([this](const platform::MessageShown& m) {
            zpravy.push_back(m);
            // With no scripted answer a message gets Ok, so a test without questions needs no
            // setup; an unexpected message still shows up in zpravy.
            if (odpovedi.empty())
                return MsgResult::Ok;
            // Copied before the erase, which would leave a reference to the first element
            // dangling.
            const MsgResult r = odpovedi.front();
            odpovedi.erase(odpovedi.begin());
            return r;
        });
    }
    void TearDown() override
    {
        // The responder captures this fixture, so it is taken out before the fixture is destroyed.
        platform::setMessageResponder(nullptr);
        Uzly.clear();
        VybranyUzel = nullptr;
        SitZmenena();
    }

    TUzel& misto(const QString& nazev) { return testsupport::misto(nazev, QString(), 0); }

    // Shows the dialog with the caption as the caller sets it, runs `akce` once it is up,
    // and gives the caption after it closed. A dialog the action left open is cancelled,
    // and `zustalOtevreny` says so.
    QString ukaz(const QString& titulek, const std::function<void()>& akce)
    {
        dialog.setWindowTitle(titulek);
        zustalOtevreny = false;
        // exec() blocks in its own event loop, so the action is queued beforehand and the zero
        // timer fires inside that loop. The captures by reference stay valid because exec()
        // returns only after the dialog has closed.
        QTimer::singleShot(0, [&] {
            akce();
            // A refused entry leaves the dialog open. It has to be closed here, or exec() would
            // never return and the test would hang.
            if (dialog.isVisible()) {
                zustalOtevreny = true;
                dialog.reject();
            }
        });
        dialog.exec();
        return dialog.windowTitle();
    }
    // Types the name and presses Enter in the name field.
    QString potvrd(const QString& titulek, const QString& nazev)
    {
        // An earlier showing may have left the field disabled, and a disabled widget takes no
        // typing. Clearing it first makes `nazev` the whole content.
        dialog.ENazev->setEnabled(true);
        dialog.ENazev->clear();
        return ukaz(titulek, [&] {
            QTest::keyClicks(dialog.ENazev, nazev);
            QTest::keyClick(dialog.ENazev, Qt::Key_Return);
        });
    }

    // Declared before the dialog, so the program folder is set up before the dialog is built and
    // outlives it.
    testsupport::ProgramFolder slozka;
    TFUzel dialog;
    std::vector<platform::MessageShown> zpravy;
    std::vector<MsgResult> odpovedi;
    bool zustalOtevreny = false;
    const QString nove = DejText(Texty::NoveMisto2);
    const QString uprava = DejText(Texty::UpravaMista);
};

// Typing as the keyboard delivers it, accented letters included (QTest types ASCII only).
void pis(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        // The key code is 0 and the letter travels only in the event's text, which is what text
        // widgets insert. sendEvent delivers at once, so the event can live on the stack.
        QKeyEvent stisk(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &stisk);
        QKeyEvent pusteni(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &pusteni);
    }
}

// The pixels of the picture area that are not the background.
QRect obrysObrazku(const QImage& plocha)
{
    // Starts as a null rectangle and grows by one pixel at a time, so an area of pure background
    // gives a null result. The tests use isNull() on it to mean that no picture is drawn.
    QRect r;
    for (int y = 0; y < plocha.height(); ++y)
        for (int x = 0; x < plocha.width(); ++x)
            if (plocha.pixelColor(x, y) != BarvaPozadi)
                r |= QRect(x, y, 1, 1);
    return r;
}

QImage jednobarevny(int w, int h, QColor barva)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(barva);
    return img;
}

void ulozJpeg(const QImage& img, const QString& cesta)
{
    // Names such as obr/200x100.jpg point into subfolders that a new program folder does not have
    // yet.
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    platform::saveJpeg(img, cesta);
}

QImage ocekavanaKarta(const QString& nazev, const QString& vyska, const QString& vzdalenost, const QString& pozn,
                      int typ, bool obr, bool text)
{
    // The expected card comes from KresliKartuMista itself, so the tests check which values reach
    // the card and not how it looks. Whole images are compared, so the size, the background and
    // the position 5, 69 have to agree with the dialog's preview.
    QImage img(100, 215, QImage::Format_RGB32);
    img.fill(BarvaPozadi);
    platform::Canvas c(img);
    KresliKartuMista(c, 5, 69, nazev, vyska, vzdalenost, pozn, typ, obr, text);
    return img;
}

} // namespace

TEST_F(NovyUzel, AcceptRoutineRefusesAndAsksWithItsOwnTexts)
{
    // Places for the entered names to collide with. " Mezera" is put straight into the data,
    // because the dialog refuses a name with a leading blank.
    misto("Hora");
    misto("Chata");
    misto(" Mezera");
    const QString mezera = QStringLiteral("\" Hora\" není korektní název místa.\r\r"
                                          "Doporučuji začínat názvy míst písmenem nebo závorkou.");
    struct Pripad {
        const char* popis;
        bool upravaHory; // edited-place mode with VybranyUzel = "Hora"
        QString nazev;
        std::vector<MsgResult> odpovedi;
        std::vector<QString> zpravy;
        bool ok;
    };
    // The table also fixes how names are compared: "hora" counts as new beside "Hora", and
    // renaming "Hora" to "HORA" collides with nothing, so letter case matters in both modes. The
    // question about overwriting comes before the check of the first character, and answering No
    // ends the attempt with that single message.
    const std::vector<Pripad> pripady = {
        {"empty name", false, "", {}, {"Je nutné vyplnit kolonku Název."}, false},
        {"new, existing, No", false, "Hora", {MsgResult::No},
         {"Místo Hora již existuje. Přejete si jej přepsat?"}, false},
        {"new, existing, Yes", false, "Hora", {MsgResult::Yes},
         {"Místo Hora již existuje. Přejete si jej přepsat?"}, true},
        {"new, other letter case", false, "hora", {}, {}, true},
        {"new, leading blank", false, " Hora", {}, {mezera}, false},
        {"new, parenthesis", false, "(Hora)", {}, {}, true},
        {"new, existing with a blank: asked first, then refused", false, " Mezera", {MsgResult::Yes},
         {"Místo  Mezera již existuje. Přejete si jej přepsat?",
          QStringLiteral("\" Mezera\" není korektní název místa.\r\rDoporučuji začínat názvy míst písmenem nebo závorkou.")},
         false},
        {"edited, renamed to another place", true, "Chata", {}, {"Lituji, bod Chata již existuje. "}, false},
        {"edited, own name", true, "Hora", {}, {}, true},
        {"edited, own name in capitals", true, "HORA", {}, {}, true},
        {"edited, new name", true, "Vrchol", {}, {}, true},
    };
    for (const auto& p : pripady) {
        zpravy.clear();
        odpovedi = p.odpovedi;
        // The caption and VybranyUzel together put the dialog into new-place or edited-place mode,
        // so each case sets both.
        VybranyUzel = p.upravaHory ? NajdiUzel("Hora") : nullptr;
        const QString titulek = p.upravaHory ? uprava : nove;
        const QString vysledek = potvrd(titulek, p.nazev);
        // An accepted entry replaces the caption with "OK", which is how the caller learns of it;
        // after a refusal the caption is still the one that was set.
        EXPECT_EQ(vysledek, p.ok ? QString("OK") : titulek) << p.popis;
        EXPECT_EQ(zustalOtevreny, !p.ok) << p.popis;
        // Fatal on a mismatch, because the loop below indexes the expected list by the count of
        // messages shown.
        ASSERT_EQ(zpravy.size(), p.zpravy.size()) << p.popis;
        for (size_t i = 0; i < zpravy.size(); ++i)
            EXPECT_EQ(zpravy[i].text, p.zpravy[i]) << p.popis;
        if (!zpravy.empty()) {
            // Among the expected texts only the overwriting question begins with "Místo "; the
            // refusals begin with other words and carry a single Ok button.
            const bool otazka = p.zpravy.front().startsWith("Místo ");
            EXPECT_EQ(zpravy.front().buttons, otazka ? platform::MsgButtons::YesNo : platform::MsgButtons::Ok) << p.popis;
            // For " Mezera" answered Yes there are two messages: the first is the question, the
            // last the refusal, hence Information. A question on its own is last as well as first,
            // hence Confirmation.
            EXPECT_EQ(zpravy.back().kind, zpravy.size() > 1 || !otazka ? platform::MsgKind::Information
                                                                        : platform::MsgKind::Confirmation) << p.popis;
        }
        // A refusal leaves everything entered.
        EXPECT_EQ(dialog.ENazev->text(), p.nazev) << p.popis;
    }
}

TEST_F(NovyUzel, CaptionStaysTheTitleOnEveryWayOfCancelling)
{
    // A valid name, so that accepting would succeed and an unchanged caption can only come from
    // the cancelling. The accepting cases further down rely on it too.
    dialog.ENazev->setText("Rozcestí");
    const std::vector<std::pair<const char*, std::function<void()>>> zruseni = {
        {"Esc in the name", [&] { QTest::keyClick(dialog.ENazev, Qt::Key_Escape); }},
        {"Esc in a coordinate", [&] { QTest::keyClick(dialog.EX, Qt::Key_Escape); }},
        {"Esc on OK", [&] { QTest::keyClick(dialog.BOK, Qt::Key_Escape); }},
        {"Storno", [&] { QTest::mouseClick(dialog.BStorno, Qt::LeftButton); }},
        {"closing the window", [&] { dialog.close(); }},
    };
    for (const auto& [popis, akce] : zruseni) {
        EXPECT_EQ(ukaz(nove, akce), nove) << popis;
        // Shows that the key or click closed the dialog by itself and that ukaz did not have to
        // cancel it.
        EXPECT_FALSE(zustalOtevreny) << popis;
    }
    // The same dialog is shown again for each case. Enter has to accept from a spin box, a list
    // and both multi-line memos, where the key could otherwise be used up by the control.
    const std::vector<std::pair<const char*, std::function<void()>>> prijeti = {
        {"Enter in the elevation", [&] { QTest::keyClick(dialog.SVyska, Qt::Key_Return); }},
        {"Enter in the kind list", [&] { QTest::keyClick(dialog.CTyp, Qt::Key_Enter); }},
        {"Enter in the note", [&] { QTest::keyClick(dialog.UPozn, Qt::Key_Return); }},
        {"Enter in a coordinate", [&] { QTest::keyClick(dialog.EY, Qt::Key_Return); }},
        {"Enter in the text reference", [&] { QTest::keyClick(dialog.EText, Qt::Key_Return); }},
        {"Enter in the text memo", [&] { QTest::keyClick(dialog.TextTxt, Qt::Key_Return); }},
        {"OK", [&] { QTest::mouseClick(dialog.BOK, Qt::LeftButton); }},
    };
    for (const auto& [popis, akce] : prijeti)
        EXPECT_EQ(ukaz(nove, akce), "OK") << popis;
    EXPECT_TRUE(zpravy.empty());
    // The note memo takes Enter as the accept key, not as a line break.
    EXPECT_EQ(dialog.UPozn->Text(), "");
}

TEST_F(NovyUzel, FieldsKeepWhatIsTypedAndTheirValuesBetweenShowings)
{
    dialog.ENazev->setEnabled(false);
    dialog.ENazev->setText("Dané jméno");
    dialog.SVyska->setText("0");
    const QString vysledek = ukaz(nove, [&] {
        EXPECT_EQ(dialog.focusWidget(), dialog.SVyska) << "name disabled: focus on the elevation";
        // Selects the "0" that is already there, so that the typed elevation replaces it.
        QTest::keyClick(dialog.SVyska, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.SVyska, "-123");
        QTest::mouseClick(dialog.UPozn, Qt::LeftButton);
        // Accented letters need pis, since QTest::keyClicks handles ASCII only.
        pis(dialog.UPozn, QString::fromUtf8("Studánka u cesty"));
        dialog.EX->setFocus();
        dialog.EX->selectAll();
        // The filter drops the letters and the comma and keeps digits, dots and minus signs
        // wherever they stand: "1a.2,.3-x" becomes "1.2.3-".
        QTest::keyClicks(dialog.EX, "1a.2,.3-x");
        dialog.EY->setFocus();
        dialog.EY->selectAll();
        QTest::keyClicks(dialog.EY, "-");
        dialog.EObr->setFocus();
        QTest::keyClicks(dialog.EObr, QString(60, QChar('o')));
        QTest::keyClick(dialog.EY, Qt::Key_Return);
    });
    EXPECT_EQ(vysledek, "OK");
    EXPECT_EQ(dialog.SVyska->Value(), -123);
    EXPECT_EQ(dialog.UPozn->Text(), QString::fromUtf8("Studánka u cesty"));
    // A coordinate that is no well-formed number passes the filter and is not refused.
    EXPECT_EQ(dialog.EX->text(), "1.2.3-");
    EXPECT_EQ(dialog.EY->text(), "-");
    EXPECT_EQ(dialog.EObr->text().size(), 50) << "typing stops at 50 characters";

    // The next showing finds everything as it was left; the name field, enabled, has the focus.
    dialog.ENazev->setEnabled(true);
    // This action leaves the dialog open, so ukaz cancels it; cancelling does not reset the fields
    // either.
    ukaz(nove, [&] {
        EXPECT_EQ(dialog.focusWidget(), dialog.ENazev);
        EXPECT_EQ(dialog.EX->text(), "1.2.3-");
        EXPECT_EQ(dialog.SVyska->Text(), "-123");
    });
    // A text the program sets may be longer than typing allows.
    const QString dlouhy = ".\\" + QString(70, QChar('x')) + ".jpg";
    // QLineEdit's own maxLength would cut a text set by the program as well, so the limit on
    // typing has to work without it. A picked path longer than 50 characters depends on this.
    dialog.EObr->setText(dlouhy);
    EXPECT_EQ(dialog.EObr->text(), dlouhy);
}

TEST_F(NovyUzel, LongNameIsShownFromItsFirstLetter)
{
    const QString nazev = QString::fromUtf8("Studánka pod Kopanou u Horní Lhoty");
    dialog.ENazev->setText(nazev);
    // If the name fitted into the field, nothing would scroll and the test would prove nothing.
    ASSERT_GT(dialog.ENazev->fontMetrics().horizontalAdvance(nazev), dialog.ENazev->width());
    // setText leaves the cursor at the end, so painting would scroll to the tail of the name. The
    // showing has to move the cursor back to the start.
    ASSERT_EQ(dialog.ENazev->cursorPosition(), nazev.size());
    // Both start at -1, a value that would fail the cursor check if the action never ran.
    int kurzor = -1;
    int levyOkraj = -1;
    ukaz(uprava, [&] {
        dialog.ENazev->grab(); // painting scrolls the text to show the cursor
        kurzor = dialog.ENazev->cursorPosition();
        levyOkraj = dialog.ENazev->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    });
    EXPECT_EQ(kurzor, 0);
    EXPECT_LT(levyOkraj, 8) << "the text begins at the field's left edge";
}

TEST_F(NovyUzel, StoredElevationThatIsNoWholeNumberIsShownAndAccepted)
{
    // The caller puts the stored text in as it is; the user sees it and may correct it.
    dialog.ENazev->setText("Hřeben");
    dialog.SVyska->setText("12.5");
    EXPECT_EQ(ukaz(uprava, [&] { QTest::keyClick(dialog.ENazev, Qt::Key_Return); }), "OK");
    EXPECT_EQ(dialog.SVyska->Text(), "12.5");
    // "12.5" is not read as 12: a text that is no whole number has the value 0, while Text() and
    // the card keep it as it was stored.
    EXPECT_EQ(dialog.SVyska->Value(), 0);
    EXPECT_EQ(dialog.ImUkazka->picture(), ocekavanaKarta("Hřeben", "12.5", "0.00", "", 0, false, false));
}

TEST(NovyUzelCisla, CoordinateTextReadsAsItsLeadingNumber)
{
    // Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2
    // and "12a" gives 12. A text without a number at its start, such as "-", "." or "--1", gives
    // 0. An exponent counts, so "1e3" is 1000, but "1e999" is beyond the range of a double and
    // gives 0.
    const std::vector<std::pair<QString, double>> pripady = {
        {"49.123456", 49.123456}, {"-18.5", -18.5}, {"-0.000000", 0}, {"1.2.3", 1.2}, {"12a", 12},
        {"-18.5-", -18.5},        {".5", 0.5},      {"-", 0},          {"", 0},        {".", 0},
        {"--1", 0},               {"1e3", 1000},    {"1e999", 0},
    };
    // This comparison treats -0.0 and 0 as equal, so "-0.000000" may keep its sign.
    for (const auto& [text, cislo] : pripady)
        EXPECT_DOUBLE_EQ(CisloSouradnice(text), cislo) << text.toStdString();
}

TEST_F(NovyUzel, CardPreviewShowsTheControlsAndTheRouteLength)
{
    dialog.ENazev->setText("Pod Lysou");
    dialog.SVyska->setText("612");
    dialog.CTyp->setCurrentIndex(3);
    dialog.UPozn->setText("pramen");
    // The file does not exist, yet the card is expected with its picture mark: the mark follows
    // the reference text and not the file.
    dialog.EObr->setText("neexistuje.jpg");
    dialog.EText->setText(" popis.txt");
    // A text reference that begins with a blank shows no text mark; the empty route 0.00.
    EXPECT_EQ(dialog.ImUkazka->picture(), ocekavanaKarta("Pod Lysou", "612", "0.00", "pramen", 3, true, false));
    dialog.EText->setText("popis.txt");
    EXPECT_EQ(dialog.ImUkazka->picture(), ocekavanaKarta("Pod Lysou", "612", "0.00", "pramen", 3, true, true));

    // The distance is the whole route's length.
    misto("A");
    misto("B");
    misto("C");
    testsupport::cesta("A", "B", "2.5");
    testsupport::cesta("B", "C", "1.25");
    PridejBod("A");
    PridejBod("B");
    PridejBod("C");
    // An empty showing is enough for the card to take up the route built above: 2.5 + 1.25 gives
    // 3.75.
    ukaz(nove, [] {});
    EXPECT_EQ(dialog.ImUkazka->picture(), ocekavanaKarta("Pod Lysou", "612", "3.75", "pramen", 3, true, true));
}

TEST_F(NovyUzel, PictureIsCentredOrStretchedIntoTheArea)
{
    // The area is 300 x 225. A picture of 200 x 100 keeps its size and gets margins of 50 and 62,
    // the half of 125 rounded down. One of 600 x 300 shrinks to 300 x 150 with 37 above it. One of
    // 300 x 600 shrinks to 112 x 225 and starts at 94. The QRect corners are inclusive, so 50 +
    // 200 ends at 249.
    const struct {
        int w, h;
        QRect ocekavano; // from the left top to the right bottom, both outside edges excluded
    } pripady[] = {
        {200, 100, QRect(QPoint(50, 62), QPoint(249, 161))},
        {600, 300, QRect(QPoint(0, 37), QPoint(299, 186))},
        {300, 600, QRect(QPoint(94, 0), QPoint(205, 224))},
        {300, 225, QRect(QPoint(0, 0), QPoint(299, 224))},
    };
    for (const auto& p : pripady) {
        const QString nazev = QString("obr/%1x%2.jpg").arg(p.w).arg(p.h);
        ulozJpeg(jednobarevny(p.w, p.h, QColor(20, 90, 220)), slozka.file(nazev));
        // References are stored with backslashes. The replacement works on a copy, because
        // QString::replace changes its object and `nazev` is the real file name.
        dialog.EObr->setText(".\\" + QString(nazev).replace('/', '\\'));
        const QImage& plocha = dialog.ImObr->picture();
        ASSERT_EQ(plocha.size(), QSize(300, 225));
        EXPECT_EQ(obrysObrazku(plocha), p.ocekavano) << p.w << "x" << p.h;
        const QColor stred = plocha.pixelColor(p.ocekavano.center());
        // JPEG is lossy, so the colour in the middle is compared with a tolerance.
        EXPECT_NEAR(stred.blue(), 220, 12);
        EXPECT_NEAR(stred.red(), 20, 12);
    }
    EXPECT_TRUE(zpravy.empty());
    // The page with the picture is not brought to the front.
    dialog.PageControl1->setCurrentIndex(1);
    // Loading a picture while the other page is in front has to leave that page in front.
    dialog.EObr->setText(".\\obr\\200x100.jpg");
    EXPECT_EQ(dialog.PageControl1->currentIndex(), 1);
}

TEST_F(NovyUzel, PictureThatIsMissingOrNoJpegLeavesTheAreaClear)
{
    ulozJpeg(jednobarevny(100, 50, Qt::red), slozka.file("dobry.jpg"));
    testsupport::writeBytes(slozka.file("spatny.jpg"), "GIF89a, not what it says");
    const QByteArray dobry = testsupport::readBytes(slozka.file("dobry.jpg"));
    // The first half of a valid JPEG: it starts as a proper file does and then ends too early,
    // unlike the file that is no JPEG from its first byte.
    testsupport::writeBytes(slozka.file("useknuty.jpg"), dobry.left(dobry.size() / 2));
    testsupport::writeBytes(slozka.file("prazdny.jpg"), QByteArray());

    const auto plochaPrazdna = [&] { return obrysObrazku(dialog.ImObr->picture()).isNull(); };
    dialog.EObr->setText(".\\dobry.jpg");
    // Makes sure that something is drawn first; otherwise the clear area expected next would show
    // nothing.
    ASSERT_FALSE(plochaPrazdna());
    dialog.EObr->setText(".\\neni.jpg");
    EXPECT_TRUE(plochaPrazdna());
    EXPECT_TRUE(zpravy.empty()) << "a missing file is not reported";

    for (const char* soubor : {"spatny.jpg", "useknuty.jpg", "prazdny.jpg"}) {
        dialog.EObr->setText(".\\dobry.jpg");
        // Emptied after the good picture is loaded and before the bad one, so that the single
        // message counted below belongs to the bad file.
        zpravy.clear();
        dialog.EObr->setText(QString(".\\") + soubor);
        EXPECT_TRUE(plochaPrazdna()) << soubor;
        ASSERT_EQ(zpravy.size(), 1u) << soubor;
        // An unreadable file is reported as an error that names it, while a missing one only
        // clears the area.
        EXPECT_EQ(zpravy[0].kind, platform::MsgKind::Error);
        EXPECT_TRUE(zpravy[0].text.contains(soubor)) << zpravy[0].text.toStdString();
    }
    // The dialog goes on as usual.
    dialog.ENazev->setText("Dál");
    // A failed picture does not block the dialog: the reference to it is still in EObr and the
    // entry is accepted.
    EXPECT_EQ(ukaz(nove, [&] { QTest::keyClick(dialog.ENazev, Qt::Key_Return); }), "OK");
}

TEST_F(NovyUzel, TextViewerFollowsTheExtension)
{
    // Written as Windows-1250 bytes with a CRLF, so the expected text checks both the decoding and
    // the joining of the two characters into one line end.
    testsupport::writeBytes(slozka.file("popis.txt"), platform::toCp1250("Žluťoučký kůň\r\núpěl"));
    testsupport::writeBytes(slozka.file("VELKE.TXT"), "capitals");
    testsupport::writeBytes(slozka.file("popis.rtf"),
                            "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\f0 Tu\\'e8n\\'fd {\\b text}\\par}");
    testsupport::writeBytes(slozka.file("popis.htm"), "<html><body><p>Stránka <b>HTML</b></p></body></html>");
    // Asks isHidden() and not isVisible(): the dialog is not shown in this test, so isVisible()
    // would be false for each viewer. The casts give the list one pointer type.
    const auto viditelny = [&]() -> QWidget* {
        QWidget* v = nullptr;
        for (QWidget* w : {static_cast<QWidget*>(dialog.TextTxt), static_cast<QWidget*>(dialog.TextRtf),
                           static_cast<QWidget*>(dialog.TextHtml)})
            if (!w->isHidden()) {
                // Fails when a second viewer is found not hidden; the last one found is returned,
                // or null if there is none.
                EXPECT_EQ(v, nullptr) << "one viewer at a time";
                v = w;
            }
        return v;
    };

    dialog.EText->setText(".\\popis.txt");
    EXPECT_EQ(viditelny(), dialog.TextTxt);
    EXPECT_EQ(dialog.TextTxt->toPlainText(), QString::fromUtf8("Žluťoučký kůň\núpěl"));

    dialog.EText->setText(".\\popis.rtf");
    EXPECT_EQ(viditelny(), dialog.TextRtf);
    EXPECT_EQ(dialog.TextRtf->toPlainText(), QString::fromUtf8("Tučný text"));

    // An extension in capitals changes nothing.
    dialog.EText->setText(".\\VELKE.TXT");
    // VELKE.TXT holds other words, so matching the extension without regard to case would switch
    // the viewer and change the text here.
    EXPECT_EQ(viditelny(), dialog.TextRtf);
    EXPECT_EQ(dialog.TextRtf->toPlainText(), QString::fromUtf8("Tučný text"));

    dialog.EText->setText(".\\popis.htm");
    EXPECT_EQ(viditelny(), dialog.TextHtml);
    EXPECT_EQ(dialog.TextHtml->toPlainText(), QString::fromUtf8("Stránka HTML"));

    // A missing file empties and shows the memo; so does an empty reference.
    dialog.EText->setText(".\\chybi.txt");
    EXPECT_EQ(viditelny(), dialog.TextTxt);
    EXPECT_EQ(dialog.TextTxt->toPlainText(), "");
    // Loads a text first, so that the empty memo expected after the empty reference is a real
    // change.
    dialog.EText->setText(".\\popis.txt");
    dialog.EText->setText("");
    EXPECT_EQ(viditelny(), dialog.TextTxt);
    EXPECT_EQ(dialog.TextTxt->toPlainText(), "");
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(NovyUzel, HtmlViewerReadsOnlyFromTheFilesFolder)
{
    // Green lies beside the page and red one folder above it, so the colours seen in the viewer
    // tell which files were read.
    const QImage zelena = jednobarevny(40, 40, QColor(0, 255, 0));
    const QImage cervena = jednobarevny(40, 40, QColor(255, 0, 0));
    QDir().mkpath(slozka.file("texty"));
    ASSERT_TRUE(zelena.save(slozka.file("texty/uvnitr.png")));
    ASSERT_TRUE(cervena.save(slozka.file("venku.png")));
    // Three ways out of the folder beside the one allowed name: a parent path, an absolute file
    // address and a web address.
    testsupport::writeBytes(slozka.file("texty/stranka.html"),
                            ("<html><body><img src=\"uvnitr.png\"><img src=\"../venku.png\">"
                             "<img src=\"file://" + slozka.file("venku.png").toUtf8() + "\">"
                             "<img src=\"http://example.com/x.png\"></body></html>"));
    dialog.EText->setText(".\\texty\\stranka.html");
    dialog.PageControl1->setCurrentIndex(1);
    // The dialog is really shown here, so that the page is laid out and its pictures are requested
    // before the grab.
    dialog.show();
    QApplication::processEvents();
    const QImage pohled = dialog.TextHtml->viewport()->grab().toImage();
    bool zelene = false, cervene = false;
    for (int y = 0; y < pohled.height(); ++y)
        for (int x = 0; x < pohled.width(); ++x) {
            const QColor c = pohled.pixelColor(x, y);
            // PNG keeps colours exactly and the page is not scaled, so exact equality is enough.
            zelene |= c == QColor(0, 255, 0);
            cervene |= c == QColor(255, 0, 0);
        }
    dialog.hide();
    EXPECT_TRUE(zelene) << "the picture beside the page is shown";
    EXPECT_FALSE(cervene) << "nothing outside the page's folder is read";
    // Asks the viewer directly, since a refused picture might also be missing from the screen for
    // other reasons. An empty byte array is the answer for a parent path and for each scheme
    // listed.
    for (const char* odkaz : {"../venku.png", "http://example.com/x.png", "https://example.com/x.png",
                              "ftp://example.com/x.png", "qrc:/x.png"})
        EXPECT_TRUE(dialog.TextHtml->loadResource(QTextDocument::ImageResource, QUrl(odkaz)).toByteArray().isEmpty())
            << odkaz;
    // The counterpart to the refusals: a plain name beside the page gives an image in its own
    // size.
    EXPECT_EQ(dialog.TextHtml->loadResource(QTextDocument::ImageResource, QUrl("uvnitr.png")).value<QImage>().size(),
              QSize(40, 40));
}

TEST_F(NovyUzel, PickersStoreReferencesUnderTheProgramFolderWithDotBackslash)
{
    ulozJpeg(jednobarevny(10, 10, Qt::blue), slozka.file("Obr/Vrch.jpg"));
    testsupport::writeBytes(slozka.file("popisy/vrch.txt"), "Vrch");
    QTemporaryDir jinde;
    // A file name of more than 60 characters in another temporary folder makes the full path
    // longer than the 50 characters that typing allows.
    const QString daleko = jinde.filePath(QString(60, QChar('d')) + ".jpg");
    ulozJpeg(jednobarevny(10, 10, Qt::blue), daleko);

    // The user picks `soubor` in the picker that the button opens, or cancels it.
    const auto vyber = [&](QPushButton* tlacitko, const QString& soubor) {
        // The click below opens a modal picker and does not return until it closes, so the answer
        // is queued first. The path is captured by value.
        QTimer::singleShot(0, [soubor] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            // fileNameEdit is the object name that Qt gives the name field in its own file dialog;
            // a native dialog would not offer it.
            auto* jmeno = d->findChild<QLineEdit*>("fileNameEdit");
            if (soubor.isEmpty() || !jmeno) {
                // Rejected before the assertion, so that the modal loop ends even when the
                // assertion then fails.
                d->reject();
                ASSERT_TRUE(soubor.isEmpty()) << "no file name field";
                return;
            }
            // As a user types the full path into the file name field and confirms.
            jmeno->setText(soubor);
            // accept is a protected slot of QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(d, "accept");
            // A picker that does not accept the name stays open and would block the click for
            // good; it is closed and the failure recorded.
            if (d->isVisible()) {
                ADD_FAILURE() << "the picker did not take " << soubor.toStdString();
                d->reject();
            }
        });
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    };

    vyber(dialog.BOtevriObrazek, slozka.file("Obr/Vrch.jpg"));
    EXPECT_EQ(dialog.EObr->text(), ".\\Obr\\Vrch.jpg");
    EXPECT_FALSE(obrysObrazku(dialog.ImObr->picture()).isNull()) << "the picture is drawn";
    // The picker keeps the full path with forward slashes; only the text in the field is turned
    // into the short form.
    EXPECT_EQ(dialog.OpenDialog1->selectedFiles().value(0), slozka.file("Obr/Vrch.jpg"));

    vyber(dialog.BOtevriObrazek, QString());
    EXPECT_EQ(dialog.EObr->text(), ".\\Obr\\Vrch.jpg") << "cancelling changes nothing";

    // Elsewhere: the full path, even past the 50 characters that typing allows.
    vyber(dialog.BOtevriObrazek, daleko);
    EXPECT_EQ(dialog.EObr->text(), daleko);

    vyber(dialog.BOtevriText, slozka.file("popisy/vrch.txt"));
    EXPECT_EQ(dialog.EText->text(), ".\\popisy\\vrch.txt");
    EXPECT_EQ(dialog.TextTxt->toPlainText(), "Vrch");

    // The program folder is compared ignoring letter case.
    platform::setProgramFolderOverride(slozka.path().toUpper());
    vyber(dialog.BOtevriText, slozka.file("popisy/vrch.txt"));
    EXPECT_EQ(dialog.EText->text(), ".\\popisy\\vrch.txt");
    // Puts the real spelling back, since the upper-case path names no existing folder where file
    // names are case sensitive.
    platform::setProgramFolderOverride(slozka.path());
}

// ---- descriptions beyond what the viewers lay out in time ----

namespace {

QString opakuj(const QString& s, qsizetype n)
{
    // The whole length is reserved first, because some callers build inputs of a megabyte and
    // more.
    QString r;
    r.reserve(s.size() * n);
    for (qsizetype i = 0; i < n; ++i)
        r += s;
    return r;
}

QString vnoreni(int hloubka, const QString& otevri, const QString& obsah, const QString& zavri)
{
    // `zavri` may close several elements at once and has to do so from the inside out, as
    // "</td></tr></table>" does for "<table><tr><td>".
    return opakuj(otevri, hloubka) + obsah + opakuj(zavri, hloubka);
}

QStringList radky(const QTextDocument& d)
{
    // A block's text does not include its paragraph mark, so lengths taken from this list are
    // those of the visible lines.
    QStringList r;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        r << b.text();
    return r;
}

int tabulek(QTextFrame* ramec)
{
    // Counts the given frame itself if it is a table and then descends, because a table inside a
    // cell is a child frame of the outer table. Called with the root frame, it counts the tables
    // at every depth.
    int n = qobject_cast<QTextTable*>(ramec) ? 1 : 0;
    for (QTextFrame* f : ramec->childFrames())
        n += tabulek(f);
    return n;
}

QString html(const QString& telo) { return "<html><body>" + telo + "</body></html>"; }

} // namespace

TEST(NovyUzelStranka, PageIsRebuiltFromWhatQtLaysOutQuickly)
{
    // Put in after each 200 characters of an unbroken word, so 450 letters become pieces of 200,
    // 200 and 50. It is invisible but gives the layout a place to break.
    const QString zws(QChar(0x200B));
    // Numbers out of range are moved to the nearest bound: colspan 500 becomes 10, rowspan 0
    // becomes 1, a width of 250% becomes 100% and a font size of +99 becomes +6. Values that are
    // negative or no number are dropped with their attribute. Tags left open are closed, and tags
    // or attributes that are not kept vanish without a trace.
    const struct {
        const char* popis;
        QString vstup;
        QString stranka;
    } pripady[] = {
        {"a paragraph ends where a block begins", "<p>a<p>b<div>c</div>", html("<p>a</p><p>b</p><div>c</div>")},
        {"an item ends at the next", "<ul><li>x<li>y</ul>", html("<ul><li>x</li><li>y</li></ul>")},
        {"a cell at the next cell or row, a row is opened for a cell", "<table><td>1<td>2<tr><td>3</table>",
         html("<table><tr><td>1</td><td>2</td></tr><tr><td>3</td></tr></table>")},
        {"text straight in a table has no place", "<table>x<tr>y<td>a</table>",
         html("<table><tr><td>a</td></tr></table>")},
        {"an end tag closes what was opened after its element", "<b>x<div>y</b>z</div>",
         html("<b>x<div>y</div></b>z")},
        {"everything is closed", "<ol><li><i>a", html("<ol><li><i>a</i></li></ol>")},
        {"numbers within small bounds, a negative one left out",
         "<table cellpadding=100000000 cellspacing=-5 border=99 width=250%><tr>"
         "<td colspan=500 rowspan=0 width=100000000 height=99999>a",
         html("<table cellpadding=\"20\" border=\"10\" width=\"100%\"><tr>"
              "<td colspan=\"10\" rowspan=\"1\" width=\"2000\" height=\"500\">a</td></tr></table>")},
        {"font sizes within Qt's seven", "<font size=+99 color=red face='Arial, sans-serif' onclick=x>a</font>",
         html("<font size=\"+6\" color=\"red\" face=\"Arial, sans-serif\">a</font>")},
        {"pictures keep their file and a bounded size", "<img src=\"a b.png\" width=100000 height=x alt=y>",
         html("<img src=\"a b.png\" width=\"2000\">")},
        {"styles keep no lengths", "<p style=\"margin-top:1000000px; color: red; white-space:nowrap; "
                                   "font-size:10000px; line-height:9em\">a",
         html("<p style=\"color: red;font-size: 48px;\">a</p>")},
        {"no scripts, styles, style sheets, titles or unbreakable runs",
         "<head><title>T</title><style>p{margin:9999px}</style><link rel=stylesheet href=s.css></head>"
         "<nobr>a b</nobr><script>if (a<b) x();</script>c",
         html("a bc")},
        {"the body's colours, nothing else of it", "<body bgcolor=#ffffff text=\"navy\" onload=x>a",
         html("a").replace("<body>", "<body bgcolor=\"#ffffff\" text=\"navy\">")},
        {"characters and references", "&amp;&lt;&aacute;&#283;&#x10D;&bogus; &#0;&#99999999; a &nbsp",
         html(QString::fromUtf8("&amp;&lt;áěč&bogus; \uFFFD\uFFFD a &amp;nbsp"))},
        {"comments and declarations are no text", "<!DOCTYPE html><!-- <p>x</p> -->a<?xml?>", html("a")},
        {"a long word may break", "<p>" + QString(450, 'w') + "</p>",
         html("<p>" + QString(200, 'w') + zws + QString(200, 'w') + zws + QString(50, 'w') + "</p>")},
        {"a long preformatted line is broken", "<pre>" + QString(1500, 'p') + "\r\nq</pre>",
         html("<pre>" + QString(1000, 'p') + "\n" + QString(500, 'p') + "\nq</pre>")},
        {"blanks run together", "<p> a \n\t b </p>", html("<p>a b </p>")},
    };
    for (const auto& p : pripady) {
        const TStranka s = StrankaProZobrazeni(p.vstup);
        // These inputs are all small, so none of them may be judged too big, whatever had to be
        // rebuilt in them.
        EXPECT_TRUE(s.vejdeSe) << p.popis;
        EXPECT_EQ(s.html.toStdString(), p.stranka.toStdString()) << p.popis;
    }

    // The memo's text: each block on a line of its own, cells apart by tabs, no markup.
    const TStranka s = StrankaProZobrazeni(
        "<p>Úvod</p><p>b<br>c</p><table><tr><td>1</td><td>2</td></tr></table><pre>x  y\nz</pre>"
        "<script>skryto</script><p>&lt;konec&gt;");
    // Cells are joined by a tab and the row ends the line. Two blanks survive inside the
    // preformatted part, the script leaves nothing, and the references &lt; and &gt; come out as
    // plain characters because this is text and not markup.
    EXPECT_EQ(s.text.toStdString(), "Úvod\nb\nc\n1\t2\nx  y\nz\n<konec>");
}

TEST_F(NovyUzel, HtmlBeyondTheBoundsShowsItsTextInTheMemo)
{
    // A word placed deepest or last in each input. Finding it in the viewer shows that the content
    // got through and was not cut before its end.
    const QString v = QString::fromUtf8("uvnitř");
    const QString tabulka = "<table><tr><td>";
    const QString konecTabulky = "</td></tr></table>";
    // The word and a blank take 7 characters, so this is the largest number of repeats that stays
    // within the bound; one more goes over it.
    const qsizetype odstavec = MaxDelkaOdstavce / (v.size() + 1);
    // A row of one cell with 50 characters; a table of such rows up to the bound.
    const QString radek = "<tr><td>" + QString(50, 'a') + "</td></tr>";
    // The limit has to be a whole multiple of one row's work, or the pair of cases below would not
    // sit exactly at the bound. The last cell holds the word of 6 characters and 44 more, so 50
    // like the others; with 45 it is one over.
    static_assert(MaxPraceTabulek % (PracePrvku + PraceBunky + 50) == 0);
    const int radku = MaxPraceTabulek / (PracePrvku + PraceBunky + 50);
    // Several bounds are tested in pairs, once exactly at the constant and once just past it, so a
    // change to a constant moves the cases along with it.
    const struct {
        const char* popis;
        QString html;
        bool stranka;     // shown as a page
        int tabulek = -1; // tables in the page shown
    } pripady[] = {
        {"3000 tables in tables", vnoreni(3000, tabulka, v, konecTabulky), false},
        {"20 tables in tables, two cells each",
         vnoreni(20, "<table border=1><tr><td>a</td><td>", v, konecTabulky), false},
        {"tables in tables as deep as kept", vnoreni(MaxHloubkaTabulek, tabulka, v, konecTabulky), true,
         MaxHloubkaTabulek},
        {"one table deeper", vnoreni(MaxHloubkaTabulek + 1, tabulka, v, konecTabulky), false},
        {"a table of as much work as kept", "<table>" + opakuj(radek, radku - 1) + "<tr><td>" + v + QString(44, 'a') + "</table>",
         true, 1},
        {"a character more", "<table>" + opakuj(radek, radku - 1) + "<tr><td>" + v + QString(45, 'a') + "</table>", false},
        {"a little text in tables as deep as kept",
         vnoreni(MaxHloubkaTabulek, tabulka, opakuj(v + " ", 400), konecTabulky), false},
        {"a megabyte of divs in divs", opakuj("<div>", (1 << 20) / 5) + v, false},
        {"elements in elements as deep as kept", vnoreni(MaxHloubkaPrvku, "<b>", v, "</b>"), true},
        {"one element deeper", vnoreni(MaxHloubkaPrvku + 1, "<b>", v, "</b>"), false},
        {"a list as long as kept", "<ul>" + opakuj("<li>a", MaxPolozekSeznamu - 1) + "<li>" + v + "</ul>", true},
        {"one item more", "<ul>" + opakuj("<li>a", MaxPolozekSeznamu) + "<li>" + v + "</ul>", false},
        {"a paragraph as long as kept", "<p>" + opakuj(v + " ", odstavec) + "</p>", true},
        {"a longer paragraph", "<p>" + opakuj(v + " ", odstavec + 1) + "</p>", false},
        {"lines as many as kept", opakuj("a<br>", MaxRadkuStranky - 2) + "<p>" + v, true},
        {"8 MB of paragraphs", opakuj("<p>" + v + " odstavce</p>\n", (8 << 20) / 26), false},
    };
    int cislo = 0;
    for (const auto& p : pripady) {
        // A new file each time: the viewer reads the file whenever the reference changes.
        const QString soubor = QString("stranka%1.html").arg(++cislo);
        testsupport::writeBytes(slozka.file(soubor), p.html.toUtf8());
        dialog.EText->setText(".\\" + soubor);
        if (p.stranka) {
            EXPECT_FALSE(dialog.TextHtml->isHidden()) << p.popis;
            EXPECT_TRUE(dialog.TextHtml->toPlainText().contains(v)) << p.popis;
            // The default of -1 means that the number of tables is not checked for this case.
            if (p.tabulek >= 0) {
                EXPECT_EQ(tabulek(dialog.TextHtml->document()->rootFrame()), p.tabulek) << p.popis;
            }
        } else {
            // Beyond a bound the whole page gives way to the memo; it is not shown in part. Fatal,
            // since the checks below would only inspect an old text.
            ASSERT_FALSE(dialog.TextTxt->isHidden()) << p.popis;
            EXPECT_TRUE(dialog.TextHtml->isHidden()) << p.popis;
            const QStringList r = radky(*dialog.TextTxt->document());
            // The notice stands on the first line, ahead of the text of the page.
            EXPECT_EQ(r.value(0), UpozorneniBezFormatu()) << p.popis;
            EXPECT_TRUE(dialog.TextTxt->toPlainText().contains(v)) << p.popis;
            // The text itself is limited to MaxPocetRadku lines; the small allowance is for the
            // notices around it.
            EXPECT_LE(r.size(), MaxPocetRadku + 4) << p.popis;
        }
    }
    EXPECT_TRUE(zpravy.empty());
}

TEST(NovyUzelText, LinesForTheMemo)
{
    // Every kind of line end is one line end.
    EXPECT_EQ(TextProZobrazeni(QString::fromUtf8("a\r\nb\rc\u2028d\u2029e\nf\x0b" "g")), "a\nb\nc\nd\ne\nf\ng");
    // A line end at the very end is kept and not doubled.
    EXPECT_EQ(TextProZobrazeni("a\n"), "a\n");
    // A long line is broken after a blank in the last quarter before the bound, else at it.
    const QString slova = opakuj("slovo ", 1000);
    const QStringList kusy = TextProZobrazeni(slova).split('\n');
    ASSERT_EQ(kusy.size(), 2);
    EXPECT_TRUE(kusy[0].endsWith(' '));
    EXPECT_GT(kusy[0].size(), MaxDelkaRadku * 3 / 4);
    EXPECT_LE(kusy[0].size(), MaxDelkaRadku);
    // Breaking only inserts line ends: the pieces joined again give the input, with the blank left
    // at the end of the first.
    EXPECT_EQ(kusy.join(QString()), slova);
    // A character outside the basic plane stays whole.
    const QString dvojice = QString(MaxDelkaRadku - 1, 'x') + QString::fromUtf8("😀") + "y";
    EXPECT_EQ(TextProZobrazeni(dvojice).split('\n').value(1), QString::fromUtf8("😀") + "y");
    // Lines beyond the count are left out, and the notice says so.
    const QStringList dlouhy = TextProZobrazeni(opakuj("r\n", MaxPocetRadku + 5)).split('\n');
    // The kept lines, then an empty one, then the notice.
    ASSERT_EQ(dlouhy.size(), MaxPocetRadku + 2);
    EXPECT_EQ(dlouhy[MaxPocetRadku - 1], "r");
    EXPECT_EQ(dlouhy[MaxPocetRadku], "");
    EXPECT_EQ(dlouhy.back(), UpozorneniZacatek());
    // With true as the second argument the notice is added even though the text is well within the
    // bounds.
    EXPECT_EQ(TextProZobrazeni("a", true), "a\n\n" + UpozorneniZacatek());
}

TEST_F(NovyUzel, LongPlainTextReachesTheMemoInShortLines)
{
    // A megabyte without a line break: the memo gets lines of the bound, the text whole.
    const QByteArray radek(1 << 20, 'a');
    testsupport::writeBytes(slozka.file("radek.txt"), radek);
    dialog.EText->setText(".\\radek.txt");
    QStringList r = radky(*dialog.TextTxt->document());
    // The division rounds up, because a remainder still needs a line of its own.
    EXPECT_EQ(r.size(), ((1 << 20) + MaxDelkaRadku - 1) / MaxDelkaRadku);
    // There is no blank to break after, so the lines are cut at the bound itself and the longest
    // has exactly that length.
    EXPECT_EQ(std::max_element(r.cbegin(), r.cend(), [](const QString& a, const QString& b) { return a.size() < b.size(); })->size(),
              MaxDelkaRadku);
    EXPECT_EQ(r.join(QString()).toLatin1(), radek);

    // Eight megabytes of empty lines: no more lines than the bound, then the notice.
    testsupport::writeBytes(slozka.file("prazdne.txt"), QByteArray((8 << 20) - 1, '\n'));
    dialog.EText->setText(".\\prazdne.txt");
    r = radky(*dialog.TextTxt->document());
    EXPECT_EQ(r.size(), MaxPocetRadku + 2);
    EXPECT_EQ(r.back(), UpozorneniZacatek());

    // A file longer than what is read: its beginning, and the notice.
    testsupport::writeBytes(slozka.file("velky.txt"), QByteArray(9 << 20, 'v'));
    dialog.EText->setText(".\\velky.txt");
    r = radky(*dialog.TextTxt->document());
    EXPECT_EQ(r.back(), UpozorneniZacatek());
    // Of the 9 MB the first 8 are read: the full lines, one for what is left over, then the empty
    // line and the notice.
    EXPECT_EQ(r.size(), (8 << 20) / MaxDelkaRadku + 1 + 2);
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(NovyUzel, RichTextBeyondTheBoundsShowsItsText)
{
    const QByteArray hlavicka = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\f0 ";
    const auto rtf = [&](const QByteArray& telo) { return hlavicka + telo + "}"; };
    struct Pripad {
        const char* popis;
        QByteArray rtf;
        bool formatovany;
    };
    // A byte array of n times 'x' with each 'x' replaced is a short way to repeat a piece n times.
    // A paragraph of "abc " repeated a quarter of the bound plus one time is just over it. Lines
    // of 39 letters count as 40 with their mark. The \fs value is in half points, so 3276 asks for
    // letters of 1638 points.
    const std::vector<Pripad> pripady = {
        {"a word longer than kept", rtf(QByteArray(MaxDelkaSlovaRtf + 1, 'w')), false},
        {"a word as long as kept", rtf(QByteArray(MaxDelkaSlovaRtf, 'w')), true},
        {"a paragraph longer than kept", rtf(QByteArray(MaxDelkaOdstavce / 4 + 1, 'x').replace("x", "abc ")), false},
        {"more characters than kept",
         rtf(QByteArray(MaxDelkaStranky / 40 + 10, 'x').replace("x", QByteArray(39, 'c') + "\\par ")), false},
        {"letters too big for a document Qt can lay out", rtf(QByteArray(2000, 'x').replace("x", "\\fs3276 x\\par ")), false},
    };
    int cislo = 0;
    for (const auto& p : pripady) {
        const QString soubor = QString("popis%1.rtf").arg(++cislo);
        testsupport::writeBytes(slozka.file(soubor), p.rtf);
        dialog.EText->setText(".\\" + soubor);
        if (p.formatovany) {
            EXPECT_FALSE(dialog.TextRtf->isHidden()) << p.popis;
        } else {
            ASSERT_FALSE(dialog.TextTxt->isHidden()) << p.popis;
            EXPECT_EQ(radky(*dialog.TextTxt->document()).value(0), UpozorneniBezFormatu()) << p.popis;
            // The notice alone is far shorter, so this shows that the text of the document reached
            // the memo as well.
            EXPECT_GT(dialog.TextTxt->toPlainText().size(), 1000) << p.popis;
        }
    }

    // More paragraphs than the viewer takes: the reader gets the beginning, which is shown
    // with its formatting and the notice.
    const QByteArray odstavce = rtf(QByteArray(MaxRadkuStranky + 100, 'x').replace("x", "{\\b t}\\par "));
    // Gives how many bytes from the start the reader may be handed, and the cut falls before the
    // mark that would exceed the bound.
    const qsizetype delka = DelkaCteniRtf(odstavce);
    EXPECT_EQ(QByteArray(odstavce.left(delka)).count("\\par"), MaxRadkuStranky - 1);
    testsupport::writeBytes(slozka.file("odstavce.rtf"), odstavce);
    dialog.EText->setText(".\\odstavce.rtf");
    ASSERT_FALSE(dialog.TextRtf->isHidden());
    const QTextDocument& d = *dialog.TextRtf->document();
    // MaxRadkuStranky - 1 marks separate MaxRadkuStranky blocks, and the notice adds one more.
    EXPECT_EQ(d.blockCount(), MaxRadkuStranky + 1);
    EXPECT_EQ(d.lastBlock().text(), UpozorneniZacatek());
    // Unlike the cases above, a document with too many paragraphs keeps its formatting, only
    // shortened.
    EXPECT_TRUE(d.firstBlock().begin().fragment().charFormat().font().bold());
    // Control words and groups beyond the bound are not read.
    EXPECT_EQ(DelkaCteniRtf(QByteArray(MaxPrvkuRtf + 5, '{')), MaxPrvkuRtf);
    // Short input is taken in full. The escaped backslash, the \' code with its two digits and the
    // escaped brace have to be passed over as units, so none of them is taken for a group or cuts
    // the length.
    EXPECT_EQ(DelkaCteniRtf(rtf("a\\\\b\\'e8\\{")), rtf("a\\\\b\\'e8\\{").size());
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(NovyUzel, PagePicturesComeOnlyFromRegularFilesWithinABudget)
{
    // A FIFO named as a picture: the page shows without waiting for a writer. Should the
    // viewer wait all the same, the watchdog writes nothing to the FIFO and closes it, which
    // ends the wait, and the test fails.
    const QString roura = slozka.file("roura");
    // Opening a FIFO for reading blocks until some process opens it for writing, and here none
    // does.
    ASSERT_EQ(::mkfifo(QFile::encodeName(roura).constData(), 0600), 0);
    testsupport::writeBytes(slozka.file("roura.html"), "<p>Obrázek z roury: <img src=\"roura\"></p>");
    std::mutex m;
    std::condition_variable hotovo;
    bool skonceno = false, cekal = false;
    std::thread hlidac([&] {
        std::unique_lock lock(m);
        // The condition is tested under the lock before waiting, so a signal sent before this
        // thread gets here is not lost and a false wake-up does not end the wait.
        if (!hotovo.wait_for(lock, std::chrono::seconds(60), [&] { return skonceno; })) {
            cekal = true;
            // Opening the write end releases a blocked reader, and closing it again gives that
            // reader an end of file. With O_NONBLOCK the call fails at once if nobody is reading,
            // so the watchdog cannot hang itself.
            const int fd = ::open(QFile::encodeName(roura).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    dialog.EText->setText(".\\roura.html");
    dialog.PageControl1->setCurrentIndex(1);
    dialog.show();
    QApplication::processEvents();
    dialog.TextHtml->viewport()->grab();
    // Requests the FIFO once more by name, so that the check does not depend on whether painting
    // asked for it.
    const QVariant z = dialog.TextHtml->loadResource(QTextDocument::ImageResource, QUrl("roura"));
    dialog.hide();
    {
        // Set under the same mutex that the watchdog holds while it tests the flag.
        std::lock_guard lock(m);
        skonceno = true;
    }
    hotovo.notify_one();
    // Joined before `cekal` is read, which makes the plain bool safe to read, and before the
    // locals that the thread refers to go away.
    hlidac.join();
    EXPECT_FALSE(cekal) << "the viewer waited on the FIFO";
    // A picture that is refused gives a null image and no message.
    EXPECT_TRUE(z.value<QImage>().isNull());
    EXPECT_TRUE(dialog.TextHtml->toPlainText().startsWith(QString::fromUtf8("Obrázek z roury")));

    // A large picture is decoded down to the side the page shows, and a page decodes no more
    // pixels than its budget; the next page has a budget of its own.
    QImage velky(4000, 4000, QImage::Format_RGB32);
    velky.fill(Qt::darkGreen);
    ulozJpeg(velky, slozka.file("velky.jpg"));
    testsupport::writeBytes(slozka.file("obrazky.html"), "<p>Obrázky čte jen test.</p>");
    const auto nacti = [&](const char* jmeno) {
        return dialog.TextHtml->loadResource(QTextDocument::ImageResource, QUrl(jmeno)).value<QImage>();
    };
    // One picture of 16 million pixels fits into the page's budget and two do not, which the two
    // loads below need. The budget counts the pixels of the file, not those of the reduced image.
    static_assert(2 * 4000 * 4000 > MaxPixelu && 4000 * 4000 <= MaxPixelu);
    dialog.EText->setText(".\\obrazky.html");
    EXPECT_EQ(nacti("velky.jpg").size(), QSize(MaxStranaObrazku, MaxStranaObrazku));
    EXPECT_TRUE(nacti("velky.jpg").isNull()) << "over the page's budget";
    // Switching the reference to another page starts a new budget; both pages used here need only
    // exist.
    dialog.EText->setText(".\\roura.html");
    EXPECT_FALSE(nacti("velky.jpg").isNull());

    // A picture of more pixels than the budget is not decoded at all (one bit a pixel keeps
    // the files small), and nor is a format whose size is not known before decoding.
    static_assert(5000 * 5000 <= MaxPixelu && 6000 * 6000 > MaxPixelu);
    // 25 million pixels lie within the budget and 36 million beyond it.
    for (const int strana : {5000, 6000}) {
        QImage cernobily(strana, strana, QImage::Format_Mono);
        cernobily.fill(0);
        ASSERT_TRUE(cernobily.save(slozka.file(QString("cb%1.png").arg(strana)), "PNG"));
    }
    dialog.EText->setText(".\\obrazky.html");
    EXPECT_EQ(nacti("cb5000.png").size(), QSize(MaxStranaObrazku, MaxStranaObrazku));
    // The page is switched before each of the two pictures, so the larger one is refused for its
    // own size and not for what was loaded earlier.
    dialog.EText->setText(".\\roura.html");
    EXPECT_TRUE(nacti("cb6000.png").isNull());
    testsupport::writeBytes(slozka.file("kresba.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" "
                                                       "height=\"8\"><rect width=\"8\" height=\"8\"/></svg>");
    EXPECT_TRUE(nacti("kresba.svg").isNull());
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(NovyUzel, PageJpegPicturesAreKnownByTheirBytesAndBoundedByTheWorkOfTheirScans)
{
    // A JPEG named as a PNG is read as a JPEG, and one of more scans than the decoder takes is
    // missing from the page, whatever its name; the page opens with the rest.
    testsupport::writeBytes(slozka.file("zelena.png"), encodeJpeg(jednobarevny(40, 40, QColor(0, 255, 0))));
    // One scan more than the bound, so this file is refused while an ordinary JPEG on the same
    // page is read.
    const QByteArray mnoho = testsupport::jpegInScans(jednobarevny(64, 48, Qt::red), MaxJpegScans + 1);
    // A fitting extension, a wrong one and none at all: the bound on scans has to hold for each,
    // since the kind is taken from the bytes.
    const char* const mnohoJmena[] = {"mnoho.jpg", "mnoho.png", "mnoho"};
    for (const char* jmeno : mnohoJmena)
        testsupport::writeBytes(slozka.file(jmeno), mnoho);
    testsupport::writeBytes(slozka.file("stranka.html"),
                            "<p>Před obrázky</p><img src=\"mnoho.jpg\"><img src=\"mnoho.png\"><img src=\"mnoho\">"
                            "<img src=\"zelena.png\"><p>Za obrázky</p>");
    dialog.EText->setText(".\\stranka.html");
    dialog.PageControl1->setCurrentIndex(1);
    dialog.show();
    QApplication::processEvents();
    const QImage pohled = dialog.TextHtml->viewport()->grab().toImage();
    dialog.hide();
    bool zelene = false;
    for (int y = 0; y < pohled.height(); ++y)
        for (int x = 0; x < pohled.width(); ++x) {
            const QColor c = pohled.pixelColor(x, y);
            // A range and not an exact colour, because the green square has been through JPEG
            // compression.
            zelene |= c.green() > 200 && c.red() < 60 && c.blue() < 60;
        }
    EXPECT_TRUE(zelene) << "the JPEG named as a PNG is shown";
    // The paragraph after the pictures is there, so refused pictures do not cut the page short.
    EXPECT_TRUE(dialog.TextHtml->toPlainText().contains(QString::fromUtf8("Za obrázky")));
    const auto nacti = [&](const char* jmeno) {
        return dialog.TextHtml->loadResource(QTextDocument::ImageResource, QUrl(jmeno)).value<QImage>();
    };
    for (const char* jmeno : mnohoJmena)
        EXPECT_TRUE(nacti(jmeno).isNull()) << jmeno;
    // The same name ending that hid a refused JPEG above gives the full 40 x 40 image here.
    EXPECT_EQ(nacti("zelena.png").size(), QSize(40, 40));

    // The JPEG pictures of a page together take no more work than one picture may: of three
    // of 100 passes over 2048 x 2048 pixels the third is refused, within the page's pixels;
    // the next page has a budget of its own.
    constexpr qint64 pixelu = 2048 * 2048;
    // Work is passes times pixels: 100 × 4,194,304 is 419,430,400. Two such pictures stay within
    // MaxJpegWork and three do not. The last condition keeps all three within the pixel budget, so
    // the third can only be refused for its work.
    static_assert(2 * 100 * pixelu <= MaxJpegWork && 3 * 100 * pixelu > MaxJpegWork && 3 * pixelu <= MaxPixelu);
    QImage sede(2048, 2048, QImage::Format_Grayscale8);
    sede.fill(128);
    testsupport::writeBytes(slozka.file("sede.jpg"), testsupport::jpegInScans(sede, 100));
    testsupport::writeBytes(slozka.file("obrazky.html"), "<p>Obrázky čte jen test.</p>");
    dialog.EText->setText(".\\obrazky.html");
    EXPECT_EQ(nacti("sede.jpg").size(), QSize(MaxStranaObrazku, MaxStranaObrazku));
    EXPECT_EQ(nacti("sede.jpg").size(), QSize(MaxStranaObrazku, MaxStranaObrazku));
    EXPECT_TRUE(nacti("sede.jpg").isNull()) << "beyond the work of the page";
    // The picture just refused loads again on another page, which shows that the refusal came from
    // the page's running total and not from the file.
    dialog.EText->setText(".\\stranka.html");
    EXPECT_FALSE(nacti("sede.jpg").isNull());
    EXPECT_TRUE(zpravy.empty());
}

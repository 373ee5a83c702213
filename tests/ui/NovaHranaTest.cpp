// The path dialog and the connected-place dialog as a user meets them: typing, the refusals
// and questions of OK, Enter and Esc, the previews, and the new connected place added from
// the route's end through the real dialog.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "TestSupport.h"
#include "database/Model.h"
#include "planning/UpravaNavazujiciho.h"
#include "planning/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "platform/Canvas.h"
#include "platform/okna/ImageBox.h"
#include "platform/Messages.h"
#include "platform/okna/SpinEdit.h"
#include "ui/NovaHrana.h"
#include "ui/Panel.h"
#include "ui/Tvar.h"

using platform::MsgResult;

namespace {

// The dialog tells adding from editing by its caption, so these texts select the mode and must
// match it letter for letter.
const QString kNove = QStringLiteral("Nové navazující místo");
const QString kUprava = QStringLiteral("Úprava navazujícího místa");

// Enters text key by key, so that the filters, limits and redraws tied to typing take part, which
// setText would not show. The old content is selected and removed first, so the result depends on
// the given text alone. A combo box has to be editable for its content to be replaced.
void napis(QWidget* w, const QString& text)
{
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->selectAll();
    else if (auto* s = qobject_cast<platform::SpinEdit*>(w))
        s->selectAll();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->selectAll();
    // Deletes the selection made above; in an empty field it changes nothing.
    QTest::keyClick(w, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, c.toLatin1());
        else // QTest maps only ASCII to keys; a Czech letter comes as its text
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Gives each test an empty database, an empty route and new dialogs, reachable through the same
// globals that the program's functions use. Messages are answered by script, so no box waits for a
// user.
class NovaHranaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VymazDatabazi();
        // The selected places are raw pointers to places in the database, so they may not outlive
        // its clearing.
        VybranyUzel = VybranyUzel2 = nullptr;
        BodyTrasy.clear();
        PrvniZobrazeny = 1;
        hrana = std::make_unique<TFHrana>();
        uzelHrana = std::make_unique<TFUzelHrana>();
        tvar = std::make_unique<TFTvar>();
        FHrana = hrana.get();
        FUzelHrana = uzelHrana.get();
        FTvar = tvar.get();
        // Every message text is recorded, then answered with the next scripted reply. Once the
        // replies run out the answer is Ok, which suits plain notices; a question needs its own
        // entry in odpovedi.
        platform::setMessageResponder([this](const platform::MessageShown& m) {
            zpravy << m.text;
            if (odpovedi.empty())
                return MsgResult::Ok;
            const MsgResult r = odpovedi.front();
            odpovedi.pop_front();
            return r;
        });
    }
    void TearDown() override
    {
        // The responder captures this fixture, so it is removed before anything it refers to goes
        // away.
        platform::setMessageResponder(nullptr);
        // The globals do not own the dialogs: they are cleared first, so that none of them points
        // to a destroyed one.
        FHrana = nullptr;
        FUzelHrana = nullptr;
        FTvar = nullptr;
        hrana.reset();
        uzelHrana.reset();
        tvar.reset();
        BodyTrasy.clear();
        PrvniZobrazeny = 1;
        VymazDatabazi();
    }

    static TUzel& misto(const QString& nazev, const QString& vyska, int typ = 1, const QString& pozn = QString())
    {
        return testsupport::misto(nazev, vyska, typ, pozn);
    }
    static THrana& cesta(const QString& a, const QString& b, const QString& delka)
    {
        return testsupport::cesta(a, b, delka);
    }

    // The connected-place dialog shown (not modally) in the given mode, as the caller fills it.
    TFUzelHrana& uzelHranaVRezimu(const QString& titulek, const QString& uzel1 = QStringLiteral("Start"))
    {
        // One dialog object serves many rounds, so type, elevation and note are reset here. The
        // other inputs keep their last content, and a caller that depends on them must fill them
        // itself.
        TFUzelHrana& d = *uzelHrana;
        d.setWindowTitle(titulek);
        d.Uzel1 = uzel1;
        d.CTyp->setCurrentIndex(0);
        d.SVyska->setText(QStringLiteral("0"));
        d.UPozn->setText(QString());
        d.show();
        return d;
    }

    QStringList zpravy;
    // Taken from the front, one for each message, so the order has to match the order in which the
    // dialog asks.
    std::deque<MsgResult> odpovedi;
    std::unique_ptr<TFHrana> hrana;
    std::unique_ptr<TFUzelHrana> uzelHrana;
    std::unique_ptr<TFTvar> tvar;
};

TEST_F(NovaHranaTest, ConnectedPlaceRefusalsAndQuestions)
{
    const QString otazkaMista = QStringLiteral("Místo Chata již existuje s jinými paremetry. Přejete si jej přepsat?");
    const QString otazkaCesty =
        QStringLiteral("Cesta mezi místem Start a místem Chata již existuje s jinými paremetry. Přejete si ji přepsat?");
    struct Pripad {
        const char* nazev;
        QString titulek;
        QString jmeno;
        QString vyska;
        QString pozn;
        bool cestaExistuje;
        std::deque<MsgResult> odpovedi;
        QStringList zpravy;
        bool prijato;
    };
    // The place question comes before the path question, and a No to either keeps the dialog open.
    // With the note "jinak" and a path present, Yes and then No record both questions and refuse
    // the input; a No at once records only the first. Elevation 501 against the stored 500 is
    // difference enough for the place question.
    const Pripad pripady[] = {
        {"empty name", kNove, "", "500", "", false, {}, {"Je nutné vyplnit kolonku Název."}, false},
        {"a new name", kNove, "Pole", "500", "", false, {}, {}, true},
        {"same place, no path yet: no question", kNove, "Chata", "500", "u lesa", false, {}, {}, true},
        {"other letter case is another place", kNove, "chata", "1", "", true, {}, {}, true},
        {"same place with a path: only the path question, Yes", kNove, "Chata", "500", "u lesa", true,
         {MsgResult::Yes}, {otazkaCesty}, true},
        {"same place with a path: No keeps the dialog", kNove, "Chata", "500", "u lesa", true, {MsgResult::No},
         {otazkaCesty}, false},
        {"other note and a path: both questions", kNove, "Chata", "500", "jinak", true,
         {MsgResult::Yes, MsgResult::Yes}, {otazkaMista, otazkaCesty}, true},
        {"other note: No to the place question stops", kNove, "Chata", "500", "jinak", true, {MsgResult::No},
         {otazkaMista}, false},
        {"other note: No to the path question stops", kNove, "Chata", "500", "jinak", true,
         {MsgResult::Yes, MsgResult::No}, {otazkaMista, otazkaCesty}, false},
        {"other elevation, no path", kNove, "Chata", "501", "u lesa", false, {MsgResult::Yes}, {otazkaMista}, true},
        {"edited to another place's name", kUprava, "Chata", "0", "", false, {},
         {"Lituji, místo Chata již existuje."}, false},
        {"edited keeping its own name", kUprava, "Louka", "0", "", false, {}, {}, true},
        {"a leading blank", kNove, " Louka", "0", "", false, {},
         {"\" Louka\" není korektní název místa.\r\rDoporučuji začínat názvy míst písmenem nebo závorkou."}, false},
        {"a leading parenthesis", kNove, "(Louka)", "0", "", false, {}, {}, true},
    };
    for (const Pripad& p : pripady) {
        VymazDatabazi();
        misto(QStringLiteral("Start"), QStringLiteral("300"));
        misto(QStringLiteral("Chata"), QStringLiteral("500"), 8, QStringLiteral("u lesa"));
        // In the editing mode this is the place being edited. That is why the name Louka is
        // accepted there while Chata, which belongs to another place, is refused.
        VybranyUzel2 = &misto(QStringLiteral("Louka"), QStringLiteral("0"));
        // Stored from Chata to Start, while the dialog describes the way from Start to Chata: the
        // existing path must be found in either direction.
        if (p.cestaExistuje)
            cesta(QStringLiteral("Chata"), QStringLiteral("Start"), QStringLiteral("2"));
        TFUzelHrana& d = uzelHranaVRezimu(p.titulek);
        napis(d.CNazev, p.jmeno);
        napis(d.SVyska, p.vyska);
        // Type 8 is that of the stored Chata, so in the rows with that name only the elevation and
        // the note can differ from the database.
        d.CTyp->setCurrentIndex(p.jmeno == QStringLiteral("Chata") ? 8 : 0);
        napis(d.UPozn, p.pozn);
        zpravy.clear();
        odpovedi = p.odpovedi;
        QTest::keyClick(d.CNazev, Qt::Key_Return);
        EXPECT_EQ(zpravy, p.zpravy) << p.nazev;
        // The caption is how the dialog reports its result: "OK" when accepted, otherwise the
        // title it was opened with.
        EXPECT_EQ(d.windowTitle(), p.prijato ? QStringLiteral("OK") : p.titulek) << p.nazev;
        EXPECT_EQ(d.isVisible(), !p.prijato) << p.nazev;
        if (!p.prijato) {
            EXPECT_EQ(d.CNazev->currentText(), p.jmeno) << p.nazev << ": the inputs stay";
            EXPECT_EQ(d.UPozn->Text(), p.pozn) << p.nazev;
        }
        // A refused input leaves the dialog open, so it is closed here before the next case.
        d.hide();
    }
}

TEST_F(NovaHranaTest, LengthAndCoordinateFiltersWhileTyping)
{
    struct Pripad {
        const char* nazev;
        bool souradnice;
        QString napsano;
        QString zustane;
    };
    // The filter judges each character as it arrives and does not check the finished number. From
    // "1.2.3" only the second point is lost and the 3 still comes through, giving 1.23; "1-2.3x"
    // loses only the x, although the rest is no valid coordinate.
    const Pripad pripady[] = {
        {"a length stands", false, "12.5", "12.5"},
        {"letters and the minus sign are dropped", false, "-1a2", "12"},
        {"at most 4 characters", false, "12345", "1234"},
        {"a second point is dropped", false, "1.2.3", "1.23"},
        {"a coordinate with its sign", true, "-49.123456", "-49.123456"},
        {"a lone minus stands", true, "-", "-"},
        {"a coordinate takes what the place dialog takes", true, "1-2.3x", "1-2.3"},
    };
    TFUzelHrana& d = uzelHranaVRezimu(kNove);
    for (const Pripad& p : pripady) {
        QLineEdit* e = p.souradnice ? d.EY : d.EDelka;
        napis(e, p.napsano);
        EXPECT_EQ(e->text(), p.zustane) << p.nazev;
    }
    hrana->show();
    napis(hrana->EDelka, QStringLiteral("7x.5"));
    EXPECT_EQ(hrana->EDelka->text(), QStringLiteral("7.5")) << "the path dialog filters the same";

    // A length set by a caller stands whole, as stored; typing cannot lengthen it.
    d.EDelka->setText(QStringLiteral("12.35"));
    EXPECT_EQ(d.EDelka->text(), QStringLiteral("12.35"));
    d.EDelka->setFocus();
    // Moves the cursor to the end without selecting; with the text selected, the typed digit would
    // replace it and the limit would not be tested.
    d.EDelka->end(false);
    QTest::keyClick(d.EDelka, Qt::Key_5);
    EXPECT_EQ(d.EDelka->text(), QStringLiteral("12.35"));
    // Shortening an overlong text must stay possible: 12.35 has five characters and becomes 12.3.
    QTest::keyClick(d.EDelka, Qt::Key_Backspace);
    EXPECT_EQ(d.EDelka->text(), QStringLiteral("12.3"));
    // The elevation takes 4 characters too.
    napis(d.SVyska, QStringLiteral("-12345"));
    // The minus sign counts towards the limit, so only three digits fit after it.
    EXPECT_EQ(d.SVyska->Text(), QStringLiteral("-123"));
}

TEST_F(NovaHranaTest, PathDialogKeysAndCaption)
{
    TFHrana& d = *hrana;
    struct Pripad {
        const char* nazev;
        // Sends the keys for one case; the lambdas refer to the shared dialog, which the loop
        // shows anew each time.
        std::function<void()> klavesy;
        bool prijato;
        bool zavreno;
    };
    // A click sends both press and release, which the two halves of the list cases separate. In a
    // list the press of Enter must do nothing to the dialog, and only the release accepts it.
    const Pripad pripady[] = {
        {"Enter in the length", [&] { QTest::keyClick(d.EDelka, Qt::Key_Return); }, true, true},
        {"Enter in the note does not break the line", [&] { QTest::keyClick(d.HPozn, Qt::Key_Return); }, true, true},
        {"Enter on Editovat accepts", [&] { QTest::keyClick(d.BEditovat, Qt::Key_Enter); }, true, true},
        {"Esc in the length", [&] { QTest::keyClick(d.EDelka, Qt::Key_Escape); }, false, true},
        {"Esc on Storno", [&] { QTest::keyClick(d.BStorno, Qt::Key_Escape); }, false, true},
        {"Enter pressed in a list", [&] { QTest::keyPress(d.CZnaceni1, Qt::Key_Return); }, false, false},
        {"Enter let go in a list", [&] { QTest::keyRelease(d.CZnaceni1, Qt::Key_Return); }, true, true},
        {"Esc let go in a list", [&] { QTest::keyRelease(d.CCesta, Qt::Key_Escape); }, false, true},
        {"OK", [&] { QTest::mouseClick(d.BOK, Qt::LeftButton); }, true, true},
        {"Storno", [&] { QTest::mouseClick(d.BStorno, Qt::LeftButton); }, false, true},
    };
    for (const Pripad& p : pripady) {
        // Accepting turns the caption into "OK", so it has to be set again before each case or the
        // next result could not be told apart.
        d.setWindowTitle(QStringLiteral("Úprava cesty"));
        d.HPozn->setText(QStringLiteral("brod"));
        d.show();
        p.klavesy();
        EXPECT_EQ(d.windowTitle(), p.prijato ? QStringLiteral("OK") : QStringLiteral("Úprava cesty")) << p.nazev;
        EXPECT_EQ(d.isVisible(), !p.zavreno) << p.nazev;
        // A line break let through by Enter would show up here as a changed note.
        EXPECT_EQ(d.HPozn->Text(), QStringLiteral("brod")) << p.nazev;
        d.hide();
    }
}

// The preview: two cards and the segment between them on the
// background, drawn from what the caller set.
TEST_F(NovaHranaTest, PathPreviewShowsBothPlacesAndTheSegment)
{
    VybranyUzel = &misto(QStringLiteral("Hrad"), QStringLiteral("420"), 12, QStringLiteral("zřícenina"));
    VybranyUzel2 = nullptr; // place 2 is missing from the database
    TFHrana& d = *hrana;
    d.setWindowTitle(QStringLiteral("Nová cesta"));
    d.Uzel1 = QStringLiteral("Hrad");
    d.Uzel2 = QStringLiteral("Ves");
    d.EDelka->setText(QStringLiteral("3.5"));
    d.CCesta->setCurrentIndex(2);
    d.CZnaceni1->setCurrentIndex(9);
    d.CZnaceni2->setCurrentIndex(0);
    d.HPozn->setText(QStringLiteral("do kopce"));
    d.show();
    // Size and pixel format are taken to match the preview, because QImage treats images of
    // different formats as unequal even when they look the same.
    QImage ocekavany(215, 215, d.ImUkazka->picture().format());
    ocekavany.fill(BarvaPozadi);
    {
        platform::Canvas c(ocekavany);
        KresliKartuMista(c, 12, 69, QStringLiteral("Hrad"), QStringLiteral("420"), QString(),
                         QStringLiteral("zřícenina"), 12, false, false);
        // Ves is not in the database, so its card shows elevation 0 and no note, and the segment
        // below is drawn from 420 to 0.
        KresliKartuMista(c, 109, 69, QStringLiteral("Ves"), QStringLiteral("0"), QString(), QString(), 0, false, false);
        KresliUsek(c, 76, 75, QStringLiteral("3.5"), QStringLiteral("420"), QStringLiteral("0"),
                   QStringLiteral("do kopce"), 2, 9, 0);
    }
    EXPECT_EQ(d.ImUkazka->picture(), ocekavany);
    EXPECT_EQ(d.ImUkazka->size(), QSize(215, 215));
    EXPECT_EQ(d.size(), QSize(446, 276));
    // Keyboard focus can be seen only in an active window; where the window system has not
    // activated the dialog, the check passes without it.
    EXPECT_EQ(QApplication::focusWidget() == d.EDelka || !d.isActiveWindow(), true);

    // A typed change redraws at once.
    napis(d.EDelka, QStringLiteral("12"));
    EXPECT_NE(d.ImUkazka->picture(), ocekavany);
}

TEST_F(NovaHranaTest, ConnectedPreviewCountsFromTheRouteEnd)
{
    TFUzelHrana& d = uzelHranaVRezimu(kNove);
    // Builds the expected picture for a given name at the route's end and the distances printed on
    // the two cards. The new place, its picture mark and the segment are the same in every use.
    const auto nakresli = [&](const QString& posledni, const QString& d1, const QString& d2) {
        QImage img(215, 215, d.ImUkazka->picture().format());
        img.fill(BarvaPozadi);
        platform::Canvas c(img);
        KresliKartuMista(c, 12, 69, posledni, QStringLiteral("300"), d1, QString(), 1, false, false);
        KresliKartuMista(c, 109, 69, QStringLiteral("Pod lesem"), QStringLiteral("350"), d2, QStringLiteral("pramen"),
                         24, true, false);
        KresliUsek(c, 76, 77, QStringLiteral("2.5"), QStringLiteral("300"), QStringLiteral("350"), QString(), 1, 0, 0);
        return img;
    };
    // Fills the inputs that the expected pictures are drawn from. The picture reference gives card
    // 2 its first mark, the true in the calls that draw it.
    const auto vypln = [&] {
        napis(d.CNazev, QStringLiteral("Pod lesem"));
        napis(d.SVyska, QStringLiteral("350"));
        d.CTyp->setCurrentIndex(24);
        napis(d.UPozn, QStringLiteral("pramen"));
        napis(d.EObr, QStringLiteral("foto.jpg"));
        napis(d.EText, QStringLiteral(" popis.txt")); // a leading blank shows no text mark
        napis(d.EDelka, QStringLiteral("2.5"));
        d.CCesta->setCurrentIndex(1);
        d.HPozn->setText(QString());
    };

    // An empty route: 0.00 on card 1, the entered length on card 2; place 1 unknown.
    VybranyUzel = nullptr;
    vypln();
    QImage prazdna = nakresli(QString(), QStringLiteral("0.00"), QStringLiteral("2.50"));
    {
        platform::Canvas c(prazdna);
        // Without a place 1 the card and the climb count from 0.
        prazdna.fill(BarvaPozadi);
        // Place 1 is unknown, so its card has no name and elevation 0, and the segment climbs from
        // 0 to 350. The route adds nothing: 0.00 on the first card, and 0 + 2.5 printed as 2.50 on
        // the second.
        KresliKartuMista(c, 12, 69, QString(), QStringLiteral("0"), QStringLiteral("0.00"), QString(), 0, false, false);
        KresliKartuMista(c, 109, 69, QStringLiteral("Pod lesem"), QStringLiteral("350"), QStringLiteral("2.50"),
                         QStringLiteral("pramen"), 24, true, false);
        KresliUsek(c, 76, 77, QStringLiteral("2.5"), QStringLiteral("0"), QStringLiteral("350"), QString(), 1, 0, 0);
    }
    EXPECT_EQ(d.ImUkazka->picture(), prazdna);

    // A route A - B of 1.25 km: both distances count from its end.
    misto(QStringLiteral("A"), QStringLiteral("280"));
    VybranyUzel = &misto(QStringLiteral("B"), QStringLiteral("300"));
    cesta(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1.25"));
    PridejBod(QStringLiteral("A"));
    PridejBod(QStringLiteral("B"));
    // The route changed outside the dialog, which the inputs do not notice; showing it again makes
    // the preview read the new end.
    d.hide();
    d.show();
    // The route of 1.25 km appears on the first card, and 1.25 + 2.5 = 3.75 on the second.
    EXPECT_EQ(d.ImUkazka->picture(), nakresli(QStringLiteral("B"), QStringLiteral("1.25"), QStringLiteral("3.75")));
    EXPECT_EQ(d.size(), QSize(632, 305));
}

TEST_F(NovaHranaTest, PickingANameFillsThePlaceFieldsOnly)
{
    // The reference leads to the stored place, so the coordinates and attachments set below are
    // what the dialog finds in the database.
    TUzel& hrad = misto(QStringLiteral("Hrad Bouzov"), QStringLiteral("385"), 12, QStringLiteral("prohlídky"));
    hrad.X = 17.0254;
    hrad.Y = 49.7039;
    hrad.Obr = QStringLiteral(".\\obr\\bouzov.jpg");
    hrad.Text = QStringLiteral(".\\txt\\bouzov.txt");
    TFUzelHrana& d = uzelHranaVRezimu(kNove);
    // Passed out of order on purpose; the checks below expect the list sorted by Czech rules.
    d.CNazev->NaplnSerazene({QStringLiteral("Zámek"), QStringLiteral("Hrad Bouzov"), QStringLiteral("čtvrť")});
    EXPECT_EQ(d.CNazev->itemText(0), QStringLiteral("čtvrť"));
    EXPECT_EQ(d.CNazev->itemText(1), QStringLiteral("Hrad Bouzov")) << "Czech order: ch comes after h";
    // The two path fields are filled before the name is picked, to show that picking leaves them
    // alone.
    napis(d.EDelka, QStringLiteral("4"));
    d.CZnaceni2->setCurrentIndex(3);

    d.CNazev->setCurrentIndex(1);
    // Qt emits this signal only for a choice made by the user, not for setCurrentIndex, so the
    // test sends it itself.
    emit d.CNazev->activated(1);
    EXPECT_EQ(d.CNazev->currentText(), QStringLiteral("Hrad Bouzov"));
    EXPECT_EQ(d.SVyska->Value(), 385);
    EXPECT_EQ(d.CTyp->currentIndex(), 12);
    EXPECT_EQ(d.UPozn->Text(), QStringLiteral("prohlídky"));
    // Coordinates appear with six decimals, so 17.0254 is padded to 17.025400.
    EXPECT_EQ(d.EX->text(), QStringLiteral("17.025400"));
    EXPECT_EQ(d.EY->text(), QStringLiteral("49.703900"));
    EXPECT_EQ(d.EObr->text(), hrad.Obr);
    EXPECT_EQ(d.EText->text(), hrad.Text);
    EXPECT_EQ(d.EDelka->text(), QStringLiteral("4")) << "the path fields stay";
    EXPECT_EQ(d.CZnaceni2->currentIndex(), 3);

    // A typed name in other letter case takes the stored spelling.
    d.CNazev->setEditText(QStringLiteral("hrad bouzov"));
    d.CNazevClick();
    EXPECT_EQ(d.CNazev->currentText(), QStringLiteral("Hrad Bouzov"));

    d.CNazev->setEditText(QStringLiteral("Neznámé"));
    // An unknown name must empty the place fields; otherwise the new place would take over the
    // elevation, note and attachments of Hrad Bouzov.
    d.CNazevClick();
    EXPECT_EQ(d.SVyska->Value(), 0);
    EXPECT_EQ(d.CTyp->currentIndex(), 0);
    EXPECT_TRUE(d.UPozn->Text().isEmpty());
    EXPECT_EQ(d.EX->text(), QStringLiteral("0.000000"));
    EXPECT_EQ(d.EY->text(), QStringLiteral("0.000000"));
    EXPECT_TRUE(d.EObr->text().isEmpty());
    EXPECT_TRUE(d.EText->text().isEmpty());
}

TEST_F(NovaHranaTest, NotesStopAtTheirLimitAndKeepToOneLine)
{
    TFUzelHrana& d = uzelHranaVRezimu(kNove);
    // Five characters more than the note accepts; the surplus is dropped and the first 255 stay.
    napis(d.UPozn, QString(260, QLatin1Char('x')));
    EXPECT_EQ(d.UPozn->Text().size(), 255);
    napis(d.CNazev, QString(60, QLatin1Char('n')));
    EXPECT_EQ(d.CNazev->currentText().size(), 50);
    QApplication::clipboard()->setText(QStringLiteral("dva\nřádky"));
    d.HPozn->setText(QString());
    d.HPozn->setFocus();
    // Pasting does not pass through the key-by-key path, so line breaks need their own check: the
    // one in the clipboard turns into a space.
    QTest::keyClick(d.HPozn, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.HPozn->Text(), QStringLiteral("dva řádky"));
    // Longer than typing into the place note allows, and set by code: limits apply to the user's
    // input and must not cut a note that is already stored.
    const QString dlouha(300, QLatin1Char('p'));
    d.HPozn->setText(dlouha);
    EXPECT_EQ(d.HPozn->Text(), dlouha) << "a stored note is shown whole";
}

TEST_F(NovaHranaTest, ShapeButtonEditsTheDialogsShape)
{
    TFHrana& d = *hrana;
    d.Uzel1 = QStringLiteral("Rozcestí");
    // Empties the shape first, so that the one point counted below can come only from the shape
    // dialog.
    VynulujTvar(d.Tvar);
    QString upozorneni;
    // Queued before the click, because the click opens the shape dialog modally and returns only
    // when that closes.
    QTimer::singleShot(0, [&] {
        auto* t = qobject_cast<TFTvar*>(QApplication::activeModalWidget());
        ASSERT_NE(t, nullptr);
        upozorneni = t->Upozorneni->text();
        napis(t->Edit1, QStringLiteral("0.8"));
        napis(t->SpinEdit1, QStringLiteral("610"));
        QTest::keyClick(t->SpinEdit1, Qt::Key_Return);
    });
    QTest::mouseClick(d.BEditovat, Qt::LeftButton);
    // Distances are measured from the path's first place, so the warning has to name it.
    EXPECT_TRUE(upozorneni.contains(QStringLiteral("\"Rozcestí\"")));
    // One filled row makes one point, found at index 0 with its distance and elevation.
    EXPECT_EQ(d.Tvar.PocetBodu, 1);
    EXPECT_DOUBLE_EQ(d.Tvar.Vzdalenosti[0], 0.8);
    EXPECT_EQ(d.Tvar.Vysky[0], 610);
}

TEST_F(NovaHranaTest, AttachmentReferencesInTheProgramFolderAreRelative)
{
    testsupport::ProgramFolder slozka;
    EXPECT_EQ(OdkazNaPrilohu(slozka.file(QStringLiteral("obr/a.jpg"))), QStringLiteral(".\\obr\\a.jpg"));
    // The folder is recognised in other letter case too, and the file name after it is kept as
    // given.
    EXPECT_EQ(OdkazNaPrilohu(slozka.path().toUpper() + QStringLiteral("a.jpg")), QStringLiteral(".\\a.jpg"));
    // A path outside the folder is returned unchanged, forward slashes included.
    EXPECT_EQ(OdkazNaPrilohu(QStringLiteral("/jinde/a.jpg")), QStringLiteral("/jinde/a.jpg"));
}

// The route's own driver shows the real dialog through ZobrazUzelHranu: the user types a new place
// and the path to it, and it appears among the ways on from the route's end.
class NavazujiciMistoDialogem : public NovaHranaTest {
protected:
    void SetUp() override
    {
        // Runs first: it clears the database and creates the dialogs, and everything below builds
        // on both.
        NovaHranaTest::SetUp();
        JmenoOblasti = QStringLiteral("Zkušební");
        okno = std::make_unique<Tform1>();
        form1 = okno.get();
        NovaTrasa();
        // The route holds only A. B is a neighbour of A in the database but not a point of the
        // route, so it is already one of the ways on.
        misto(QStringLiteral("A"), QStringLiteral("300"));
        misto(QStringLiteral("B"), QStringLiteral("320"));
        cesta(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1.5"));
        PridejBod(QStringLiteral("A"));
        PrvniZobrazeny = KoncovaPozice();
        PrekresliTrasu();
        VybranyUzel = NajdiUzel(QStringLiteral("A"));
    }
    void TearDown() override
    {
        // Undone in reverse order: the global before the window it points to, and this class's
        // part before the base clears the database.
        form1 = nullptr;
        okno.reset();
        JmenoOblasti.clear();
        NovaHranaTest::TearDown();
    }
    // Queues an action for the moment the connected-place dialog is up, so it must be called
    // before PridejNavazujiciMisto. It also checks that the dialog shown is the fixture's own and
    // not another instance.
    void priDialogu(std::function<void(TFUzelHrana&)> akce)
    {
        QTimer::singleShot(0, [this, akce] {
            auto* d = qobject_cast<TFUzelHrana*>(QApplication::activeModalWidget());
            ASSERT_EQ(d, uzelHrana.get());
            // The focus check below can succeed only in an active window, so activation is
            // requested and waited for.
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            EXPECT_TRUE(d->CNazev->hasFocus()) << "showing puts the focus on the name";
            akce(*d);
            // An action that leaves the dialog open would block the test for good, so it is
            // cancelled here.
            if (d->isVisible())
                d->reject();
        });
    }
    std::unique_ptr<Tform1> okno;
};

TEST_F(NavazujiciMistoDialogem, AcceptedDialogAddsAChoiceAndKeepsTheRoute)
{
    // Measured before the dialog and compared afterwards: offering a new way on must not lengthen
    // the route.
    const double delka = VzdalenostBodu(PocetBoduTrasy() + 1).km;
    QStringList nabidka;
    priDialogu([&](TFUzelHrana& d) {
        EXPECT_EQ(d.windowTitle(), kNove);
        EXPECT_EQ(d.Uzel1, QStringLiteral("A"));
        for (int i = 0; i < d.CNazev->count(); ++i)
            nabidka << d.CNazev->itemText(i);
        EXPECT_TRUE(d.CNazev->currentText().isEmpty());
        EXPECT_EQ(d.EDelka->text(), QStringLiteral("0"));
        EXPECT_EQ(d.EY->text(), QStringLiteral("-0.000000"));
        napis(d.CNazev, QStringLiteral("Vyhlídka"));
        napis(d.SVyska, QStringLiteral("455"));
        d.CTyp->setCurrentIndex(2);
        napis(d.EX, QStringLiteral("17.5"));
        napis(d.EDelka, QStringLiteral("2.5"));
        d.CZnaceni1->setCurrentIndex(10);
        napis(d.HPozn, QStringLiteral("schody"));
        // Enter in the note accepts the whole dialog, as a user finishing the last field would do
        // it.
        QTest::keyClick(d.HPozn, Qt::Key_Return);
    });
    PridejNavazujiciMisto(QStringLiteral("A"));

    EXPECT_EQ(nabidka, QStringList()) << "B is joined to A already and A is the route's end";
    EXPECT_EQ(uzelHrana->windowTitle(), QStringLiteral("OK"));
    const TUzel* u = NajdiUzel(QStringLiteral("Vyhlídka"));
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Vyska, QStringLiteral("455"));
    EXPECT_EQ(u->Typ, 2);
    EXPECT_DOUBLE_EQ(u->X, 17.5);
    // The place and its path are saved together: the new place must be joined to A by an edge
    // carrying the typed length, marking and note.
    const THrana* h = NajdiHranu(QStringLiteral("A"), QStringLiteral("Vyhlídka"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Delka, QStringLiteral("2.5"));
    EXPECT_EQ(h->Znaceni, 10);
    EXPECT_EQ(h->Pozn, QStringLiteral("schody"));

    QStringList volby;
    // The choices are numbered from 1, so the loop includes PocetVoleb itself.
    for (int i = 1; i <= PocetVoleb; ++i)
        volby << PamVolby[i].Nazev;
    EXPECT_TRUE(volby.contains(QStringLiteral("Vyhlídka"))) << volby.join(", ").toStdString();
    EXPECT_EQ(PocetBoduTrasy(), 1);
    EXPECT_DOUBLE_EQ(VzdalenostBodu(PocetBoduTrasy() + 1).km, delka);
}

TEST_F(NavazujiciMistoDialogem, CancelledDialogChangesNothingAndOffersTheCandidates)
{
    // C has no path to A, which makes it the only candidate; B is left out as already joined and A
    // as the end of the route.
    misto(QStringLiteral("C"), QStringLiteral("0"));
    QStringList nabidka;
    priDialogu([&](TFUzelHrana& d) {
        for (int i = 0; i < d.CNazev->count(); ++i)
            nabidka << d.CNazev->itemText(i);
        napis(d.CNazev, QStringLiteral("Nic"));
        QTest::keyClick(d.CNazev, Qt::Key_Escape);
    });
    PridejNavazujiciMisto(QStringLiteral("A"));
    EXPECT_EQ(nabidka, QStringList({"C"}));
    // The caption did not turn into "OK", which marks the dialog as cancelled.
    EXPECT_EQ(uzelHrana->windowTitle(), kNove);
    EXPECT_EQ(NajdiUzel(QStringLiteral("Nic")), nullptr);
    // Still A, B and C, with the single path between A and B.
    EXPECT_EQ(Uzly.size(), 3u);
    EXPECT_EQ(Hrany.size(), 1u);
}

TEST_F(NavazujiciMistoDialogem, ShapeEditedInTheDialogReachesThePath)
{
    priDialogu([&](TFUzelHrana& d) {
        napis(d.CNazev, QStringLiteral("Sedlo"));
        // Queued from inside the first dialog, because the click on BEditovat opens a second modal
        // window on top of it. The timer fires in that window's loop, so the active modal widget
        // is then the shape dialog.
        QTimer::singleShot(0, [] {
            auto* t = qobject_cast<TFTvar*>(QApplication::activeModalWidget());
            ASSERT_NE(t, nullptr);
            napis(t->Edit1, QStringLiteral("1.2"));
            napis(t->SpinEdit1, QStringLiteral("700"));
            QTest::keyClick(t->Edit1, Qt::Key_Return);
        });
        QTest::mouseClick(d.BEditovat, Qt::LeftButton);
        // The shape lives in the dialog until now; OK is what carries it over to the stored path
        // checked below.
        QTest::mouseClick(d.BOK, Qt::LeftButton);
    });
    PridejNavazujiciMisto(QStringLiteral("A"));
    const THrana* h = NajdiHranu(QStringLiteral("A"), QStringLiteral("Sedlo"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Tvar.PocetBodu, 1);
    EXPECT_DOUBLE_EQ(h->Tvar.Vzdalenosti[0], 1.2);
    EXPECT_EQ(h->Tvar.Vysky[0], 700);
}

} // namespace

namespace {

// Every control lies inside its group and the groups, the preview and the buttons do not
// overlap: the dialogs have fixed pixel layouts, and a control pushed out of view is lost.
void pruhledneRozlozeni(const QWidget& dialog)
{
    // A child's geometry is relative to its parent, so the area to fit in starts at 0,0 and not at
    // the dialog's place on the screen.
    const QRect klient(QPoint(0, 0), dialog.size());
    std::vector<QRect> bloky;
    for (const QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden children take no room, and separate windows such as popups are not part of the
        // layout. The dialog must therefore be shown before this is called.
        if (w->isWindow() || w->isHidden())
            continue;
        EXPECT_TRUE(klient.contains(w->geometry())) << w->metaObject()->className();
        // Each block is compared with those already collected, so every pair is tested once.
        for (const QRect& b : bloky)
            EXPECT_FALSE(b.intersects(w->geometry())) << w->metaObject()->className();
        bloky.push_back(w->geometry());
        if (!qobject_cast<const QGroupBox*>(w))
            continue;
        // Within a group only containment is checked; its controls are not compared with one
        // another.
        for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(QRect(QPoint(0, 0), w->size()).contains(c->geometry()))
                << c->metaObject()->className() << " " << c->x() << "," << c->y();
        }
    }
}

} // namespace

TEST_F(NovaHranaTest, DialogsKeepTheirControlsInside)
{
    // The long name and the filled fields let the layout be checked with realistic content.
    misto(QStringLiteral("Rozcestí pod Hradem"), QStringLiteral("512"), 1);
    VybranyUzel = &misto(QStringLiteral("Hrad"), QStringLiteral("610"), 12, QStringLiteral("prohlídky v létě"));
    PridejBod(QStringLiteral("Hrad"));

    TFHrana& h = *hrana;
    h.setWindowTitle(QStringLiteral("Nová cesta"));
    h.Uzel1 = QStringLiteral("Hrad");
    h.Uzel2 = QStringLiteral("Rozcestí pod Hradem");
    VybranyUzel2 = NajdiUzel(h.Uzel2);
    h.EDelka->setText(QStringLiteral("2.35"));
    h.CCesta->setCurrentIndex(2);
    h.CZnaceni1->setCurrentIndex(10);
    h.CZnaceni2->setCurrentIndex(1);
    h.HPozn->setText(QStringLiteral("prudce dolů"));
    h.show();
    pruhledneRozlozeni(h);

    TFUzelHrana& u = uzelHranaVRezimu(kNove, QStringLiteral("Hrad"));
    VybranyUzel2 = nullptr;
    u.CNazev->setEditText(QStringLiteral("Vyhlídka nad řekou"));
    u.SVyska->setText(QStringLiteral("455"));
    u.CTyp->setCurrentIndex(2);
    u.UPozn->setText(QStringLiteral("lavička"));
    u.EObr->setText(QStringLiteral(".\\obr\\vyhlidka.jpg"));
    u.EDelka->setText(QStringLiteral("1.2"));
    u.CZnaceni2->setCurrentIndex(3);
    // Some fields were set while the dialog was open and the selected place changed as well;
    // hiding and showing brings it up again with all of them in place.
    u.hide();
    u.show();
    pruhledneRozlozeni(u);

    TFTvar& t = *tvar;
    // The warning is long and names a place, so the label is checked with text of the length it
    // has in use.
    t.Upozorneni->setText(QStringLiteral("\"Vzdálenost\" je myšlena od místa \"Hrad\" !!! "
                                         "Jenotlivé vzdálenosti je nutno zadat vzestupně !!!"));
    t.Edit1->setText(QStringLiteral("0.50"));
    t.SpinEdit1->setValue(640);
    t.show();
    pruhledneRozlozeni(t);
}

TEST_F(NovaHranaTest, LongNameIsShownFromItsFirstLetter)
{
    // Filling the field leaves its cursor at the end, and a line edit shows the cursor: a name
    // longer than the field would show its end only ("dánka pod Kopanou").
    for (const QString& titulek : {kNove, kUprava}) {
        // Goes through Zobraz with a filled record, as the program does, because it is that
        // filling which leaves the cursor at the end. Both captions are tried, so adding and
        // editing are each covered.
        PoleUzelHrana pole;
        pole.Caption = titulek;
        pole.Uzel1 = QStringLiteral("Start");
        pole.CNazev = QStringLiteral("Studánka pod Kopanou");
        pole.SVyska = QStringLiteral("0");
        // Neither start value is a valid result: had the lambda not run, the check of kurzor
        // against 0 would fail.
        int kurzor = -1;
        int levyOkraj = -1;
        QTimer::singleShot(0, [&] {
            QLineEdit* e = uzelHrana->CNazev->lineEdit();
            e->grab(); // painting scrolls the text to show the cursor
            // Both values are read while the dialog is open and before reject() closes it.
            kurzor = e->cursorPosition();
            levyOkraj = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
            uzelHrana->reject();
        });
        uzelHrana->Zobraz(pole);
        const QLineEdit* e = uzelHrana->CNazev->lineEdit();
        // Guards the test's own premise: a name that fits the field would pass the checks below
        // without proving anything.
        EXPECT_GT(e->fontMetrics().horizontalAdvance(pole.CNazev), e->width()) << "the name is longer than the field";
        EXPECT_EQ(kurzor, 0) << titulek.toStdString();
        // The cursor stands before the first letter, so its left edge shows where the text begins;
        // scrolled text would not start within the first 8 pixels.
        EXPECT_LT(levyOkraj, 8) << titulek.toStdString() << ": the text begins at the field's left edge";
    }
}

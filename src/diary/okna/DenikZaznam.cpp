/*
 * Edits one diary entry in a modal dialog that is built once and reused. The caller fills the
 * fields, runs the dialog and reads Sloupce if the window title has become OK, which
 * PotvrditZaznam sets. The selected region decides which route names are offered; they are loaded
 * on showing and after the user picks another region, and a typed name is accepted too. The text
 * link drives the viewers on the right. Enter and Escape go through one shared key handler.
 */
#include "diary/okna/DenikZaznam.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <vector>

#include "database/KatalogOblasti.h"
#include "database/Model.h"
#include "database/Soubory.h"
#include "database/okna/Databaze.h"
#include "diary/Denik.h"
#include "planning/TrasaSoub.h"
#include "platform/DateFormat.h"
#include "platform/IniStore.h"
#include "platform/Messages.h"
#include "ui/Hlidej.h"
#include "ui/Nastaveni.h"
#include "ui/NovaHrana.h"
#include "ui/NovyUzel.h"
#include "ui/Panel.h"

namespace {

QFont tucne(QFont f)
{
    f.setBold(true);
    return f;
}

// The font is set before adjustSize, because bold text needs more room.
QLabel* popisek(QWidget* rodic, const QString& text, int x, int y, bool tucny = false)
{
    auto* l = new QLabel(text, rodic);
    if (tucny)
        l->setFont(tucne(l->font()));
    l->move(x, y);
    l->adjustSize();
    return l;
}

QComboBox* seznam(QWidget* rodic, bool psani, int x, int y)
{
    auto* c = new QComboBox(rodic);
    c->setEditable(psani);
    // With NoInsert a typed route name stays in the edit line; otherwise Enter would add it to the
    // offered names.
    if (psani)
        c->setInsertPolicy(QComboBox::NoInsert);
    // The width is fixed; measuring every item of a long list would only cost time.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMaxVisibleItems(16);
    c->setFont(tucne(c->font()));
    c->setGeometry(x, y, 140, 21);
    return c;
}

QPushButton* tlacitko(QWidget* rodic, const QString& text, int x, int y, int w, int h)
{
    auto* b = new QPushButton(text, rodic);
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(true);
    return b;
}

// The day the diary's day numbers count from.
const QDate kDen0(1899, 12, 30);

} // namespace

// The names come from the region window's list when it exists, and otherwise from the catalogue,
// whose short names are UTF-8 bytes and need converting.
QStringList OblastiDeniku()
{
    QStringList oblasti;
    if (FOblast && FOblast->Oblasti) {
        for (int i = 0; i < FOblast->Oblasti->count(); ++i)
            oblasti << FOblast->Oblasti->item(i)->text();
    } else {
        for (const RadekKatalogu& r : SeznamOblasti())
            oblasti << QString::fromUtf8(r.Kratky);
    }
    return oblasti;
}

TFDenik::TFDenik(QWidget* parent)
    : QDialog(parent), klavesy_([this] { ui::Hlidej([this] { PotvrditZaznam(); }); }, [this] { reject(); })
{
    ui::NastavRamDialogu(this, QString(), 592, 360);

    LDatum = popisek(this, QStringLiteral("Datum"), 11, 23, true);
    CDatum = new QDateEdit(this);
    CDatum->setGeometry(79, 20, 140, 21);
    CDatum->setDisplayFormat(platform::ShortDateFormat());
    CDatum->setCalendarPopup(true);
    // Every date the diary file can hold, so that editing a row keeps its date.
    CDatum->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    CDatum->setFont(tucne(CDatum->font()));
    LOblast = popisek(this, QStringLiteral("Oblast"), 11, 55, true);
    COblast = seznam(this, false, 79, 50);
    COblast->addItems(OblastiDeniku());
    COblast->setCurrentIndex(-1);
    LTrasa = popisek(this, QStringLiteral("Trasa"), 11, 87, true);
    CTrasa = seznam(this, true, 79, 80);
    LVzdalenost = popisek(this, QStringLiteral("Vzdálenost"), 11, 113);
    LKm = popisek(this, QStringLiteral("Km"), 140, 113);
    EDelka = new QLineEdit(this);
    EDelka->setGeometry(79, 110, 58, 21);
    BSpocti = tlacitko(this, QStringLiteral("S&počti"), 166, 110, 53, 21);
    LPrumerka = popisek(this, QStringLiteral("Průměrka"), 11, 144);
    LKmZaHod = popisek(this, QStringLiteral("Km/h"), 193, 144);
    EAvs = new QLineEdit(this);
    EAvs->setGeometry(79, 140, 106, 21);
    LPoznamka = popisek(this, QStringLiteral("Poznámka"), 11, 176);
    Pozn = new TPoznamka(int(DelkaHodnotyDeniku), this);
    Pozn->setGeometry(79, 170, 140, 100);
    LText = popisek(this, QStringLiteral("Text"), 11, 284);
    EText = new TOmezenaPolozka(50, this);
    EText->setGeometry(79, 280, 117, 21);
    BOtevriText = tlacitko(this, QStringLiteral("..."), 200, 280, 19, 21);
    BOK = tlacitko(this, QStringLiteral("&OK"), 11, 319, 75, 25);
    BStorno = tlacitko(this, QStringLiteral("&Storno"), 144, 319, 75, 25);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(237, 20, 335, 323);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    // The viewers have to exist before the key setup below, which takes TextTxt and TextRtf, and
    // before a change of EText can call ETextChange.
    VytvorProhlizece(Panel1, 2, TextHtml, TextTxt, TextRtf);

    OpenDialog2 = new QFileDialog(this);
    OpenDialog2->setFileMode(QFileDialog::ExistingFile);
    OpenDialog2->setAcceptMode(QFileDialog::AcceptOpen);
    // Both spellings of each extension: the file system tells letter case apart.
    OpenDialog2->setNameFilters({QStringLiteral("Podporované (*.Txt *.Rtf *.Htm *.Html *.txt *.rtf *.htm *.html)"),
                                 QStringLiteral("Textový soubor (*.Txt *.txt)"),
                                 QStringLiteral("Ritch text (*.Rtf *.rtf)"),
                                 QStringLiteral("HTML stránka (*.Htm *.Html *.htm *.html)")});

    // Neighbours in this list are linked in pairs. Region and text link come after the two
    // buttons, so Tab reaches OK without passing them.
    const std::vector<QWidget*> poradi = {CDatum, CTrasa, EDelka, BSpocti, EAvs, Pozn,
                                          BOK,    BStorno, COblast, EText, BOtevriText};
    for (std::size_t i = 1; i < poradi.size(); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{CDatum, CTrasa, EDelka, EAvs, Pozn, COblast, EText, TextTxt,
                                                      TextRtf})
        nastavKlavesy(w, ui::EnterEsc::Stisk);
    // The buttons are set apart because Enter on a focused button has to press that button: on
    // Storno it must cancel, not confirm.
    for (QWidget* w : std::initializer_list<QWidget*>{BOK, BStorno, BSpocti})
        nastavKlavesy(w, ui::EnterEsc::JenEsc);

    // activated comes from a user's choice and not from setCurrentIndex, so VyberOblast can select
    // a region without COblastChange clearing the route.
    connect(COblast, &QComboBox::activated, this, ui::Hlidane([this] { COblastChange(); }));
    connect(BSpocti, &QPushButton::clicked, this, ui::Hlidane([this] { BSpoctiClick(); }));
    connect(BOK, &QPushButton::clicked, this, ui::Hlidane([this] { PotvrditZaznam(); }));
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(BOtevriText, &QPushButton::clicked, this, ui::Hlidane([this] { BOtevriTextClick(); }));
    connect(EText, &QLineEdit::textChanged, this, ui::Hlidane([this] { ETextChange(); }));
}

TFDenik::~TFDenik()
{
    if (FDenik == this)
        FDenik = nullptr;
}

// Refilling an editable combo changes its edit line, so the text is saved first and put back last;
// the route need not be among the names loaded. An empty region leaves the list empty and no file
// is read.
void TFDenik::NactiTrasyOblasti(const QString& oblast)
{
    const QString text = CTrasa->currentText();
    QStringList nazvy;
    if (!oblast.isEmpty()) {
        const platform::IniStore ini(SouborOblasti(oblast, QStringLiteral(".Trs")));
        for (const UlozenaTrasa& t : NactiTrasy(ini))
            nazvy << t.Nazev;
    }
    CTrasa->clear();
    CTrasa->addItems(nazvy);
    CTrasa->setCurrentIndex(-1);
    CTrasa->setEditText(text);
}

void TFDenik::PotvrditZaznam()
{
    if (CTrasa->currentText().isEmpty()) {
        platform::Informace(QStringLiteral("Je nutné zadat nějaký název trasy.\r"
                                           "(Zadaná trasa nemusí být vytvořena Brindelem.)"));
        return;
    }
    // Callers read the title after exec, so this is the dialog's result. Cancelling leaves the
    // title they set, and an empty route name returns earlier with the dialog still open.
    setWindowTitle(QStringLiteral("OK"));
    accept();
}

// The route is cleared after the load, unlike on showing, because its name belonged to the region
// chosen before.
void TFDenik::COblastChange()
{
    NactiTrasyOblasti(COblast->currentText());
    CTrasa->setEditText(QString());
}

// The length can be computed just for the region that is open, so another choice ends with a
// message. If DelkaTrasy leaves delka empty, the field is emptied.
void TFDenik::BSpoctiClick()
{
    const QString oblast = COblast->currentText();
    if (oblast != JmenoOblasti) {
        platform::Informace(QStringLiteral("PROBLÉM: Nelze automaticky spočítat délku trasy.\r"
                                           "DŮVOD: Vybraná oblast není právě otevřena.\r"
                                           "REŠENÍ: Zavřete tento dialog, otevřete oblast ")
                            + oblast + QStringLiteral(" a opakujte akci znovu."));
        return;
    }
    QString delka;
    DelkaTrasy(CTrasa->currentText(), delka);
    EDelka->setText(delka);
}

void TFDenik::BOtevriTextClick()
{
    if (OpenDialog2->exec() != QDialog::Accepted || OpenDialog2->selectedFiles().isEmpty())
        return;
    const QString soubor = OpenDialog2->selectedFiles().constFirst();
    OpenDialog2->selectFile(soubor);
    NastavText(OdkazNaPrilohu(soubor));
}

void TFDenik::ETextChange() { ZobrazPrilohu(EText->text(), TextTxt, TextRtf, TextHtml); }

// Letter case is ignored and the first match wins, as the loop stops once vybrana is no longer
// negative. Without a match no region is selected.
void TFDenik::VyberOblast(const QString& oblast)
{
    int vybrana = -1;
    for (int i = 0; i < COblast->count() && vybrana < 0; ++i)
        if (COblast->itemText(i).compare(oblast, Qt::CaseInsensitive) == 0)
            vybrana = i;
    COblast->setCurrentIndex(vybrana);
}

// setText with an unchanged text emits no textChanged, so the viewers are then refreshed directly.
// Otherwise a reused dialog given the same link again would keep showing what it loaded before.
void TFDenik::NastavText(const QString& odkaz)
{
    if (EText->text() == odkaz)
        ETextChange();
    else
        EText->setText(odkaz);
}

void TFDenik::Vypln(const QStringList& s)
{
    // The day number is added to kDen0: 0 is 30 December 1899 and 2 is 1 January 1900. value()
    // gives an empty text for a column the list does not have.
    const QDate datum = kDen0.addDays(DenZData(s.value(DenikDatum)));
    CDatum->setDate(datum);
    VyberOblast(s.value(DenikOblast));
    CTrasa->setEditText(s.value(DenikTrasa));
    EDelka->setText(s.value(DenikDelka));
    EAvs->setText(s.value(DenikAVS));
    Pozn->setText(s.value(DenikPozn));
    NastavText(s.value(DenikText));
}

// Line ends become CR LF before the cut, so the added characters count towards DelkaHodnotyDeniku:
// "a", a line end and "b" are 3 characters in the editor and 4 here. Cut first, the note could
// grow past the limit.
QStringList TFDenik::Sloupce() const
{
    QString pozn = Pozn->Text();
    pozn.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const auto cut = [](const QString& t) { return t.left(DelkaHodnotyDeniku); };
    return SloupceZaznamu(CDatum->date().toString(platform::ShortDateFormat()), cut(COblast->currentText()),
                          cut(CTrasa->currentText()), cut(EDelka->text()), cut(EAvs->text()), cut(pozn),
                          cut(EText->text()));
}

void TFDenik::nastavKlavesy(QWidget* w, ui::EnterEsc zpusob)
{
    klavesy_.nastav(w, zpusob);
    w->installEventFilter(this);
    // An editable combo types into its own line edit.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) {
        klavesy_.nastav(c->lineEdit(), zpusob);
        c->lineEdit()->installEventFilter(this);
    }
}

bool TFDenik::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Tab leaves the date picker at once, as it leaves every other control; the picker's day,
    // month and year are reached with the arrow keys or by typing.
    if (objekt == CDatum && udalost->type() == QEvent::KeyPress) {
        const auto* k = static_cast<const QKeyEvent*>(udalost);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // The argument is true just for Tab without Shift; Backtab or Shift gives false and
            // moves the focus back. Returning true keeps the picker from also stepping to its next
            // date part.
            focusNextPrevChild(k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return klavesy_.udalost(objekt, udalost) || QDialog::eventFilter(objekt, udalost);
}

// When NechejEnterEsc gives true, QDialog does not see the key, so its own handling of Enter and
// Escape does not run.
void TFDenik::keyPressEvent(QKeyEvent* e)
{
    if (!ui::NechejEnterEsc(e))
        QDialog::keyPressEvent(e);
}

// Callers choose the region and route before exec, and NactiTrasyOblasti keeps that route while it
// loads the names. The focus is set on showing because a reused dialog would keep it where the
// last use ended.
void TFDenik::showEvent(QShowEvent* e)
{
    // The routes always belong to the region shown when the dialog opens.
    ui::Hlidej([this] { NactiTrasyOblasti(COblast->currentText()); });
    QDialog::showEvent(e);
    ui::VycentrujNaObrazovce(this);
    CDatum->setFocus();
}

// The dialog is deleted with form1, its parent; the destructor then clears FDenik, so a later call
// builds a new one.
TFDenik* OknoZaznamuDeniku()
{
    if (!FDenik)
        FDenik = new TFDenik(form1);
    return FDenik;
}

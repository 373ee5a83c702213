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
#include <QSignalBlocker>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "database/KatalogOblasti.h"
#include "database/Model.h"
#include "database/Soubory.h"
#include "database/okna/Databaze.h"
#include "diary/Denik.h"
#include "planning/TrasaSoub.h"
#include "platform/DateFormat.h"
#include "platform/Error.h"
#include "platform/IniStore.h"
#include "platform/IniValue.h"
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

const QChar kTecka = QLatin1Char('.');

// A key that ends a part of the date as the dot does.
bool oddelovac(QChar c)
{
    return c == kTecka || c == QLatin1Char(',') || c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char(' ');
}

// Only a switch to another window or to the calendar: typing goes on when the field is back.
bool jenOdbehnuti(const QFocusEvent* e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

} // namespace

// ---- the date field ----

TPoleData::TPoleData(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(platform::ShortDateFormat());
    // The parts in the order of the format; a format of other parts types as day, month, year.
    const QStringList format = platform::ShortDateFormat().split(kTecka);
    const char vychozi[] = {'d', 'M', 'y'};
    for (int i = 0; i < 3; ++i)
        druh_[i] = format.size() == 3 && !format[i].isEmpty() ? format[i][0] : QLatin1Char(vychozi[i]);
    // A click into the text reaches the editor, not the picker.
    lineEdit()->installEventFilter(this);
}

bool TPoleData::drziText() const { return !psany_.isEmpty() && lineEdit()->text() == psany_; }

QValidator::State TPoleData::validate(QString& input, int& pos) const
{
    // The typed text is no value until it is taken; Qt would otherwise read it its own way,
    // for instance "23.5.2" as the year 2.
    if (!psany_.isEmpty() && input == psany_)
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

void TPoleData::fixup(QString& input) const
{
    // Qt would make 31.2.2024 into 29.2.2024, another date than the one typed.
    if (!psany_.isEmpty() && input == psany_)
        return;
    QDateEdit::fixup(input);
}

bool TPoleData::PrevezmiText()
{
    pise_ = false;
    poPlne_ = false;
    const QString text = lineEdit()->text();
    if (text == textFromDateTime(dateTime())) {
        psany_.clear();
        return true;
    }
    try {
        const QDate datum = kDen0.addDays(DenZData(text));
        if (datum.isValid() && datum >= minimumDate() && datum <= maximumDate()) {
            psany_.clear();
            setDate(datum);
            return true;
        }
    } catch (const platform::BrindelError&) {
        // no date: the text stays for the user to mend
    }
    return false;
}

void TPoleData::zacni()
{
    const QString text = lineEdit()->text();
    QStringList casti = text.split(kTecka);
    if (casti.size() != 3)
        casti = textFromDateTime(dateTime()).split(kTecka);
    for (int i = 0; i < 3; ++i) {
        casti_[i] = casti.value(i);
        napsana_[i] = false;
    }
    // Typing begins in the part the cursor is in, or in the first when more than one part is
    // selected (the whole field, after Ctrl+A).
    const QString vybrany = lineEdit()->selectedText();
    const int pozice = lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
    cast_ = vybrany.contains(kTecka) ? 0 : std::min(2, int(text.left(pozice).count(kTecka)));
    poPlne_ = false;
    pise_ = true;
}

bool TPoleData::plnaCast(int i) const
{
    const QString& c = casti_[i];
    if (druh_[i] == QLatin1Char('y'))
        return c.size() >= 4;
    const int nejvic = druh_[i] == QLatin1Char('d') ? 31 : 12;
    return c.size() >= 2 || (!c.isEmpty() && c.toInt() * 10 > nejvic);
}

void TPoleData::dalsiCast()
{
    if (cast_ < 2)
        ++cast_;
}

void TPoleData::pisCislici(QChar c)
{
    if (napsana_[cast_] && plnaCast(cast_)) {
        if (cast_ == 2)
            return;
        dalsiCast();
    }
    if (!napsana_[cast_]) {
        casti_[cast_].clear();
        napsana_[cast_] = true;
    }
    casti_[cast_] += c;
    poPlne_ = false;
    if (plnaCast(cast_) && cast_ < 2) {
        dalsiCast();
        poPlne_ = true;
    }
}

void TPoleData::smaz()
{
    poPlne_ = false;
    // Nothing typed in this part yet: the digit before the dot goes.
    if ((!napsana_[cast_] || casti_[cast_].isEmpty()) && cast_ > 0)
        --cast_;
    napsana_[cast_] = true;
    casti_[cast_].chop(1);
}

void TPoleData::zobraz()
{
    const QString text = casti_[0] + kTecka + casti_[1] + kTecka + casti_[2];
    // Known before the editor checks the text, so that validate() sees it as typed.
    psany_ = text;
    // Unheard by the picker, which would read the text its own way and move the cursor into
    // whole parts.
    const QSignalBlocker ticho(lineEdit());
    lineEdit()->setText(text);
    qsizetype od = 0;
    for (int i = 0; i < cast_; ++i)
        od += casti_[i].size() + 1;
    // A part not typed into yet is selected, as the next digit replaces it.
    if (napsana_[cast_])
        lineEdit()->setCursorPosition(int(od + casti_[cast_].size()));
    else
        lineEdit()->setSelection(int(od), int(casti_[cast_].size()));
}

void TPoleData::keyPressEvent(QKeyEvent* e)
{
    const bool prosta = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString t = e->text();
    const QChar c = t.size() == 1 ? t[0] : QChar();
    if (prosta && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || oddelovac(c))) {
        if (!pise())
            zacni();
        if (oddelovac(c)) {
            if (!poPlne_)
                dalsiCast();
            poPlne_ = false;
        } else {
            pisCislici(c);
        }
        zobraz();
        return;
    }
    if (prosta && e->key() == Qt::Key_Backspace && pise()) {
        smaz();
        zobraz();
        return;
    }
    // Other characters mean nothing in a date.
    if (prosta && c.isPrint())
        return;
    if (drziText()) {
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End: {
            // Within the typed text, as a click.
            pise_ = false;
            poPlne_ = false;
            const QSignalBlocker ticho(lineEdit());
            static_cast<QObject*>(lineEdit())->event(e);
            return;
        }
        default: {
            // Any other key (the arrows up and down, Ctrl+A, the calendar) works on the typed
            // date, the arrows in the part being typed; with no date there is nothing to step.
            const int cast = cast_;
            if (PrevezmiText())
                setCurrentSectionIndex(cast);
            else if (ui::jeNavigacniKlavesa(e->key()))
                return;
        }
        }
    }
    QDateEdit::keyPressEvent(e);
}

bool TPoleData::eventFilter(QObject* objekt, QEvent* udalost)
{
    const auto typ = udalost->type();
    if (objekt == lineEdit() && (typ == QEvent::MouseButtonPress || typ == QEvent::MouseButtonDblClick)) {
        // Typing goes on where the click puts the cursor, in the typed text: Qt would read
        // that text its own way as the cursor enters another part.
        pise_ = false;
        poPlne_ = false;
        const auto* m = static_cast<const QMouseEvent*>(udalost);
        if (drziText() && m->button() == Qt::LeftButton) {
            const QSignalBlocker ticho(lineEdit());
            lineEdit()->setCursorPosition(lineEdit()->cursorPositionAt(m->position().toPoint()));
            return true;
        }
    }
    return QDateEdit::eventFilter(objekt, udalost);
}

void TPoleData::mousePressEvent(QMouseEvent* e)
{
    pise_ = false;
    poPlne_ = false;
    QDateEdit::mousePressEvent(e);
}

void TPoleData::predejFokus(QFocusEvent* e)
{
    // The editor and the widget hear of the focus, but Qt's picker, which would show its last
    // date again over the typed text, does not.
    static_cast<QObject*>(lineEdit())->event(e);
    if (e->gotFocus())
        QWidget::focusInEvent(e);
    else
        QWidget::focusOutEvent(e);
}

void TPoleData::focusInEvent(QFocusEvent* e)
{
    if (drziText() && jenOdbehnuti(e)) {
        predejFokus(e);
        return;
    }
    pise_ = false;
    poPlne_ = false;
    if (!drziText()) {
        psany_.clear();
        QDateEdit::focusInEvent(e);
        // Shift+Tab too comes to the day, as a date is typed from its start.
        if (e->reason() == Qt::BacktabFocusReason)
            setSelectedSection(sectionAt(0));
        return;
    }
    // The text the user is to mend.
    predejFokus(e);
    lineEdit()->selectAll();
}

void TPoleData::focusOutEvent(QFocusEvent* e)
{
    if (drziText() && jenOdbehnuti(e)) {
        predejFokus(e);
        return;
    }
    pise_ = false;
    if (!drziText() || PrevezmiText()) {
        QDateEdit::focusOutEvent(e);
        return;
    }
    // No date: the text stays as typed rather than the last date coming back unseen.
    predejFokus(e);
    emit editingFinished();
}

// ---- the dialog ----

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
    CDatum = new TPoleData(this);
    CDatum->setGeometry(79, 20, 140, 21);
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
    // No more than the diary file gives back.
    Pozn = new TPoznamka(int(platform::DelkaHodnotyIni(u"Pozn")), this);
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
    VytvorProhlizece(Panel1, 2, TextHtml, TextTxt, TextRtf);

    OpenDialog2 = new QFileDialog(this);
    OpenDialog2->setFileMode(QFileDialog::ExistingFile);
    OpenDialog2->setAcceptMode(QFileDialog::AcceptOpen);
    // Both spellings of each extension: the file system tells letter case apart.
    OpenDialog2->setNameFilters({QStringLiteral("Podporované (*.Txt *.Rtf *.Htm *.Html *.txt *.rtf *.htm *.html)"),
                                 QStringLiteral("Textový soubor (*.Txt *.txt)"),
                                 QStringLiteral("Ritch text (*.Rtf *.rtf)"),
                                 QStringLiteral("HTML stránka (*.Htm *.Html *.htm *.html)")});

    const std::vector<QWidget*> poradi = {CDatum, CTrasa, EDelka, BSpocti, EAvs, Pozn,
                                          BOK,    BStorno, COblast, EText, BOtevriText};
    for (std::size_t i = 1; i < poradi.size(); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{CDatum, CTrasa, EDelka, EAvs, Pozn, COblast, EText, TextTxt,
                                                      TextRtf})
        nastavKlavesy(w, ui::EnterEsc::Stisk);
    for (QWidget* w : std::initializer_list<QWidget*>{BOK, BStorno, BSpocti})
        nastavKlavesy(w, ui::EnterEsc::JenEsc);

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
    if (!CDatum->PrevezmiText()) {
        platform::Informace(QStringLiteral("Datum \"") + CDatum->text()
                            + QStringLiteral("\" neexistuje.\rZadejte den, měsíc a rok, například 23.5.2024."));
        CDatum->setFocus();
        return;
    }
    if (CTrasa->currentText().isEmpty()) {
        platform::Informace(QStringLiteral("Je nutné zadat nějaký název trasy.\r"
                                           "(Zadaná trasa nemusí být vytvořena Brindelem.)"));
        return;
    }
    // Refused before the row is made: a reload would cut a longer value (the line holds the
    // key and "=" too) and turn a character the code page lacks into "?".
    const struct {
        QWidget* pole;
        QString text;
        QStringView klic; // the diary file's key
        const char* co;
    } hodnoty[] = {
        {COblast, COblast->currentText(), u"Oblast", "Oblast"},
        {CTrasa, CTrasa->currentText(), u"Trasa", "Název trasy"},
        {EDelka, EDelka->text(), u"Delka", "Vzdálenost"},
        {EAvs, EAvs->text(), u"AVS", "Průměrka"},
        {Pozn, Pozn->Text(), u"Pozn", "Poznámka"},
        {EText, EText->text(), u"Text", "Název textového souboru"},
    };
    for (const auto& h : hodnoty) {
        const QString chyba = platform::ChybaHodnotyIni(h.text, platform::DelkaHodnotyIni(h.klic),
                                                        QString::fromUtf8(h.co), QStringLiteral("soubor deníku"));
        if (!chyba.isEmpty()) {
            platform::Informace(chyba);
            h.pole->setFocus();
            return;
        }
    }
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

QStringList TFDenik::Sloupce() const
{
    QString pozn = Pozn->Text();
    pozn.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return SloupceZaznamu(CDatum->date().toString(platform::ShortDateFormat()), COblast->currentText(),
                          CTrasa->currentText(), EDelka->text(), EAvs->text(), pozn, EText->text());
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

void TFDenik::showEvent(QShowEvent* e)
{
    // The routes always belong to the region shown when the dialog opens.
    ui::Hlidej([this] { NactiTrasyOblasti(COblast->currentText()); });
    QDialog::showEvent(e);
    ui::VycentrujNaObrazovce(this);
    CDatum->setFocus();
    // Each time, not only the first, the day is selected to be typed first; queued after what
    // the editor queues on being shown again, which drops the selection.
    QMetaObject::invokeMethod(
        CDatum, [this] { CDatum->setSelectedSection(CDatum->sectionAt(0)); }, Qt::QueuedConnection);
}

// The dialog is deleted with form1, its parent; the destructor then clears FDenik, so a later call
// builds a new one.
TFDenik* OknoZaznamuDeniku()
{
    if (!FDenik)
        FDenik = new TFDenik(form1);
    return FDenik;
}

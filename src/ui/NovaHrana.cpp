/*
 * Provides two modal dialogs, TFHrana for a path between two places and TFUzelHrana for a path
 * together with its end place, plus the edit fields they use. TSpojeniDialog builds the path
 * fields, preview and buttons for both; a change in a field goes through zmena to KresliNahled
 * unless plneni_ says that the program is filling fields. OK leads to Potvrdit, and the confirming
 * methods set the title to "OK" before they accept. TFUzelHrana::Zobraz copies a PoleUzelHrana
 * into the controls, runs the dialog and copies the values back when it finds that title.
 */
#include "ui/NovaHrana.h"

#include <QClipboard>
#include <QCollatorSortKey>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "database/Slovniky.h"
#include "database/Texty.h"
#include "planning/UpravaNavazujiciho.h"
#include "planning/Pas.h"
#include "planning/Trasa.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/okna/ImageBox.h"
#include "platform/okna/ListView.h"
#include "platform/Messages.h"
#include "platform/okna/SpinEdit.h"
#include "ui/Hlidej.h"
#include "ui/Nastaveni.h"
#include "ui/NovyUzel.h"
#include "ui/Tvar.h"

namespace {

using ui::jeEnter;
using ui::psanyZnak;

bool filtrSouradnice(const QKeyEvent& k) { return FiltrSouradniceMista(k.text()); }

// The text outside the edit's selection, which a typed character keeps.
QString zbyvajiciText(const QLineEdit& e)
{
    // "123.4" with "23" selected gives "1.4". Without a selection selectionStart is -1, hence the
    // test.
    QString t = e.text();
    if (e.hasSelectedText())
        t.remove(e.selectionStart(), e.selectedText().size());
    return t;
}

// Typing and pasting stop at `maxDelka` characters; a text the program sets may be longer
// and can still be shortened. QLineEdit's own limit would cut such a text when it is set.
class LimitPsani : public QObject {
public:
    // Made a child of the edit, so it goes away with it and edit_ stays valid.
    LimitPsani(QLineEdit* edit, int maxDelka) : QObject(edit), edit_(edit), maxDelka_(maxDelka) {}

protected:
    bool eventFilter(QObject*, QEvent* udalost) override
    {
        if (udalost->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(udalost);
        // A selection counts as free because the new text replaces it. With a limit of 4 and
        // "12.5" in the field, a typed digit finds 0 free and is swallowed; with the "5" selected
        // it finds 1 and passes. The result is negative when the program has set a longer text.
        const qsizetype volno = maxDelka_ - zbyvajiciText(*edit_).size();
        // Pasting by key is done here in full, so that a long text is cut to fit and not refused.
        // The max matters: left with a negative count would return the whole text.
        if (k->matches(QKeySequence::Paste)) {
            QString t = QGuiApplication::clipboard()->text();
            t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            edit_->insert(t.left(std::max<qsizetype>(0, volno)));
            return true;
        }
        return psanyZnak(*k) && volno < k->text().size();
    }

private:
    QLineEdit* edit_;
    int maxDelka_;
};

// `klavesy` is the widget that receives the keys: the edit itself, or a field built around it.
void omezPsani(QWidget* klavesy, QLineEdit* edit, int maxDelka)
{
    auto* limit = new LimitPsani(edit, maxDelka);
    klavesy->installEventFilter(limit);
    if (klavesy != edit)
        edit->installEventFilter(limit);
}
void omezPsani(QLineEdit* edit, int maxDelka) { omezPsani(edit, edit, maxDelka); }

QLabel* popisek(QWidget* rodic, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, rodic);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// The items' positions are the codes that the model stores, so the order of polozky matters and
// nothing is sorted.
template <std::size_t N>
QComboBox* seznam(QWidget* rodic, const std::array<QString, N>& polozky, int x, int y, int sirka)
{
    auto* c = new QComboBox(rodic);
    for (const QString& p : polozky)
        c->addItem(p);
    c->setGeometry(x, y, sirka, 21);
    c->setMaxVisibleItems(16);
    return c;
}

QFont tucne(QFont f)
{
    f.setBold(true);
    return f;
}

// A list index as the model stores it; a list without a choice gives the first item.
int index(const QComboBox* c) { return std::max(0, c->currentIndex()); }

// The controls' values are kept between showings, so a value set again is no change.
void nastavIndex(QComboBox* c, int i)
{
    if (c->currentIndex() != i)
        c->setCurrentIndex(i);
}
void nastavText(QLineEdit* e, const QString& t)
{
    if (e->text() != t)
        e->setText(t);
}

// A climb reads an elevation that is still being typed ("+", "5-") as 0, so the preview
// raises no error box while the user types.
QString vyskaProUsek(const QString& text)
{
    return platform::parseInt(text) ? text : QStringLiteral("0");
}

// The preview's image filled with the background and the drawing on it; a conversion error
// (a place's or path's number text damaged in its file) ends the drawing with its box.
template <typename Kresba>
void kresliDoNahledu(platform::ImageBox* obraz, Kresba kresba)
{
    // Filled before the try block, so an error leaves a partial drawing on a fresh background
    // rather than the old picture. The canvas ends with the try block, before update asks for the
    // repaint.
    obraz->picture().fill(BarvaPozadi);
    try {
        platform::Canvas c(obraz->picture());
        kresba(c);
    } catch (const platform::BrindelError& e) {
        platform::ChybovaZprava(e.message());
    }
    obraz->update();
}

} // namespace

// ---- shared controls ----

TPoznamka::TPoznamka(int maxDelka, QWidget* parent) : QPlainTextEdit(parent), maxDelka_(maxDelka)
{
    setTabChangesFocus(true);
}

// The comparison keeps the cursor and the undo history, which setPlainText would reset, and sends
// no textChanged.
void TPoznamka::setText(const QString& text)
{
    if (toPlainText() != text)
        setPlainText(text);
}

int TPoznamka::volneMisto() const
{
    // With 250 of 255 characters used and 10 of them selected, 15 are free. Below zero when the
    // program has set a longer text.
    return maxDelka_ - int(toPlainText().size()) + int(textCursor().selectedText().size());
}

void TPoznamka::keyPressEvent(QKeyEvent* e)
{
    // Ignored so that Enter travels on to the parent instead of starting a new line.
    if (jeEnter(e->key())) {
        e->ignore();
        return;
    }
    if (psanyZnak(*e) && volneMisto() < e->text().size()) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TPoznamka::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    selectAll();
}

void TPoznamka::insertFromMimeData(const QMimeData* zdroj)
{
    // Takes the plain text alone, for pastes and drops. The CR LF pair is replaced first, so that
    // it gives one space and not two. insertPlainText replaces the selection, which volneMisto has
    // counted as free, and max keeps left from returning the whole text for a negative count.
    QString t = zdroj->text();
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    insertPlainText(t.left(std::max(0, volneMisto())));
}

TNazevCombo::TNazevCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Enter would otherwise add the typed name to the list.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
}

void TNazevCombo::setRozbalovaci(bool rozbalovaci)
{
    rozbalovaci_ = rozbalovaci;
    // The plain edit field has no drop-down button.
    setStyleSheet(rozbalovaci ? QString() : QStringLiteral("QComboBox::drop-down { width: 0px; border: none; }"));
}

// The list is taken by value and sorted in place. Clearing an editable combo empties its text and
// the first item added fills it, so the text is saved and put back last.
void TNazevCombo::NaplnSerazene(QStringList nazvy)
{
    platform::ListView::sortTexts(nazvy);
    const QString text = currentText();
    clear();
    addItems(nazvy);
    setEditText(text);
}

void TNazevCombo::showPopup()
{
    // The style sheet hides the button, but keys such as F4 would still open the list.
    if (rozbalovaci_)
        QComboBox::showPopup();
}

void UkazOdZacatku(QLineEdit* e)
{
    const int delka = int(e->text().size());
    // A selection made backwards, from the end with a negative length, covers the same text but
    // leaves the cursor at 0, so the field shows the start of a long name. A partial selection is
    // dropped.
    if (e->hasSelectedText() && e->selectedText().size() == delka)
        e->setSelection(delka, -delka);
    else
        e->setCursorPosition(0);
}

// Returns true to refuse. With "12.5" in the field a second "." is refused, unless the selection
// holds the first one. A key without text, such as an arrow, gives false.
bool FiltrDelky(const QLineEdit& edit, const QString& znak)
{
    for (const QChar c : znak) {
        if (c.isDigit() && c.unicode() < 128)
            continue;
        if (c == u'.' && !zbyvajiciText(edit).contains(u'.'))
            continue;
        return true;
    }
    return false;
}

// Shortens a path inside the program folder to a relative one: with the folder C:/Data/, the file
// C:/Data/Foto/a.jpg becomes .\Foto\a.jpg. The folder has to end with its separator, or the result
// would have two backslashes after the dot. A file elsewhere keeps its path unchanged.
QString OdkazNaPrilohu(const QString& soubor)
{
    const QString slozka = platform::AdresarProgramu();
    if (soubor.startsWith(slozka, Qt::CaseInsensitive)) {
        QString zbytek = soubor.mid(slozka.size());
        zbytek.replace(QLatin1Char('/'), QLatin1Char('\\'));
        return QStringLiteral(".\\") + zbytek;
    }
    return soubor;
}

// ---- the shared dialog part ----

TSpojeniDialog::TSpojeniDialog(QWidget* parent, int sirka, int vyska)
    : QDialog(parent), klavesy_([this] { ui::Hlidej([this] { Potvrdit(); }); }, [this] { reject(); })
{
    ui::NastavRamDialogu(this, QString(), sirka, vyska);
    VynulujTvar(Tvar);
}

void TSpojeniDialog::postavSpojeni(int x, int y, int sirka, int vyska)
{
    GSpojeni = new QGroupBox(QStringLiteral("Spojení"), this);
    GSpojeni->setGeometry(x, y, sirka, vyska);
    const int xo = 96;
    // The input column starts at 96 and takes the rest of the box: a width of 209 gives 105, one
    // of 197 gives 93. The note likewise fills the height that is left, 93 for a box of 264.
    const int so = sirka - xo - 8;
    LDelka = popisek(GSpojeni, QStringLiteral("Vzdálenost"), 8, 23);
    EDelka = new QLineEdit(GSpojeni);
    EDelka->setGeometry(xo, 20, 44, 21);
    EDelka->setFont(tucne(EDelka->font()));
    omezPsani(EDelka, 4);
    LKm = popisek(GSpojeni, QStringLiteral("km"), xo + 49, 23);
    LCesta = popisek(GSpojeni, QStringLiteral("Cesta"), 8, 51);
    CCesta = seznam(GSpojeni, TypyCest, xo, 48, so);
    LZnaceni1 = popisek(GSpojeni, QStringLiteral("Značení 1 (cyklo)"), 8, 79);
    CZnaceni1 = seznam(GSpojeni, TypyZnaceni, xo, 76, so);
    LZnaceni2 = popisek(GSpojeni, QStringLiteral("Značení 2 (pěší)"), 8, 107);
    CZnaceni2 = seznam(GSpojeni, TypyZnaceni, xo, 104, so);
    LTvar = popisek(GSpojeni, QStringLiteral("Tvar"), 8, 136);
    BEditovat = new QPushButton(QStringLiteral("Editovat..."), GSpojeni);
    BEditovat->setGeometry(xo, 132, 75, 23);
    LHPozn = popisek(GSpojeni, QStringLiteral("Poznámka"), 8, 163);
    HPozn = new TPoznamka(255, GSpojeni);
    HPozn->setGeometry(xo, 161, so, vyska - 161 - 10);

    // Connected after the lists are filled, because the first item added changes a combo's index,
    // and the picture that a redraw needs is made later, by postavNahled.
    connect(EDelka, &QLineEdit::textChanged, this, ui::Hlidane([this] { zmena(); }));
    for (QComboBox* c : {CCesta, CZnaceni1, CZnaceni2})
        connect(c, &QComboBox::currentIndexChanged, this, ui::Hlidane([this] { zmena(); }));
    connect(HPozn, &QPlainTextEdit::textChanged, this, ui::Hlidane([this] { zmena(); }));
    connect(BEditovat, &QPushButton::clicked, this, ui::Hlidane([this] { BEditovatClick(); }));
}

void TSpojeniDialog::postavNahled(int x, int y)
{
    Preview = new QWidget(this);
    Preview->setGeometry(x, y, 215, 215);
    Preview->setAutoFillBackground(true);
    QPalette p = Preview->palette();
    p.setColor(QPalette::Window, BarvaPozadi);
    Preview->setPalette(p);
    ImUkazka = new platform::ImageBox(Preview);
    ImUkazka->setGeometry(0, 0, 215, 215);
    ImUkazka->makePicture(215, 215, BarvaPozadi);
}

void TSpojeniDialog::postavTlacitka(int x, int y)
{
    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setGeometry(x, y, 75, 25);
    BStorno = new QPushButton(QStringLiteral("Storno"), this);
    BStorno->setGeometry(x + 80, y, 75, 25);
    for (QPushButton* b : {BOK, BStorno})
        b->setAutoDefault(true);
    // OK does not accept directly: Potvrdit may refuse and keep the dialog open. Storno rejects
    // and leaves the title as it was.
    connect(BOK, &QPushButton::clicked, this, ui::Hlidane([this] { Potvrdit(); }));
    connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TSpojeniDialog::nastavKlavesy(QWidget* w, ui::EnterEsc zpusob, std::function<bool(const QKeyEvent&)> filtr)
{
    klavesy_.nastav(w, zpusob, filtr);
    w->installEventFilter(this);
    // An editable combo types into its own line edit.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) {
        klavesy_.nastav(c->lineEdit(), zpusob, filtr);
        c->lineEdit()->installEventFilter(this);
    }
}

void TSpojeniDialog::zmena()
{
    if (!plneni_)
        KresliNahled();
}

// No redraw follows, since the preview takes nothing from Tvar.
void TSpojeniDialog::BEditovatClick() { EditujTvarCesty(Tvar, Uzel1); }

bool TSpojeniDialog::eventFilter(QObject* objekt, QEvent* udalost)
{
    return klavesy_.udalost(objekt, udalost) || QDialog::eventFilter(objekt, udalost);
}

void TSpojeniDialog::keyPressEvent(QKeyEvent* e)
{
    // Keys that NechejEnterEsc claims are kept from QDialog, which would answer Esc by closing and
    // Enter by pressing the default button.
    if (!ui::NechejEnterEsc(e))
        QDialog::keyPressEvent(e);
}

void TSpojeniDialog::showEvent(QShowEvent* e)
{
    // The place names and selections are plain fields, so the preview is drawn afresh for
    // whatever the caller has set.
    ui::Hlidej([this] { KresliNahled(); });
    QDialog::showEvent(e);
    ui::VycentrujNaObrazovce(this);
}

// ---- the path dialog ----

TFHrana::TFHrana(QWidget* parent) : TSpojeniDialog(parent, 446, 276)
{
    postavSpojeni(8, 4, 209, 264);
    postavNahled(223, 9);
    postavTlacitka(283, 239);
    setTabOrder(EDelka, CCesta);
    setTabOrder(CCesta, CZnaceni1);
    setTabOrder(CZnaceni1, CZnaceni2);
    setTabOrder(CZnaceni2, BEditovat);
    setTabOrder(BEditovat, HPozn);
    setTabOrder(HPozn, BOK);
    setTabOrder(BOK, BStorno);
    for (QWidget* w : {static_cast<QWidget*>(HPozn), static_cast<QWidget*>(BEditovat)})
        nastavKlavesy(w, ui::EnterEsc::Stisk);
    // This filter captures the edit itself, because whether a dot is allowed depends on the text
    // in it.
    nastavKlavesy(EDelka, ui::EnterEsc::Stisk, [e = EDelka](const QKeyEvent& k) { return FiltrDelky(*e, k.text()); });
    for (QComboBox* c : {CCesta, CZnaceni1, CZnaceni2})
        nastavKlavesy(c, ui::EnterEsc::Uvolneni);
    nastavKlavesy(BStorno, ui::EnterEsc::JenEsc);
}

void TFHrana::PotvrditHranu()
{
    // No field is checked here, so an empty length is accepted. The title stays "OK" afterwards,
    // so a caller that reads the result from it has to set its own title before the next showing.
    setWindowTitle(QStringLiteral("OK"));
    accept();
}

void TFHrana::EDelkaChange()
{
    kresliDoNahledu(ImUkazka, [this](platform::Canvas& c) {
        // The names come from Uzel1 and Uzel2 but the rest from the selected places, read anew at
        // each redraw, so the caller has to set both to match.
        const TUzel* u1 = VybranyUzel;
        const TUzel* u2 = VybranyUzel2;
        KresliKartuMista(c, 12, 69, Uzel1, VyskaUzlu(u1, QStringLiteral("0")), QString(),
                         PoznamkaUzlu(u1, QString()), TypUzlu(u1, 0), UzelMaObrazek(u1, false),
                         UzelMaText(u1, false));
        KresliKartuMista(c, 109, 69, Uzel2, VyskaUzlu(u2, QStringLiteral("0")), QString(),
                         PoznamkaUzlu(u2, QString()), TypUzlu(u2, 0), UzelMaObrazek(u2, false),
                         UzelMaText(u2, false));
        KresliUsek(c, 76, 75, EDelka->text(), VyskaUzlu(u1, QStringLiteral("0")),
                   VyskaUzlu(u2, QStringLiteral("0")), HPozn->Text(), index(CCesta), index(CZnaceni1),
                   index(CZnaceni2));
    });
}

void TFHrana::showEvent(QShowEvent* e)
{
    TSpojeniDialog::showEvent(e);
    EDelka->setFocus();
}

// ---- the connected-place dialog ----

namespace {

QString filtrObrazku() { return QStringLiteral("Obrázek JPEG (*.Jpg *.jpg *.JPG)"); }
QString filtrTextu()
{
    return QStringLiteral("Podporované (*.Txt *.Rtf *.Htm *.Html *.txt *.rtf *.htm *.html);;"
                          "Textový soubor (*.Txt *.txt);;Ritch text (*.Rtf *.rtf);;"
                          "HTML stránka (*.Html *.Htm *.html *.htm)");
}

QFileDialog* vyberSouboru(QWidget* rodic, const QString& filtr)
{
    auto* d = new QFileDialog(rodic);
    d->setFileMode(QFileDialog::ExistingFile);
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setNameFilter(filtr);
    return d;
}

// Runs the picker; the chosen file's reference, or no value when the user cancels.
std::optional<QString> vyber(QFileDialog* d)
{
    // No value, unlike an empty text, lets the callers leave their field as it is.
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty())
        return std::nullopt;
    const QString soubor = d->selectedFiles().constFirst();
    d->selectFile(soubor);
    return OdkazNaPrilohu(soubor);
}

} // namespace

TFUzelHrana::TFUzelHrana(QWidget* parent) : TSpojeniDialog(parent, 632, 305)
{
    GMisto = new QGroupBox(QStringLiteral("Místo"), this);
    GMisto->setGeometry(8, 4, 196, 293);
    const int xo = 64;
    const int so = 124;
    LNazev = popisek(GMisto, QStringLiteral("Název"), 8, 23);
    QFont f = tucne(LNazev->font());
    f.setUnderline(true);
    LNazev->setFont(f);
    LNazev->adjustSize();
    CNazev = new TNazevCombo(GMisto);
    CNazev->setGeometry(xo, 20, so, 21);
    omezPsani(CNazev, CNazev->lineEdit(), 50);
    LVyska = popisek(GMisto, QStringLiteral("Výška"), 8, 51);
    SVyska = new platform::SpinEdit(GMisto);
    SVyska->setGeometry(xo, 48, 58, 21);
    SVyska->setFont(tucne(SVyska->font()));
    SVyska->setMinValue(-999);
    SVyska->setMaxValue(9999);
    // -999 and 9999 both have four characters, so the limit admits the whole range. The inner edit
    // is sought by type; without one no limit is set.
    if (auto* e = SVyska->findChild<QLineEdit*>())
        omezPsani(SVyska, e, 4);
    LMnm = popisek(GMisto, QStringLiteral("m n.m."), xo + 62, 51);
    LTyp = popisek(GMisto, QStringLiteral("Typ"), 8, 79);
    CTyp = seznam(GMisto, TypyMist, xo, 76, so);
    LUPozn = popisek(GMisto, QStringLiteral("Poznámka"), 8, 107);
    UPozn = new TPoznamka(255, GMisto);
    UPozn->setGeometry(xo, 104, so, 60);
    LObr = popisek(GMisto, QStringLiteral("Obrázek"), 8, 175);
    EObr = new QLineEdit(GMisto);
    EObr->setGeometry(xo, 172, so - 24, 21);
    omezPsani(EObr, 50);
    BOtevritObrazek = new QPushButton(QStringLiteral("..."), GMisto);
    BOtevritObrazek->setGeometry(xo + so - 22, 172, 22, 21);
    LText = popisek(GMisto, QStringLiteral("Text"), 8, 203);
    EText = new QLineEdit(GMisto);
    EText->setGeometry(xo, 200, so - 24, 21);
    omezPsani(EText, 50);
    Button1 = new QPushButton(QStringLiteral("..."), GMisto);
    Button1->setGeometry(xo + so - 22, 200, 22, 21);
    LX = popisek(GMisto, QStringLiteral("Poloha X"), 8, 231);
    EX = new QLineEdit(QStringLiteral("0.000000"), GMisto);
    EX->setGeometry(xo, 228, 80, 21);
    LWgsX = popisek(GMisto, QStringLiteral("WGS 84"), xo + 85, 231);
    LY = popisek(GMisto, QStringLiteral("Poloha Y"), 8, 259);
    EY = new QLineEdit(QStringLiteral("-0.000000"), GMisto);
    EY->setGeometry(xo, 256, 80, 21);
    LWgsY = popisek(GMisto, QStringLiteral("WGS 84"), xo + 85, 259);

    postavSpojeni(208, 4, 197, 293);
    postavNahled(409, 9);
    Peview = Preview;
    postavTlacitka(469, 268);
    OpenDialog1 = vyberSouboru(this, filtrObrazku());
    OpenDialog2 = vyberSouboru(this, filtrTextu());

    const std::vector<QWidget*> poradi = {CNazev, SVyska, CTyp, UPozn, EObr, BOtevritObrazek, EText,
                                          Button1, EX, EY, EDelka, CCesta, CZnaceni1, CZnaceni2,
                                          BEditovat, HPozn, BOK, BStorno};
    for (std::size_t i = 1; i < poradi.size(); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{CNazev, CTyp, UPozn, EObr, BOtevritObrazek, EText,
                                                      Button1, BEditovat, HPozn})
        nastavKlavesy(w, ui::EnterEsc::Stisk);
    nastavKlavesy(EDelka, ui::EnterEsc::Stisk, [e = EDelka](const QKeyEvent& k) { return FiltrDelky(*e, k.text()); });
    nastavKlavesy(EX, ui::EnterEsc::Stisk, filtrSouradnice);
    nastavKlavesy(EY, ui::EnterEsc::Stisk, filtrSouradnice);
    for (QWidget* w : std::initializer_list<QWidget*>{SVyska, CCesta, CZnaceni1, CZnaceni2})
        nastavKlavesy(w, ui::EnterEsc::Uvolneni);
    nastavKlavesy(BOK, ui::EnterEsc::JenEsc);
    nastavKlavesy(BStorno, ui::EnterEsc::JenEsc);

    // EX and EY have no connection because the preview does not show them.
    connect(CNazev, &QComboBox::editTextChanged, this, ui::Hlidane([this] { zmena(); }));
    // activated comes from a choice by the user, not from filling the list, so Zobraz does not
    // overwrite the caller's values with those of the stored place.
    connect(CNazev, &QComboBox::activated, this, ui::Hlidane([this] { CNazevClick(); }));
    connect(SVyska, &platform::SpinEdit::changed, this, ui::Hlidane([this] { zmena(); }));
    connect(CTyp, &QComboBox::currentIndexChanged, this, ui::Hlidane([this] { zmena(); }));
    connect(UPozn, &QPlainTextEdit::textChanged, this, ui::Hlidane([this] { zmena(); }));
    connect(EObr, &QLineEdit::textChanged, this, ui::Hlidane([this] { zmena(); }));
    connect(EText, &QLineEdit::textChanged, this, ui::Hlidane([this] { zmena(); }));
    connect(BOtevritObrazek, &QPushButton::clicked, this, ui::Hlidane([this] { BOtevritObrazekClick(); }));
    connect(Button1, &QPushButton::clicked, this, ui::Hlidane([this] { Button1Click(); }));
}

// The title set by Zobraz tells whether a place is being added or edited. Each refusal returns
// with the title unchanged and the dialog still open; "OK" is written once all checks have passed.
void TFUzelHrana::PotvrditNavazujiciMisto()
{
    const QString nazev = CNazev->currentText();
    if (nazev.isEmpty()) {
        platform::Informace(QStringLiteral("Je nutné vyplnit kolonku Název."));
        return;
    }
    const QString titulek = windowTitle();
    if (titulek == DejText(Texty::NoveNavazujiciMisto)) {
        // An existing name is allowed for a new connected place, after a question if elevation,
        // type or note differ. A further question covers a path from Uzel1 that already leads
        // there.
        if (const TUzel* p = NajdiUzel(nazev)) {
            // A stored elevation that is no whole number never equals the field, so the user
            // is asked before the accepted field replaces it.
            const auto vyska = platform::parseInt(p->Vyska);
            // A stored "350" matches 350 in the field, while "asi 350" is no whole number and
            // leads to the question.
            const bool beze_zmeny = vyska && SVyska->Value() == *vyska && CTyp->currentIndex() == p->Typ
                                    && UPozn->Text() == p->Pozn;
            if (!beze_zmeny
                && platform::DotazAnoNe(QStringLiteral("Místo ") + nazev
                                        + QStringLiteral(" již existuje s jinými paremetry. Přejete si jej přepsat?"))
                       != platform::MsgResult::Yes)
                return;
            if (NajdiHranu(Uzel1, nazev)
                && platform::DotazAnoNe(QStringLiteral("Cesta mezi místem ") + Uzel1 + QStringLiteral(" a místem ")
                                        + nazev
                                        + QStringLiteral(" již existuje s jinými paremetry. Přejete si ji přepsat?"))
                       != platform::MsgResult::Yes)
                return;
        }
    }
    if (titulek == DejText(Texty::UpravaNavazujicihoMista)) {
        const TUzel* p = NajdiUzel(nazev);
        // The place may keep its own name, so finding itself is no clash; the comparison is by
        // address, which needs VybranyUzel2 to point at the edited place.
        if (p && p != VybranyUzel2) {
            platform::Informace(QStringLiteral("Lituji, místo ") + nazev + QStringLiteral(" již existuje."));
            return;
        }
    }
    // at(0) relies on the empty name having been refused above. Codes up to 32 are the space and
    // the control characters, so " Praha" is refused and "(Praha" passes.
    if (nazev.at(0).unicode() <= 32) {
        platform::Informace(QStringLiteral("\"") + nazev + QStringLiteral("\" není korektní název místa.\r\r")
                            + QStringLiteral("Doporučuji začínat názvy míst písmenem nebo závorkou."));
        return;
    }
    setWindowTitle(QStringLiteral("OK"));
    accept();
}

void TFUzelHrana::ENazevChange()
{
    kresliDoNahledu(ImUkazka, [this](platform::Canvas& c) {
        // With 12.4 km up to the last point and "3.5" in the length field, the first card shows
        // 12.4 and the second 15.9.
        const double d = VzdalenostBodu(PrvniZobrazeny + PocetBoduTrasy()).km;
        // A length that is no number (empty, a lone ".") adds nothing.
        const double l = platform::parseReal(EDelka->text()).value_or(0);
        const TUzel* u1 = VybranyUzel;
        // May be null, and the card then has an empty name.
        const TBod* posledni = PosledniBod();
        KresliKartuMista(c, 12, 69, posledni ? posledni->Nazev : QString(), VyskaUzlu(u1, QStringLiteral("0")),
                         platform::FloatToStrF(d, 2), PoznamkaUzlu(u1, QString()), TypUzlu(u1, 0),
                         UzelMaObrazek(u1, false), UzelMaText(u1, false));
        // A text reference that is empty or starts with a space or control character counts as
        // none, and the order of the tests keeps at(0) off an empty string.
        const QString text = EText->text();
        KresliKartuMista(c, 109, 69, CNazev->currentText(), SVyska->Text(), platform::FloatToStrF(d + l, 2),
                         UPozn->Text(), index(CTyp), !EObr->text().isEmpty(),
                         !text.isEmpty() && text.at(0).unicode() > 32);
        KresliUsek(c, 76, 77, EDelka->text(), VyskaUzlu(u1, QStringLiteral("0")), vyskaProUsek(SVyska->Text()),
                   HPozn->Text(), index(CCesta), index(CZnaceni1), index(CZnaceni2));
    });
}

void TFUzelHrana::CNazevClick()
{
    QLineEdit* e = CNazev->lineEdit();
    const TUzel* p = NajdiUzelBezVelikosti(CNazev->currentText());
    // Setting the text moves the cursor, so cursor and selection are noted first and restored
    // after it; -1 stands for no selection.
    const int kurzor = e->cursorPosition();
    const int zacatek = e->hasSelectedText() ? e->selectionStart() : -1;
    const int delka = int(e->selectedText().size());
    // Several fields change; the preview follows once, after the last.
    plneni_ = true;
    if (p) {
        CNazev->setEditText(p->Nazev);
        if (zacatek >= 0)
            e->setSelection(zacatek, delka);
        else
            e->setCursorPosition(kurzor);
        // A stored elevation that is no whole number fills as 0.
        SVyska->setValue(platform::parseInt(p->Vyska).value_or(0));
        // A type code beyond the list falls back to the first item.
        nastavIndex(CTyp, p->Typ < CTyp->count() ? p->Typ : 0);
        UPozn->setText(p->Pozn);
        nastavText(EX, platform::FloatToStrF(p->X, 6));
        nastavText(EY, platform::FloatToStrF(p->Y, 6));
        nastavText(EObr, p->Obr);
        nastavText(EText, p->Text);
    } else {
        // A name that is not known empties the place's fields; the name and the path fields stay.
        SVyska->setValue(0);
        nastavIndex(CTyp, 0);
        UPozn->setText(QString());
        nastavText(EX, QStringLiteral("0.000000"));
        nastavText(EY, QStringLiteral("0.000000"));
        nastavText(EObr, QString());
        nastavText(EText, QString());
    }
    plneni_ = false;
    // Called directly, because the changes above were held back by plneni_.
    ENazevChange();
}

void TFUzelHrana::BOtevritObrazekClick()
{
    // setText sends textChanged, so the preview follows by itself; after a cancel the field stays.
    if (const auto odkaz = vyber(OpenDialog1))
        EObr->setText(*odkaz);
}

void TFUzelHrana::Button1Click()
{
    if (const auto odkaz = vyber(OpenDialog2))
        EText->setText(*odkaz);
}

void TFUzelHrana::showEvent(QShowEvent* e)
{
    TSpojeniDialog::showEvent(e);
    CNazev->setFocus();
}

void TFUzelHrana::setVisible(bool visible)
{
    // After the dialog's own showing, which selects the text of the field with the focus.
    TSpojeniDialog::setVisible(visible);
    if (visible)
        UkazOdZacatku(CNazev->lineEdit());
}

// Caption must be the title that PotvrditNavazujiciMisto compares with, or its checks for existing
// places do not run; it must not be "OK", which is the sign of success. On false, pole is left
// unchanged.
bool TFUzelHrana::Zobraz(PoleUzelHrana& pole)
{
    plneni_ = true;
    setWindowTitle(pole.Caption);
    Uzel1 = pole.Uzel1;
    CNazev->setRozbalovaci(pole.CNazevRozbalovaci);
    // The fill puts the previous text back, so the new name has to be set after it.
    CNazev->NaplnSerazene(pole.CNazevItems);
    CNazev->setEditText(pole.CNazev);
    nastavText(EDelka, pole.EDelka);
    nastavIndex(CCesta, pole.CCesta);
    nastavIndex(CZnaceni1, pole.CZnaceni1);
    nastavIndex(CZnaceni2, pole.CZnaceni2);
    Tvar = pole.Tvar;
    HPozn->setText(pole.HPozn);
    nastavIndex(CTyp, pole.CTyp);
    SVyska->setText(pole.SVyska);
    UPozn->setText(pole.UPozn);
    nastavText(EX, pole.EX);
    nastavText(EY, pole.EY);
    nastavText(EObr, pole.EObr);
    nastavText(EText, pole.EText);
    plneni_ = false;
    ENazevChange();
    exec();
    // Storno and the close box leave Caption in the title.
    if (windowTitle() != QStringLiteral("OK"))
        return false;
    pole.CNazev = CNazev->currentText();
    pole.EDelka = EDelka->text();
    // A code the list does not hold (from a damaged file) shows no item and stays as it was.
    for (auto [c, pk] : {std::pair{CCesta, &pole.CCesta}, std::pair{CZnaceni1, &pole.CZnaceni1},
                         std::pair{CZnaceni2, &pole.CZnaceni2}, std::pair{CTyp, &pole.CTyp}})
        if (c->currentIndex() >= 0)
            *pk = c->currentIndex();
    pole.Tvar = Tvar;
    pole.HPozn = HPozn->Text();
    pole.SVyska = QString::number(SVyska->Value());
    pole.UPozn = UPozn->Text();
    pole.EX = EX->text();
    pole.EY = EY->text();
    pole.EObr = EObr->text();
    pole.EText = EText->text();
    return true;
}

// Before the dialog exists the answer is false, the same as after a cancel.
bool ZobrazUzelHranu(PoleUzelHrana& pole) { return FUzelHrana && FUzelHrana->Zobraz(pole); }

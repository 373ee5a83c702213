/*
 * Builds the settings dialog, loads its controls from the settings store and hands their live
 * states to the rest of the program; it also holds the frame and centring helpers for small
 * dialogs. The constructor makes the controls, lists the stored ones in ulozene_, fills them
 * through FormCreate and then registers the dialog as the settings source, which the destructor
 * withdraws. Loading and saving pair kUlozene with ulozene_ by index, so the two arrays must keep
 * the same order. ZobrazNastaveni tells OK from any other way of closing by the window title,
 * which BOKClick sets.
 */
#include "ui/Nastaveni.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "ui/Hlidej.h"
#include "platform/SettingsStore.h"

namespace {

// The stored names and first-start values, in the order they are read and written.
struct UlozenaVolba {
    const char* nazev;
    bool vychozi;
};
// Entry i belongs to control ulozene_[i]: 0 to 4 are the display boxes, 5 to 13 are Ch[0] to
// Ch[8], 14 and 15 the two boxes below them, 16 to 18 the formats and 19 the minus sign. A new
// setting has to go into both arrays at the same place, and both sizes have to grow with it.
constexpr std::array<UlozenaVolba, 20> kUlozene = {{
    {"ZobCestu", true}, {"ZobZnaceni", true}, {"ZobTyp", true}, {"ZobNaz", true},
    {"ZobSklon", false},
    {"Hledani0", true}, {"Hledani1", true}, {"Hledani2", true}, {"Hledani3", true},
    {"Hledani4", true}, {"Hledani5", true}, {"Hledani6", true}, {"Hledani7", true},
    {"Hledani8", true},
    {"HledaniBrindel", true}, {"HledaniDoporucene", true},
    {"StupneFormat1", true}, {"StupneFormat2", false}, {"StupneFormat3", false},
    {"StupneSeZnamenkem", false},
}};

// A radio button whose group may have no button chosen, as a stored set of formats that are
// all false demands. Choosing one clears its siblings; clearing one leaves them alone; a
// click on the chosen one keeps it chosen.
class Prepinac : public QRadioButton {
public:
    Prepinac(const QString& text, QWidget* parent) : QRadioButton(text, parent)
    {
        // Qt refuses to clear the checked button of an auto-exclusive group, which would rule out
        // a group without a choice.
        setAutoExclusive(false);
        // toggled fires for clicks and for setChecked alike, so loading the stored values clears
        // siblings too.
        connect(this, &QAbstractButton::toggled, this, ui::Hlidane([this](bool zapnuto) {
            // The siblings cleared below arrive here with false and stop, so the clearing does not
            // run back.
            if (!zapnuto)
                return;
            for (auto* jiny : parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (jiny != this)
                    jiny->setChecked(false);
        }));
    }

protected:
    // The default would toggle, and a click on the chosen button would then clear it.
    void nextCheckState() override { setChecked(true); }
};

template <typename Tlacitko>
Tlacitko* tlacitko(QWidget* rodic, const QString& text, int x, int y, int sirka)
{
    auto* t = new Tlacitko(text, rodic);
    t->setGeometry(x, y, sirka, 17);
    return t;
}

QGroupBox* skupina(QWidget* rodic, const QString& titulek, int x, int y, int sirka, int vyska)
{
    auto* g = new QGroupBox(titulek, rodic);
    g->setGeometry(x, y, sirka, vyska);
    return g;
}

// The dialog that answers the readers; the last one made, until it goes away.
const TFNast* zdrojNastaveni = nullptr;

} // namespace

namespace ui {

// Call this before the window is shown, since changing the flags of a visible window hides it.
void NastavRamDialogu(QWidget* okno, const QString& titulek, int sirka, int vyska)
{
    // The flags are replaced as a whole, so a stay-on-top setting is picked out first and carried
    // over. CustomizeWindowHint drops the default title bar buttons, leaving those named here.
    okno->setWindowFlags((okno->windowFlags() & Qt::WindowStaysOnTopHint) | Qt::Dialog
                         | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    okno->setWindowTitle(titulek);
    okno->setFixedSize(sirka, vyska);
    okno->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

void VycentrujNaObrazovce(QWidget* okno)
{
    const QScreen* obrazovka = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    if (!obrazovka)
        return;
    // The whole screen counts, task bar included, and its own origin is added so that a second
    // screen works. A 358 by 351 frame on a 1920 by 1080 screen at 0, 0 goes to 781, 364.
    const QRect plocha = obrazovka->geometry();
    const QSize ram = okno->frameGeometry().size();
    okno->move(plocha.x() + (plocha.width() - ram.width()) / 2,
               plocha.y() + (plocha.height() - ram.height()) / 2);
}

} // namespace ui

TFNast::TFNast(QWidget* parent) : QDialog(parent)
{
    ui::NastavRamDialogu(this, QStringLiteral("Nastavení"), 352, 322);

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(16, 8, 321, 273);
    TabZobrazeni = new QWidget;
    TabVyhledavani = new QWidget;
    TabStupne = new QWidget;
    PageControl1->addTab(TabZobrazeni, QStringLiteral("Zobrazení"));
    PageControl1->addTab(TabVyhledavani, QStringLiteral("Vyhledávání"));
    PageControl1->addTab(TabStupne, QStringLiteral("Formát stupňů"));

    GroupBox1 = skupina(TabZobrazeni, QStringLiteral("Zobrazit v profilu trasy"), 8, 4, 297, 149);
    ZobCestu = tlacitko<QCheckBox>(GroupBox1, QStringLiteral("Cestu"), 16, 24, 265);
    ZobZnaceni = tlacitko<QCheckBox>(GroupBox1, QStringLiteral("Značení"), 16, 48, 265);
    ZobTyp = tlacitko<QCheckBox>(GroupBox1, QStringLiteral("Typ místa"), 16, 72, 265);
    ZobNaz = tlacitko<QCheckBox>(GroupBox1, QStringLiteral("Názvy"), 16, 96, 265);
    ZobSklon = tlacitko<QCheckBox>(GroupBox1, QStringLiteral("Sklon cesty"), 16, 120, 265);

    LPouzivat = new QLabel(QStringLiteral("Při vyhledávání trasy používat cesty:"), TabVyhledavani);
    LPouzivat->setGeometry(8, 8, 290, 13);
    const std::array<std::pair<const char*, QPoint>, 9> druhy = {{
        {"S neznámým povrchem", {15, 39}}, {"Pěší", {15, 63}},
        {"Lesní/Polní", {151, 63}},        {"Vozové", {15, 87}},
        {"Silnice III.třídy/MK", {151, 87}}, {"Silnice II. třídy", {15, 111}},
        {"Silnice I. třídy", {151, 111}},  {"Víceproudá silnice", {15, 135}},
        {"Dálnice", {151, 135}},
    }};
    // The left column's boxes end where the right column begins; the first one has its row alone.
    for (std::size_t k = 0; k < druhy.size(); ++k)
        Ch[k] = tlacitko<QCheckBox>(TabVyhledavani, QString::fromUtf8(druhy[k].first),
                                    druhy[k].second.x(), druhy[k].second.y(), k == 0 ? 290 : 136);
    ChBrindel = tlacitko<QCheckBox>(TabVyhledavani, QStringLiteral("Všechny značené Brindel a cyklostezky"), 15, 175, 290);
    ChDoporucene = tlacitko<QCheckBox>(TabVyhledavani, QStringLiteral("Všechny doporučené a spojovací cesty"), 15, 196, 290);

    GroupBox2 = skupina(TabStupne, QStringLiteral("Stupně zobrazovat ve tvaru"), 8, 8, 297, 105);
    StupneFormat1 = tlacitko<Prepinac>(GroupBox2, QStringLiteral("SS° MM' VV.vv''"), 16, 24, 265);
    StupneFormat2 = tlacitko<Prepinac>(GroupBox2, QStringLiteral("SS° MM.mmmm'"), 16, 48, 265);
    StupneFormat3 = tlacitko<Prepinac>(GroupBox2, QStringLiteral("SS.ssssss°"), 16, 72, 265);
    GroupBox3 = skupina(TabStupne, QStringLiteral("Záporné stupně"), 8, 120, 297, 73);
    StupneSeZnamenkem = tlacitko<Prepinac>(GroupBox3, QStringLiteral("Uvádět znaménkem mínus (např. -51°)"), 16, 24, 265);
    StupneBezZnamenka = tlacitko<Prepinac>(GroupBox3, QStringLiteral("Končit zeměpisnou příponou (např. 51° v.d.)"), 16, 48, 265);

    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setGeometry(136, 289, 75, 25);
    connect(BOK, &QPushButton::clicked, this, ui::Hlidane([this] { BOKClick(); }));

    // The form's own states, which the stored values then replace.
    for (auto* c : findChildren<QCheckBox*>())
        c->setChecked(true);
    ulozene_ = {ZobCestu, ZobZnaceni, ZobTyp, ZobNaz, ZobSklon,
                Ch[0], Ch[1], Ch[2], Ch[3], Ch[4], Ch[5], Ch[6], Ch[7], Ch[8],
                ChBrindel, ChDoporucene, StupneFormat1, StupneFormat2, StupneFormat3,
                StupneSeZnamenkem};
    FormCreate();

    // Registered last, when the controls hold their loaded states, so a reader does not meet null
    // controls or half-loaded values.
    zdrojNastaveni = this;
    NastavZdrojNastaveni(this);
}

TFNast::~TFNast()
{
    // With two dialogs A and B made in that order, destroying A leaves B registered.
    if (zdrojNastaveni == this) {
        zdrojNastaveni = nullptr;
        NastavZdrojNastaveni(nullptr);
    }
    if (FNast == this)
        FNast = nullptr;
}

void TFNast::FormCreate()
{
    const platform::SettingsStore store;
    // Read in order, so of several formats stored as chosen the last one wins.
    for (std::size_t i = 0; i < kUlozene.size(); ++i)
        ulozene_[i]->setChecked(store.readBool(QString::fromLatin1(kUlozene[i].nazev), kUlozene[i].vychozi));
    // This button has no stored entry; it follows as the opposite of the minus sign, so one of the
    // two is chosen after loading.
    StupneBezZnamenka->setChecked(!StupneSeZnamenkem->isChecked());
}

void TFNast::BOKClick()
{
    // The title goes first because ZobrazNastaveni reads it once exec returns. Nothing is written
    // to the store here; that is left to UlozNastaveni.
    setWindowTitle(QStringLiteral("OK"));
    accept();
    Upozorneni().NastaveniZmenena();
    ObnovProfil();
}

NastaveniHledani TFNast::Hledani() const
{
    NastaveniHledani n;
    n.ChBrindel = ChBrindel->isChecked();
    n.ChDoporucene = ChDoporucene->isChecked();
    for (std::size_t k = 0; k < Ch.size(); ++k)
        n.Ch[k] = Ch[k]->isChecked();
    return n;
}

NastaveniZobrazeni TFNast::Zobrazeni() const
{
    return {ZobCestu->isChecked(), ZobZnaceni->isChecked(), ZobTyp->isChecked(),
            ZobNaz->isChecked(), ZobSklon->isChecked()};
}

// StupneFormat3 is not handed over: with it chosen, or with no format chosen, both format flags
// are false.
FormatSouradnic TFNast::Stupne() const
{
    return {StupneFormat1->isChecked(), StupneFormat2->isChecked(), StupneSeZnamenkem->isChecked()};
}

std::vector<std::pair<QString, bool>> TFNast::Hodnoty() const
{
    std::vector<std::pair<QString, bool>> hodnoty;
    for (std::size_t i = 0; i < kUlozene.size(); ++i)
        hodnoty.emplace_back(QString::fromLatin1(kUlozene[i].nazev), ulozene_[i]->isChecked());
    return hodnoty;
}

void TFNast::UlozNastaveni(platform::SettingsStore& store) const
{
    for (const auto& [nazev, hodnota] : Hodnoty())
        store.writeBool(nazev, hodnota);
}

void TFNast::keyPressEvent(QKeyEvent* e)
{
    // No keys of its own: Esc does not close it, and Enter works only on the focused OK
    // button, which takes it before the dialog sees it.
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken here because QDialog would close on Esc and press its default button on Enter.
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void TFNast::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui::VycentrujNaObrazovce(this);
}

bool ZobrazNastaveni()
{
    if (!FNast)
        return false;
    // Clears the OK of an earlier showing, which would otherwise make closing by the title bar
    // look like OK.
    FNast->setWindowTitle(QStringLiteral("Nastavení"));
    FNast->exec();
    return FNast->windowTitle() == QStringLiteral("OK");
}

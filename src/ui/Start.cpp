#include "ui/Start.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#include "database/Model.h"
#include "diary/okna/Denik.h"
#include "database/okna/Nacitani.h"
#include "planning/okna/Hledej.h"
#include "ui/Hlidej.h"
#include "database/SouborIni.h"
#include "database/Texty.h"
#include "planning/Hledej.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/TrasaSoub.h"
#include "platform/DateFormat.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"
#include "ui/Nastaveni.h"
#include "ui/Panel.h"

namespace {

// A stored column width with its first-start value.
struct SirkaSloupce {
    const char* nazev;
    int vychozi;
};
constexpr std::array<SirkaSloupce, 2> kSirkyTras = {{{"TrasaSirkaNazvu", 120}, {"TrasaSirkaVzdal", 60}}};
constexpr std::array<SirkaSloupce, 6> kSirkyMist = {{
    {"MistaSirkaNazvu", 150}, {"MistaSirkaVysky", 80}, {"MistaSirkaObr", 35},
    {"MistaSirkaTxt", 35}, {"MistaSirkaX", 80}, {"MistaSirkaY", 80},
}};
constexpr std::array<SirkaSloupce, 6> kSirkyDeniku = {{
    {"DenikSirkaData", 80}, {"DenikSirkaOblasti", 120}, {"DenikSirkaTrasy", 120},
    {"DenikSirkaVzdal", 60}, {"DenikSirkaRychl", 50}, {"DenikSirkaTxt", 50},
}};

QString jmeno(const char* nazev) { return QString::fromLatin1(nazev); }

int ctiSirku(const platform::SettingsStore& store, const SirkaSloupce& s)
{
    return std::clamp(store.readInteger(jmeno(s.nazev), s.vychozi), 0, start::MaxSirkaSloupce);
}

// The store holds the sort column as a whole number; it lives as a byte. A byte that names
// no column of its list would leave the list without a key, so it falls back to the default.
std::uint8_t ctiKlic(const platform::SettingsStore& store, const char* nazev, int vychozi, int sloupcu)
{
    const int bajt = store.readInteger(jmeno(nazev), vychozi) & 0xFF;
    return std::uint8_t(bajt < sloupcu ? bajt : vychozi);
}

QRect obrazovka()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 640, 480);
}

// Places and restores the window from the settings. The window system draws the frame and
// tells its size only once the window is on screen, so the stored width and height are those
// of the window as the program sets them, and the position is that of the frame's corner.
void ctiUmisteni(Tform1& f, const platform::SettingsStore& store)
{
    const QRect scr = obrazovka();
    const int sirka = std::clamp(store.readInteger(QStringLiteral("Sirka"), 640),
                                 f.minimumWidth(), std::max(f.minimumWidth(), scr.width()));
    const int vyska = std::clamp(store.readInteger(QStringLiteral("Vyska"), 452),
                                 f.minimumHeight(), std::max(f.minimumHeight(), scr.height()));
    f.resize(sirka, vyska);
    const int vychoziX = scr.width() / 2 - f.width() / 2;
    const int vychoziY = scr.height() > 480 ? scr.height() / 2 - f.height() / 2 : 0;
    const int x = store.readInteger(QStringLiteral("PozX"), vychoziX);
    const int y = store.readInteger(QStringLiteral("PozY"), vychoziY);
    f.move(std::clamp(x, -start::MaxSouradnice, start::MaxSouradnice),
           std::clamp(y, -start::MaxSouradnice, start::MaxSouradnice));
    f.setWindowState(store.readBool(QStringLiteral("Max"), false) ? Qt::WindowMaximized : Qt::WindowNoState);
}

void ctiNastaveni(Tform1& f)
{
    const platform::SettingsStore store;
    ctiUmisteni(f, store);
    JmenoOblasti = store.readString(QStringLiteral("OtevrenaDatabaze"), QStringLiteral("Beskydy"));
    ListDenikKlic = ctiKlic(store, "ListDenikKlic", 0, 8);
    ListMistaKlic = ctiKlic(store, "ListMistaKlic", 1, 8);
    ListTrasyKlic = ctiKlic(store, "ListTrasyKlic", 1, 3);
    for (std::size_t i = 0; i < kSirkyTras.size(); ++i)
        f.ListTrasy->setColumnWidth(int(i) + 1, ctiSirku(store, kSirkyTras[i]));
    for (std::size_t i = 0; i < kSirkyMist.size(); ++i)
        f.ListMista->setColumnWidth(int(i) + 2, ctiSirku(store, kSirkyMist[i]));
    for (std::size_t i = 0; i < kSirkyDeniku.size(); ++i)
        f.ListDenik->setColumnWidth(int(i) + 1, ctiSirku(store, kSirkyDeniku[i]));
    DenikSoubor = store.readString(QStringLiteral("SouborDeniku"), QStringLiteral("Denik.dat"));
}

// The restored placement of the window: a maximized or minimized window is written as the
// normal window it returns to. The position is that of the frame, as move() takes it.
QRect normalniUmisteni(const Tform1& f)
{
    const QRect normalni = f.normalGeometry().isValid() ? f.normalGeometry() : f.geometry();
    const QPoint ram = f.geometry().topLeft() - f.frameGeometry().topLeft();
    return QRect(normalni.topLeft() - ram, normalni.size());
}

void zapisNastaveniDialogu(platform::SettingsStore& store)
{
    if (FNast) {
        FNast->UlozNastaveni(store);
        return;
    }
    // Without the dialog its settings stay as stored: a dialog made for the moment reads
    // them, with their first-start values, and writes them back.
    const TFNast docasny;
    docasny.UlozNastaveni(store);
}

void zapisNastaveni(Tform1& f)
{
    platform::SettingsStore store;
    const Qt::WindowStates stav = f.windowState();
    store.writeBool(QStringLiteral("Max"), (stav & Qt::WindowMaximized) && !(stav & Qt::WindowMinimized));
    const QRect umisteni = normalniUmisteni(f);
    if (stav & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        f.setWindowState(Qt::WindowNoState);
    store.writeInteger(QStringLiteral("Sirka"), umisteni.width());
    store.writeInteger(QStringLiteral("Vyska"), umisteni.height());
    store.writeInteger(QStringLiteral("PozX"), umisteni.x());
    store.writeInteger(QStringLiteral("PozY"), umisteni.y());
    zapisNastaveniDialogu(store);
    store.writeString(QStringLiteral("OtevrenaDatabaze"), JmenoOblasti);
    store.writeInteger(QStringLiteral("ListDenikKlic"), ListDenikKlic);
    store.writeInteger(QStringLiteral("ListTrasyKlic"), ListTrasyKlic);
    store.writeInteger(QStringLiteral("ListMistaKlic"), ListMistaKlic);
    for (std::size_t i = 0; i < kSirkyTras.size(); ++i)
        store.writeInteger(jmeno(kSirkyTras[i].nazev), f.ListTrasy->columnWidth(int(i) + 1));
    for (std::size_t i = 0; i < kSirkyMist.size(); ++i)
        store.writeInteger(jmeno(kSirkyMist[i].nazev), f.ListMista->columnWidth(int(i) + 2));
    for (std::size_t i = 0; i < kSirkyDeniku.size(); ++i)
        store.writeInteger(jmeno(kSirkyDeniku[i].nazev), f.ListDenik->columnWidth(int(i) + 1));
    store.writeString(QStringLiteral("SouborDeniku"), DenikSoubor);
    store.flush();
}

// A changed region is saved without asking. A failed save has been reported; the program
// ends all the same.
void ulozZmenenouOblast()
{
    if (!ZmenaUzlu && !ZmenaHran)
        return;
    try {
        UlozOblastSCekanim();
    } catch (const platform::BrindelError& e) {
        platform::ChybovaZprava(e.message());
    }
}

} // namespace

namespace start {

QString ZpravaNepodporovaneRozliseni()
{
    return QStringLiteral("PROBLÉM: Máte nastavenu programem nepodporovanou velikost písma. Nastavte ji na 96 dpi.")
        + QStringLiteral("\r\r")
        + QStringLiteral("JAK NA TO: V \"Ovládacích panelech\" systému Windows klikněte na \"Obrazovka\", "
                         "zvolte záložku \"Nastavení\", zde zmáčkněte tlačítko \"Upřesnit\". Objeví se nové okno. "
                         "Nacházíte-li se v záložce \"Obecné\", změňte \"Velikost písma\" na hodnotu "
                         "\"Malá písmena\". Potvrďte \"OK\".");
}

bool RozliseniPodporovano(int dpi)
{
    if (dpi == 96)
        return true;
    platform::ChybovaZprava(ZpravaNepodporovaneRozliseni());
    return false;
}

} // namespace start

void Tform1::vytvorStart()
{
    // The window system keeps the window at least this large.
    setMinimumSize(630, 400);
}

bool Tform1::FormCreate(int dpi)
{
    // Qt paints every widget through a back buffer, so the strip and the profile do not
    // flicker without further ado.
    platform::setShortDateFormat(QStringLiteral("d.M.yyyy"));
    if (!start::RozliseniPodporovano(dpi))
        return false;
    ctiNastaveni(*this);

    MUlozit->setEnabled(false);
    JmenoTrasy.clear();
    MPridatDoDeniku->setEnabled(false);
    VybranyUzel = nullptr;
    Uzly.clear();
    Hrany.clear();
    BodyTrasy.clear();
    PrvniZobrazeny = 1;
    UchopListy = 0;

    ImTrasa->picture().fill(BarvaPozadi);
    ImTrasa->update();
    NastavZvyrazneni(0, 0, 0, 0);
    ZobrazJmenoDeniku();
    // A date that is no date stops the load with its error shown; the start goes on.
    ui::Hlidej([] { NactiDenik(); });

    ImProfil->picture().fill(Qt::white);
    ImProfil->update();
    setWindowTitle(TitulekOkna(QString()));
    ZmenaUzlu = false;
    ZmenaHran = false;
    spusteno_ = true;
    prvniZobrazeni_ = true;
    return true;
}

void Tform1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!spusteno_ || !prvniZobrazeni_)
        return;
    prvniZobrazeni_ = false;
    // The loading window is modal: it opens once the main window is on screen.
    QTimer::singleShot(0, this, ui::Hlidane([this] { FormShow(); }));
}

void Tform1::FormShow()
{
    NactiOblastPriStartu();
}

bool Tform1::FormCloseQuery()
{
    if (!UlozitZmenyTrasy())
        return false;
    return UlozitZmenyDeniku();
}

void Tform1::FormClose()
{
    zapisNastaveni(*this);
    ulozZmenenouOblast();
}

void Tform1::closeEvent(QCloseEvent* event)
{
    if (!spusteno_) {
        QWidget::closeEvent(event);
        return;
    }
    // A route that cannot be saved keeps the window open, with the error shown.
    bool zavrit = false;
    if (!ui::Hlidej([&] { zavrit = FormCloseQuery(); }) || !zavrit) {
        event->ignore();
        return;
    }
    ui::Hlidej([this] { FormClose(); });
    event->accept();
}

void Tform1::MKonecClick()
{
    close();
}

// The menu bar: four labels on the top bar that open their popup menus, and the commands of
// the menu items. An item is made only when its command exists.
#include <QIcon>
#include <QPixmap>
#include <memory>

#include "ui/Hlidej.h"
#include "art/Art.h"
#include "database/okna/Databaze.h"
#include "database/Texty.h"
#include "diary/okna/Denik.h"
#include "map/okna/MapaOkno.h"
#include "map/okna/Vysvetlivky.h"
#include "output/okna/Expo.h"
#include "output/okna/Ozi.h"
#include "output/okna/Stat.h"
#include "output/okna/Tisk.h"
#include "planning/Hledej.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "planning/okna/Hledej.h"
#include "ui/Faq.h"
#include "ui/Nastaveni.h"
#include "ui/Panel.h"
#include "ui/Panel2.h"
#include "ui/PanelVzhled.h"

namespace {

// An index outside the icon list gives an empty icon instead of reading past its end; callers pass
// -1 for an item without a picture.
QIcon ikona(int index)
{
    const auto& ikony = art::ILMenu();
    return index >= 0 && std::size_t(index) < ikony.size() ? QIcon(QPixmap::fromImage(ikony[std::size_t(index)])) : QIcon();
}

// Adds one item and ties its command to it. The menu owns the action and is also the context of
// the connection, so both end with the menu. The command is copied into the handler, which lets
// callers pass temporary lambdas.
template <typename Prikaz>
QAction* polozka(QMenu* nabidka, const QString& text, int ikonaIndex, Prikaz prikaz)
{
    QAction* a = nabidka->addAction(ikona(ikonaIndex), text);
    QObject::connect(a, &QAction::triggered, nabidka, ui::Hlidane([prikaz] { prikaz(); }));
    return a;
}

} // namespace

// Makes the popup menus first and the labels afterwards, since each label's handler keeps a
// pointer to its menu. MPridatDoDeniku must already exist; the constructor makes it.
void Tform1::vytvorMenu()
{
    PopOblast = new QMenu(this);
    MOtevritOblast = polozka(PopOblast, QStringLiteral("Otevřít oblast..."), 4, [] {
        // Tested when the item is chosen, not when the menu is built, so the dialog may be created
        // later than the window.
        if (FOblast)
            FOblast->exec();
    });
    MUlozitOblast = polozka(PopOblast, QStringLiteral("Uložit oblast"), 8, [this] { MUlozitOblastClick(); });
    // Shown in the item only; the window's keys are the strip's.
    MUlozitOblast->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    PopOblast->addSeparator();
    MKonec = polozka(PopOblast, QStringLiteral("Konec"), 1, [this] { MKonecClick(); });

    PopTrasa = new QMenu(this);
    MNastaveni = polozka(PopTrasa, QStringLiteral("Nastavení..."), -1, [] { ZobrazNastaveni(); });
    PopTrasa->addSeparator();
    Otoittrasu1 = polozka(PopTrasa, QStringLiteral("Otočit trasu"), -1, [] { OtocTrasu(); });
    // This action belongs to the window and the menu merely shows it, so enabling it elsewhere
    // takes effect here. As polozka did not make it, its command is connected separately.
    PopTrasa->addAction(MPridatDoDeniku);
    connect(MPridatDoDeniku, &QAction::triggered, PopTrasa, ui::Hlidane([] { MPridatDoDenikuClick(); }));
    MStatistika = polozka(PopTrasa, QStringLiteral("Statistika"), -1, [] { MStatistikaClick(); });
    MMapa = polozka(PopTrasa, QStringLiteral("Mapa"), -1, [] { ZobrazMapu(); });
    PopTrasa->addSeparator();
    MExportDoObrazku = polozka(PopTrasa, QStringLiteral("Export do obrázku..."), -1, [] { MExportDoObrazkuClick(); });
    MExportdoOzi = polozka(PopTrasa, QStringLiteral("Export do OziExploreru (beta)..."), -1, [] { MExportdoOziClick(); });
    MTisk = PopTrasa->addMenu(ikona(6), QStringLiteral("Tisk"));
    MProfilu = polozka(MTisk, QStringLiteral("Profilu"), -1, [] { MProfiluClick(); });
    MItinerare = polozka(MTisk, QStringLiteral("Itineráře"), -1, [] { MItinerareClick(); });
    MStatistiky = polozka(MTisk, QStringLiteral("Statistiky"), -1, [] { MStatistikyClick(); });

    // Left empty here; until items are added, OtevriNabidku does not open it.
    PopDenik = new QMenu(this);

    PopNapoveda = new QMenu(this);
    MFAQ = polozka(PopNapoveda, QStringLiteral("Často kladené dotazy"), 2, [] { ZobrazFaq(); });
    MVysvetlivky = polozka(PopNapoveda, QStringLiteral("Vysvětlivky"), -1, [] { ZobrazVysvetlivky(); });
    MOProgramu = polozka(PopNapoveda, QStringLiteral("O programu..."), 0, [] { ZobrazOProgramu(); });

    // Each row holds the address of the member that receives the label, its text, its x position
    // and its menu.
    const std::tuple<Stitek**, const char*, int, QMenu*> popisky[] = {
        {&MOblast, "Oblast", 16, PopOblast},
        {&MTrasa, "Trasa", 84, PopTrasa},
        {&MDenik, "Deník", 150, PopDenik},
        {&MNapoveda, "Nápověda", 213, PopNapoveda}};
    for (const auto& [stitek, text, x, nabidka] : popisky) {
        auto* s = new Stitek(QString::fromUtf8(text), this);
        vzhled::UpravStitek(s);
        // Sized after the styling so that the label fits its final look; MistoNabidky later relies
        // on its height.
        s->adjustSize();
        s->move(x, 0);
        // The handler outlives the loop, so it takes its own copies of the label and menu
        // pointers.
        s->onMouseDown = [this, s, nabidka = nabidka](QMouseEvent*) { OtevriNabidku(s, nabidka); };
        *stitek = s;
    }
}

// Just below the label, shifted by the window frame: x leaves out the frame's left border,
// y counts the whole difference between the window's and the client's height.
QPoint Tform1::MistoNabidky(const QLabel* stitek) const
{
    // For example, with the frame at (100, 50) and 463 high, a client height of 425 and a label at
    // (16, 0) that is 17 high, the popup opens at x = 16 + 100 = 116 and y = 38 + 0 + 50 + 17 =
    // 105.
    const QRect okno = frameGeometry();
    return {stitek->x() + okno.x(), (okno.height() - height()) + stitek->y() + okno.y() + stitek->height()};
}

void Tform1::OtevriNabidku(const QLabel* stitek, QMenu* nabidka)
{
    // popup() returns at once; the chosen command runs later through its action's triggered
    // signal.
    if (!nabidka->isEmpty())
        nabidka->popup(MistoNabidky(stitek));
}

// The save writes only what changed, so the command asks nothing.
void Tform1::MUlozitOblastClick()
{
    UlozOblastSCekanim();
}

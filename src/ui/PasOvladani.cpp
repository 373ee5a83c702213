// What the user does on the route strip: clicks and hover on the cards, segments and
// continuation choices, their context menus, the scroll buttons and the thumb, the keyboard,
// the start panel with its type-ahead edit, the next-place list and the search box. The
// handlers only decide what was meant; the route operations and the drawing do the rest.
#include "Panel.h"

#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <cmath>
#include <tuple>

#include "art/Art.h"
#include "database/Model.h"
#include "database/Texty.h"
#include "planning/Hledej.h"
#include "planning/UpravaNavazujiciho.h"
#include "planning/okna/Hledej.h"
#include "ui/Editace.h"
#include "ui/NovaHrana.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "planning/UpravaNavazujiciho.h"
#include "platform/Cp1250.h"
#include "ui/SeznamMist.h"
#include "ui/Hlidej.h"

namespace {

// The name of the property that holds a menu's armed state. A menu that never got it reads as
// false, so it starts disarmed.
const char* const kZapnuto = "AutoPopup";

// Rounding down keeps a point just outside the left edge outside: -0.4 becomes -1, where a plain
// cast would give 0 and count as inside.
int mysX(const QMouseEvent* e) { return int(std::floor(e->position().x())); }
int mysY(const QMouseEvent* e) { return int(std::floor(e->position().y())); }

// The keys of the lists and the search box reach the window's key handler before the
// control itself, as with the window's own keys.
class FiltrKlaves : public QObject {
public:
    explicit FiltrKlaves(Tform1& okno) : QObject(&okno), okno_(okno) {}

protected:
    // One filter serves four controls and tells them apart by o. Returning true swallows the key;
    // false lets the control act on it too. Of the releases only those of the search box are used,
    // and they still go on to it.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        const int klavesa = static_cast<QKeyEvent*>(e)->key();
        const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
        if (e->type() == QEvent::KeyRelease) {
            if (o == okno_.CHledat)
                okno_.CHledatKeyUp(klavesa);
            return false;
        }
        // The start edit is asked through its own handler and not through FormKeyDown, so Home,
        // End, the arrows and Delete keep editing its text instead of moving the route strip.
        if (o == okno_.EStart)
            return okno_.EStartKeyPress(klavesa);
        // The combo's own Enter would pick an item that matches ignoring letter case; the
        // search starts on the key's release with the text as typed.
        if (o == okno_.CHledat && enter)
            return true;
        return okno_.FormKeyDown(klavesa, o);
    }

private:
    Tform1& okno_;
};

QMenu* novaNabidka(Tform1* okno) { return new QMenu(okno); }

// The tag travels in the action's data and comes back as the deletion mode in Vymazat1Click or
// Odstranit2Click; items that do not delete keep 0.
QAction* polozka(QMenu* menu, const QString& text, int tag = 0)
{
    QAction* a = menu->addAction(text);
    a->setData(tag);
    return a;
}

// "Odstranit" ▸ with its items, each carrying its deletion mode.
QMenu* odstranit(QMenu* menu) { return menu->addMenu(QStringLiteral("Odstranit")); }

// The menu of a neighbour place that exists: "Upravit" and three ways to delete.
std::tuple<QMenu*, QAction*, QAction*, QAction*, QAction*> nabidkaMista(Tform1* okno)
{
    QMenu* m = novaNabidka(okno);
    QAction* upravit = polozka(m, QStringLiteral("Upravit"));
    QMenu* o = odstranit(m);
    // A braced list is evaluated from left to right, so the items enter the submenu in the order
    // written. The modes are 1 for the path, 2 for the place, 3 for the place with its paths and,
    // in the menu for a missing place, 4 for the paths alone.
    return {m, upravit, polozka(o, QStringLiteral("cestu"), 1), polozka(o, QStringLiteral("místo"), 2),
            polozka(o, QStringLiteral("místo a všechny cesty k němu"), 3)};
}

// The menu of a neighbour place that is missing: "Nové" and two ways to delete.
std::tuple<QMenu*, QAction*, QAction*, QAction*> nabidkaChybejiciho(Tform1* okno)
{
    QMenu* m = novaNabidka(okno);
    QAction* nove = polozka(m, QStringLiteral("Nové"));
    QMenu* o = odstranit(m);
    return {m, nove, polozka(o, QStringLiteral("cestu"), 1), polozka(o, QStringLiteral("všechny cesty k místu"), 4)};
}

// The left edge of the continuation choices, just after the last card.
int xPokracovani() { return (PocetBoduTrasy() - PrvniZobrazeny + 1) * SirkaKarty; }

// True while the next-place list is open with a row selected. The menu handlers then take their
// targets from that row instead of from the last hit on the strip.
bool seznamovyRezim(const Tform1& f) { return !f.Dalsi->isHidden() && f.ListUzlu->selectedRow() >= 0; }

void prekresli()
{
    PrekresliTrasu();
    ObnovProfil();
}

} // namespace

bool Tform1::MenuZapnute(const QMenu* menu) { return menu && menu->property(kZapnuto).toBool(); }
void Tform1::ZapniMenu(QMenu* menu, bool zapnout) { if (menu) menu->setProperty(kZapnuto, zapnout); }

void Tform1::vytvorOvladaniPasu()
{
    std::tie(PopupMenu1, MUpravit3, MCestu3, MMisto3, MMistoAVsechnyCestyKNemu3) = nabidkaMista(this);
    std::tie(PopupMenu4, MNoveMisto2, MCestu4, MVsechnyCestyKMistu2) = nabidkaChybejiciho(this);
    // This invisible action just stores the name of the missing place: the strip and the list
    // write it when they arm their menu, and MNoveMisto2Click reads it.
    NazevNeexistujiciho = polozka(PopupMenu4, QString());
    NazevNeexistujiciho->setVisible(false);
    std::tie(PopupMenu3, MUpravit1, MCestu2, MMisto1, MMistoAVsechnyCestyKNemu1) = nabidkaMista(this);
    std::tie(PopupMenu5, MNoveMisto1, MCestu1, MVsechnyCestyKMistu1) = nabidkaChybejiciho(this);

    // A start row has no path of its own to delete, so this menu offers modes 2 and 3 alone. It is
    // armed at once and opening does not disarm it; ListStartuChange switches it.
    PopupMenu2 = novaNabidka(this);
    MUpravit2 = polozka(PopupMenu2, QStringLiteral("Upravit"));
    QMenu* o2 = odstranit(PopupMenu2);
    MMisto2 = polozka(o2, QStringLiteral("místo"), 2);
    MMistoAVsechnyCestyKNemu2 = polozka(o2, QStringLiteral("místo a všechny cesty k němu"), 3);
    ZapniMenu(PopupMenu2, true);

    // The strip's and the next-place list's menus open once per arming.
    for (QMenu* m : {PopupMenu1, PopupMenu4, PopupMenu3, PopupMenu5})
        connect(m, &QMenu::aboutToShow, this, ui::Hlidane([this, m] { PopupMenu1Popup(m); }));
    for (QAction* a : {MUpravit1, MUpravit3})
        connect(a, &QAction::triggered, this, ui::Hlidane([this] { Opravit1Click(); }));
    for (QAction* a : {MCestu1, MCestu2, MCestu3, MCestu4, MMisto1, MMisto3, MMistoAVsechnyCestyKNemu1,
                       MMistoAVsechnyCestyKNemu3, MVsechnyCestyKMistu1, MVsechnyCestyKMistu2})
        connect(a, &QAction::triggered, this, ui::Hlidane([this, a] { Vymazat1Click(a->data().toInt()); }));
    for (QAction* a : {MNoveMisto1, MNoveMisto2})
        connect(a, &QAction::triggered, this, ui::Hlidane([this] { MNoveMisto2Click(); }));
    connect(MUpravit2, &QAction::triggered, this, ui::Hlidane([this] { MUpravit2Click(); }));
    for (QAction* a : {MMisto2, MMistoAVsechnyCestyKNemu2})
        connect(a, &QAction::triggered, this, ui::Hlidane([this, a] { Odstranit2Click(a->data().toInt()); }));

    // The hit is handled on the press, whatever the handler's name says, so a right press has
    // chosen and armed MenuPasu before the context-menu event asks for it.
    ImTrasa->onMouseDown = [this](QMouseEvent* e) { ImTrasaMouseUp(e->button(), mysX(e), mysY(e)); };
    ImTrasa->onMouseMove = [this](QMouseEvent* e) { ImTrasaMouseMove(mysX(e), mysY(e)); };
    ImTrasa->onContextMenu = [this](QContextMenuEvent* e) {
        if (MenuZapnute(MenuPasu))
            MenuPasu->popup(e->globalPos());
    };
    // The menu is fetched through dejMenu at the moment of the request, because MenuUzlu changes
    // with the selection. For a scroll area the requested point is in viewport coordinates, so the
    // viewport maps it to the screen.
    auto nabidkaSeznamu = [](auto* seznam, auto dejMenu) {
        seznam->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(seznam, &QWidget::customContextMenuRequested, seznam, ui::Hlidane([seznam, dejMenu](const QPoint& p) {
            QMenu* m = dejMenu();
            if (MenuZapnute(m))
                m->popup(seznam->viewport()->mapToGlobal(p));
        }));
    };
    nabidkaSeznamu(ListUzlu, [this] { return MenuUzlu; });
    nabidkaSeznamu(ListStartu, [this] { return PopupMenu2; });

    BtnZpet->onMouseDown = [this](QMouseEvent*) { BtnZpetMouseDown(); };
    BtnVpred->onMouseDown = [this](QMouseEvent*) { BtnVpredMouseDown(); };
    // The pressed thumb takes the mouse while it replaces the thumb; both report positions
    // relative to the thumb.
    Lista->onMouseDown = [this](QMouseEvent* e) { ListaMouseDown(mysX(e)); };
    Lista2->onMouseDown = [](QMouseEvent*) {};
    for (platform::ImageBox* b : {Lista, Lista2}) {
        b->onMouseMove = [this, b](QMouseEvent* e) { ListaMouseMove(mysX(e) + b->x() - Lista->x()); };
        b->onMouseUp = [this](QMouseEvent*) { ListaMouseUp(); };
    }
    TrasaZpet->onMouseDown = [](QMouseEvent*) {};
    TrasaZpet->onMouseUp = [this](QMouseEvent* e) {
        if (TrasaZpet->rect().contains(e->position().toPoint()))
            TrasaZpetClick();
    };

    auto* filtr = new FiltrKlaves(*this);
    for (QWidget* w : {static_cast<QWidget*>(ListStartu), static_cast<QWidget*>(ListUzlu),
                       static_cast<QWidget*>(CHledat), static_cast<QWidget*>(EStart)})
        w->installEventFilter(filtr);
    connect(ListStartu, &platform::RowListView::rowClicked, this, ui::Hlidane([this] { ListStartuDblClick(); }));
    connect(ListStartu, &platform::RowListView::rowSelectionChanged, this, ui::Hlidane([this] { ListStartuChange(); }));
    connect(EStart, &QLineEdit::textChanged, this, ui::Hlidane([this] { EStartChange(); }));
    connect(ListUzlu, &QTreeWidget::itemClicked, this, ui::Hlidane([this] { ListUzluClick(); }));
    connect(ListUzlu, &QTreeWidget::itemSelectionChanged, this, ui::Hlidane([this] { ListUzluChange(); }));
    connect(CHledat, &QComboBox::activated, this, ui::Hlidane([this] { CHledatClick(); }));
}

// ---- the strip image ----

void Tform1::ImTrasaMouseUp(Qt::MouseButton tlacitko, int x, int y)
{
    // Hot spots are numbered from 1 and tested in the order choices, cards, segments; the first
    // hit ends the search. The continuation choices need a last point to continue from, so an
    // empty route skips them.
    for (int i = 1; i <= PocetVoleb && PosledniBod(); ++i) {
        if (!PamVolby[std::size_t(i)].Obdelnik.obsahuje(x, y))
            continue;
        // Copies: the redraw below rewrites the hot spots.
        const QString nazev = PamVolby[std::size_t(i)].Nazev;
        const QString posledni = PosledniBod()->Nazev;
        VybranyUzel = NajdiUzel(posledni);
        if (nazev == DejText(Texty::NoveMisto)) {
            PridejNavazujiciMisto(posledni);
            return;
        }
        VybranyUzel2 = NajdiUzel(nazev);
        if (tlacitko == Qt::LeftButton) {
            // The point must be in the route before KoncovaPozice and the drawing calls run. With
            // 5 points and PrvniZobrazeny at 3, cards 3 to 5 take three widths and the choices
            // start at 3 * SirkaKarty.
            PridejBod(nazev);
            OznacZmenuTrasy();
            PrvniZobrazeny = KoncovaPozice();
            KresliTrasu(PrvniZobrazeny, PocetBoduTrasy());
            KresliPokracovani(xPokracovani());
            NastavListu();
            ObnovProfil();
            return;
        }
        // Any button but the left one just prepares: it notes the places and the path between them
        // and arms the menu, which onContextMenu opens.
        VybranaHrana = NajdiHranu(posledni, nazev);
        MenuPasu = VybranyUzel2 ? PopupMenu1 : PopupMenu4;
        ZapniMenu(MenuPasu, true);
        if (!VybranyUzel2)
            NazevNeexistujiciho->setText(nazev);
        return;
    }
    for (int i = 1; i <= PocetKaret; ++i) {
        if (!PamBody[std::size_t(i)].Obdelnik.obsahuje(x, y))
            continue;
        const QString nazev = PamBody[std::size_t(i)].Nazev;
        VybranyUzel = NajdiUzel(nazev);
        bool prijato;
        if (VybranyUzel) {
            prijato = UpravMisto(*VybranyUzel);
        } else {
            // A route point whose place is missing: the place is made under the point's name.
            PridejMisto(nazev);
            prijato = MistoPrijato();
        }
        if (prijato)
            prekresli();
        return;
    }
    // Between n cards lie n - 1 segments, hence the strict comparison. The record is copied,
    // because a redraw may rewrite PamHrany while its names are still needed.
    for (int i = 1; i < PocetKaret; ++i) {
        const TPamHran useky = PamHrany[std::size_t(i)];
        if (!useky.Obdelnik.obsahuje(x, y))
            continue;
        bool prijato;
        // A stored path may run either way, so its ends come from Uzel1 and Uzel2 of the record
        // and not from the order on the strip. With no record a new path is offered between the
        // two names.
        if (THrana* h = NajdiHranu(useky.Nazev, useky.NazevPredchoziho)) {
            VybranyUzel = NajdiUzel(h->Uzel1);
            VybranyUzel2 = NajdiUzel(h->Uzel2);
            prijato = UpravCestu(*h);
        } else {
            VybranyUzel = NajdiUzel(useky.Nazev);
            VybranyUzel2 = NajdiUzel(useky.NazevPredchoziho);
            PridejCestu(useky.Nazev, useky.NazevPredchoziho);
            prijato = CestaPrijata();
        }
        if (prijato)
            prekresli();
        return;
    }
}

void Tform1::ImTrasaMouseMove(int x, int y)
{
    if (BodyTrasy.empty())
        return;
    const TObdelnik* zasah = nullptr;
    TObdelnik obdelnik;
    // The order of the tests matches the one for clicks, so what lights up is what a click would
    // take.
    for (int i = 1; i <= PocetVoleb && !zasah; ++i)
        if (PamVolby[std::size_t(i)].Obdelnik.obsahuje(x, y))
            zasah = &PamVolby[std::size_t(i)].Obdelnik;
    if (zasah) {
        obdelnik = *zasah;
    } else {
        for (int i = 1; i <= PocetKaret && !zasah; ++i)
            if (PamBody[std::size_t(i)].Obdelnik.obsahuje(x, y))
                zasah = &PamBody[std::size_t(i)].Obdelnik;
        if (zasah) {
            // The card with its tab.
            obdelnik = {zasah->Left, zasah->Top - 23, zasah->Right, zasah->Bottom + 2};
        } else {
            for (int i = 1; i < PocetKaret && !zasah; ++i)
                if (PamHrany[std::size_t(i)].Obdelnik.obsahuje(x, y))
                    zasah = &PamHrany[std::size_t(i)].Obdelnik;
            if (zasah)
                obdelnik = *zasah;
        }
    }
    const TObdelnik stary = Zvyrazneni;
    if (!zasah) {
        // A stored Bottom of 0 means that no highlight is on the strip, so the zeros passed to
        // NastavZvyrazneni record that it has been erased.
        if (stary.Bottom != 0) {
            ZvyrazniObdelnik(stary.Left, stary.Top, stary.Right, stary.Bottom);
            NastavZvyrazneni(0, 0, 0, 0);
        }
        return;
    }
    // The same area is still under the mouse; going on would erase and redraw its highlight on
    // every small move.
    if (stary.Left == obdelnik.Left && stary.Top == obdelnik.Top)
        return;
    // Inverting twice restores the strip; with nothing stored there is nothing to erase.
    if (stary.Bottom != 0)
        ZvyrazniObdelnik(stary.Left, stary.Top, stary.Right, stary.Bottom);
    ZvyrazniObdelnik(obdelnik.Left, obdelnik.Top, obdelnik.Right, obdelnik.Bottom);
    NastavZvyrazneni(obdelnik.Left, obdelnik.Top, obdelnik.Right, obdelnik.Bottom);
}

// ---- context menus ----

void Tform1::PopupMenu1Popup(QMenu* menu) { ZapniMenu(menu, false); }

void Tform1::Opravit1Click()
{
    // In list mode the row decides; otherwise the pair noted by the right press on the strip is
    // used.
    if (seznamovyRezim(*this) && PosledniBod()) {
        const QString radek = ListUzlu->caption(ListUzlu->selectedRow());
        VybranyUzel = NajdiUzel(PosledniBod()->Nazev);
        VybranyUzel2 = NajdiUzel(radek);
        VybranaHrana = NajdiHranu(PosledniBod()->Nazev, radek);
    }
    if (!VybranyUzel2 || !VybranaHrana)
        return;
    // The dialog works on pole, so a refused dialog changes neither the place nor the path;
    // PrevezmiUpravuNavazujiciho carries the fields over after consent.
    PoleUzelHrana pole = PoleUpravyNavazujiciho(*VybranyUzel2, *VybranaHrana);
    if (!ZobrazUzelHranu(pole))
        return;
    PrevezmiUpravuNavazujiciho(pole, *VybranyUzel2, *VybranaHrana);
    if (!Trasa->isHidden())
        PrekresliTrasu();
    else if (Mista && !Mista->isHidden())
        NactiSeznamMist();
    ObnovProfil();
}

void Tform1::Vymazat1Click(int tag)
{
    if (seznamovyRezim(*this) && PosledniBod()) {
        const QString radek = ListUzlu->caption(ListUzlu->selectedRow());
        VybranyUzel2 = NajdiUzel(radek);
        VybranaHrana = NajdiHranu(PosledniBod()->Nazev, radek);
    }
    if (!OdstranMistoCestu(VybranyUzel2, VybranaHrana, tag))
        return;
    // The records may be gone; nothing may point at them any more.
    VybranyUzel2 = nullptr;
    VybranaHrana = nullptr;
    // The place is looked up again by name, because the deletion may have removed this very record
    // or left the route empty.
    VybranyUzel = PosledniBod() ? NajdiUzel(PosledniBod()->Nazev) : nullptr;
    prekresli();
}

void Tform1::MNoveMisto2Click()
{
    PridejMisto(NazevNeexistujiciho->text());
    if (MistoPrijato())
        prekresli();
}

void Tform1::MUpravit2Click()
{
    const int radek = ListStartu->selectedRow();
    if (radek < 0)
        return;
    VybranyUzel = NajdiUzel(ListStartu->caption(radek));
    if (!VybranyUzel || !UpravMisto(*VybranyUzel))
        return;
    // The dialog has written its fields into the place: the row shows them.
    platform::ListRow* r = ListStartu->row(radek);
    r->setKey(VybranyUzel->Nazev);
    r->setIcon(VybranyUzel->Typ);
    r->setText(0, VybranyUzel->Nazev);
}

void Tform1::Odstranit2Click(int tag)
{
    const int radek = ListStartu->selectedRow();
    if (radek < 0)
        return;
    TUzel* uzel = NajdiUzel(ListStartu->caption(radek));
    // The row of a place that is gone: there is nothing to delete under its name.
    if (!uzel || !OdstranMistoCestu(uzel, nullptr, tag))
        return;
    VybranyUzel = VybranyUzel2 = nullptr;
    VybranaHrana = nullptr;
    ListStartu->removeRow(radek);
}

// ---- scroll buttons, thumb and undo ----

void Tform1::BtnZpetMouseDown() { PosunZpet(); }
void Tform1::BtnVpredMouseDown() { PosunVpred(); }
void Tform1::TrasaZpetClick() { OdeberPosledniMisto(); }

void Tform1::ListaMouseDown(int x)
{
    Lista->hide();
    Lista2->show();
    Lista2->raise();
    TazeniListy = true;
    UchopListy = x - BtnZpet->width() - BtnZpet->x();
    Lista2->grabMouse();
}

void Tform1::ListaMouseMove(int x)
{
    if (!TazeniListy)
        return;
    const int p = x - UchopListy + Lista->x();
    const int rozsah = PocetBoduTrasy() - KaretVZobrazeni() + 3;
    const int draha = BtnVpred->x() - BtnZpet->x() - BtnZpet->width() - Lista->width();
    // Only a route long enough for the thumb has a track to drag on.
    if (rozsah <= 0 || draha <= 0)
        return;
    const double krok = double(draha) / rozsah;
    // The default rounding mode rounds halves to the even neighbour.
    const double n = std::nearbyint(p / krok);
    // With draha 300 and rozsah 6, krok is 50. A p of 170 gives n = 3 and q = 150 - 25 = 125, half
    // a step before the multiple.
    int q = int(std::nearbyint(n * krok - krok / 2));
    q = std::clamp(q, BtnZpet->x() + BtnZpet->width(), BtnVpred->x() - Lista->width());
    // An offset of 0 to draha in the track becomes a position from 1 to rozsah + 1; the division
    // rounds down. For an offset of 149, 149 * 6 / 300 is 2 and the position is 3.
    PrvniZobrazeny = ((q - BtnZpet->x() - BtnZpet->width()) * rozsah) / draha + 1;
    // The cards are redrawn by PrekresliTrasu when the thumb is let go, in ListaMouseUp.
    NastavListu();
}

void Tform1::ListaMouseUp()
{
    if (QWidget::mouseGrabber() == Lista2)
        Lista2->releaseMouse();
    Lista2->hide();
    Lista->show();
    TazeniListy = false;
    PrekresliTrasu();
    UchopListy = 0;
}

// ---- keyboard ----

bool Tform1::FormKeyDown(int klavesa, const QObject* odkud)
{
    // Enter acts for the two lists and is then passed on, since false means not consumed. From any
    // other source it does nothing here.
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
        if (odkud == ListStartu)
            ZacniTrasu();
        else if (odkud == ListUzlu)
            PridejDalsiMisto();
        return false;
    }
    const bool pasu = klavesa == Qt::Key_End || klavesa == Qt::Key_Home || klavesa == Qt::Key_Left
        || klavesa == Qt::Key_Right || klavesa == Qt::Key_Delete;
    // With an empty route the strip keys are still reported as taken, though they do nothing;
    // other keys come back as false.
    if (!pasu || BodyTrasy.empty())
        return pasu;
    switch (klavesa) {
    case Qt::Key_End:
        PrvniZobrazeny = KoncovaPozice();
        NastavListu();
        PrekresliTrasu();
        break;
    case Qt::Key_Home:
        PrvniZobrazeny = 1;
        NastavListu();
        PrekresliTrasu();
        break;
    case Qt::Key_Left:
        PosunZpet();
        break;
    case Qt::Key_Right:
        PosunVpred();
        break;
    default:
        OdeberPosledniMisto();
    }
    return true;
}

void Tform1::keyPressEvent(QKeyEvent* event)
{
    bool vzato = true;
    // The window passes itself as the source, which is neither of the lists, so an Enter that
    // reaches it starts nothing and goes on to the base class.
    ui::Hlidej([&] { vzato = FormKeyDown(event->key(), this); });
    if (vzato)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

// ---- start panel ----

void Tform1::ListStartuDblClick() { ZacniTrasu(); }

void Tform1::ListStartuChange()
{
    const int radek = ListStartu->selectedRow();
    // The first row gets no menu. With no row selected the menu keeps its state.
    if (radek >= 0)
        ZapniMenu(PopupMenu2, radek != 0);
}

void Tform1::EStartChange()
{
    const QString psano = EStart->text();
    // An empty text is a prefix of every name and would pick the first row.
    if (psano.isEmpty())
        return;
    const QString male = platform::lowerCp1250(psano);
    for (int i = 0; i < ListStartu->rowCount(); ++i) {
        const QString nazev = ListStartu->caption(i);
        // The comparison ignores letter case and the first matching row wins. With nothing found
        // the text stays as typed.
        if (nazev.size() < psano.size() || platform::lowerCp1250(nazev.left(psano.size())) != male)
            continue;
        ListStartu->selectRow(i);
        ListStartu->scrollToRow(i);
        // Setting the whole caption runs this handler again, which finds the same row.
        if (EStart->text() != nazev)
            EStart->setText(nazev);
        // The added part is left selected, so the next typed character replaces it: if "pra" finds
        // the row "Praha", the edit shows "Praha" with "ha" selected.
        EStart->setSelection(int(psano.size()), int(nazev.size() - psano.size()));
        return;
    }
}

bool Tform1::EStartKeyPress(int klavesa)
{
    if (klavesa == Qt::Key_Backspace && EStart->hasSelectedText()) {
        // The completed part goes together with the last typed character, so the edit's own
        // Backspace then leaves a prefix one shorter, completed anew.
        const int s = EStart->selectionStart();
        const int l = int(EStart->selectedText().size());
        if (s > 0) {
            QString text = EStart->text();
            // Typed "Pra" completed to "Praha" has s = 3 and l = 2. Removing 3 characters from
            // index 2 leaves "Pr"; setText has it completed again, and the edit's Backspace then
            // deletes just that completion.
            text.remove(s - 1, l + 1);
            EStart->setText(text);
        }
    } else if ((klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) && NajdiUzel(EStart->text())) {
        ZacniTrasu();
    }
    return false;
}

// ---- next-place list and search box ----

void Tform1::ListUzluClick() { PridejDalsiMisto(); }

void Tform1::ListUzluChange()
{
    const int radek = ListUzlu->selectedRow();
    if (radek < 0)
        return;
    // Row 0 has no menu, so both are disarmed; otherwise a menu armed by an earlier row could open
    // for it.
    if (radek == 0) {
        ZapniMenu(PopupMenu3, false);
        ZapniMenu(PopupMenu5, false);
        return;
    }
    const QString nazev = ListUzlu->caption(radek);
    // The menu is chosen and armed as soon as the row is selected, before the list asks for it. A
    // missing place leaves its name for MNoveMisto2Click.
    MenuUzlu = NajdiUzel(nazev) ? PopupMenu3 : PopupMenu5;
    ZapniMenu(MenuUzlu, true);
    if (MenuUzlu == PopupMenu5)
        NazevNeexistujiciho->setText(nazev);
}

void Tform1::CHledatClick()
{
    QLineEdit* edit = CHledat->lineEdit();
    if (!edit)
        return;
    // Both values are read before setEditText, which moves the cursor and drops the selection.
    // Without a selection l is 0 and setSelection just puts the cursor back.
    const int s = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int l = int(edit->selectedText().size());
    if (const TUzel* u = NajdiUzelBezVelikosti(CHledat->currentText())) {
        CHledat->setEditText(u->Nazev);
        edit->setSelection(s, l);
    }
}

void Tform1::CHledatKeyUp(int klavesa)
{
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter)
        SpustHledani();
}

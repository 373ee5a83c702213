// The route menu's file commands and the routes list: new, open, save, save as, delete, and
// opening a stored route from its row.
#include <QKeyEvent>
#include <QMouseEvent>

#include "art/Art.h"
#include "planning/Trasa.h"
#include "planning/okna/Pas.h"
#include "planning/okna/Trasa.h"
#include "planning/okna/TrasaSoub.h"
#include "ui/Hlidej.h"
#include "ui/Panel.h"
#include "ui/Klavesy.h"

namespace {

// An index outside the loaded icons, such as the -1 passed for the delete command, gives an empty
// icon. The sign is tested before the cast, which would turn -1 into a huge number.
QIcon ikonaNabidky(int index)
{
    const auto& ikony = art::ILMenu();
    return index >= 0 && std::size_t(index) < ikony.size() ? QIcon(QPixmap::fromImage(ikony[std::size_t(index)]))
                                                             : QIcon();
}

} // namespace

void Tform1::vytvorPrikazyTras()
{
    // The file commands head the route menu, above "Nastavení...".
    QAction* pred = PopTrasa->actions().value(0);
    // Each command goes in before pred, the action that headed the menu at the start, so the menu
    // keeps the order of the calls below. For an empty menu pred is null and insertAction appends.
    const auto polozka = [&](QAction* a, int ikona, void (Tform1::*prikaz)()) {
        a->setIcon(ikonaNabidky(ikona));
        PopTrasa->insertAction(pred, a);
        connect(a, &QAction::triggered, this, ui::Hlidane([this, prikaz] { (this->*prikaz)(); }));
        return a;
    };
    MNova = polozka(new QAction(QStringLiteral("Nová"), this), 3, &Tform1::MNovaClick);
    MOtevrit = polozka(new QAction(QStringLiteral("Otevřít..."), this), 5, &Tform1::MOtevritClick);
    polozka(MUlozit, 9, &Tform1::MUlozitClick);
    MUlozitJako = polozka(new QAction(QStringLiteral("Uložit jako..."), this), 7, &Tform1::MUlozitJakoClick);
    MOdstranit = polozka(new QAction(QStringLiteral("Odstranit..."), this), -1, &Tform1::MOdstranitClick);
    PopTrasa->insertSeparator(pred);

    new FiltrUdalosti(ListTrasy->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            ListTrasyClick();
        else if (e->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            ListTrasyDblClick();
        return false;
    });
    new FiltrUdalosti(ListTrasy, [this](QEvent* e) {
        if (e->type() == QEvent::KeyRelease)
            ListTrasyKeyUp(static_cast<QKeyEvent*>(e)->key());
        if (e->type() == QEvent::KeyPress) {
            const int klavesa = static_cast<QKeyEvent*>(e)->key();
            if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
                ListTrasyKeyPress(klavesa);
                return true;
            }
        }
        return false;
    });
}

// The :: picks the free function; without it the method would call itself without end.
bool Tform1::UlozTrasuJako() { return ::UlozTrasuJako(); }

void Tform1::MNovaClick()
{
    // A false answer leaves the current route and the shown tab untouched.
    if (!UlozitZmenyTrasy())
        return;
    NovaTrasa();
    PrepniZalozku(LEdit);
    NaplnStarty();
}

void Tform1::MOtevritClick()
{
    if (OtevriTrasuDialog())
        PrepniZalozku(LEdit);
}

void Tform1::MUlozitClick() { UlozTrasu(JmenoTrasy, QString()); }
void Tform1::MUlozitJakoClick() { ::UlozTrasuJako(); }
void Tform1::MOdstranitClick() { OdstranTrasuDialog(); }

void Tform1::ListTrasyClick()
{
    const int radek = ListTrasy->selectedRow();
    if (radek < 0)
        return;
    const QString nazev = ListTrasy->row(radek)->text(1);
    // A double click brings two releases and so two calls; the second does nothing if the name is
    // already open and MUlozit is disabled. While MUlozit is enabled, clicking the open route
    // loads it again, provided UlozitZmenyTrasy agrees.
    if ((nazev != JmenoTrasy || MUlozit->isEnabled()) && UlozitZmenyTrasy())
        OtevriTrasu(nazev);
}

void Tform1::ListTrasyKeyUp(int klavesa)
{
    if (ui::jeNavigacniKlavesa(klavesa))
        ListTrasyClick();
}

void Tform1::ListTrasyDblClick() { UkazOtevrenouTrasu(); }

void Tform1::ListTrasyKeyPress(int klavesa)
{
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter)
        UkazOtevrenouTrasu();
}

void Tform1::UkazOtevrenouTrasu()
{
    // The tab changes only when the selected route is the open one. If UlozitZmenyTrasy refused
    // another route in ListTrasyClick, the names differ and the list stays in view.
    const int radek = ListTrasy->selectedRow();
    if (radek >= 0 && ListTrasy->row(radek)->text(1) == JmenoTrasy)
        PrepniZalozku(LEdit);
}

/*
 * Turns Enter and Esc in a dialog's controls into its confirm and cancel actions. nastav records
 * how a control takes the two keys, and udalost, called from the dialog's event filter, looks the
 * control up and acts or lets the event pass. The Nechej functions then stop the same keys at the
 * dialog itself, where QDialog would act on them by its own rules.
 */
#include "ui/Klavesy.h"

#include <QEvent>
#include <QKeyEvent>
#include <utility>

namespace ui {

bool jeNavigacniKlavesa(int klavesa)
{
    switch (klavesa) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

bool jeEnter(int klavesa) { return klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter; }

bool psanyZnak(const QKeyEvent& k)
{
    const QString t = k.text();
    return !t.isEmpty() && t.at(0).unicode() >= 32 && !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

KlavesyDialogu::KlavesyDialogu(std::function<void()> potvrdit, std::function<void()> zrusit)
    : potvrdit_(std::move(potvrdit)), zrusit_(std::move(zrusit))
{
}

void KlavesyDialogu::nastav(QObject* ovladac, EnterEsc zpusob, std::function<bool(const QKeyEvent&)> filtr)
{
    ovladace_.insert(ovladac, Ovladac{zpusob, std::move(filtr)});
}

bool KlavesyDialogu::udalost(QObject* objekt, QEvent* udalost) const
{
    const bool stisk = udalost->type() == QEvent::KeyPress;
    if (!stisk && udalost->type() != QEvent::KeyRelease)
        return false;
    const auto it = ovladace_.constFind(objekt);
    if (it == ovladace_.constEnd())
        return false;
    const auto* k = static_cast<QKeyEvent*>(udalost);
    if (stisk && it->filtr && psanyZnak(*k) && it->filtr(*k))
        return true;
    const bool esc = k->key() == Qt::Key_Escape;
    // Enter and every release go on to the control, so a focused button still clicks.
    if (it->zpusob == EnterEsc::JenEsc) {
        if (stisk && esc) {
            zrusit_();
            return true;
        }
        return false;
    }
    if (!esc && !jeEnter(k->key()))
        return false;
    const bool naUvolneni = it->zpusob == EnterEsc::Uvolneni;
    // True for the press under Stisk and for the release under Uvolneni. The other half of the
    // pair and auto-repeats are swallowed without acting, so a held Enter confirms once.
    if (stisk != naUvolneni && !k->isAutoRepeat()) {
        if (esc)
            zrusit_();
        else
            potvrdit_();
    }
    return true;
}

bool NechejEsc(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape)
        return false;
    e->accept();
    return true;
}

bool NechejEnterEsc(QKeyEvent* e)
{
    if (!jeEnter(e->key()))
        return NechejEsc(e);
    e->accept();
    return true;
}

} // namespace ui

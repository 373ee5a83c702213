#pragma once
// The dialogs' shared key handling. Each control of a dialog takes Enter and Esc in one of a
// few ways; the dialog's event filter hands its events to KlavesyDialogu, and the dialog's own
// keyPressEvent leaves both keys to the controls (NechejEnterEsc).
#include <QHash>
#include <functional>

class QEvent;
class QKeyEvent;
class QObject;

namespace ui {

bool jeEnter(int klavesa);
// The six keys that move a list's selection: Page Up and Down, Home, End, Up and Down.
bool jeNavigacniKlavesa(int klavesa);
// A character the user types (not a control key, not a shortcut).
bool psanyZnak(const QKeyEvent& k);

// How a control takes Enter and Esc.
enum class EnterEsc {
    Stisk,    // on the press: Esc cancels, Enter confirms
    Uvolneni, // the same when the key is let go, so that the press which closed a message or
              // another window does not also close this one
    JenEsc,   // Esc cancels on the press; Enter and Space work the control (a button clicks)
};

class KlavesyDialogu {
public:
    KlavesyDialogu(std::function<void()> potvrdit, std::function<void()> zrusit);

    // `filtr` sees every typed character pressed in the control first; true stops it there.
    void nastav(QObject* ovladac, EnterEsc zpusob, std::function<bool(const QKeyEvent&)> filtr = {});
    bool sleduje(const QObject* ovladac) const { return ovladace_.contains(ovladac); }

    // For the dialog's eventFilter: true when the event was taken here.
    bool udalost(QObject* objekt, QEvent* udalost) const;

private:
    struct Ovladac {
        EnterEsc zpusob;
        std::function<bool(const QKeyEvent&)> filtr;
    };
    QHash<const QObject*, Ovladac> ovladace_;
    std::function<void()> potvrdit_;
    std::function<void()> zrusit_;
};

// For the dialog's keyPressEvent: Enter and Esc do only what the controls' handling says, so
// the dialog takes them without acting; true when the key was one of them.
bool NechejEnterEsc(QKeyEvent* e);
// The same for Esc alone, in a dialog that leaves Enter to its default button.
bool NechejEsc(QKeyEvent* e);

} // namespace ui

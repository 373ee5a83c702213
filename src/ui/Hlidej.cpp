#include "ui/Hlidej.h"

#include <exception>
#include <new>

#include "platform/Error.h"
#include "platform/Messages.h"

namespace ui {

QString TextCiziChyby(const std::exception& e)
{
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QStringLiteral("Operaci nelze dokončit: nedostatek paměti.");
    return QStringLiteral("Operaci nelze dokončit: nastala vnitřní chyba programu.");
}

bool Hlidej(const std::function<void()>& fn)
{
    try {
        fn();
        return true;
    } catch (const platform::BrindelError& e) {
        platform::ChybovaZprava(e.message());
    } catch (const std::exception& e) {
        // Not one of the program's own errors, but ending the program over it would lose
        // the user's unsaved work.
        platform::ChybovaZprava(TextCiziChyby(e));
    }
    return false;
}

} // namespace ui

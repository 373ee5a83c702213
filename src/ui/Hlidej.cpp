#include "ui/Hlidej.h"

#include <exception>

#include "platform/Error.h"
#include "platform/Messages.h"

namespace ui {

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
        platform::ChybovaZprava(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace ui

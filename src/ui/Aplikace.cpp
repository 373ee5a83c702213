#include "ui/Aplikace.h"

#include "platform/Error.h"
#include "platform/Messages.h"

Aplikace::Aplikace(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplikace::notify(QObject* receiver, QEvent* event)
{
    return dorucSHlasenimChyb(receiver, event);
}

bool Aplikace::dorucSHlasenimChyb(QObject* receiver, QEvent* event)
{
    auto* app = static_cast<QApplication*>(QCoreApplication::instance());
    try {
        return app->QApplication::notify(receiver, event);
    } catch (const platform::BrindelError& e) {
        platform::ChybovaZprava(e.message());
    } catch (const std::exception& e) {
        // Not one of the program's own errors, but ending the program over it would lose
        // the user's unsaved work.
        platform::ChybovaZprava(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

#pragma once
// The application object. An error thrown out of an event handler (a file that cannot be
// read or written, a number text that does not convert) ends that handler only: it is shown
// in an error box and the program goes on, as the platform's own error box did.
#include <QApplication>

class Aplikace : public QApplication {
    Q_OBJECT
public:
    Aplikace(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Delivers the event as the application does; an error thrown by its handler is shown
    // and the event counts as not handled. Usable under any application object.
    static bool dorucSHlasenimChyb(QObject* receiver, QEvent* event);
};

#pragma once
// The application object. An error thrown out of an event handler (a file that cannot be
// read or written, a number text that does not convert) ends that handler only: it is shown
// in an error box and the program goes on, as the platform's own error box did. Qt's own
// dialogs (printing, files, the calendar) speak Czech like the rest of the program.
#include <QApplication>
#include <QLocale>
#include <memory>

class QTranslator;

// Qt's own texts in Czech, whatever the system's language, while the object lives: Qt's
// Czech translation, the few texts of its dialogs that the translation lacks, Czech as the
// default locale (month and day names, the dates and sizes in the file dialogs). The files
// the program writes do not depend on it: their numbers and dates are written locale-free.
class PrekladQt {
public:
    PrekladQt();
    ~PrekladQt();
    PrekladQt(const PrekladQt&) = delete;
    PrekladQt& operator=(const PrekladQt&) = delete;

    // False when Qt's translation is not installed on this machine.
    bool nacten() const { return nacten_; }

private:
    QLocale puvodniLokalizace_;
    std::unique_ptr<QTranslator> qt_;
    std::unique_ptr<QTranslator> doplnek_;
    std::unique_ptr<QObject> datumySouboru_;
    bool nacten_ = false;
};

class Aplikace : public QApplication {
    Q_OBJECT
public:
    Aplikace(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Delivers the event as the application does; an error thrown by its handler is shown
    // and the event counts as not handled. Usable under any application object.
    static bool dorucSHlasenimChyb(QObject* receiver, QEvent* event);

private:
    PrekladQt preklad_;
};

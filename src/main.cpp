/*
 * Builds the forms for the primary screen's resolution, runs the event loop with form1 shown, and
 * tears the forms down while the application object still exists.
 */
#include <QGuiApplication>
#include <QScreen>

#include "platform/Fonts.h"
#include "ui/Aplikace.h"
#include "ui/Panel.h"
#include "ui/Start.h"

int main(int argc, char** argv)
{
    Aplikace app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brindel"));
    platform::installFontSubstitutes();

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Rounded to a whole number, so 119.6 gives 120; 96 when there is no screen.
    const int dpi = screen ? qRound(screen->logicalDotsPerInch()) : 96;
    if (!start::VytvorFormulare(dpi)) {
        // The forms are torn down on this path too, and the exit code is still 0.
        start::ZrusFormulare();
        return 0;
    }
    form1->show();
    const int result = QApplication::exec();
    start::ZrusFormulare();
    return result;
}

#include <QApplication>

#include "platform/Fonts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brindel"));
    platform::installFontSubstitutes();
    return 0;
}

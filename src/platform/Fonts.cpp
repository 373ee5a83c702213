/*
 * Registers Liberation Sans with Qt as the substitute for two Windows font families.
 */
#include "Fonts.h"

#include <QFont>

namespace platform {
void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}
}

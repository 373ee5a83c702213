/*
 * Turns coordinates into text and filters implausible ones. FormatujSouradnici reads the current
 * settings and leaves the composing to FormatStupnu, which needs no settings. The value 0 means
 * "no coordinate" in both the display and the check.
 */
#include "Souradnice.h"

#include <cmath>

#include "database/Oznameni.h"

QString FormatujSouradnici(bool jeDelka, double hodnota)
{
    if (hodnota == 0)
        return QString();
    const FormatSouradnic f = AktualniFormatSouradnic();
    // The first format wins if both flags are set; with neither, decimal degrees are used.
    const int format = f.StupneFormat1 ? 1 : f.StupneFormat2 ? 2 : 3;
    return FormatStupnu(format, f.StupneSeZnamenkem, jeDelka, hodnota);
}

QString FormatStupnu(int format, bool seZnamenkem, bool jeDelka, double hodnota)
{
    QString pripona;
    QString znamenko;
    if (seZnamenkem) {
        // Written apart from the degrees so that -0.5 keeps its sign although its degrees are 0.
        if (hodnota < 0)
            znamenko = QStringLiteral("-");
    } else if (hodnota > 0) {
        pripona = jeDelka ? QStringLiteral("v.d.") : QStringLiteral("s.š.");
    } else if (hodnota < 0) {
        pripona = jeDelka ? QStringLiteral("z.d.") : QStringLiteral("j.š.");
    }
    const double a = std::fabs(hodnota);
    if (format != 1 && format != 2)
        return znamenko + QString::number(a, 'f', 6) + QStringLiteral("°") + pripona;

    // Degrees stay a real: an unchecked coordinate from a file may not fit an int.
    const double stupne = std::trunc(a);
    // 14.5125 gives 14 degrees and 0.5125 * 60 = 30.75 minutes; format 1 splits these further into
    // 30 minutes and 45.00 seconds.
    const double minuty = (a - stupne) * 60;
    const QString d = znamenko + QString::number(stupne, 'f', 0) + QStringLiteral("°");
    if (format == 2)
        return d + QString::number(minuty, 'f', 4) + QStringLiteral("'") + pripona;
    const double celeMinuty = std::trunc(minuty);
    const double sekundy = (minuty - celeMinuty) * 60;
    return d + QString::number(celeMinuty, 'f', 0) + QStringLiteral("'") + QString::number(sekundy, 'f', 2)
        + QStringLiteral("''") + pripona;
}

double PlatnaSouradnice(bool jeDelka, double hodnota)
{
    const double mez = jeDelka ? 180 : 90;
    // NaN fails every comparison and would slip through the limits, hence the isfinite test. A
    // latitude of 90 passes, while 90.5 and 0.7 give 0.
    if (!std::isfinite(hodnota) || hodnota == 0 || hodnota > mez || hodnota < -mez || (hodnota > -1 && hodnota < 1))
        return 0;
    return hodnota;
}

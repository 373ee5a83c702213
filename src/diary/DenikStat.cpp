#include "diary/DenikStat.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <limits>

#include "diary/Denik.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"

namespace {

// How far below the chart's baseline a point may stand, in pixels.
constexpr double kDaleko = 1e6;

QDate datumRadku(const QStringList& radek)
{
    static const QDate nula(1899, 12, 30);
    return nula.addDays(DenZData(radek.value(DenikDatum)));
}

// A sum or quotient beyond the largest real stops there, keeping its sign.
double konecne(double x)
{
    constexpr double nejvetsi = std::numeric_limits<double>::max();
    return std::isnan(x) ? 0 : std::clamp(x, -nejvetsi, nejvetsi);
}

void pridej(double& soucet, double d) { soucet = konecne(soucet + d); }

// A row's distance in the totals; the hours only when it has a speed.
void pricti(StatistikaDeniku& s, double d, double v)
{
    pridej(s.Vzdalenost, d);
    if (v != 0)
        pridej(s.Hodiny, konecne(d / v));
}

} // namespace

double CisloDeniku(const QString& text)
{
    if (text.isEmpty())
        return 0;
    return platform::parseReal(text).value_or(0);
}

QStringList RokyDeniku(const std::vector<QStringList>& radky, int* nejvetsi)
{
    QStringList roky;
    int max = 0;
    for (const QStringList& r : radky) {
        const int rok = datumRadku(r).year();
        max = std::max(max, rok);
        const QString text = QString::number(rok);
        if (!roky.contains(text))
            roky.insert(std::lower_bound(roky.begin(), roky.end(), text), text);
    }
    if (nejvetsi)
        *nejvetsi = max;
    return roky;
}

StatistikaDeniku CelkovaStatistika(const std::vector<QStringList>& radky)
{
    std::vector<int> roky;
    roky.reserve(radky.size());
    int prvni = 10000;
    int posledni = 0;
    for (const QStringList& r : radky) {
        roky.push_back(datumRadku(r).year());
        prvni = std::min(prvni, roky.back());
        posledni = std::max(posledni, roky.back());
    }
    StatistikaDeniku s;
    if (radky.empty())
        return s;
    if (posledni - prvni + 1 > 24)
        prvni = posledni - 23;
    s.PrvniPopisek = prvni;
    s.Hodnoty.assign(std::size_t(posledni - prvni + 1), 0.0);
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const double d = CisloDeniku(radky[i].value(DenikDelka));
        if (roky[i] >= prvni)
            pridej(s.Hodnoty[std::size_t(roky[i] - prvni)], d);
        pricti(s, d, CisloDeniku(radky[i].value(DenikAVS)));
    }
    return s;
}

StatistikaDeniku RocniStatistika(const std::vector<QStringList>& radky, const QString& rok)
{
    StatistikaDeniku s;
    s.Hodnoty.assign(12, 0.0);
    for (const QStringList& r : radky) {
        const QDate datum = datumRadku(r);
        if (QString::number(datum.year()) != rok)
            continue;
        const double d = CisloDeniku(r.value(DenikDelka));
        pridej(s.Hodnoty[std::size_t(datum.month() - 1)], d);
        pricti(s, d, CisloDeniku(r.value(DenikAVS)));
    }
    return s;
}

QString TextVzdalenosti(double km) { return platform::FloatToStrF(km, 2); }

QString TextRychlosti(const StatistikaDeniku& s)
{
    return s.Hodiny != 0 ? platform::FloatToStrF(konecne(s.Vzdalenost / s.Hodiny), 2) : QStringLiteral("0");
}

void KresliGraf(const double* hodnoty, int pocet, int prvniPopisek, QImage& obraz, const QColor& pozadi)
{
    platform::Canvas c(obraz);
    const int w = c.Width();
    const int h = c.Height();
    c.brush.color = pozadi;
    c.brush.style = platform::BrushStyle::Solid;
    c.FillRect(0, 0, w, h);
    c.pen.color = Qt::black;

    // The scale's top: above or equal to every value, kept as a real so that no sum of
    // kilometres can overflow it.
    double m = 0;
    for (int i = 0; i < pocet; ++i) {
        const double v = konecne(hodnoty[i]);
        if (v > m)
            m = std::trunc(v) + 1;
    }
    if (pocet <= 1 || !(m > 0))
        return;

    const int krok = (w - 80) / (pocet - 1);
    const double naPixel = double(h - 60) / m;
    for (int i = 1; i <= pocet; ++i) {
        const double v = konecne(hodnoty[i - 1]);
        const int x = krok * (i - 1) + 40;
        // Only a value below 0 can leave the picture, and the painter cuts off what does. A
        // point further than kDaleko below the baseline is brought up to it, so that it stays
        // a pixel: its line then crosses the picture's edge within a tenth of a pixel of
        // where it would have.
        const double r = std::max(v * naPixel, -kDaleko);
        const int y = h - 40 - platform::Round(r);
        if (i == 1)
            c.MoveTo(x, y);
        else
            c.LineTo(x, y);
        c.Ellipse(x - 3, y - 3, x + 3, y + 3);
        const QString hodnota = platform::FloatToStrF(v, 1);
        c.TextOut(x - c.TextWidth(hodnota) / 2, y - 20, hodnota);
        const QString popisek = QString::number(prvniPopisek + i - 1);
        c.TextOut(x - c.TextWidth(popisek) / 2, h - 35, popisek);
        c.MoveTo(x, y);
    }
}

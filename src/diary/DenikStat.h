#pragma once
// The diary statistics' figures and their line chart, computed from the diary rows (each row
// its sub-items, see SloupecDeniku) without windows.
//
// A distance or speed counts when it is a "." decimal number from 0 up to kNejvetsiCislo;
// anything else (empty, "12,5", "abc", "1e400", a negative or an absurdly large number)
// counts as 0. A speed below kNejmensiRychlost counts as no speed, so that one ride cannot
// add more than kNejvetsiCislo / kNejmensiRychlost hours. No sum can then grow beyond what
// the texts and the chart can show.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

inline constexpr double kNejvetsiCislo = 1e6;
inline constexpr double kNejmensiRychlost = 0.01;

// The value of a row's distance text.
double CisloDeniku(const QString& text);
// The value of a row's speed text; 0 is no speed.
double RychlostDeniku(const QString& text);

struct StatistikaDeniku {
    std::vector<double> Hodnoty; // km per year or per month
    int PrvniPopisek = 1;        // the label of the first value
    double Vzdalenost = 0;       // km of every counted row
    double Hodiny = 0;           // hours of the counted rows that have a speed
};

// The years of the rows' dates as decimal texts, each once, sorted as text; the largest year
// is `nejvetsi`. Throws BrindelError for a date that is no date.
QStringList RokyDeniku(const std::vector<QStringList>& radky, int* nejvetsi = nullptr);
// Km per year over at most the 24 newest years; older rides count in the totals only.
StatistikaDeniku CelkovaStatistika(const std::vector<QStringList>& radky);
// Km per month (12 values) of the rows whose year, as decimal text, is `rok`.
StatistikaDeniku RocniStatistika(const std::vector<QStringList>& radky, const QString& rok);

// Fixed-point with 2 decimals, "."; the average speed reads "0" when there are no hours.
QString TextVzdalenosti(double km);
QString TextRychlosti(const StatistikaDeniku& s);

// The line chart of the first `pocet` values: points from x = 40 spread over the width, the
// scale's top at y = 20 and 0 at y = height - 40, each point a circle with its value above
// and the label prvniPopisek + i - 1 below. Fewer than two values, or all of them 0, leave
// the image filled with `pozadi` only.
void KresliGraf(const double* hodnoty, int pocet, int prvniPopisek, QImage& obraz, const QColor& pozadi);

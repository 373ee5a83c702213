#pragma once
// The diary statistics' figures and their line chart, computed from the diary rows (each row
// its sub-items, see SloupecDeniku) without windows.
//
// A distance or speed is its text read as a "." decimal number, whatever its sign or size;
// an empty text, and one that is no number ("12,5", "abc", "1e400" beyond the range of a
// real), is 0. A speed of 0 adds no hours. Sums, hours and the average stop at the largest
// real, keeping their sign, so that no figure and no point of the chart becomes infinite.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

// The value of a row's distance or speed text.
double CisloDeniku(const QString& text);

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
// and the label prvniPopisek + i - 1 below. A value below 0 stands below the baseline, and
// what falls outside the image is cut off at its edge. Fewer than two values, or none above
// 0, leave the image filled with `pozadi` only.
void KresliGraf(const double* hodnoty, int pocet, int prvniPopisek, QImage& obraz, const QColor& pozadi);

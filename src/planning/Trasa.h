#pragma once
// The current route: an ordered list of points, each holding a place name. There is exactly
// one current route; the strip, the search and the route file all work on it. Its window
// operations are in planning/okna/Trasa.h.
#include <QString>
#include <QStringList>
#include <vector>

struct TUzel;

struct TBod {
    QString Nazev; // compared with place names exactly
};

// The points in route order. A vector gives first, last, next and previous in constant time;
// point n (1-based) is BodyTrasy[n - 1].
inline std::vector<TBod> BodyTrasy;
// Name of the route in the region's route file; empty = never saved ("Bez názvu").
inline QString JmenoTrasy;
// 1-based number of the first point shown on the strip; at least 1.
inline int PrvniZobrazeny = 1;

inline constexpr int SirkaKarty = 97;

// The count always equals the list's length, so it is derived rather than kept apart.
inline int PocetBoduTrasy() { return int(BodyTrasy.size()); }
inline TBod* PrvniBod() { return BodyTrasy.empty() ? nullptr : &BodyTrasy.front(); }
inline TBod* PosledniBod() { return BodyTrasy.empty() ? nullptr : &BodyTrasy.back(); }

void PridejBod(const QString& nazev);

struct VzdalenostBoduVysledek {
    double km = 0;               // from the start to point n - 1
    const TBod* bod = nullptr;   // point n, or none when n exceeds the count
};
VzdalenostBoduVysledek VzdalenostBodu(int n);
// A path's length text in km, as the distance sums read it; throws BrindelError for a text
// that is no decimal number.
double DelkaVKm(const QString& delka);
// The candidates of the connected-place dialog's name list: every place except `vybrany` and
// except places already joined to `from` by a path, `vybrany2` being kept even then.
QStringList KandidatiNavazujicihoMista(const QString& from, const TUzel* vybrany, const TUzel* vybrany2);

// The main window's caption for the open region and the route's name.
QString TitulekOkna(const QString& jmenoTrasy);

#pragma once
// What the elevation profile, the statistics and the printouts read from the route and the
// network, computed apart from any drawing: the places and paths of the route, a path's shape
// as travelled, the gradient of a sub-segment, and the profile's figures and coordinates.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "database/Model.h"
#include "planning/Trasa.h"

// The place of every route point and the path between every two consecutive points, as
// NajdiUzel and NajdiHranu find them, gathered once so that the callers compute and draw
// from them without looking up a name again.
struct PrvkyTrasy {
    std::vector<const TUzel*> uzly;   // point k (0-based); nullptr when no place has its name
    std::vector<const THrana*> hrany; // from point k to point k + 1; nullptr when none joins them
};
PrvkyTrasy NajdiPrvkyTrasy(const std::vector<TBod>& body);

// A place's elevation in whole metres ("0" for a missing place); a text that is no whole
// number throws BrindelError.
int VyskaMista(const TUzel* u);
// A path's length in km (0.001 for a missing path); a text that is no number throws.
double DelkaCesty(const THrana* h);

// Shape point i (1..PocetBodu) of the path as travelled from the place named `vstup`: the
// stored shape when `vstup` is the path's Uzel1, otherwise mirrored along the path's length.
double TvarVzdalenost(const THrana* p, const QString& vstup, int i);
int TvarVyska(const THrana* p, const QString& vstup, int i);

// Gradient in percent of sub-segment i (1..n + 1) of the path travelled from place a to
// place b over `delka` km; `vstup` is the name of the route point at a, which stands in for
// a missing place. A sub-segment of no length has no finite gradient: no value then.
std::optional<double> SklonUseku(const THrana* p, const TUzel* a, const TUzel* b,
                                 const QString& vstup, double delka, int i);
// The same from elevations already read (e1 at the entry place, e2 at the far place).
std::optional<double> SklonUsekuVysek(const THrana* p, const QString& vstup, int e1, int e2,
                                      double delka, int i);

// The end of one sub-segment as travelled: its distance inside the path and its elevation.
struct KonecUseku {
    double e = 0;
    int h = 0;
};
// The n + 1 sub-segment ends of the path from the entry place: the shape points in travel
// order, then the far place at the path's full length. Returns n + 1.
int KonceUseku(const THrana* p, const QString& vstup, double delka, int vyskaB,
               std::array<KonecUseku, MaxBoduTvaru + 1>& konce);

// One segment of the route (point A to point B) as the profile draws it.
struct UsekProfilu {
    QString nazevA, nazevB;
    const TUzel* a = nullptr;
    const TUzel* b = nullptr;
    const THrana* p = nullptr;
    int vyskaA = 0, vyskaB = 0;
    double pos = 0;   // km from the route's start to A
    double delka = 0; // km of the path, 0.001 when missing
    int pocet = 1;    // sub-segments, shape points + 1
    std::array<KonecUseku, MaxBoduTvaru + 1> konce{};
    std::array<std::optional<double>, MaxBoduTvaru + 1> sklony{}; // only where e > 0
};

struct ProfilData {
    bool prazdna = true; // the route has no point
    int Hmin = 10000;
    int Hmax = -10000;
    double D = 0; // route length in km
    // The first point, for a route of one point (otherwise also useky.front().a).
    QString nazevPrvniho;
    const TUzel* prvni = nullptr;
    int vyskaPrvniho = 0;
    std::vector<UsekProfilu> useky;
};
// Reads every elevation and length of the route before anything is drawn, so a text that is
// no number throws BrindelError with nothing drawn yet.
ProfilData SpoctiProfil(const std::vector<TBod>& body);

// Where a distance and an elevation lie in the rectangle: 40 pixels free left of the start,
// 10 right of the end, the elevation range padded by 50 m and 10 pixels at top and bottom.
struct MeritkoProfilu {
    int W = 0, H = 0, X0 = 0, Y0 = 0;
    double D = 1;
    int Hmin = 0, Hmax = 0;
    int x(double d) const;
    int y(double h) const;
};

// Grid step onto 1, 5, 10, 20, 50, 100 ... 1000 where it lies between them; 1, 2, 5, 10 ...
// themselves, negative steps and steps from 1000 on are kept.
void ZaokrouhliKrok(int& krok);

#pragma once
// Editing a connected place: the neighbour place and the path to it in one dialog, and
// carrying a changed place name into the paths, the current route and the stored routes.
#include <QString>

#include "planning/Hooks.h"

// The dialog's fields for the place and the path to it, as "Úprava navazujícího místa" shows
// them: the name as a plain edit field, coordinates with 6 decimals.
PoleUzelHrana PoleUpravyNavazujiciho(const TUzel& uzel, const THrana& hrana);

// Takes the accepted fields into the path and the place and sets both change flags. A name
// that differs (exactly) from the place's is carried everywhere first (PrenesNazevMista).
// Throws BrindelError when the route file cannot be written; the network is then unchanged.
void PrevezmiUpravuNavazujiciho(const PoleUzelHrana& pole, TUzel& uzel, THrana& hrana);

// Every path end, current route point and stored route point that equals `stary` ignoring
// letter case becomes `novy`. The route file is written back only when a point changed.
void PrenesNazevMista(const QString& stary, const QString& novy);

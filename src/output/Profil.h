#pragma once
// The elevation profile of the current route: one drawing routine for the main window's
// profile box (output/okna/Profil.h), the image export and paper. The figures come from ProfilVypocet; this unit
// only lays them out.
#include <QString>

#include "database/Oznameni.h"
#include "output/ProfilVypocet.h"

namespace platform {
class Canvas;
}

// The profile of the current route in the rectangle (X0, Y0)-(X0 + W, Y0 + H); S is the
// drawing unit (40 on screen, a fifteenth of the page height on paper), P the print mode.
// On screen nothing lands outside the rectangle; on paper its lines stay inside, while the
// distance labels, notes, lower marking and the last place's label and icon hang under or
// beside it. An empty route leaves the canvas as it was. Throws BrindelError for an elevation or length
// text that is no number, before anything is drawn.
void KresliProfil(platform::Canvas& c, int W, int H, int X0, int Y0, int S, bool P);
// The same from figures computed beforehand, with the given display settings.
void KresliProfil(platform::Canvas& c, const ProfilData& data, const NastaveniZobrazeni& zob,
                  int W, int H, int X0, int Y0, int S, bool P);

// Horizontal elevation lines with their labels, `jednotka` pixels being the wanted spacing.
void KresliMrizkuVysky(platform::Canvas& c, int W, int H, int X0, int Y0, int jednotka, bool P,
                       int Hmax, int Hmin);
// Vertical distance lines every so many km over a route of D km.
void KresliMrizkuDelky(platform::Canvas& c, int W, int H, int X0, int Y0, int S, bool P, double D);
// Text rising from (x, y) at the given size; leaves the font at size 7.
void KresliSvislyText(platform::Canvas& c, int x, int y, int velikost, const QString& text);

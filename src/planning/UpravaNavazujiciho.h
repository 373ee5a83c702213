#pragma once
// Editing a connected place: the neighbour place and the path to it in one dialog, and
// carrying a changed place name into the paths, the current route and the stored routes.
#include <QString>
#include <QStringList>

#include "database/Model.h"

// The fields of the connected-place dialog FUzelHrana: a new place joined by a new path to the
// route's last place, or such a pair edited. The caller fills every field (the dialog keeps its
// controls' values between showings), the dialog copies them into its controls, shows itself
// modally, and on "OK" copies the controls back.
struct PoleUzelHrana {
    QString Caption;          // the mode's title
    QString Uzel1;            // the path's place 1, from which the shape's distances run
    QStringList CNazevItems;  // candidate names of the name combo, in any order (it sorts)
    bool CNazevRozbalovaci = true; // drop-down with the candidates; false: a plain edit field
    QString CNazev;           // place name
    // The path.
    QString EDelka;           // km as typed
    int CCesta = 0;
    int CZnaceni1 = 0;
    int CZnaceni2 = 0;
    TTvarCesty Tvar;
    QString HPozn;
    // The place.
    int CTyp = 0;
    QString SVyska;           // whole metres as typed (spin edit text)
    QString UPozn;
    QString EX;
    QString EY;
    QString EObr;
    QString EText;
};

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

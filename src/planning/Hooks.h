#pragma once
// Calls from the route's code into windows that are built on top of it. Each window sets its
// hook when it is created; an unset hook does nothing.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "database/Model.h"
#include "database/Oznameni.h"

// The connected-place dialog FUzelHrana: a new place joined by a new path to the route's last
// place, or such a pair edited. The caller fills every field (the dialog keeps its controls'
// values between showings), the hook copies them into the controls, shows the dialog modally,
// and on "OK" copies the controls back and returns true. Unset or cancelled: false.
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
inline std::function<bool(PoleUzelHrana&)> UzelHranaHook;
inline bool ZobrazUzelHranu(PoleUzelHrana& pole) { return UzelHranaHook && UzelHranaHook(pole); }

// The place and path editing operations with their dialogs FUzel and FHrana (ui/Editace).
// While those dialogs are not made, an operation that needs one does nothing.
// Before UpravMisto the caller sets VybranyUzel to the place; before UpravCestu and
// PridejCestu, VybranyUzel and VybranyUzel2 to the places at the path's ends.
// UpravMisto, UpravCestu: true when the user accepted the dialog. A changed name is carried
// into every path, the current route and the region's route file; BrindelError when the
// route file cannot be written, and then nothing has changed.
bool UpravMisto(TUzel& uzel);
bool UpravCestu(THrana& hrana);
// The place dialog for a new place with the given name (empty: the name is typed in); the
// caller then asks MistoPrijato().
void PridejMisto(const QString& nazev);
// A new path between the two named places; the caller then asks CestaPrijata().
void PridejCestu(const QString& nazev1, const QString& nazev2);
// Whether the place dialog (after PridejMisto) or the path dialog (after PridejCestu) was
// accepted at its last showing: its caption reads "OK".
bool MistoPrijato();
bool CestaPrijata();
// Deletes by mode: 1 the path, 2 the place, 3 the place and all its paths, 4 all paths to the
// missing place named in the main window's NazevNeexistujiciho (or to the place given).
// True when deleted, false when the user declined or there was nothing the mode needs.
bool OdstranMistoCestu(TUzel* uzel, THrana* hrana, int rezim);

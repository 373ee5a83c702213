#pragma once
// Editing the network of the open region: a place, a path, a new place or path, deletions,
// and the edit of the place selected in the places list. The operations show the place
// dialog FUzel and the path dialog FHrana; while those are not made (a window-less program
// or test), an operation that needs one does nothing.
#include <QString>

struct TUzel;
struct THrana;

// ---- the place and path dialogs FUzel and FHrana ----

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

// ---- the network, no windows ----

// The elevation text kept for what the elevation field holds: its whole number; a field
// left as the stored text keeps that text even when it is no whole number (a value from an
// older file is not turned into 0 by an edit of the note); anything else gives "0".
QString VyskaZPole(const QString& text, const QString& puvodni);

// Unlinks the place or the path from its list and clears every selection that pointed at
// it. False when the record is not in its list.
bool OdeberMisto(TUzel* uzel);
bool OdeberCestu(THrana* hrana);
// Removes every path whose Uzel1 or Uzel2 equals the name exactly; true when one was removed.
bool OdeberCestyMista(const QString& nazev);

// ---- the places list ----

// Edits the place of the selected row of ListMista.
void OpravMisto();
// The places tab's delete button: the selected place, asking whether its paths go too.
void SmazMistoZeSeznamu();

#pragma once
// Editing the network of the open region: a place, a path, a new place or path, deletions,
// and the edit of the place selected in the places list. The operations show the place
// dialog FUzel and the path dialog FHrana; while those are not made (a window-less program
// or test), an operation that needs one does nothing. UpravMisto, UpravCestu, PridejMisto,
// PridejCestu, MistoPrijato, CestaPrijata and OdstranMistoCestu are declared in
// planning/Hooks.h, where the route's code calls them.
#include <QString>

struct TUzel;
struct THrana;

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

#pragma once
// The route strip as the main window shows it: the drawing onto the strip's image, the
// continuation choices with their list and search combo, the start panel, the hover outline
// and the scroll thumb. The cards and segments themselves are painted by planning/Pas.h.
#include "planning/Pas.h"

#include <vector>

struct TUzel;

void KresliTrasu(int first, int last);
void KresliPokracovani(int x);
void NaplnStarty();
// Sorts the names of the search combo ahead of its first showing, while the region loads.
void PripravHledani();
// Every place in the order of the lists sorted by name (places of equal names as they stand in
// the list), from the names that the search combo keeps sorted; false when those cannot tell
// it without a sort of every name, which is then the caller's.
bool MistaPodleNazvu(std::vector<const TUzel*>& mista);
void ZvyrazniObdelnik(int left, int top, int right, int bottom);
void NastavListu();

// Fills the strip from x = left to x = right over its full height with the background.
void VyplnPas(int left, int right);

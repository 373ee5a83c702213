#pragma once
// The INI form of a region, used by the user's own region: section Zaklad with the count
// Pocet, and one numbered section per record. Also the choice between the two forms.
#include <QString>

#include "database/Model.h"

// A count Pocet that exceeds the sections actually in the file by more than this is taken for
// a damaged file: a missing section is legal (it reads as defaults), thousands of them are not.
inline constexpr int MaxChybejicichOddilu = 1000;

// The shape as text: each point's distance (2 decimals) and elevation, separated by blanks.
QString TvarNaText(const TTvarCesty& tvar);
// Parses a shape text. Only digits and "." make a token; a blank ends one. Tokens beyond the
// fifth point are ignored; a token that reads as no number (empty, "1.2.3", "12.5" as an
// elevation) gives 0 and its point is kept.
TTvarCesty TextNaTvar(const QString& text);

// Reads both INI files of the open region into the empty lists. A missing file reads as
// empty. On any error both lists are left empty and BrindelError names the file.
void NactiDatabaziIni();
// Writes the places file when ZmenaUzlu is set and the paths file when ZmenaHran is set.
void UlozDatabaziIni();

// The open region in its form: INI for "Uživatelská oblast", fixed records otherwise.
void NactiDatabazi();
void UlozDatabazi();

#pragma once
// The generated region that the cases share, and its files in a temporary program folder.
#include <QString>

#include "Generator.h"

// Makes the model hold the generated region of n places (regenerated only when n changes or
// a case has changed the lists) and returns its description.
const GenerovanaOblast& Oblast(int n);
// Marks the model as no longer the generated region, after a case has emptied or reloaded it.
void OblastZmenena();

// The generated region as a load leaves it: the search's sorted names are prepared behind the
// loading window, so the first list or combo to need them finds them ready.
const GenerovanaOblast& NactenaOblast(int n);

// The current route as a walk of n points along the network's paths from its first corner,
// never straight back where a place has another neighbour, so that every two consecutive
// points are joined. It stops early at a dead end.
void TrasaPoSiti(const GenerovanaOblast& o, int n);
// Writes the region's fixed-record and INI files once per n; returns the program folder.
QString SouboryOblasti(int n);

inline const QString OblastBin = QStringLiteral("Rovina");
inline const QString OblastIni = QStringLiteral("Rovina ini");

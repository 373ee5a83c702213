#pragma once
// The route search: the shortest connection over the admitted paths from the route's last
// place to a place the user names, appended to the current route. The wait window that runs
// it from the place-search box is in planning/okna/Hledej.h.
#include <QString>
#include <exception>
#include <optional>
#include <vector>

#include "database/Model.h"
#include "database/Oznameni.h"

// Distance of every place before the search reaches it, and the bound under which a place may
// be settled. Every place starts below the bound, so every place is settled, reachable or not.
inline constexpr double NekonecnaVzdalenost = 9999999;
inline constexpr double MezVyberu = 10000000;

// Whether the search may use the path under the given settings: a cycle marking admits it
// (with ChBrindel or ChDoporucene), otherwise its kind's box decides. A kind outside 0..8,
// which no box names, is not admitted.
bool CestaPovolena(const THrana& h, const NastaveniHledani& nastaveni);
// The same under the settings dialog's live state.
bool CestaPovolena(const THrana& h);

// A path's length in km; an empty text counts 0, a text that is no number throws BrindelError.
double DelkaCesty(const QString& delka);

// Runs the search from the first place named `start` over the paths admitted by `nastaveni`,
// leaving every place's search fields (VzdalenostHledani, Zpracovano, Predchudce) exactly as
// one settling pass per place with full scans of both lists would. Returns the start place, or
// nullptr when no place has that name (the fields are then reset and nothing settled).
// `poradi`, when given, receives the places in the order they were settled.
// Throws BrindelError for an admitted path between two places whose length is no number.
TUzel* SpoctiVzdalenosti(const QString& start, const NastaveniHledani& nastaveni,
                         std::vector<const TUzel*>* poradi = nullptr);

// After SpoctiVzdalenosti: the names of the places from the one after the start to the goal,
// in route order, read back along the predecessors. No value when the goal names no place,
// when it has no predecessor, or when the predecessors do not lead back to the start without
// repeating a place (negative lengths can make them circle or end elsewhere).
std::optional<std::vector<QString>> CestaZPredchudcu(const TUzel* start, const QString& cil);

// The information shown when no admitted connection exists.
QString ZpravaTrasaNenalezena(const QString& start, const QString& cil);

// Searches from `start` to `cil` and appends the connection to the current route (the start,
// the route's last point, is not repeated); or tells the user that none exists and leaves the
// route unchanged. Marks a named route changed.
void NajdiTrasu(const QString& start, const QString& cil);

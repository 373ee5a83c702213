#pragma once
// The route commands of the main window on the region's route file (planning/TrasaSoub.h):
// each does its file work, then shows the result on the strip, the route menu, the caption
// and the routes list.
#include <QString>

#include "planning/TrasaSoub.h"

class QTreeWidgetItem;

// The sort key of a row of ListTrasy (columns: key, name, km, description).
QString KlicRazeniTras(const QTreeWidgetItem& radek);

// Opens the stored route as the current route; the name keeps the caller's letter case.
// A name that is not stored changes nothing.
void OtevriTrasu(const QString& nazev);
// Refills the main window's routes list.
void NactiSeznamTras();
// Saves the current route under the name (see UlozTrasuDoSouboru) and marks it saved.
void UlozTrasu(const QString& nazev, const QString& popis);
void OdstranTrasu(const QString& nazev);
// Asks whether a changed current route is to be saved before it is replaced; false when the
// caller must not go on. Saving an unnamed route asks the notifications' UlozTrasuJako.
bool UlozitZmenyTrasy();

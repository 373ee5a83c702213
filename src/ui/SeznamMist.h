#pragma once
// The places tab's list ListMista: one row per place of the network, and the line under it
// that names the places joined to the selected one.
//
// Row: caption = the sort text (a copy of sub-item ListMistaKlic), the kind icon; sub-items
// 0 kind as two digits followed by the name, 1 name, 2 elevation, 3 "ano"/"ne" for a
// picture, 4 the same for a text file, 5 longitude, 6 latitude, 7 note.
#include <QString>
#include <QStringList>

struct TUzel;
namespace platform { class ListRow; }

inline constexpr int PocetPolozekMista = 8;

// ---- texts, no windows ----

// The eight sub-items of the place's row, and one of them (0 to 7).
QStringList PolozkyRadkuMista(const TUzel& uzel);
QString PolozkaRadkuMista(const TUzel& uzel, int polozka);
// The sub-item that the rows' captions copy: ListMistaKlic, or the name when the stored
// value names no column.
int SloupecRazeniMist();
// The names at the other end of every path that joins the named place, in the order of the
// paths list, separated by ", "; empty when no path joins it.
QString PristupKMistu(const QString& nazev);

// ---- the main window's list ----

// The rows hold the place's name and make the other texts only when they are shown, so
// that a list of every place of a large region costs little to fill and to keep.
void PridejRadekMista(const TUzel& uzel);
void ObnovRadekMista(platform::ListRow& radek, const TUzel& uzel);
// Clears ListMista and adds a row for every place in list order.
void NactiSeznamMist();
// The captions made anew from the sub-item ListMistaKlic, then one sort.
void SeradSeznamMist();
// Shows in LPristup the places joined to the place of the selected row, or hides it.
void UkazPristup();

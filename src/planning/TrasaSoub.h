#pragma once
// The region's stored routes: one ini file beside the region's database files.
//
//   [Zaklad]  Pocet = number of routes N
//   [1]..[N]  Nazev = name, Pozn = description (only when one was saved),
//             Pocet = number of points M, 1..M = the place names in route order
//
// Routes are looked up by name ignoring letter case (cp1250 lower-casing); of two equal
// names the lower section number wins. The file comes from outside, so counts are not
// trusted: a count that is no number or negative reads as 0, and only routes and points
// that the file really holds are read, however large the count.
//
// Every operation opens the file, works on it and writes it back before it returns. These
// functions work without windows; the route commands with their window effects (route
// strip, menu items, caption, routes list) are in planning/okna/TrasaSoub.h.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace platform { class IniStore; }

// Column by which the routes list sorts: 0 name, 1 km, 2 description. Kept in the settings.
inline std::uint8_t ListTrasyKlic = 1;

// The region's route file: program folder + region + "/" + region + ".Trs", an existing file
// found ignoring letter case.
QString SouborTras();

bool StejneJmenoTrasy(const QString& a, const QString& b);

struct UlozenaTrasa {
    int Sekce = 0; // section number in the file
    QString Nazev;
    QString Pozn;
    QStringList Body; // place names in route order
};

// Number of stored routes: `Pocet` of `Zaklad`, but no more than the highest route section
// that exists.
int PocetTras(const platform::IniStore& ini);
// Section number of the first route whose name matches ignoring letter case; 0 when none.
int NajdiTrasu(const platform::IniStore& ini, const QString& nazev);
// The point names of a route section: the keys 1..Pocet that exist, in number order.
QStringList BodyTrasyVSekci(const platform::IniStore& ini, int sekce);
// Every stored route in section order; sections missing within the count are left out.
std::vector<UlozenaTrasa> NactiTrasy(const platform::IniStore& ini);
std::vector<UlozenaTrasa> UlozeneTrasy(); // from SouborTras()

// Length of a list of route points in km as text with 2 decimals; 0.001 km for each step
// without a path.
QString DelkaBodu(const QStringList& body);

// Writes the points under the name: over the first route that matches (its stored name
// kept; a non-empty description replaces the stored one), otherwise as a new last route.
// Throws BrindelError when the file cannot be written; the old file then stays whole.
void UlozTrasuDoSouboru(const QString& nazev, const QString& popis, const QStringList& body);
// Removes the first route that matches; the last route moves into its section. False, and
// the file untouched, when no route matches.
bool OdstranTrasuZeSouboru(const QString& nazev);

// A route name the file can hold and give back as it was typed: empty when it can, else the
// Czech sentence that says why not. A line of the file holds 255 characters and loses its
// trailing blanks, and the file is code page 1250.
QString ChybaJmenaTrasy(const QString& nazev);
// The same for a description.
QString ChybaPopisuTrasy(const QString& popis);
// Renames the first stored route whose name is `stary` exactly (letter case included) and
// writes the file. False, and the file untouched, when no route has that name. Throws
// BrindelError naming the file when it cannot be read or written; nothing changes then.
bool PrejmenujTrasuVSouboru(const QString& stary, const QString& novy);

// One row of the routes list.
struct RadekTras {
    QString Klic;
    QString Nazev;
    QString Km;
    QString Pozn;
};
std::vector<RadekTras> RadkySeznamuTras();
// Sort key of a row under ListTrasyKlic.
QString KlicRazeniTras(const RadekTras& radek);

// An empty name, or a name that is not stored, leaves the text unchanged.
void DelkaTrasy(const QString& nazev, QString& delka);

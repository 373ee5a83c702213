#pragma once
// The network of the open region: its places and paths, the change flags, the region name and
// the selections that a command of the main window, the map or a dialog works on.
// A place is identified by its name everywhere; only the selections and the route search's
// predecessor hold references to records.
#include <QString>
#include <array>
#include <cstdint>
#include <list>
#include <span>
#include <utility>
#include <vector>

// Elevation shape of a path, stated from place 1 towards place 2.
// The points are numbered 1..5 as the user sees them; point i lives at index i - 1.
struct TTvarCesty {
    std::int32_t PocetBodu = 0;               // points in use, 0..5
    std::array<double, 5> Vzdalenosti{};      // km from place 1
    std::array<std::int32_t, 5> Vysky{};      // metres
};
inline constexpr int MaxBoduTvaru = 5;

struct TUzel {
    QString Nazev;
    QString Vyska;  // whole metres as typed, may be negative
    QString Pozn;
    QString Obr;    // picture file reference, empty when none
    QString Text;   // description file reference, empty when none
    std::uint8_t Typ = 0;
    double X = 0;   // longitude in degrees, 0 = no coordinate
    double Y = 0;   // latitude in degrees, 0 = no coordinate
    // Working fields of the route search, meaningless elsewhere.
    double VzdalenostHledani = 0;
    bool Zpracovano = false;
    TUzel* Predchudce = nullptr;
};

struct THrana {
    QString Uzel1;
    QString Uzel2;
    QString Delka;  // km as decimal text with "."
    QString Pozn;
    std::uint8_t Cesta = 0;
    std::uint8_t Znaceni = 0;   // cycle trail marking
    std::uint8_t Znaceni2 = 0;  // hiking trail marking
    TTvarCesty Tvar;
};

// The lists own their records; std::list keeps the selections' addresses valid while other
// records come and go. The head of a list is its front: loaders push_back in file order, a
// record made in a dialog is push_front, and list order replaces a "next" field.
inline std::list<TUzel> Uzly;
inline std::list<THrana> Hrany;

inline bool ZmenaUzlu = false;
inline bool ZmenaHran = false;

// Folder name and base file name of the open region.
inline QString JmenoOblasti;
// The user's own region, kept in the INI form.
inline const QString UzivatelskaOblast = QStringLiteral("Uživatelská oblast");

// Non-owning; nullptr = nothing selected.
inline TUzel* VybranyUzel = nullptr;
inline TUzel* VybranyUzel2 = nullptr;
inline THrana* VybranaHrana = nullptr;

// Lookups compare exactly as stored; the record nearer the head wins. They go through an
// index that gives exactly what a walk from the head would. An edit that tells the index what
// it did touches only the entries of the names involved; anything else that adds or removes
// records, or changes a name (Nazev, Uzel1, Uzel2) in place, calls SitZmenena() afterwards,
// and the index is built again whole. A change of either list's length or ends that nobody
// announced (a load) is also noticed by itself.
void SitZmenena();
// The edits told precisely. A record is added at the head or the tail of its list, with its
// names set, and announced after; a removal is announced just before the record is erased; a
// rename is announced after, with the names the record had before.
void UzelPridan(TUzel& uzel);
void PredOdebranimUzlu(const TUzel& uzel);
void UzelPrejmenovan(TUzel& uzel, const QString& stary);
void HranaPridana(THrana& hrana);
void PredOdebranimHrany(const THrana& hrana);
void HranaPrejmenovana(THrana& hrana, const QString& stary1, const QString& stary2);
// The place names that told edits added and removed, in their order, since `stavba` began: a
// sorted copy of the names (the place search's) follows them instead of sorting every name
// again. A new `stavba` (the index built whole, or too long a record) means the names may have
// changed in any way since. The span is valid until the network next changes.
struct ZmenaNazvuMista {
    QString nazev;
    bool pridan; // false: removed
};
struct ZmenyNazvuMist {
    std::uint64_t stavba;
    std::span<const ZmenaNazvuMista> zmeny;
};
ZmenyNazvuMist DejZmenyNazvuMist();
// How many times the index has been built whole, so that a caller can tell an edit that was
// followed from one that cost a rebuild.
std::uint64_t PocetStavebIndexu();
// The paths that have the place name at either end, in list order; valid until the network
// next changes.
std::span<THrana* const> HranyMista(const QString& nazev);
// The network's structure as the route search walks it, from the same index as the lookups;
// valid until the network next changes. Lengths, kinds and markings are not in it: they change
// without SitZmenena(), so a reader takes them from the records each time.
struct KonecHrany {
    int hrana; // the path's position in the path list
    int misto; // the first place named as the path's other end, as a list position; -1 = none
};
struct StrukturaSite {
    std::span<TUzel* const> mista;                  // the places in list order
    std::span<const int> jmenoMista;                // place position -> number of its name
    std::span<THrana* const> hrany;                 // the paths in list order
    std::span<const std::pair<int, int>> mistaHran; // path position -> first places of its ends, -1 = none
    std::span<const int> zacatky;                   // name number -> its paths: sousede[zacatky[c] .. zacatky[c + 1])
    std::span<const KonecHrany> sousede;            // each name's paths as HranyMista lists them
};
StrukturaSite DejStrukturuSite();
// The list position of the first place of that name, -1 when none has it.
int PoziceUzlu(const QString& nazev);

// Lookups compare exactly as stored; the record nearer the head wins.
TUzel* NajdiUzel(const QString& nazev);
// Ignoring letter case as lowerCp1250 lowers it, from the same index.
TUzel* NajdiUzelBezVelikosti(const QString& nazev);
std::vector<THrana*> HranyMistaBezVelikosti(const QString& nazev); // in list order
THrana* NajdiHranu(const QString& nazev1, const QString& nazev2);

// Getters that tolerate a missing record by giving the caller's default.
int PocetBoduTvaru(const THrana* h, int vychozi);
QString DelkaHrany(const THrana* h, const QString& vychozi);
QString VyskaUzlu(const TUzel* u, const QString& vychozi);
double PolohaXUzlu(const TUzel* u, double vychozi);
double PolohaYUzlu(const TUzel* u, double vychozi);
QString PoznamkaUzlu(const TUzel* u, const QString& vychozi);
QString PoznamkaHrany(const THrana* h, const QString& vychozi);
int TypUzlu(const TUzel* u, int vychozi);
bool UzelMaText(const TUzel* u, bool vychozi);
bool UzelMaObrazek(const TUzel* u, bool vychozi);
int TypHrany(const THrana* h, int vychozi);
int Znaceni1Hrany(const THrana* h, int vychozi);
int Znaceni2Hrany(const THrana* h, int vychozi);

// Frees every place and path, clears the place search combo and both change flags.
void VymazDatabazi();

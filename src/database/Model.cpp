#include "Model.h"

#include <QHash>
#include <algorithm>

#include "database/Oznameni.h"
#include "platform/Cp1250.h"

namespace {

// Everything a walk from the head of the lists would find, in two layers.
//
// The name layer answers the lookups by name and follows each edit it is told of: every name
// (of a place or of a path's end) has a dense number, and each number keeps its places and its
// paths in list order, each with its order in its list. Lists only grow at their head or tail,
// so the order is a plain counter that runs down for the head and up for the tail; an erased
// record leaves a gap.
//
// The position tables of the route search come with a whole build; after a told edit they are
// made again on demand from the name layer, in one pass that puts every record in the slot of
// its order: no list walk, no text hashed.
//
// The layer is valid while the lists hold what it was built or told of: an edit it is not told
// of shows by a change of count or of either end of a list, or through SitZmenena(), and makes
// the next lookup build the whole layer again.
struct MistoJmena {
    TUzel* misto;
    std::int64_t poradi; // order in the places list
};
struct SousedJmena {
    std::int64_t poradi; // order of the path in the paths list
    int jiny;            // number of the path's other end (its own for a path to itself)
    bool prvni;          // this name is the path's Uzel1
};
struct Jmeno {
    std::vector<MistoJmena> mista;     // the places of this name, in list order
    std::vector<THrana*> hrany;        // the paths with this name at either end, in list order
    std::vector<SousedJmena> sousede;  // beside hrany
};

struct IndexSite {
    bool postaven = false;
    std::uint64_t generace = 0;
    std::size_t pocetUzlu = 0, pocetHran = 0;
    const void* prvniUzel = nullptr;
    const void* posledniUzel = nullptr;
    const void* prvniHrana = nullptr;
    const void* posledniHrana = nullptr;
    QHash<QString, int> cisla;  // name -> its number
    QMultiHash<QString, int> maleCisla; // name lowered (lowerCp1250) -> the numbers of its forms
    std::vector<Jmeno> jmena;   // number -> its records
    std::int64_t prvniPoradiUzlu = 0, dalsiPoradiUzlu = 0; // orders in use lie in [prvni, dalsi)
    std::int64_t prvniPoradiHrany = 0, dalsiPoradiHrany = 0;

    // The search's tables, by list positions.
    bool tabulky = false;
    std::vector<int> poziceCisla;          // number -> list position of its first place, or -1
    std::vector<TUzel*> mista;             // the places in list order
    std::vector<int> jmenoMista;           // place position -> number of its name
    std::vector<THrana*> hranyPoradi;      // the paths in list order
    std::vector<std::pair<int, int>> konceHran; // path position -> numbers of Uzel1 and Uzel2
    std::vector<std::pair<int, int>> mistaHran; // path position -> first-place positions of its ends
    std::vector<int> zacatky;              // number -> start of its paths in sousedeMist
    std::vector<KonecHrany> sousedeMist;   // each name's paths in list order
};

IndexSite ix;
std::uint64_t generaceSite = 0;
std::uint64_t pocetStaveb = 0;

// The names the told edits added and removed since the record began; it begins again with
// every whole build, and when it grows past the size of the list, replaying it would cost
// more than sorting the names anew.
std::vector<ZmenaNazvuMista> zmenyNazvu;
std::uint64_t stavbaZmen = 0;

void zapisZmenu(const QString& nazev, bool pridan)
{
    if (zmenyNazvu.size() > Uzly.size() + 1024) {
        zmenyNazvu.clear();
        ++stavbaZmen;
        return;
    }
    zmenyNazvu.push_back({nazev, pridan});
}

const void* prvni(const auto& list) { return list.empty() ? nullptr : &list.front(); }
const void* posledni(const auto& list) { return list.empty() ? nullptr : &list.back(); }

bool platny()
{
    return ix.postaven && ix.generace == generaceSite && ix.pocetUzlu == Uzly.size() && ix.pocetHran == Hrany.size()
        && ix.prvniUzel == prvni(Uzly) && ix.posledniUzel == posledni(Uzly) && ix.prvniHrana == prvni(Hrany)
        && ix.posledniHrana == posledni(Hrany);
}

void zapamatujKonce()
{
    ix.pocetUzlu = Uzly.size();
    ix.pocetHran = Hrany.size();
    ix.prvniUzel = prvni(Uzly);
    ix.posledniUzel = posledni(Uzly);
    ix.prvniHrana = prvni(Hrany);
    ix.posledniHrana = posledni(Hrany);
}

int cisloJmena(const QString& nazev)
{
    const auto it = ix.cisla.constFind(nazev);
    if (it != ix.cisla.constEnd())
        return *it;
    const int c = int(ix.jmena.size());
    ix.cisla.insert(nazev, c);
    ix.maleCisla.insert(platform::lowerCp1250(nazev), c);
    ix.jmena.emplace_back();
    return c;
}

int najdiCislo(const QString& nazev)
{
    const auto it = ix.cisla.constFind(nazev);
    return it == ix.cisla.constEnd() ? -1 : *it;
}

// The rest of the search's tables once the records stand in list order with their numbers.
void doplnTabulky()
{
    ix.tabulky = true;
    ix.poziceCisla.assign(ix.jmena.size(), -1);
    for (std::size_t i = 0; i < ix.jmenoMista.size(); ++i) {
        int& pozice = ix.poziceCisla[std::size_t(ix.jmenoMista[i])];
        if (pozice < 0) // the first of a name stays
            pozice = int(i);
    }
    ix.mistaHran.clear();
    ix.mistaHran.reserve(ix.konceHran.size());
    ix.zacatky.assign(ix.jmena.size() + 1, 0);
    for (const auto& [a, b] : ix.konceHran) {
        ix.mistaHran.emplace_back(ix.poziceCisla[std::size_t(a)], ix.poziceCisla[std::size_t(b)]);
        ++ix.zacatky[std::size_t(a) + 1];
        if (b != a)
            ++ix.zacatky[std::size_t(b) + 1];
    }
    for (std::size_t c = 1; c < ix.zacatky.size(); ++c)
        ix.zacatky[c] += ix.zacatky[c - 1];
    ix.sousedeMist.resize(std::size_t(ix.zacatky.back()));
    std::vector<int> dalsi(ix.zacatky.begin(), ix.zacatky.end() - 1);
    for (std::size_t j = 0; j < ix.konceHran.size(); ++j) {
        const auto [a, b] = ix.konceHran[j];
        const auto [pa, pb] = ix.mistaHran[j];
        ix.sousedeMist[std::size_t(dalsi[std::size_t(a)]++)] = {int(j), pb};
        if (b != a)
            ix.sousedeMist[std::size_t(dalsi[std::size_t(b)]++)] = {int(j), pa};
    }
}

void postav()
{
    ix = IndexSite{};
    ++pocetStaveb;
    zmenyNazvu.clear();
    ++stavbaZmen;
    ix.postaven = true;
    ix.generace = generaceSite;
    zapamatujKonce();
    ix.cisla.reserve(qsizetype(Uzly.size() + Hrany.size() / 4 + 16));
    ix.maleCisla.reserve(qsizetype(Uzly.size() + Hrany.size() / 4 + 16));
    ix.jmena.reserve(Uzly.size() + 16);

    // One walk over each list; the name lists are then filled from the tables, each allocated
    // once at its final size.
    ix.mista.reserve(Uzly.size());
    ix.jmenoMista.reserve(Uzly.size());
    for (TUzel& u : Uzly) {
        ix.mista.push_back(&u);
        ix.jmenoMista.push_back(cisloJmena(u.Nazev));
    }
    ix.hranyPoradi.reserve(Hrany.size());
    ix.konceHran.reserve(Hrany.size());
    for (THrana& h : Hrany) {
        ix.hranyPoradi.push_back(&h);
        ix.konceHran.emplace_back(cisloJmena(h.Uzel1), cisloJmena(h.Uzel2));
    }
    std::vector<std::pair<int, int>> pocty(ix.jmena.size());
    for (int c : ix.jmenoMista)
        ++pocty[std::size_t(c)].first;
    for (const auto& [a, b] : ix.konceHran) {
        ++pocty[std::size_t(a)].second;
        if (b != a)
            ++pocty[std::size_t(b)].second;
    }
    for (std::size_t c = 0; c < ix.jmena.size(); ++c) {
        ix.jmena[c].mista.reserve(std::size_t(pocty[c].first));
        ix.jmena[c].hrany.reserve(std::size_t(pocty[c].second));
        ix.jmena[c].sousede.reserve(std::size_t(pocty[c].second));
    }
    for (std::size_t i = 0; i < ix.mista.size(); ++i)
        ix.jmena[std::size_t(ix.jmenoMista[i])].mista.push_back({ix.mista[i], std::int64_t(i)});
    ix.dalsiPoradiUzlu = std::int64_t(ix.mista.size());
    for (std::size_t j = 0; j < ix.hranyPoradi.size(); ++j) {
        const auto [a, b] = ix.konceHran[j];
        Jmeno& ja = ix.jmena[std::size_t(a)];
        ja.hrany.push_back(ix.hranyPoradi[j]);
        ja.sousede.push_back({std::int64_t(j), b, true});
        if (b != a) {
            Jmeno& jb = ix.jmena[std::size_t(b)];
            jb.hrany.push_back(ix.hranyPoradi[j]);
            jb.sousede.push_back({std::int64_t(j), a, false});
        }
    }
    ix.dalsiPoradiHrany = std::int64_t(ix.hranyPoradi.size());
    doplnTabulky();
}

IndexSite& index()
{
    if (!platny())
        postav();
    return ix;
}

// The search's tables from the name layer after told edits: every record goes to the slot of
// its order, so one pass over the names and one over the slots give both lists in order.
const IndexSite& tabulky()
{
    index();
    if (ix.tabulky)
        return ix;
    std::vector<std::pair<TUzel*, int>> slotyMist(std::size_t(ix.dalsiPoradiUzlu - ix.prvniPoradiUzlu), {nullptr, -1});
    struct SlotHrany {
        THrana* hrana = nullptr;
        int a = -1, b = -1;
    };
    std::vector<SlotHrany> slotyHran(std::size_t(ix.dalsiPoradiHrany - ix.prvniPoradiHrany));
    for (std::size_t c = 0; c < ix.jmena.size(); ++c) {
        const Jmeno& j = ix.jmena[c];
        for (const MistoJmena& m : j.mista)
            slotyMist[std::size_t(m.poradi - ix.prvniPoradiUzlu)] = {m.misto, int(c)};
        for (std::size_t k = 0; k < j.hrany.size(); ++k)
            if (j.sousede[k].prvni)
                slotyHran[std::size_t(j.sousede[k].poradi - ix.prvniPoradiHrany)] = {j.hrany[k], int(c), j.sousede[k].jiny};
    }
    ix.mista.clear();
    ix.jmenoMista.clear();
    for (const auto& [u, c] : slotyMist)
        if (u) {
            ix.mista.push_back(u);
            ix.jmenoMista.push_back(c);
        }
    ix.hranyPoradi.clear();
    ix.konceHran.clear();
    for (const SlotHrany& s : slotyHran)
        if (s.hrana) {
            ix.hranyPoradi.push_back(s.hrana);
            ix.konceHran.emplace_back(s.a, s.b);
        }
    doplnTabulky();
    return ix;
}

// ---- the edits the index is told of ----

// True when the name layer describes the lists as they were just before the edit; when it
// does not, it is dropped and the next lookup builds it whole.
bool pripraven(bool shoda)
{
    if (!ix.postaven || ix.generace != generaceSite)
        return false;
    if (!shoda) {
        ix.postaven = false;
        return false;
    }
    ix.tabulky = false;
    return true;
}

template <typename Seznam>
bool konceJsou(const Seznam& list, std::size_t pocet, const void* prvniZ, const void* posledniZ)
{
    return pocet == list.size() && prvniZ == prvni(list) && posledniZ == posledni(list);
}

// Whether the record just added stands at an end of its list, with the list's other records
// as the index knows them.
template <typename Seznam>
bool pridanNaKraj(const Seznam& list, const void* zaznam, std::size_t pocet, const void* prvniZ,
                  const void* posledniZ, bool& naZacatek)
{
    if (list.empty() || pocet + 1 != list.size())
        return false;
    if (list.size() == 1) {
        naZacatek = true;
        return &list.front() == zaznam && !prvniZ && !posledniZ;
    }
    if (&list.front() == zaznam) {
        naZacatek = true;
        return prvniZ == &*std::next(list.begin()) && posledniZ == &list.back();
    }
    naZacatek = false;
    return &list.back() == zaznam && prvniZ == &list.front() && posledniZ == &*std::prev(list.end(), 2);
}

// The list's ends once the record has left it.
template <typename Seznam>
void konceBez(const Seznam& list, const void* zaznam, std::size_t& pocet, const void*& prvniZ, const void*& posledniZ)
{
    pocet = list.size() - 1;
    if (pocet == 0) {
        prvniZ = posledniZ = nullptr;
        return;
    }
    if (&list.front() == zaznam)
        prvniZ = &*std::next(list.begin());
    if (&list.back() == zaznam)
        posledniZ = &*std::prev(list.end(), 2);
}

// Where the record of that order goes among a name's records: a new one comes at an end, a
// renamed one keeps its place among the others.
template <typename Zaznamy>
std::ptrdiff_t mistoPoradi(const Zaznamy& z, std::int64_t poradi)
{
    if (z.empty() || poradi > z.back().poradi)
        return std::ptrdiff_t(z.size());
    return std::lower_bound(z.begin(), z.end(), poradi, [](const auto& a, std::int64_t p) { return a.poradi < p; })
        - z.begin();
}

// The place among those of its name; -1 when the index does not hold it there.
std::ptrdiff_t najdiMisto(const TUzel* u, int c)
{
    if (c < 0)
        return -1;
    const auto& mista = ix.jmena[std::size_t(c)].mista;
    for (std::size_t k = 0; k < mista.size(); ++k)
        if (mista[k].misto == u)
            return std::ptrdiff_t(k);
    return -1;
}

// The path among those of its Uzel1, where it stands with that Uzel2; -1 when not there.
std::ptrdiff_t najdiHranu(const THrana* h, int a, int b)
{
    if (a < 0 || b < 0)
        return -1;
    const Jmeno& j = ix.jmena[std::size_t(a)];
    for (std::size_t k = 0; k < j.hrany.size(); ++k)
        if (j.hrany[k] == h)
            return j.sousede[k].prvni && j.sousede[k].jiny == b ? std::ptrdiff_t(k) : -1;
    return -1;
}

void vlozHranuJmenu(THrana* h, int c, SousedJmena s)
{
    Jmeno& j = ix.jmena[std::size_t(c)];
    const std::ptrdiff_t k = mistoPoradi(j.sousede, s.poradi);
    j.hrany.insert(j.hrany.begin() + k, h);
    j.sousede.insert(j.sousede.begin() + k, s);
}

void vyjmiHranuJmenu(const THrana* h, int c)
{
    Jmeno& j = ix.jmena[std::size_t(c)];
    const auto k = std::find(j.hrany.begin(), j.hrany.end(), h) - j.hrany.begin();
    j.hrany.erase(j.hrany.begin() + k);
    j.sousede.erase(j.sousede.begin() + k);
}

void vlozHranu(THrana* h, int a, int b, std::int64_t poradi)
{
    vlozHranuJmenu(h, a, {poradi, b, true});
    if (b != a)
        vlozHranuJmenu(h, b, {poradi, a, false});
}

void vyjmiHranu(const THrana* h, int a, int b)
{
    vyjmiHranuJmenu(h, a);
    if (b != a)
        vyjmiHranuJmenu(h, b);
}

} // namespace

void SitZmenena() { ++generaceSite; }

std::uint64_t PocetStavebIndexu() { return pocetStaveb; }

ZmenyNazvuMist DejZmenyNazvuMist()
{
    index();
    return {stavbaZmen, zmenyNazvu};
}

void UzelPridan(TUzel& uzel)
{
    bool naZacatek = false;
    if (!pripraven(pridanNaKraj(Uzly, &uzel, ix.pocetUzlu, ix.prvniUzel, ix.posledniUzel, naZacatek)
                   && najdiMisto(&uzel, najdiCislo(uzel.Nazev)) < 0))
        return;
    const std::int64_t poradi = naZacatek ? --ix.prvniPoradiUzlu : ix.dalsiPoradiUzlu++;
    auto& mista = ix.jmena[std::size_t(cisloJmena(uzel.Nazev))].mista;
    mista.insert(naZacatek ? mista.begin() : mista.end(), {&uzel, poradi});
    zapamatujKonce();
    zapisZmenu(uzel.Nazev, true);
}

void PredOdebranimUzlu(const TUzel& uzel)
{
    const int c = najdiCislo(uzel.Nazev);
    const std::ptrdiff_t k = najdiMisto(&uzel, c);
    if (!pripraven(konceJsou(Uzly, ix.pocetUzlu, ix.prvniUzel, ix.posledniUzel) && k >= 0))
        return;
    auto& mista = ix.jmena[std::size_t(c)].mista;
    mista.erase(mista.begin() + k);
    konceBez(Uzly, &uzel, ix.pocetUzlu, ix.prvniUzel, ix.posledniUzel);
    zapisZmenu(uzel.Nazev, false);
}

void UzelPrejmenovan(TUzel& uzel, const QString& stary)
{
    const int c = najdiCislo(stary);
    const std::ptrdiff_t k = najdiMisto(&uzel, c);
    if (!pripraven(konceJsou(Uzly, ix.pocetUzlu, ix.prvniUzel, ix.posledniUzel) && k >= 0))
        return;
    auto& stara = ix.jmena[std::size_t(c)].mista;
    const MistoJmena m = stara[std::size_t(k)];
    stara.erase(stara.begin() + k);
    auto& nova = ix.jmena[std::size_t(cisloJmena(uzel.Nazev))].mista;
    nova.insert(nova.begin() + mistoPoradi(nova, m.poradi), m);
    zapisZmenu(stary, false);
    zapisZmenu(uzel.Nazev, true);
}

void HranaPridana(THrana& hrana)
{
    bool naZacatek = false;
    const int a = najdiCislo(hrana.Uzel1);
    const bool uzZna = a >= 0 && std::ranges::find(ix.jmena[std::size_t(a)].hrany, &hrana) != ix.jmena[std::size_t(a)].hrany.end();
    if (!pripraven(pridanNaKraj(Hrany, &hrana, ix.pocetHran, ix.prvniHrana, ix.posledniHrana, naZacatek) && !uzZna))
        return;
    const std::int64_t poradi = naZacatek ? --ix.prvniPoradiHrany : ix.dalsiPoradiHrany++;
    const int c1 = cisloJmena(hrana.Uzel1);
    vlozHranu(&hrana, c1, cisloJmena(hrana.Uzel2), poradi);
    zapamatujKonce();
}

void PredOdebranimHrany(const THrana& hrana)
{
    const int a = najdiCislo(hrana.Uzel1), b = najdiCislo(hrana.Uzel2);
    if (!pripraven(konceJsou(Hrany, ix.pocetHran, ix.prvniHrana, ix.posledniHrana) && najdiHranu(&hrana, a, b) >= 0))
        return;
    vyjmiHranu(&hrana, a, b);
    konceBez(Hrany, &hrana, ix.pocetHran, ix.prvniHrana, ix.posledniHrana);
}

void HranaPrejmenovana(THrana& hrana, const QString& stary1, const QString& stary2)
{
    const int a = najdiCislo(stary1), b = najdiCislo(stary2);
    const std::ptrdiff_t k = najdiHranu(&hrana, a, b);
    if (!pripraven(konceJsou(Hrany, ix.pocetHran, ix.prvniHrana, ix.posledniHrana) && k >= 0))
        return;
    const std::int64_t poradi = ix.jmena[std::size_t(a)].sousede[std::size_t(k)].poradi;
    vyjmiHranu(&hrana, a, b);
    const int c1 = cisloJmena(hrana.Uzel1);
    vlozHranu(&hrana, c1, cisloJmena(hrana.Uzel2), poradi);
}

TUzel* NajdiUzel(const QString& nazev)
{
    index();
    const int c = najdiCislo(nazev);
    if (c < 0)
        return nullptr;
    const auto& mista = ix.jmena[std::size_t(c)].mista;
    return mista.empty() ? nullptr : mista.front().misto;
}

std::span<THrana* const> HranyMista(const QString& nazev)
{
    index();
    const int c = najdiCislo(nazev);
    if (c < 0)
        return {};
    return ix.jmena[std::size_t(c)].hrany;
}

StrukturaSite DejStrukturuSite()
{
    tabulky();
    return {ix.mista, ix.jmenoMista, ix.hranyPoradi, ix.mistaHran, ix.zacatky, ix.sousedeMist};
}

int PoziceUzlu(const QString& nazev)
{
    tabulky();
    const int c = najdiCislo(nazev);
    return c < 0 ? -1 : ix.poziceCisla[std::size_t(c)];
}

TUzel* NajdiUzelBezVelikosti(const QString& nazev)
{
    index();
    const QString maly = platform::lowerCp1250(nazev);
    const MistoJmena* prvni = nullptr;
    for (auto it = ix.maleCisla.constFind(maly); it != ix.maleCisla.constEnd() && it.key() == maly; ++it) {
        const auto& mista = ix.jmena[std::size_t(*it)].mista;
        if (!mista.empty() && (!prvni || mista.front().poradi < prvni->poradi))
            prvni = &mista.front();
    }
    return prvni ? prvni->misto : nullptr;
}

std::vector<THrana*> HranyMistaBezVelikosti(const QString& nazev)
{
    index();
    const QString maly = platform::lowerCp1250(nazev);
    std::vector<std::pair<std::int64_t, THrana*>> hrany;
    for (auto it = ix.maleCisla.constFind(maly); it != ix.maleCisla.constEnd() && it.key() == maly; ++it) {
        const Jmeno& j = ix.jmena[std::size_t(*it)];
        for (std::size_t k = 0; k < j.hrany.size(); ++k)
            hrany.emplace_back(j.sousede[k].poradi, j.hrany[k]);
    }
    // A path with both ends among the forms is in two of the lists.
    std::sort(hrany.begin(), hrany.end());
    hrany.erase(std::unique(hrany.begin(), hrany.end()), hrany.end());
    std::vector<THrana*> v;
    v.reserve(hrany.size());
    for (const auto& [poradi, h] : hrany)
        v.push_back(h);
    return v;
}

THrana* NajdiHranu(const QString& nazev1, const QString& nazev2)
{
    index();
    int a = najdiCislo(nazev1);
    int b = najdiCislo(nazev2);
    if (a < 0 || b < 0)
        return nullptr;
    // Every path joining the two names is in the lists of both, in list order; the shorter
    // list is enough.
    if (ix.jmena[std::size_t(b)].hrany.size() < ix.jmena[std::size_t(a)].hrany.size())
        std::swap(a, b);
    const Jmeno& j = ix.jmena[std::size_t(a)];
    for (std::size_t k = 0; k < j.sousede.size(); ++k)
        if (j.sousede[k].jiny == b)
            return j.hrany[k];
    return nullptr;
}

// A count outside 0..5 can only come from a damaged record or a careless caller; clamping
// here keeps every user of the shape inside its five points.
int PocetBoduTvaru(const THrana* h, int vychozi)
{
    return h ? std::clamp(int(h->Tvar.PocetBodu), 0, MaxBoduTvaru) : vychozi;
}
QString DelkaHrany(const THrana* h, const QString& vychozi) { return h ? h->Delka : vychozi; }
QString VyskaUzlu(const TUzel* u, const QString& vychozi) { return u ? u->Vyska : vychozi; }
double PolohaXUzlu(const TUzel* u, double vychozi) { return u ? u->X : vychozi; }
double PolohaYUzlu(const TUzel* u, double vychozi) { return u ? u->Y : vychozi; }
QString PoznamkaUzlu(const TUzel* u, const QString& vychozi) { return u ? u->Pozn : vychozi; }
QString PoznamkaHrany(const THrana* h, const QString& vychozi) { return h ? h->Pozn : vychozi; }
int TypUzlu(const TUzel* u, int vychozi) { return u ? int(u->Typ) : vychozi; }
bool UzelMaText(const TUzel* u, bool vychozi) { return u ? !u->Text.isEmpty() : vychozi; }
bool UzelMaObrazek(const TUzel* u, bool vychozi) { return u ? !u->Obr.isEmpty() : vychozi; }
int TypHrany(const THrana* h, int vychozi) { return h ? int(h->Cesta) : vychozi; }
int Znaceni1Hrany(const THrana* h, int vychozi) { return h ? int(h->Znaceni) : vychozi; }
int Znaceni2Hrany(const THrana* h, int vychozi) { return h ? int(h->Znaceni2) : vychozi; }

void VymazDatabazi()
{
    Uzly.clear();
    Hrany.clear();
    SitZmenena();
    // The records are gone; a selection left pointing at one would dangle.
    VybranyUzel = nullptr;
    VybranyUzel2 = nullptr;
    VybranaHrana = nullptr;
    VymazHledat();
    ZmenaUzlu = false;
    ZmenaHran = false;
}

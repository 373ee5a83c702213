#include "Model.h"

#include <QHash>
#include <algorithm>

#include "database/Oznameni.h"
#include "platform/Cp1250.h"

namespace {

// Everything a walk from the head of the lists would find, keyed by name. It is valid while
// the lists hold the same records under the same names: a change of count or of either end
// of a list shows on its own, a rename is announced through SitZmenena().
// Every name (of a place or of a path's end) gets a dense number once; the path index and the
// paths of each place are then plain integer tables, cheap to build for a large region.
struct IndexSite {
    std::uint64_t generace = ~std::uint64_t(0);
    std::size_t pocetUzlu = 0, pocetHran = 0;
    const void* prvniUzel = nullptr;
    const void* posledniUzel = nullptr;
    const void* prvniHrana = nullptr;
    const void* posledniHrana = nullptr;
    QHash<QString, int> cisla;             // name -> its number
    std::vector<TUzel*> uzelCisla;         // number -> first place of that name, or none
    QHash<quint64, THrana*> hrany;         // both numbers, smaller first -> first path
    std::vector<int> zacatky;              // number -> start of its paths in hranyMist
    std::vector<THrana*> hranyMist;        // the paths of every name, each in list order
    // The same again by list positions, for the route search.
    std::vector<int> poziceCisla;          // number -> list position of its first place, or -1
    std::vector<TUzel*> mista;             // the places in list order
    std::vector<int> jmenoMista;           // place position -> number of its name
    std::vector<THrana*> hranyPoradi;      // the paths in list order
    std::vector<std::pair<int, int>> mistaHran; // path -> first-place positions of its ends
    std::vector<KonecHrany> sousedeMist;   // beside hranyMist: the path's position and other end
};

std::uint64_t generaceSite = 0;

const void* prvni(const auto& list) { return list.empty() ? nullptr : &list.front(); }
const void* posledni(const auto& list) { return list.empty() ? nullptr : &list.back(); }

quint64 klicHrany(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    return (quint64(quint32(a)) << 32) | quint32(b);
}

bool platny(const IndexSite& ix)
{
    return ix.generace == generaceSite && ix.pocetUzlu == Uzly.size() && ix.pocetHran == Hrany.size()
        && ix.prvniUzel == prvni(Uzly) && ix.posledniUzel == posledni(Uzly) && ix.prvniHrana == prvni(Hrany)
        && ix.posledniHrana == posledni(Hrany);
}

int cisloJmena(IndexSite& ix, const QString& nazev)
{
    const auto it = ix.cisla.constFind(nazev);
    if (it != ix.cisla.constEnd())
        return *it;
    const int c = int(ix.uzelCisla.size());
    ix.cisla.insert(nazev, c);
    ix.uzelCisla.push_back(nullptr);
    ix.poziceCisla.push_back(-1);
    return c;
}

const IndexSite& index()
{
    static IndexSite ix;
    if (platny(ix))
        return ix;
    ix = IndexSite{};
    ix.generace = generaceSite;
    ix.pocetUzlu = Uzly.size();
    ix.pocetHran = Hrany.size();
    ix.prvniUzel = prvni(Uzly);
    ix.posledniUzel = posledni(Uzly);
    ix.prvniHrana = prvni(Hrany);
    ix.posledniHrana = posledni(Hrany);

    ix.cisla.reserve(qsizetype(Uzly.size() + Hrany.size() / 4 + 16));
    ix.uzelCisla.reserve(Uzly.size() + 16);
    ix.poziceCisla.reserve(Uzly.size() + 16);
    ix.mista.reserve(Uzly.size());
    ix.jmenoMista.reserve(Uzly.size());
    for (TUzel& u : Uzly) {
        const int c = cisloJmena(ix, u.Nazev);
        if (!ix.uzelCisla[std::size_t(c)]) { // the first of a name stays
            ix.uzelCisla[std::size_t(c)] = &u;
            ix.poziceCisla[std::size_t(c)] = int(ix.mista.size());
        }
        ix.mista.push_back(&u);
        ix.jmenoMista.push_back(c);
    }
    std::vector<std::pair<int, int>> konce;
    konce.reserve(Hrany.size());
    ix.hranyPoradi.reserve(Hrany.size());
    for (THrana& h : Hrany) {
        konce.emplace_back(cisloJmena(ix, h.Uzel1), cisloJmena(ix, h.Uzel2));
        ix.hranyPoradi.push_back(&h);
    }
    ix.mistaHran.reserve(Hrany.size());
    for (const auto& [a, b] : konce)
        ix.mistaHran.emplace_back(ix.poziceCisla[std::size_t(a)], ix.poziceCisla[std::size_t(b)]);

    ix.hrany.reserve(qsizetype(Hrany.size()));
    ix.zacatky.assign(ix.uzelCisla.size() + 1, 0);
    std::size_t i = 0;
    for (THrana& h : Hrany) {
        const auto [a, b] = konce[i++];
        if (const quint64 k = klicHrany(a, b); !ix.hrany.contains(k))
            ix.hrany.insert(k, &h);
        ++ix.zacatky[std::size_t(a) + 1];
        if (b != a)
            ++ix.zacatky[std::size_t(b) + 1];
    }
    for (std::size_t c = 1; c < ix.zacatky.size(); ++c)
        ix.zacatky[c] += ix.zacatky[c - 1];
    ix.hranyMist.resize(std::size_t(ix.zacatky.back()));
    ix.sousedeMist.resize(std::size_t(ix.zacatky.back()));
    std::vector<int> dalsi(ix.zacatky.begin(), ix.zacatky.end() - 1);
    for (i = 0; i < konce.size(); ++i) {
        const auto [a, b] = konce[i];
        const auto [pa, pb] = ix.mistaHran[i];
        const auto k = std::size_t(dalsi[std::size_t(a)]++);
        ix.hranyMist[k] = ix.hranyPoradi[i];
        ix.sousedeMist[k] = {int(i), pb};
        if (b != a) {
            const auto l = std::size_t(dalsi[std::size_t(b)]++);
            ix.hranyMist[l] = ix.hranyPoradi[i];
            ix.sousedeMist[l] = {int(i), pa};
        }
    }
    return ix;
}

} // namespace

void SitZmenena() { ++generaceSite; }

TUzel* NajdiUzel(const QString& nazev)
{
    const IndexSite& ix = index();
    const auto it = ix.cisla.constFind(nazev);
    return it == ix.cisla.constEnd() ? nullptr : ix.uzelCisla[std::size_t(*it)];
}

std::span<THrana* const> HranyMista(const QString& nazev)
{
    const IndexSite& ix = index();
    const auto it = ix.cisla.constFind(nazev);
    if (it == ix.cisla.constEnd())
        return {};
    const auto c = std::size_t(*it);
    return {ix.hranyMist.data() + ix.zacatky[c], std::size_t(ix.zacatky[c + 1] - ix.zacatky[c])};
}

StrukturaSite DejStrukturuSite()
{
    const IndexSite& ix = index();
    return {ix.mista, ix.jmenoMista, ix.hranyPoradi, ix.mistaHran, ix.zacatky, ix.sousedeMist};
}

int PoziceUzlu(const QString& nazev)
{
    const IndexSite& ix = index();
    const auto it = ix.cisla.constFind(nazev);
    return it == ix.cisla.constEnd() ? -1 : ix.poziceCisla[std::size_t(*it)];
}

TUzel* NajdiUzelBezVelikosti(const QString& nazev)
{
    const QString hledany = platform::lowerCp1250(nazev);
    for (TUzel& u : Uzly)
        if (platform::lowerCp1250(u.Nazev) == hledany)
            return &u;
    return nullptr;
}

THrana* NajdiHranu(const QString& nazev1, const QString& nazev2)
{
    const IndexSite& ix = index();
    const auto a = ix.cisla.constFind(nazev1);
    const auto b = ix.cisla.constFind(nazev2);
    if (a == ix.cisla.constEnd() || b == ix.cisla.constEnd())
        return nullptr;
    return ix.hrany.value(klicHrany(*a, *b), nullptr);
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

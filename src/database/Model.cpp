#include "Model.h"

#include <QHash>
#include <algorithm>

#include "database/Hooks.h"
#include "platform/Cp1250.h"

namespace {

// Everything a walk from the head of the lists would find, keyed by name. It is valid while
// the lists hold the same records under the same names: a change of count or of either end
// of a list shows on its own, a rename is announced through SitZmenena().
struct IndexSite {
    std::uint64_t generace = ~std::uint64_t(0);
    std::size_t pocetUzlu = 0, pocetHran = 0;
    const void* prvniUzel = nullptr;
    const void* posledniUzel = nullptr;
    const void* prvniHrana = nullptr;
    const void* posledniHrana = nullptr;
    QHash<QString, TUzel*> uzly;
    QHash<std::pair<QString, QString>, THrana*> hrany;
    QHash<QString, std::vector<THrana*>> hranyMista;
};

std::uint64_t generaceSite = 0;

std::pair<QString, QString> klicHrany(const QString& a, const QString& b)
{
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

const void* prvni(const auto& list) { return list.empty() ? nullptr : &list.front(); }
const void* posledni(const auto& list) { return list.empty() ? nullptr : &list.back(); }

const IndexSite& index()
{
    static IndexSite ix;
    if (ix.generace == generaceSite && ix.pocetUzlu == Uzly.size() && ix.pocetHran == Hrany.size()
        && ix.prvniUzel == prvni(Uzly) && ix.posledniUzel == posledni(Uzly) && ix.prvniHrana == prvni(Hrany)
        && ix.posledniHrana == posledni(Hrany))
        return ix;
    ix = IndexSite{};
    ix.generace = generaceSite;
    ix.pocetUzlu = Uzly.size();
    ix.pocetHran = Hrany.size();
    ix.prvniUzel = prvni(Uzly);
    ix.posledniUzel = posledni(Uzly);
    ix.prvniHrana = prvni(Hrany);
    ix.posledniHrana = posledni(Hrany);
    ix.uzly.reserve(qsizetype(Uzly.size()));
    for (TUzel& u : Uzly)
        if (auto it = ix.uzly.find(u.Nazev); it == ix.uzly.end()) // the first of a name stays
            ix.uzly.insert(u.Nazev, &u);
    ix.hrany.reserve(qsizetype(Hrany.size()));
    for (THrana& h : Hrany) {
        auto klic = klicHrany(h.Uzel1, h.Uzel2);
        if (auto it = ix.hrany.find(klic); it == ix.hrany.end())
            ix.hrany.insert(std::move(klic), &h);
        ix.hranyMista[h.Uzel1].push_back(&h);
        if (h.Uzel2 != h.Uzel1)
            ix.hranyMista[h.Uzel2].push_back(&h);
    }
    return ix;
}

} // namespace

void SitZmenena() { ++generaceSite; }

TUzel* NajdiUzel(const QString& nazev)
{
    return index().uzly.value(nazev, nullptr);
}

const std::vector<THrana*>& HranyMista(const QString& nazev)
{
    static const std::vector<THrana*> zadne;
    const auto& ix = index();
    const auto it = ix.hranyMista.constFind(nazev);
    return it == ix.hranyMista.constEnd() ? zadne : *it;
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
    return index().hrany.value(klicHrany(nazev1, nazev2), nullptr);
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

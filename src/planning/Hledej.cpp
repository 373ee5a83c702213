#include "Hledej.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <utility>

#include "database/SouborIni.h"
#include "database/Texty.h"
#include "planning/Trasa.h"
#include "platform/Convert.h"
#include "platform/Messages.h"

// ---------------------------------------------------------------------------------------------
// Which paths the search may use

namespace {

bool ZnaceniMezi(const THrana& h, std::initializer_list<int> kody)
{
    for (int k : kody)
        if (h.Znaceni == k || h.Znaceni2 == k)
            return true;
    return false;
}

} // namespace

bool CestaPovolena(const THrana& h, const NastaveniHledani& nastaveni)
{
    // The cycle markings can only admit a path; they never exclude one that its kind admits.
    if (nastaveni.ChBrindel && ZnaceniMezi(h, {9, 10, 11, 12, 15, 17}))
        return true;
    if (nastaveni.ChDoporucene && ZnaceniMezi(h, {13, 14}))
        return true;
    return h.Cesta < nastaveni.Ch.size() && nastaveni.Ch[h.Cesta];
}

bool CestaPovolena(const THrana& h) { return CestaPovolena(h, AktualniNastaveniHledani()); }

double DelkaCesty(const QString& delka)
{
    if (delka.isEmpty())
        return 0;
    // Nearly every length is a short plain decimal such as "12.35". With at most 15 digits the
    // digits form an exact integer and 10^decimals is exact, so one division gives the correctly
    // rounded value, the same one the general conversion gives. Anything else goes the long way.
    static constexpr double mocniny[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const QChar* p = delka.constData();
    const qsizetype n = delka.size();
    qsizetype i = 0;
    const bool minus = p[0] == u'-';
    if (minus || p[0] == u'+')
        i = 1;
    std::uint64_t m = 0;
    int cislic = 0, desetinnych = 0;
    bool tecka = false;
    for (; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c >= u'0' && c <= u'9') {
            m = m * 10 + (c - u'0');
            ++cislic;
            desetinnych += tecka;
            if (cislic > 15)
                return platform::StrToFloat(delka);
        } else if (c == u'.' && !tecka) {
            tecka = true;
        } else {
            return platform::StrToFloat(delka);
        }
    }
    if (cislic == 0)
        return platform::StrToFloat(delka);
    const double v = double(m) / mocniny[desetinnych];
    return minus ? -v : v;
}

// ---------------------------------------------------------------------------------------------
// The search

namespace {

// The length of every path the search may use, by path position; a path it may not use, or
// whose other end names no place, holds NaN. Relaxing over NaN never lowers a distance, so such
// a path counts exactly as if it were not there. The lengths are read in path-list order
// before anything is settled, so the first admitted text that is no number stops the search
// with every place untouched.
std::vector<double> DelkyPovolenych(const StrukturaSite& sit, const NastaveniHledani& nastaveni)
{
    const std::size_t m = sit.hrany.size();
    std::vector<double> delky(m, std::numeric_limits<double>::quiet_NaN());
    // The records lie all over memory; fetching a few paths ahead lets those reads overlap.
    constexpr std::size_t Predem = 8;
    for (std::size_t i = 0; i < m; ++i) {
        if (i + Predem < m) {
            __builtin_prefetch(&sit.hrany[i + Predem]->Delka);
            __builtin_prefetch(&sit.hrany[i + Predem]->Cesta);
        }
        const auto [a, b] = sit.mistaHran[i];
        if (a < 0 || b < 0)
            continue;
        const THrana& h = *sit.hrany[i];
        if (CestaPovolena(h, nastaveni))
            delky[i] = DelkaCesty(h.Delka);
    }
    return delky;
}

} // namespace

TUzel* SpoctiVzdalenosti(const QString& start, const NastaveniHledani& nastaveni,
                         std::vector<const TUzel*>* poradi)
{
    const StrukturaSite sit = DejStrukturuSite();
    const std::span<TUzel* const> mista = sit.mista;
    const int n = int(mista.size());
    const int s = PoziceUzlu(start);
    if (s < 0) {
        for (TUzel* u : mista) {
            u->VzdalenostHledani = NekonecnaVzdalenost;
            u->Zpracovano = false;
            u->Predchudce = nullptr;
        }
        return nullptr;
    }
    const std::vector<double> delky = DelkyPovolenych(sit, nastaveni);

    // The place settled next is the unsettled one of least distance, the first in list order
    // among equals. A place gets a queue entry each time its distance drops while unsettled,
    // so its newest entry is its smallest and the older ones are passed over once it is
    // settled. Every queued distance lies below NekonecnaVzdalenost; when the queue runs dry,
    // the places left all stand at it and are settled in list order. Relaxing ignores the
    // settled flag, so a negative length can still lower a settled place, as full scans do.
    std::vector<double> vzdalenost(n, NekonecnaVzdalenost);
    std::vector<int> predchudce(n, -1);
    std::vector<char> zpracovano(n, 0);
    using Polozka = std::pair<double, int>;
    std::vector<Polozka> fronta;
    const auto pozdejsi = std::greater<Polozka>();
    vzdalenost[s] = 0;
    fronta.push_back({0.0, s});
    int kurzor = 0;
    if (poradi)
        poradi->clear();
    for (;;) {
        int q = -1;
        while (!fronta.empty()) {
            std::pop_heap(fronta.begin(), fronta.end(), pozdejsi);
            const int i = fronta.back().second;
            fronta.pop_back();
            if (!zpracovano[i]) {
                q = i;
                break;
            }
        }
        if (q < 0) {
            while (kurzor < n && zpracovano[kurzor])
                ++kurzor;
            if (kurzor == n)
                break;
            q = kurzor;
        }
        zpracovano[q] = 1;
        if (poradi)
            poradi->push_back(mista[q]);
        // A settling pass meets the paths of the place's name, whichever place of it this is;
        // each leads to the first place of the other end's name.
        const int c = sit.jmenoMista[q];
        for (int k = sit.zacatky[c]; k < sit.zacatky[c + 1]; ++k) {
            const KonecHrany& o = sit.sousede[k];
            if (o.misto < 0)
                continue;
            const double d = vzdalenost[q] + delky[o.hrana];
            if (vzdalenost[o.misto] > d) {
                vzdalenost[o.misto] = d;
                predchudce[o.misto] = q;
                if (!zpracovano[o.misto]) {
                    fronta.push_back({d, o.misto});
                    std::push_heap(fronta.begin(), fronta.end(), pozdejsi);
                }
            }
        }
    }

    for (int i = 0; i < n; ++i) {
        mista[i]->VzdalenostHledani = vzdalenost[i];
        mista[i]->Zpracovano = zpracovano[i] != 0;
        mista[i]->Predchudce = predchudce[i] >= 0 ? mista[predchudce[i]] : nullptr;
    }
    return mista[s];
}

std::optional<std::vector<QString>> CestaZPredchudcu(const TUzel* start, const QString& cil)
{
    const TUzel* p = NajdiUzel(cil);
    if (!p || !p->Predchudce)
        return std::nullopt;
    // A chain of more links than there are places has come back to a place it passed.
    const std::size_t mez = Uzly.size();
    std::vector<QString> jmena;
    for (; p->Predchudce; p = p->Predchudce) {
        if (jmena.size() == mez)
            return std::nullopt;
        jmena.push_back(p->Nazev);
    }
    if (p != start)
        return std::nullopt;
    std::reverse(jmena.begin(), jmena.end());
    return jmena;
}

QString ZpravaTrasaNenalezena(const QString& start, const QString& cil)
{
    return QStringLiteral("Lituji, trasa z místa ") + start + QStringLiteral(" do místa ") + cil
        + QStringLiteral(" nebyla nalezena. Příčinou je:") + QStringLiteral("\r\r")
        + QStringLiteral("1. Zadal(a) jste příliš přísná kritéria pro vyhledávání. Změníte je z menu "
                         "\"Trasa\" -> \"Nastavení\".")
        + QStringLiteral("\r") + QStringLiteral("2. Tato místa nejsou v databázi propojena.");
}

void NajdiTrasu(const QString& start, const QString& cil)
{
    const TUzel* zacatek = SpoctiVzdalenosti(start, AktualniNastaveniHledani());
    const auto cesta = zacatek ? CestaZPredchudcu(zacatek, cil) : std::nullopt;
    if (!cesta) {
        platform::Informace(ZpravaTrasaNenalezena(start, cil));
        return;
    }
    BodyTrasy.reserve(BodyTrasy.size() + cesta->size());
    for (const QString& nazev : *cesta)
        BodyTrasy.push_back(TBod{nazev});
    Upozorneni().TrasaUpravena();
}

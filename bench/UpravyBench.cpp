// An edit of the network followed by the lookup or the route search that comes next: told to
// the index, which follows it in place, beside the same edit announced by SitZmenena(), after
// which the index is built whole (the yardstick, argument rebuild:1).
#include <benchmark/benchmark.h>

#include <iterator>
#include <vector>

#include "Priprava.h"
#include "database/Model.h"
#include "planning/Hledej.h"

namespace {

bool prestavbou(const benchmark::State& stav) { return stav.range(1) != 0; }

// The place halfway down the list, with its paths, renamed as the place dialog renames it.
struct Prejmenovani {
    TUzel* misto;
    QString puvodni, jiny;
    bool prejmenovano = false;

    explicit Prejmenovani(TUzel& u) : misto(&u), puvodni(u.Nazev), jiny(u.Nazev + QStringLiteral(" (nové)")) {}

    const QString& proved(bool sitZmenena)
    {
        const QString& stary = prejmenovano ? jiny : puvodni;
        const QString& novy = prejmenovano ? puvodni : jiny;
        const auto hrany = HranyMista(stary);
        const std::vector<THrana*> jeho(hrany.begin(), hrany.end());
        for (THrana* h : jeho) {
            const QString s1 = h->Uzel1, s2 = h->Uzel2;
            if (h->Uzel1 == stary)
                h->Uzel1 = novy;
            if (h->Uzel2 == stary)
                h->Uzel2 = novy;
            if (!sitZmenena)
                HranaPrejmenovana(*h, s1, s2);
        }
        misto->Nazev = novy;
        if (sitZmenena)
            SitZmenena();
        else
            UzelPrejmenovan(*misto, stary);
        prejmenovano = !prejmenovano;
        return novy;
    }
};

TUzel& prostredni() { return *std::next(Uzly.begin(), std::ptrdiff_t(Uzly.size() / 2)); }

void BM_PrejmenovaniALookup(benchmark::State& stav)
{
    Oblast(int(stav.range(0)));
    Prejmenovani p(prostredni());
    NajdiUzel(p.puvodni);
    for (auto _ : stav) {
        const QString& novy = p.proved(prestavbou(stav));
        benchmark::DoNotOptimize(NajdiUzel(novy));
    }
    if (p.prejmenovano)
        p.proved(false);
    if (NajdiUzel(p.puvodni) != p.misto)
        stav.SkipWithError("the renamed place is not found");
}

// A new place at the head, as the place dialog makes it, then its lookup; it goes again
// outside the measurement.
void BM_PridaniMistaALookup(benchmark::State& stav)
{
    const GenerovanaOblast& o = Oblast(int(stav.range(0)));
    NajdiUzel(o.Posledni);
    const QString nazev = QStringLiteral("Nové místo");
    for (auto _ : stav) {
        TUzel& u = Uzly.emplace_front();
        u.Nazev = nazev;
        if (prestavbou(stav))
            SitZmenena();
        else
            UzelPridan(u);
        benchmark::DoNotOptimize(NajdiUzel(nazev));
        stav.PauseTiming();
        PredOdebranimUzlu(Uzly.front());
        Uzly.pop_front();
        stav.ResumeTiming();
    }
    if (NajdiUzel(nazev) || NajdiUzel(o.Posledni) != &Uzly.back())
        stav.SkipWithError("the index disagrees with the list");
}

// A path from the middle of the list deleted, then the lookup of its ends; a copy of it is
// put back at the tail outside the measurement, so the list keeps its size.
void BM_OdebraniCestyALookup(benchmark::State& stav)
{
    Oblast(int(stav.range(0)));
    NajdiHranu(Hrany.front().Uzel1, Hrany.front().Uzel2);
    // Walked to once: each round takes the path after the one it deleted, still about the
    // middle, instead of walking half the list again.
    auto dalsi = std::next(Hrany.begin(), std::ptrdiff_t(Hrany.size() / 2));
    for (auto _ : stav) {
        stav.PauseTiming();
        if (dalsi == Hrany.end())
            dalsi = std::next(Hrany.begin(), std::ptrdiff_t(Hrany.size() / 2));
        const auto it = dalsi++;
        const THrana kopie = *it;
        stav.ResumeTiming();
        if (prestavbou(stav)) {
            Hrany.erase(it);
            SitZmenena();
        } else {
            PredOdebranimHrany(*it);
            Hrany.erase(it);
        }
        benchmark::DoNotOptimize(NajdiHranu(kopie.Uzel1, kopie.Uzel2));
        stav.PauseTiming();
        HranaPridana(Hrany.emplace_back(kopie));
        stav.ResumeTiming();
    }
    // The paths now stand in another order than the generator's.
    OblastZmenena();
}

// The route search from corner to corner just after a place was renamed; rebuild:2 is the
// same search with no edit before it.
void BM_HledaniPoUprave(benchmark::State& stav)
{
    const GenerovanaOblast& o = Oblast(int(stav.range(0)));
    Prejmenovani p(prostredni());
    const NastaveniHledani nast;
    std::size_t bodu = 0;
    SpoctiVzdalenosti(o.Prvni, nast);
    for (auto _ : stav) {
        if (stav.range(1) < 2)
            p.proved(prestavbou(stav));
        const TUzel* start = SpoctiVzdalenosti(o.Prvni, nast);
        const auto cesta = CestaZPredchudcu(start, o.Vzdaleny);
        bodu = cesta ? cesta->size() : 0;
    }
    if (p.prejmenovano)
        p.proved(false);
    if (!bodu)
        stav.SkipWithError("no route found");
    stav.counters["route_points"] = double(bodu);
}

#define PRIPADY(...) \
    ArgsProduct({{1000, 10000, 100000}, {__VA_ARGS__}})->ArgNames({"places", "rebuild"})->Unit(benchmark::kMillisecond)

BENCHMARK(BM_PrejmenovaniALookup)->PRIPADY(0, 1);
BENCHMARK(BM_PridaniMistaALookup)->PRIPADY(0, 1);
BENCHMARK(BM_OdebraniCestyALookup)->PRIPADY(0, 1);
BENCHMARK(BM_HledaniPoUprave)->PRIPADY(0, 1, 2);

} // namespace

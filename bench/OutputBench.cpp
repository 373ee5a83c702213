// The route output on the generated region: a 1,000-point route's profile redrawn in the main
// window, its statistics, and the lookups of its places and paths that both start from.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "Priprava.h"
#include "database/Model.h"
#include "output/Profil.h"
#include "output/okna/Stat.h"
#include "output/StatVypocet.h"
#include "planning/Trasa.h"
#include "ui/Panel.h"

namespace {

constexpr int BoduTrasy = 1000;

// The main window, shared with the other cases that draw into it and never destroyed.
Tform1* Okno(benchmark::State& stav)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        stav.SkipWithError("the profile needs a QApplication in the benchmarks' main");
        return nullptr;
    }
    static Tform1* const okno = form1 ? form1 : (form1 = new Tform1);
    return okno;
}

bool Priprav(benchmark::State& stav)
{
    TrasaPoSiti(Oblast(int(stav.range(0))), BoduTrasy);
    if (PocetBoduTrasy() < BoduTrasy) {
        stav.SkipWithError("the walk met a dead end");
        return false;
    }
    return true;
}

void BM_ObnovProfil(benchmark::State& stav)
{
    Tform1* okno = Okno(stav);
    if (!okno || !Priprav(stav))
        return;
    for (auto _ : stav)
        ObnovProfil();
    stav.counters["points"] = PocetBoduTrasy();
    stav.counters["width"] = okno->Profil->width();
}

void BM_StatistikaTrasy(benchmark::State& stav)
{
    if (!Okno(stav) || !Priprav(stav))
        return;
    for (auto _ : stav)
        benchmark::DoNotOptimize(StatistikaTrasy());
    stav.counters["points"] = PocetBoduTrasy();
}

void BM_SpoctiStatistiku(benchmark::State& stav)
{
    if (!Priprav(stav))
        return;
    for (auto _ : stav)
        benchmark::DoNotOptimize(SpoctiStatistiku(BodyTrasy));
}

void BM_PrvkyTrasy(benchmark::State& stav)
{
    if (!Priprav(stav))
        return;
    for (auto _ : stav)
        benchmark::DoNotOptimize(NajdiPrvkyTrasy(BodyTrasy));
}

} // namespace

BENCHMARK(BM_ObnovProfil)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatistikaTrasy)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpoctiStatistiku)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrvkyTrasy)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);

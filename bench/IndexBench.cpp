// Building the lookup index of the network after a change, and a lookup through it.
#include <benchmark/benchmark.h>

#include "Priprava.h"
#include "database/Model.h"

namespace {

void BM_StavbaIndexu(benchmark::State& stav)
{
    const GenerovanaOblast& o = Oblast(int(stav.range(0)));
    for (auto _ : stav) {
        SitZmenena();
        benchmark::DoNotOptimize(NajdiUzel(o.Posledni));
    }
}

void BM_NajdiHranuIndexem(benchmark::State& stav)
{
    const GenerovanaOblast& o = Oblast(int(stav.range(0)));
    const THrana& h = Hrany.back();
    for (auto _ : stav)
        benchmark::DoNotOptimize(NajdiHranu(h.Uzel2, h.Uzel1));
    benchmark::DoNotOptimize(o);
}

} // namespace

BENCHMARK(BM_StavbaIndexu)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NajdiHranuIndexem)->Arg(100000)->Unit(benchmark::kMicrosecond);

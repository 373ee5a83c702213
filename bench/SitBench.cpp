// Loading and saving the region files, against the yardstick of bare reading and decoding of
// the same bytes; the place lookup; the memory the loaded network takes.
#include <QFile>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "Priprava.h"
#include "Zakladni.h"
#include "database/Model.h"
#include "database/SouborBin.h"
#include "database/SouborIni.h"

namespace {

// Called after the loop, so the counters show the lists as the last iteration left them.
void Velikosti(benchmark::State& stav)
{
    stav.counters["places"] = double(Uzly.size());
    stav.counters["paths"] = double(Hrany.size());
}

// Meant for the inside of a timed loop. The clock runs again on return, so the caller's next
// statement is measured and the freeing of the old lists is not.
void VyprazdniBezMereni(benchmark::State& stav)
{
    stav.PauseTiming();
    Uzly.clear();
    Hrany.clear();
    OblastZmenena();
    stav.ResumeTiming();
}

// The program path must end with a slash, as none is added after it: "d/" with region "A" and
// ".uzl" gives "d/A/A.uzl".
QString soubor(const QString& program, const QString& oblast, const char* pripona)
{
    return program + oblast + "/" + oblast + pripona;
}

// The program's reader or writer of one form of the region files.
void Nacti(benchmark::State& stav, const QString* oblast, void (*nacti)())
{
    SouboryOblasti(int(stav.range(0)));
    // The name comes by pointer and is read here, when the benchmark runs. Registration takes only
    // the address, so it doesn't depend on the order in which globals are initialised.
    JmenoOblasti = *oblast;
    for (auto _ : stav) {
        VyprazdniBezMereni(stav);
        nacti();
    }
    Velikosti(stav);
}

void Uloz(benchmark::State& stav, const QString* oblast, void (*uloz)())
{
    SouboryOblasti(int(stav.range(0)));
    Oblast(int(stav.range(0)));
    JmenoOblasti = *oblast;
    for (auto _ : stav) {
        // Raised before every save, so no iteration depends on what the previous one left in the
        // flags.
        ZmenaUzlu = ZmenaHran = true;
        uloz();
    }
    Velikosti(stav);
}

// The yardsticks: bare reading and decoding of the same files, bare encoding and writing.
void ZakladBinCti(benchmark::State& stav)
{
    const QString program = SouboryOblasti(int(stav.range(0)));
    for (auto _ : stav) {
        // Both vectors die at the end of the loop body, so freeing them is timed here, whereas
        // Nacti empties the model's lists with the clock stopped.
        auto u = CtiUzlyZakladne(soubor(program, OblastBin, ".uzl"));
        auto h = CtiHranyZakladne(soubor(program, OblastBin, ".hrn"));
        benchmark::DoNotOptimize(u.data());
        benchmark::DoNotOptimize(h.data());
    }
}

void ZakladBinPis(benchmark::State& stav)
{
    const QString program = SouboryOblasti(int(stav.range(0)));
    Oblast(int(stav.range(0)));
    // Copied from the model before the loop, which leaves just encoding and writing to be timed.
    const auto uzly = ProsteUzly();
    const auto hrany = ProsteHrany();
    for (auto _ : stav) {
        // Written directly under the program folder, not into the region's own folder, so the
        // region files keep their content. Each iteration overwrites the last.
        PisUzlyZakladne(program + "zaklad.uzl", uzly);
        PisHranyZakladne(program + "zaklad.hrn", hrany);
    }
}

void ZakladIniCti(benchmark::State& stav)
{
    const QString program = SouboryOblasti(int(stav.range(0)));
    for (auto _ : stav) {
        auto u = CtiIniZakladne(soubor(program, OblastIni, ".uzl"));
        auto h = CtiIniZakladne(soubor(program, OblastIni, ".hrn"));
        benchmark::DoNotOptimize(u.data());
        benchmark::DoNotOptimize(h.data());
    }
}

void ZakladIniPis(benchmark::State& stav)
{
    const QString program = SouboryOblasti(int(stav.range(0)));
    // The texts of both files as the reader found them, so the writer only composes bytes.
    const auto uzly = CtiIniZakladne(soubor(program, OblastIni, ".uzl"));
    const auto hrany = CtiIniZakladne(soubor(program, OblastIni, ".hrn"));
    for (auto _ : stav) {
        PisIniZakladne(program + "zaklad-ini.uzl", uzly);
        PisIniZakladne(program + "zaklad-ini.hrn", hrany);
    }
}

void BM_NajdiUzelPosledniho(benchmark::State& stav)
{
    const QString posledni = Oblast(int(stav.range(0))).Posledni;
    for (auto _ : stav)
        benchmark::DoNotOptimize(NajdiUzel(posledni));
    // Checked once after the loop, so a lookup that misses is reported as an error and not as a
    // fast time.
    if (!NajdiUzel(posledni))
        stav.SkipWithError("last place not found");
}

// The second field of statm is the resident size in pages, counted here as 4 KB each: 2560 pages
// give 10240 KB. The first field is read just to get past it. If the file can't be read, the
// result is 0.
long rssKB()
{
    std::ifstream f("/proc/self/statm");
    long stranky = 0, rezidentni = 0;
    f >> stranky >> rezidentni;
    return rezidentni * 4;
}

// What the loaded network occupies: heap in use and resident memory grown by the load.
void BM_PametNactene(benchmark::State& stav)
{
    SouboryOblasti(int(stav.range(0)));
    JmenoOblasti = OblastBin;
    double haldaMB = 0, rssMB = 0;
    for (auto _ : stav) {
        stav.PauseTiming();
        Uzly.clear();
        Hrany.clear();
        OblastZmenena();
        // Hands free heap pages back to the system. Otherwise the load could reuse pages that are
        // already resident, and the growth would come out too small.
        malloc_trim(0);
        // Both baselines are taken after the emptying and trimming, so the differences belong to
        // the load.
        const auto halda0 = mallinfo2().uordblks;
        const long rss0 = rssKB();
        stav.ResumeTiming();
        NactiDatabaziBin();
        stav.PauseTiming();
        haldaMB = double(mallinfo2().uordblks - halda0) / (1024.0 * 1024.0);
        rssMB = double(rssKB() - rss0) / 1024.0;
        stav.ResumeTiming();
    }
    stav.counters["heap_MB"] = haldaMB;
    stav.counters["rss_growth_MB"] = rssMB;
    stav.counters["rss_total_MB"] = double(rssKB()) / 1024.0;
    Velikosti(stav);
}

// Goes after the arrow of a registration, giving the file benchmarks and their yardsticks the same
// three sizes.
#define VELIKOSTI Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)

// Listed under the function first, as Nacti/BM_BinNacti/1000, which matters when filtering by
// name. Each yardstick is registered right after the benchmark it is compared with.
BENCHMARK_CAPTURE(Nacti, BM_BinNacti, &OblastBin, NactiDatabaziBin)->VELIKOSTI;
BENCHMARK(ZakladBinCti)->VELIKOSTI;
BENCHMARK_CAPTURE(Uloz, BM_BinUloz, &OblastBin, UlozDatabaziBin)->VELIKOSTI;
BENCHMARK(ZakladBinPis)->VELIKOSTI;
BENCHMARK_CAPTURE(Nacti, BM_IniNacti, &OblastIni, NactiDatabaziIni)->VELIKOSTI;
BENCHMARK(ZakladIniCti)->VELIKOSTI;
BENCHMARK_CAPTURE(Uloz, BM_IniUloz, &OblastIni, UlozDatabaziIni)->VELIKOSTI;
BENCHMARK(ZakladIniPis)->VELIKOSTI;
BENCHMARK(BM_NajdiUzelPosledniho)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
// One iteration is enough, as the counters keep just the last iteration's figures.
BENCHMARK(BM_PametNactene)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

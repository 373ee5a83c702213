// The ride diary of 1k and 10k rides through the main window's own commands: loading the
// file into the diary list (sorted by date), re-sorting on a column click (date and km in
// turn, so that every run re-keys every row), and saving the list over the file.
//
// Baseline in the same run: reading and splitting the same INI file into plain sections.
#include <QApplication>
#include <QFile>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Zakladni.h"
#include "diary/Denik.h"
#include "diary/okna/Denik.h"
#include "diary/okna/DenikStat.h"
#include "platform/Files.h"
#include "ui/Panel.h"
#include "ui/Start.h"

namespace {

struct Deniky {
    QTemporaryDir slozka;
    int n = 0;
    QString soubor() const { return slozka.path() + QStringLiteral("/Denik.dat"); }
};

// A diary of n rides over twenty years, written once per size.
Deniky& Denik(int n)
{
    static Deniky d;
    if (d.n != n) {
        std::vector<QStringList> radky;
        radky.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            const int den = 1 + (i * 7919) % 28, mesic = 1 + (i * 31) % 12, rok = 2000 + (i * 13) % 20;
            radky.push_back(SloupceZaznamu(QStringLiteral("%1.%2.%3").arg(den).arg(mesic).arg(rok),
                                           QStringLiteral("Beskydy"), QStringLiteral("Okruh %1").arg(i % 300),
                                           QString::number((i * 37) % 1500 / 10.0, 'f', 1),
                                           QString::number(12 + i % 20), QStringLiteral("Jízda číslo %1").arg(i),
                                           i % 3 ? QString() : QStringLiteral(".\\texty\\%1.txt").arg(i)));
        }
        QFile::remove(d.soubor());
        UlozDenikDoSouboru(d.soubor(), radky);
        d.n = n;
    }
    platform::setProgramFolderOverride(d.slozka.path() + QStringLiteral("/"));
    return d;
}

Tform1* Okno(benchmark::State& stav)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        stav.SkipWithError("the diary list needs a QApplication in the benchmarks' main");
        return nullptr;
    }
    if (!form1)
        form1 = new Tform1;
    form1->show();
    form1->PrepniZalozku(form1->LDenik);
    QApplication::processEvents();
    return form1;
}

// The diary of the benchmark's size loaded into the list, sorted by date.
bool NactenyDenik(benchmark::State& stav)
{
    if (!Okno(stav))
        return false;
    DenikSoubor = Denik(int(stav.range(0))).soubor();
    ListDenikKlic = 0;
    NactiDenik();
    return true;
}

void BM_DenikNacti(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    const Deniky& d = Denik(int(stav.range(0)));
    DenikSoubor = d.soubor();
    ListDenikKlic = 0;
    for (auto _ : stav) {
        NactiDenik();
        QApplication::processEvents();
    }
    stav.counters["radku"] = form1->ListDenik->rowCount();
}

void BM_DenikSerad(benchmark::State& stav)
{
    if (!NactenyDenik(stav))
        return;
    form1->ListDenik->selectRow(form1->ListDenik->rowCount() / 2);
    int sloupec = 4;
    for (auto _ : stav) {
        ListDenikColumnClick(sloupec);
        QApplication::processEvents();
        sloupec = sloupec == 4 ? 1 : 4;
    }
}

void BM_DenikUloz(benchmark::State& stav)
{
    if (!NactenyDenik(stav))
        return;
    // Sorted by km the order differs from the file's, so every save writes the whole file.
    int sloupec = 4;
    for (auto _ : stav) {
        stav.PauseTiming();
        ListDenikColumnClick(sloupec);
        sloupec = sloupec == 4 ? 1 : 4;
        stav.ResumeTiming();
        UlozDenik();
    }
}

// Both pages of the statistics window as the user sees them: the totals and the chart over
// the years, then one year's months (the window computes each page when it is shown).
void BM_DenikStatistika(benchmark::State& stav)
{
    if (!NactenyDenik(stav))
        return;
    TFDenikStat* okno = OknoStatistikyDeniku();
    for (auto _ : stav) {
        okno->FormShow();                       // shown on its first page
        okno->PageControl1->setCurrentIndex(1); // the user turns to the year's page
        stav.PauseTiming();
        const QSignalBlocker ticho(okno->PageControl1);
        okno->PageControl1->setCurrentIndex(0);
        stav.ResumeTiming();
    }
}

void BM_DenikZakladna(benchmark::State& stav)
{
    const Deniky& d = Denik(int(stav.range(0)));
    for (auto _ : stav)
        benchmark::DoNotOptimize(CtiIniZakladne(d.soubor()));
}

} // namespace

BENCHMARK(BM_DenikZakladna)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DenikNacti)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DenikSerad)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DenikUloz)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DenikStatistika)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Opening a region as the user does: the open-region dialog's command from another region to
// the generated one, which frees the old network, loads the files behind the loading window
// and fills the start list; and the load at the first show alone.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <benchmark/benchmark.h>

#include "Priprava.h"
#include "database/okna/Databaze.h"
#include "database/Model.h"
#include "database/okna/Nacitani.h"
#include "planning/Trasa.h"
#include "ui/Panel.h"

namespace {

// The catalogue region the generated files are laid out as.
const QString Cil = QStringLiteral("Beskydy");

// Windows are kept to the end of the run and never destroyed: they would outlive the
// application object.
bool Okna(benchmark::State& stav)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        stav.SkipWithError("the windows need a QApplication in the benchmarks' main");
        return false;
    }
    if (!form1)
        form1 = new Tform1;
    if (!FOblast)
        FOblast = new TFOblast(form1);
    return true;
}

// The generated region's fixed-record files as the catalogue region, with a route file.
void SouboryCile(int n)
{
    const QString program = SouboryOblasti(n);
    const QString cil = program + Cil + "/" + Cil;
    const QString zdroj = program + OblastBin + "/" + OblastBin;
    QDir().mkpath(program + Cil);
    for (const char* p : {".uzl", ".hrn", ".Trs"})
        QFile::remove(cil + p);
    QFile::copy(zdroj + ".uzl", cil + ".uzl");
    QFile::copy(zdroj + ".hrn", cil + ".hrn");
    QFile trasy(cil + ".Trs");
    if (trasy.open(QIODevice::WriteOnly))
        trasy.write("[Zaklad]\r\nPocet=0\r\n");
}

void Velikosti(benchmark::State& stav)
{
    stav.counters["places"] = double(Uzly.size());
    stav.counters["paths"] = double(Hrany.size());
    stav.counters["start list"] = double(form1->ListStartu->rowCount());
}

// From the region "Rovina" with its network in memory to the catalogue region: the whole
// command, freeing the old network included.
void OtevritOblast(benchmark::State& stav)
{
    if (!Okna(stav))
        return;
    const int n = int(stav.range(0));
    SouboryCile(n);
    FOblast->ListBox1->setCurrentRow(0);
    Oblast(n);
    // A route left by an earlier benchmark would have the switch ask whether to save it.
    BodyTrasy.clear();
    JmenoTrasy.clear();
    if (form1->MUlozit)
        form1->MUlozit->setEnabled(false);
    for (auto _ : stav) {
        // The network in memory is the last one loaded, as large as the generated one.
        JmenoOblasti = OblastBin;
        ZmenaUzlu = ZmenaHran = false;
        FOblast->OtevritOblast();
    }
    OblastZmenena();
    Velikosti(stav);
}

// The first show of the main window: the load and the start list, nothing to free.
void NactiOblastPriStartu(benchmark::State& stav)
{
    if (!Okna(stav))
        return;
    const int n = int(stav.range(0));
    SouboryCile(n);
    for (auto _ : stav) {
        stav.PauseTiming();
        VymazDatabazi();
        OblastZmenena();
        JmenoOblasti = Cil;
        form1->ListStartu->clearRows();
        stav.ResumeTiming();
        ::NactiOblastPriStartu();
    }
    Velikosti(stav);
}

} // namespace

BENCHMARK(OtevritOblast)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(NactiOblastPriStartu)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

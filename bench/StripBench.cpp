// The route strip on the generated region: a full redraw of a 20-point route at its end (the
// cards, the segments and the fan of choices, with their linear lookups), and refilling the
// start list with every place.
#include <QApplication>
#include <QHash>
#include <benchmark/benchmark.h>


#include "Priprava.h"
#include "database/Model.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "ui/Panel.h"

namespace {

// The strip needs the main window, and a window needs a widget application. The window is
// kept to the end of the run and never destroyed: it would outlive the application object.
Tform1* Okno(benchmark::State& stav)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        stav.SkipWithError("the strip needs a QApplication in the benchmarks' main");
        return nullptr;
    }
    static Tform1* const okno = form1 = new Tform1;
    return okno;
}

// The first n points of a fewest-steps route from one corner of the region to the other.
void TrasaZeSite(const GenerovanaOblast& o, int n)
{
    QHash<QString, QStringList> sousede;
    for (const THrana& h : Hrany) {
        sousede[h.Uzel1] << h.Uzel2;
        sousede[h.Uzel2] << h.Uzel1;
    }
    QHash<QString, QString> odkud{{o.Prvni, QString()}};
    QStringList fronta{o.Prvni};
    for (qsizetype i = 0; i < fronta.size() && !odkud.contains(o.Vzdaleny); ++i)
        for (const QString& s : sousede.value(fronta[i]))
            if (!odkud.contains(s)) {
                odkud.insert(s, fronta[i]);
                fronta << s;
            }
    QStringList cesta;
    for (QString b = o.Vzdaleny; !b.isEmpty(); b = odkud.value(b))
        cesta.prepend(b);
    NovaTrasa();
    for (qsizetype i = 0; i < cesta.size() && i < n; ++i)
        PridejBod(cesta[i]);
}

void BM_KresliTrasu(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    const GenerovanaOblast& o = Oblast(int(stav.range(0)));
    TrasaZeSite(o, 20);
    PrvniZobrazeny = KoncovaPozice();
    ZmenaUzlu = false;
    const int x = (PocetBoduTrasy() - PrvniZobrazeny + 1) * SirkaKarty;
    KresliPokracovani(x); // fills the search combo once, as the first drawing does
    for (auto _ : stav) {
        KresliTrasu(PrvniZobrazeny, PocetBoduTrasy());
        KresliPokracovani(x);
    }
    stav.counters["points"] = PocetBoduTrasy();
    stav.counters["cards"] = PocetKaret;
}

void BM_NaplnStarty(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    // The start list is refilled when the route has emptied; a route left by an earlier
    // benchmark would keep the search combo showing its own names.
    NovaTrasa();
    NactenaOblast(int(stav.range(0)));
    ZmenaUzlu = true;
    NaplnStarty(); // the first fill after a load catches up with the new region
    for (auto _ : stav) {
        ZmenaUzlu = true;
        NaplnStarty();
    }
    ZmenaUzlu = false;
    stav.counters["rows"] = form1->ListStartu->rowCount();
}

} // namespace

BENCHMARK(BM_KresliTrasu)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaplnStarty)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);

// The strip under the mouse on the generated region, each case including the repaint of the
// strip image on the shown main window: a left click on a neighbour bar that appends it (the
// cards, segments and choices redrawn at the route's end), a hover that moves the highlight
// between two cards, and a hover that stays on the same card.
#include <QApplication>
#include <QMouseEvent>
#include <QSet>
#include <benchmark/benchmark.h>

#include "Priprava.h"
#include "database/Model.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "ui/Panel.h"

namespace {

// The main window the strip cases share; kept to the end of the run (it must not outlive the
// application object by being destroyed at exit).
Tform1* Okno(benchmark::State& stav)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        stav.SkipWithError("the strip needs a QApplication in the benchmarks' main");
        return nullptr;
    }
    if (!form1)
        form1 = new Tform1;
    form1->show();
    QApplication::processEvents();
    return form1;
}

// A route of n points from the region's first place, each step to a neighbour not yet on it,
// shown at its end as after the last append.
void Trasa(const GenerovanaOblast& o, int n)
{
    NovaTrasa();
    QSet<QString> na{o.Prvni};
    PridejBod(o.Prvni);
    while (PocetBoduTrasy() < n) {
        const QString posledni = PosledniBod()->Nazev;
        QString dalsi;
        for (const THrana* h : HranyMista(posledni)) {
            const QString& druhy = h->Uzel1 == posledni ? h->Uzel2 : h->Uzel1;
            if (!na.contains(druhy) && NajdiUzel(druhy)) {
                dalsi = druhy;
                break;
            }
        }
        if (dalsi.isEmpty())
            break;
        na.insert(dalsi);
        PridejBod(dalsi);
    }
    PrvniZobrazeny = KoncovaPozice();
    ZmenaUzlu = false;
    PrekresliTrasu();
    NastavListu();
}

QPoint stred(const TObdelnik& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

void mys(QEvent::Type typ, QPoint p, Qt::MouseButton tlacitko)
{
    platform::ImageBox* im = form1->ImTrasa;
    QMouseEvent e(typ, p, im->mapToGlobal(p), tlacitko, tlacitko, Qt::NoModifier);
    QApplication::sendEvent(im, &e);
}

void BM_KlikNaSouseda(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    Trasa(Oblast(int(stav.range(0))), 20);
    const int body = PocetBoduTrasy();
    for (auto _ : stav) {
        if (PocetVoleb < 2) {
            stav.SkipWithError("the route's end has no neighbour bar");
            break;
        }
        mys(QEvent::MouseButtonPress, stred(PamVolby[1].Obdelnik), Qt::LeftButton);
        form1->ImTrasa->repaint();
        stav.PauseTiming();
        if (PocetBoduTrasy() != body + 1)
            stav.SkipWithError("the click did not append");
        BodyTrasy.pop_back();
        PrvniZobrazeny = KoncovaPozice();
        PrekresliTrasu();
        stav.ResumeTiming();
    }
    stav.counters["points"] = body;
}

void BM_NajetiNaJinouKartu(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    Trasa(Oblast(int(stav.range(0))), 20);
    const QPoint karty[2] = {stred(PamBody[1].Obdelnik), stred(PamBody[2].Obdelnik)};
    int i = 0;
    for (auto _ : stav) {
        mys(QEvent::MouseMove, karty[i ^= 1], Qt::NoButton);
        form1->ImTrasa->repaint();
    }
}

// The same card under the mouse: nothing is drawn and no repaint is asked for.
void BM_NajetiNaStejnouKartu(benchmark::State& stav)
{
    if (!Okno(stav))
        return;
    Trasa(Oblast(int(stav.range(0))), 20);
    const QPoint karta = stred(PamBody[1].Obdelnik);
    mys(QEvent::MouseMove, karta, Qt::NoButton);
    int i = 0;
    for (auto _ : stav)
        mys(QEvent::MouseMove, karta + QPoint(i ^= 1, 0), Qt::NoButton);
}

} // namespace

BENCHMARK(BM_KlikNaSouseda)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NajetiNaJinouKartu)->Arg(1000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NajetiNaStejnouKartu)->Arg(100000)->ArgName("places")->Unit(benchmark::kMicrosecond);

// The map on the generated region: one redraw of an 800 x 600 map panel showing the whole
// region, and one zoomed in until the places show their names and elevations (scale 8001 to
// 15000). Each has its yardstick in the same run: the same projected segments, as the redraw
// left them in its hot spots, drawn with one QPainter::drawLines call on the same image; and
// the whole region drawn line by line, without the canvas's batching.
#include <QImage>
#include <QLine>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

#include "Priprava.h"
#include "database/Model.h"
#include "map/Mapa.h"
#include "planning/Trasa.h"
#include "platform/Canvas.h"

namespace {

constexpr int Sirka = 800;
constexpr int Vyska = 600;

QImage& Obraz()
{
    static QImage obraz(1600, 1300, QImage::Format_RGB32);
    return obraz;
}

// The whole region fitted to the panel, or that view zoomed in about its centre into the band
// where every place shows its name and elevation.
void Vyrez(int n, bool priblizeny)
{
    Oblast(n);
    BodyTrasy.clear();
    RozsahOblasti();
    NastavVyrez(RamecOblasti, Sirka, Vyska);
    if (priblizeny)
        while (Meritko <= 8000.5)
            PriblizVyrez();
}

void Kresli(bool davky = true)
{
    platform::Canvas c(Obraz());
    c.batchingAllowed = davky;
    KresliMapu(c, Sirka, Vyska, 1.0);
}

void BM_KresliMapu(benchmark::State& stav, bool priblizeny)
{
    Vyrez(int(stav.range(0)), priblizeny);
    for (auto _ : stav)
        Kresli();
    stav.counters["paths"] = MapaHrany.Pocet();
    stav.counters["places"] = MapaBody.Pocet();
    stav.counters["scale"] = Meritko;
}

// The same redraw with every line sent to the painter on its own, as the canvas does outside
// a batch.
void BM_KresliMapuPostupne(benchmark::State& stav, bool priblizeny)
{
    Vyrez(int(stav.range(0)), priblizeny);
    for (auto _ : stav)
        Kresli(false);
    stav.counters["paths"] = MapaHrany.Pocet();
}

void BM_KresliMapuCary(benchmark::State& stav, bool priblizeny)
{
    Vyrez(int(stav.range(0)), priblizeny);
    Kresli();
    std::vector<QLine> cary;
    cary.reserve(std::size_t(MapaHrany.Pocet()));
    for (const TMapaHrana& h : MapaHrany)
        cary.emplace_back(h.X1, h.Y1, h.X2, h.Y2);
    for (auto _ : stav) {
        QPainter p(&Obraz());
        p.setPen(QPen(Qt::black, 1));
        p.drawLines(cary.data(), int(cary.size()));
    }
    stav.counters["paths"] = double(cary.size());
}

void BM_MapaOblasti(benchmark::State& s) { BM_KresliMapu(s, false); }
void BM_MapaOblastiCary(benchmark::State& s) { BM_KresliMapuCary(s, false); }
void BM_MapaOblastiPostupne(benchmark::State& s) { BM_KresliMapuPostupne(s, false); }
void BM_MapaPriblizena(benchmark::State& s) { BM_KresliMapu(s, true); }
void BM_MapaPriblizenaCary(benchmark::State& s) { BM_KresliMapuCary(s, true); }

} // namespace

BENCHMARK(BM_MapaOblasti)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapaOblastiCary)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapaOblastiPostupne)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapaPriblizena)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapaPriblizenaCary)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);

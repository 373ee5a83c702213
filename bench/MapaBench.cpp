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
    Kresli(); // the first drawing after a load also builds the network's structure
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
    Kresli(false);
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

// ---- the popup's pick ----
// A right click on the map over a crossing: the places under the mouse and the paths
// sampled every 5 pixels near it, the popup's list built. Over the whole region many places
// lie under the mouse and fill the list; zoomed in, few do, and every drawn path is looked at;
// in an empty corner every place and path of the whole region is.
#include <QHash>

#include "map/okna/MapaOkno.h"

namespace {

// The drawn place with the most paths, the nearest to the panel's centre among those.
const TMapaBod* Krizovatka()
{
    QHash<QString, int> stupen;
    for (const THrana& h : Hrany) {
        ++stupen[h.Uzel1];
        ++stupen[h.Uzel2];
    }
    const TMapaBod* kde = nullptr;
    int nejvic = -1;
    long nejbliz = 0;
    for (const TMapaBod& b : MapaBody) {
        const int s = stupen.value(b.Uzel->Nazev);
        const long d = long(b.X - Sirka / 2) * (b.X - Sirka / 2) + long(b.Y - Vyska / 2) * (b.Y - Vyska / 2);
        if (s > nejvic || (s == nejvic && d < nejbliz)) {
            nejvic = s;
            nejbliz = d;
            kde = &b;
        }
    }
    return kde;
}

// Over the whole region, or zoomed in about the crossing until names and elevations show; or
// in the corner of the whole region's map, where nothing lies and every hot spot is looked at.
void BM_VyberNaMape(benchmark::State& stav, bool priblizeny, bool roh = false)
{
    Vyrez(int(stav.range(0)), false);
    Kresli();
    const TMapaBod* krizovatka = Krizovatka();
    const TMapaBod rohMapy{1, 1, nullptr};
    if (roh)
        krizovatka = &rohMapy;
    if (priblizeny) {
        const TUzel* u = krizovatka->Uzel;
        const double d = 0.03;
        NastavVyrez(u->X - d, u->Y - d / PomerStupnu, u->X + d, u->Y + d / PomerStupnu, Sirka, Vyska);
        Kresli();
        krizovatka = Krizovatka();
    }
    const QPoint kde(krizovatka->X, krizovatka->Y);
    std::size_t polozek = 0;
    for (auto _ : stav) {
        const std::vector<PolozkaMapy> p = PolozkyMapy(Qt::RightButton, kde.x(), kde.y());
        polozek = p.size();
        benchmark::DoNotOptimize(p.data());
    }
    stav.counters["entries"] = double(polozek) - 1;
    stav.counters["paths"] = MapaHrany.Pocet();
    stav.counters["scale"] = Meritko;
}

void BM_VyberNaMapeOblasti(benchmark::State& s) { BM_VyberNaMape(s, false); }
void BM_VyberNaMapePriblizene(benchmark::State& s) { BM_VyberNaMape(s, true); }
void BM_VyberNaMapeMimo(benchmark::State& s) { BM_VyberNaMape(s, false, true); }

} // namespace

BENCHMARK(BM_VyberNaMapeOblasti)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VyberNaMapePriblizene)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VyberNaMapeMimo)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("places")->Unit(benchmark::kMillisecond);

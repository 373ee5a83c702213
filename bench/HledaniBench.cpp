// The route search from one corner of the generated region to the other, the index it builds
// included, beside the Boost Graph Library's Dijkstra on the same admitted paths.
#include <QHash>
#include <benchmark/benchmark.h>

#include <cmath>

#include "Priprava.h"
#include "database/Model.h"
#include "planning/Hledej.h"
#include "platform/Convert.h"

#ifdef BRINDEL_HAVE_BGL
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#endif

namespace {

// Half the kinds off, the cycle markings on: a search that skips many paths.
NastaveniHledani Filtrovane()
{
    NastaveniHledani n;
    n.ChDoporucene = false;
    n.Ch = {false, false, true, true, true, true, false, false, false};
    return n;
}

// Takes the benchmark's second argument: 0 is the default search, anything else the filtered one.
NastaveniHledani Nastaveni(int varianta) { return varianta ? Filtrovane() : NastaveniHledani{}; }

void BM_Hledani(benchmark::State& stav)
{
    const GenerovanaOblast& o = Oblast(int(stav.range(0)));
    const NastaveniHledani nast = Nastaveni(int(stav.range(1)));
    std::size_t bodu = 0;
    for (auto _ : stav) {
        // The search leaves its results in the places themselves; the route is then read back from
        // the goal, so this order is fixed.
        const TUzel* start = SpoctiVzdalenosti(o.Prvni, nast);
        const auto cesta = CestaZPredchudcu(start, o.Vzdaleny);
        // No route counts as zero points, which is reported as an error after the loop.
        bodu = cesta ? cesta->size() : 0;
    }
    if (!bodu)
        stav.SkipWithError("no route found");
    stav.counters["route_points"] = double(bodu);
    // Read from the goal place, where the last search left it. It has the same counter name as in
    // the Boost runs, so the distances can be compared by eye.
    stav.counters["km"] = NajdiUzel(o.Vzdaleny)->VzdalenostHledani;
}

// The floor of any index built from the model: one walk over both lists that touches every
// name and length text once.
void BM_ProchodModelu(benchmark::State& stav)
{
    // Called for its effect on Uzly and Hrany; the returned description is not needed.
    Oblast(int(stav.range(0)));
    for (auto _ : stav) {
        // The sum has no meaning of its own. It makes each text's characters be read, and
        // DoNotOptimize keeps the compiler from dropping the walk. Empty texts are tested first
        // because front() and back() need at least one character.
        std::size_t soucet = 0;
        for (const TUzel& u : Uzly)
            soucet += u.Nazev.isEmpty() ? 0 : u.Nazev.front().unicode();
        for (const THrana& h : Hrany)
            soucet += h.Cesta + (h.Uzel1.isEmpty() ? 0 : h.Uzel1.back().unicode())
                + (h.Uzel2.isEmpty() ? 0 : h.Uzel2.back().unicode()) + (h.Delka.isEmpty() ? 0 : h.Delka.back().unicode());
        benchmark::DoNotOptimize(soucet);
    }
}

#ifdef BRINDEL_HAVE_BGL

using Graf = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                   boost::property<boost::edge_weight_t, double>>;
// Edge data of the compressed graph; its member km is handed to Dijkstra as the weight.
struct Vaha {
    double km;
};
using CsrGraf = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Vaha>;

// An edge list independent of the graph type: delky[i] is the length of spoje[i]. start and cil
// stay -1 when their names are not found.
struct Hrany_ {
    std::vector<std::pair<int, int>> spoje;
    std::vector<double> delky;
    int mist = 0, start = -1, cil = -1;
};

// The admitted paths between existing places as index pairs, found by name as the search does.
Hrany_ SpojeZModelu(const GenerovanaOblast& o, const NastaveniHledani& nast)
{
    Hrany_ g;
    QHash<QString, int> index;
    index.reserve(qsizetype(Uzly.size()));
    // A place's vertex number is its position in Uzly. If a name came twice, the later place would
    // take over the name while both still count as vertices.
    for (const TUzel& u : Uzly)
        index.insert(u.Nazev, g.mist++);
    g.start = index.value(o.Prvni, -1);
    g.cil = index.value(o.Vzdaleny, -1);
    g.spoje.reserve(Hrany.size());
    g.delky.reserve(Hrany.size());
    for (const THrana& h : Hrany) {
        if (!CestaPovolena(h, nast))
            continue;
        // A path with an end that names no place is left out of both vectors together, which keeps
        // them in step.
        const int a = index.value(h.Uzel1, -1), b = index.value(h.Uzel2, -1);
        if (a < 0 || b < 0)
            continue;
        g.spoje.push_back({a, b});
        // A length that cannot be read as a number counts as 0, so the path remains usable.
        g.delky.push_back(platform::parseReal(h.Delka).value_or(0));
    }
    return g;
}

// This graph type is directed, so every path goes in twice, once each way with the same length:
// 25,000 paths become 50,000 edges.
CsrGraf CsrZeSpoju(const Hrany_& g)
{
    std::vector<std::pair<int, int>> oba;
    std::vector<Vaha> delky;
    oba.reserve(2 * g.spoje.size());
    delky.reserve(2 * g.spoje.size());
    for (std::size_t i = 0; i < g.spoje.size(); ++i) {
        oba.push_back(g.spoje[i]);
        oba.push_back({g.spoje[i].second, g.spoje[i].first});
        delky.push_back({g.delky[i]});
        delky.push_back({g.delky[i]});
    }
    // The multi-pass constructor goes over the edges more than once, which vectors allow, and they
    // need no sorting. It takes the weights in the same order as the edges.
    return CsrGraf(boost::edges_are_unsorted_multi_pass, oba.begin(), oba.end(), delky.begin(), std::size_t(g.mist));
}

// Works for both graph types, as the weight map is passed in; here the name Vaha is the type of
// that map and hides the struct. start and cil must be valid vertex numbers.
template <typename G, typename Vaha>
double Dijkstra(const G& graf, int start, int cil, Vaha vaha)
{
    const std::size_t n = boost::num_vertices(graf);
    std::vector<double> d(n);
    // Predecessors are recorded although nobody reads them, because the route search needs them
    // too and the work should match.
    std::vector<std::size_t> p(n);
    const auto index = boost::get(boost::vertex_index, graf);
    // Runs over everything reachable from start, without stopping at the goal. Boost fills in the
    // starting distances itself; a goal that cannot be reached keeps the largest double.
    boost::dijkstra_shortest_paths(graf, boost::vertex(std::size_t(start), graf),
                                   boost::predecessor_map(boost::make_iterator_property_map(p.begin(), index))
                                       .distance_map(boost::make_iterator_property_map(d.begin(), index))
                                       .weight_map(vaha));
    return d[std::size_t(cil)];
}

// Our distance to the goal, for checking that the yardstick solves the same problem.
double NaseVzdalenost(const GenerovanaOblast& o, const NastaveniHledani& nast)
{
    // Overwrites the distances stored in the places, so the goal is read straight after.
    SpoctiVzdalenosti(o.Prvni, nast);
    return NajdiUzel(o.Vzdaleny)->VzdalenostHledani;
}

// The tolerance is relative, with a floor for short routes: 300 km may differ by 0.0003 km,
// anything under 1 km by 0.000001. It allows for the two searches adding the lengths in a
// different order.
void Zkontroluj(benchmark::State& stav, double bgl, double nase)
{
    if (std::fabs(bgl - nase) > 1e-6 * std::max(1.0, nase))
        stav.SkipWithError("BGL and the search disagree on the distance");
    stav.counters["km"] = bgl;
}

// Dijkstra alone, the graph built beforehand.
void BM_BglDijkstra(benchmark::State& stav)
{
    const GenerovanaOblast& o = Oblast(int(stav.range(0)));
    const NastaveniHledani nast = Nastaveni(int(stav.range(1)));
    // The edge list and the graph are made before the loop, so name lookups and number parsing
    // stay out of the time.
    const Hrany_ s = SpojeZModelu(o, nast);
    Graf graf(s.spoje.begin(), s.spoje.end(), s.delky.begin(), std::size_t(s.mist));
    double km = 0;
    for (auto _ : stav)
        km = Dijkstra(graf, s.start, s.cil, boost::get(boost::edge_weight, graf));
    // Checked after the loop, so our own search adds nothing to the measured time.
    Zkontroluj(stav, km, NaseVzdalenost(o, nast));
}

// The same search on the compressed graph, whose edges lie in contiguous arrays instead of one
// vector per vertex.
void BM_BglCsrDijkstra(benchmark::State& stav)
{
    const GenerovanaOblast& o = Oblast(int(stav.range(0)));
    const NastaveniHledani nast = Nastaveni(int(stav.range(1)));
    const Hrany_ s = SpojeZModelu(o, nast);
    const CsrGraf graf = CsrZeSpoju(s);
    double km = 0;
    for (auto _ : stav)
        km = Dijkstra(graf, s.start, s.cil, boost::get(&Vaha::km, graf));
    Zkontroluj(stav, km, NaseVzdalenost(o, nast));
}

// The same work as the search: from the model's names and length texts to the distances.
void BM_BglSeStavbouGrafu(benchmark::State& stav)
{
    const GenerovanaOblast& o = Oblast(int(stav.range(0)));
    const NastaveniHledani nast = Nastaveni(int(stav.range(1)));
    double km = 0;
    for (auto _ : stav) {
        // Both steps are repeated in every iteration, since the lookup and the parsing are part of
        // what is measured here.
        const Hrany_ s = SpojeZModelu(o, nast);
        const CsrGraf graf = CsrZeSpoju(s);
        km = Dijkstra(graf, s.start, s.cil, boost::get(&Vaha::km, graf));
    }
    Zkontroluj(stav, km, NaseVzdalenost(o, nast));
}

#endif

// Three sizes times two filter settings make six runs. The order of the lists matters: range(0) is
// the number of places, range(1) the filter.
#define PRIPADY ArgsProduct({{1000, 10000, 100000}, {0, 1}})->ArgNames({"places", "filtered"})->Unit(benchmark::kMillisecond)

BENCHMARK(BM_Hledani)->PRIPADY;
// Takes only the size, as the walk does not look at the search settings.
BENCHMARK(BM_ProchodModelu)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
#ifdef BRINDEL_HAVE_BGL
BENCHMARK(BM_BglDijkstra)->PRIPADY;
BENCHMARK(BM_BglCsrDijkstra)->PRIPADY;
BENCHMARK(BM_BglSeStavbouGrafu)->PRIPADY;
#endif

} // namespace

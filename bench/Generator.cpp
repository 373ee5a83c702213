/*
 * Refills the shared lists Uzly and Hrany with a made-up road network, drawing every random choice
 * from one seeded stream. Places go row by row onto a jittered grid; links between grid neighbours
 * are then shuffled, thinned to a spanning tree plus random extras, shuffled again and turned into
 * paths. A path refers to its ends by name only, so the names have to be unique. The order of the
 * random draws is part of the result: adding, dropping or moving one changes everything generated
 * after it.
 */
#include "Generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "database/Model.h"
#include "platform/Convert.h"

namespace {

// mt19937 is specified to the bit; the standard distributions are not, so the helpers below
// keep the region the same on every library.
struct Nahoda {
    std::mt19937 rng;
    explicit Nahoda(unsigned seed) : rng(seed) {}
    // Gives 0 to n - 1; n must not be zero. The remainder favours small values slightly, which
    // does not matter for the small n used here.
    std::uint32_t cele(std::uint32_t n) { return rng() % n; }
    // The shift leaves 24 bits, divided by 2^24 = 16777216, so the largest result is
    // 16777215/16777216 and 1 is never reached.
    double realne() { return (rng() >> 8) * (1.0 / 16777216.0); } // [0, 1)
    bool sance(double p) { return realne() < p; }
};

const char* const Predpony[] = {"", "Horní ", "Dolní ", "Velké ", "Malé ", "Nové ", "Staré ", "Zadní ", "Přední "};
const char* const Zaklady[] = {
    "Lhota", "Ves", "Újezd", "Přívoz", "Žďár", "Třebíč", "Kouty", "Hůrka", "Skály", "Lučina",
    "Ořechov", "Čermná", "Řečice", "Šebetov", "Bystřice", "Chlum", "Dubňany", "Hříběcí", "Jívová",
    "Kněžice", "Loučka", "Měrotín", "Nýrsko", "Pěčín", "Rožnov", "Sázava", "Těšetice", "Úvaly",
    "Vřesová", "Zbůch", "Žlutice", "Chotěboř", "Břežany", "Dřevohostice", "Ústí", "Kámen", "Hradiště",
    "Mlýnice", "Pasečná", "Štěpánov"};
constexpr int PocetPredpon = int(std::size(Predpony));
constexpr int PocetZakladu = int(std::size(Zaklady));

// Unique for every index: prefix, base and number are a one-to-one image of it.
QString JmenoMista(int i)
{
    // The prefix changes fastest. For i = 370, 370 % 9 = 1 gives "Horní " and (370 / 9) % 40 = 1
    // gives "Ves".
    QString s = QString::fromUtf8(Predpony[i % PocetPredpon]) + QString::fromUtf8(Zaklady[(i / PocetPredpon) % PocetZakladu]);
    // The 9 * 40 = 360 combinations are used up at i = 360. From there a number starting at 2 is
    // added, so i = 370 is "Horní Ves 2".
    const int cislo = i / (PocetPredpon * PocetZakladu);
    if (cislo > 0)
        s += QStringLiteral(" ") + QString::number(cislo + 1);
    return s;
}

// Great-circle distance by the haversine formula, with X as longitude and Y as latitude in
// degrees. One degree of latitude comes to about 111.2 km.
double VzdalenostKm(const TUzel& a, const TUzel& b)
{
    constexpr double rad = 3.14159265358979323846 / 180;
    const double dlat = (b.Y - a.Y) * rad, dlon = (b.X - a.X) * rad;
    const double h = std::sin(dlat / 2) * std::sin(dlat / 2)
        + std::cos(a.Y * rad) * std::cos(b.Y * rad) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 2 * 6371.0 * std::asin(std::sqrt(h));
}

// Disjoint sets of place indices, used to tell whether a link joins two separate parts of the
// network. A root is its own parent.
struct Sjednoceni {
    std::vector<int> rodic;
    explicit Sjednoceni(int n) : rodic(n) { std::iota(rodic.begin(), rodic.end(), 0); }
    int koren(int x)
    {
        // Each step hangs x on its grandparent, which shortens the chain for later calls: in
        // 0-1-2-3, a search from 0 goes to 2 and then to 3.
        while (rodic[x] != x)
            x = rodic[x] = rodic[rodic[x]];
        return x;
    }
    // False means that both ends were already connected, so the link would close a cycle.
    bool spoj(int a, int b)
    {
        a = koren(a);
        b = koren(b);
        if (a == b)
            return false;
        rodic[a] = b;
        return true;
    }
};

} // namespace

GenerovanaOblast GenerujOblast(int pocetMist, unsigned seed)
{
    Uzly.clear();
    Hrany.clear();
    Nahoda r(seed);
    // At least two places, so that the first and last differ and there is a link between them.
    const int n = std::max(pocetMist, 2);
    // The smallest square that holds n: 1000 places need a side of 32, and the last row then has
    // only 8.
    const int strana = int(std::ceil(std::sqrt(double(n))));
    // The grid spans the country, so a small region is sparse and a large one dense.
    const double krokY = 2.3 / strana, krokX = 6.5 / strana;

    std::vector<TUzel*> mista;
    mista.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int radek = i / strana, sloupec = i % strana;
        TUzel u;
        u.Nazev = JmenoMista(i);
        // The shift stays within 0.35 of a step either way, so neighbouring rows and columns keep
        // at least 0.3 of a step between them.
        u.Y = 48.7 + (radek + 0.7 * (r.realne() - 0.5)) * krokY;
        u.X = 12.2 + (sloupec + 0.7 * (r.realne() - 0.5)) * krokX;
        u.Vyska = QString::number(int(180 + 450 * (1 + std::sin(u.Y * 9)) + 300 * (1 + std::cos(u.X * 7)) + r.cele(60)));
        // The first 40 places take the kinds 0 to 39 in turn, so none is left to chance.
        u.Typ = std::uint8_t(i < 40 ? i : int(r.cele(40)));
        if (i % 7 == 0)
            u.Pozn = QStringLiteral("Poznámka k místu č. %1, občerstvení v létě").arg(i);
        if (i % 25 == 0)
            u.Obr = QStringLiteral(".\\obr\\misto%1.jpg").arg(i);
        if (i % 30 == 0)
            u.Text = QStringLiteral(".\\txt\\misto%1.txt").arg(i);
        Uzly.push_back(std::move(u));
        // These pointers are used until the end, so Uzly must keep its elements in place while it
        // grows.
        mista.push_back(&Uzly.back());
    }

    // Grid neighbours: a random spanning tree keeps the region connected, most of the other
    // grid links and some diagonals make it a mesh of about 2.5 paths per place.
    std::vector<std::pair<int, int>> mrizka, diagonaly;
    // Links go only right or down from a place, so no pair is listed twice. The column tests stop
    // a link from wrapping into the next row, the tests against n cover a partly filled last row.
    for (int i = 0; i < n; ++i) {
        const int sloupec = i % strana;
        if (sloupec + 1 < strana && i + 1 < n)
            mrizka.push_back({i, i + 1});
        if (i + strana < n)
            mrizka.push_back({i, i + strana});
        if (sloupec + 1 < strana && i + strana + 1 < n)
            diagonaly.push_back({i, i + strana + 1});
        if (sloupec > 0 && i + strana - 1 < n)
            diagonaly.push_back({i, i + strana - 1});
    }
    // A hand-written shuffle, as std::shuffle may use the generator differently in each library.
    // This order decides which links form the tree.
    for (std::size_t i = mrizka.size(); i > 1; --i)
        std::swap(mrizka[i - 1], mrizka[r.cele(std::uint32_t(i))]);
    Sjednoceni strom(n);
    std::vector<std::pair<int, int>> spoje;
    // A link that joins two parts is always taken and uses no random number; the others stay with
    // probability 0.8. For 10,000 places that is 9,999 + about 7,841 links, and the diagonals add
    // about 6,861.
    for (const auto& [a, b] : mrizka)
        if (strom.spoj(a, b) || r.sance(0.8))
            spoje.push_back({a, b});
    for (const auto& d : diagonaly)
        if (r.sance(0.35))
            spoje.push_back(d);
    // Mixes the diagonals in from the end, since the kinds and markings below go by position.
    for (std::size_t i = spoje.size(); i > 1; --i)
        std::swap(spoje[i - 1], spoje[r.cele(std::uint32_t(i))]);

    static const int vahyDruhu[9] = {2, 10, 18, 8, 30, 16, 10, 4, 2}; // mostly minor roads
    for (std::size_t k = 0; k < spoje.size(); ++k) {
        auto [a, b] = spoje[k];
        if (r.sance(0.5))
            std::swap(a, b);
        THrana h;
        h.Uzel1 = mista[a]->Nazev;
        h.Uzel2 = mista[b]->Nazev;
        // The path is 1.05 to 1.4 times the straight line. The floor of 0.01 keeps the two-decimal
        // text from becoming zero.
        const double km = std::max(0.01, VzdalenostKm(*mista[a], *mista[b]) * (1.05 + 0.35 * r.realne()));
        h.Delka = platform::FloatToStrF(km, 2);
        if (k < 9) {
            h.Cesta = std::uint8_t(k);
        } else {
            // Weighted choice: v = 15 passes 2 and 10, leaving 3 < 18, so the kind is 2. The
            // weights add up to 100 and v is at most 99, so druh stays below 9.
            int v = int(r.cele(100));
            int druh = 0;
            while (v >= vahyDruhu[druh]) {
                v -= vahyDruhu[druh];
                ++druh;
            }
            h.Cesta = std::uint8_t(druh);
        }
        // The first 18 paths run through the markings 0 to 17, the second marking in reverse.
        // Later ones are mostly 0.
        h.Znaceni = std::uint8_t(k < 18 ? k : (r.sance(0.6) ? 0 : 1 + r.cele(17)));
        h.Znaceni2 = std::uint8_t(k < 18 ? 17 - k : (r.sance(0.7) ? 0 : 1 + r.cele(17)));
        if (k % 9 == 0)
            h.Pozn = QStringLiteral("Cesta přes les, za deště blátivá");
        if (k % 6 == 0) {
            h.Tvar.PocetBodu = 1 + int(r.cele(5));
            for (int i = 0; i < h.Tvar.PocetBodu; ++i) {
                // Spaces the points evenly and strictly between the ends: two points on 6 km lie
                // at 2 and 4.
                h.Tvar.Vzdalenosti[i] = km * (i + 1) / (h.Tvar.PocetBodu + 1);
                h.Tvar.Vysky[i] = 200 + int(r.cele(900));
            }
        }
        Hrany.push_back(std::move(h));
    }

    GenerovanaOblast o;
    o.Prvni = mista.front()->Nazev;
    o.Vzdaleny = mista.back()->Nazev;
    o.Posledni = mista.back()->Nazev;
    o.Mist = n;
    o.Cest = int(Hrany.size());
    return o;
}

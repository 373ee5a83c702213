/*
 * Computes the figures behind the elevation profile and the statistics. SpoctiProfil looks up the
 * places and paths, reads every elevation and length in a first pass to get the range and the
 * total, and builds the segments with their ends and gradients in a second. A path's shape is
 * stored in one direction, so the shape functions mirror it when the route enters from the other
 * end. MeritkoProfilu turns kilometres and metres into pixels, and ZaokrouhliKrok gives the grid
 * round steps.
 */
#include "ProfilVypocet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Convert.h"

namespace {

// The shape as stored, entry i (1-based) of the block.
double ulozenaVzdalenost(const THrana* p, int i) { return p->Tvar.Vzdalenosti[std::size_t(i - 1)]; }
int ulozenaVyska(const THrana* p, int i) { return p->Tvar.Vysky[std::size_t(i - 1)]; }

// Any name other than Uzel1 counts as the opposite direction. The path is dereferenced, so callers
// rule out null first.
bool proti(const THrana* p, const QString& vstup) { return p->Uzel1 != vstup; }

// The caller supplies the length, so a loop over the shape need not parse its text for every
// point. Mirroring reverses both order and distance: on a 10 km path with stored points at 2 and 5
// km, travelled point 1 lies at 10 - 5 = 5 km and point 2 at 10 - 2 = 8 km.
double vzdalenostPriDelce(const THrana* p, const QString& vstup, int i, double delka)
{
    const int n = PocetBoduTvaru(p, 0);
    if (!p || i < 1 || i > n)
        return 0;
    return proti(p, vstup) ? delka - ulozenaVzdalenost(p, n - i + 1) : ulozenaVzdalenost(p, i);
}

} // namespace

PrvkyTrasy NajdiPrvkyTrasy(const std::vector<TBod>& body)
{
    PrvkyTrasy v;
    v.uzly.reserve(body.size());
    v.hrany.reserve(body.size());
    for (std::size_t k = 0; k < body.size(); ++k) {
        v.uzly.push_back(NajdiUzel(body[k].Nazev));
        if (k + 1 < body.size())
            v.hrany.push_back(NajdiHranu(body[k].Nazev, body[k + 1].Nazev));
    }
    return v;
}

int VyskaMista(const TUzel* u) { return platform::StrToInt(VyskaUzlu(u, QStringLiteral("0"))); }

double DelkaCesty(const THrana* h) { return platform::StrToFloat(DelkaHrany(h, QStringLiteral("0.001"))); }

double TvarVzdalenost(const THrana* p, const QString& vstup, int i)
{
    if (!p || i < 1 || i > PocetBoduTvaru(p, 0))
        return 0;
    // Only the mirrored shape needs the length, so a stored shape reads no length text.
    return vzdalenostPriDelce(p, vstup, i, proti(p, vstup) ? DelkaCesty(p) : 0);
}

int TvarVyska(const THrana* p, const QString& vstup, int i)
{
    const int n = PocetBoduTvaru(p, 0);
    if (!p || i < 1 || i > n)
        return 0;
    return proti(p, vstup) ? ulozenaVyska(p, n - i + 1) : ulozenaVyska(p, i);
}

std::optional<double> SklonUsekuVysek(const THrana* p, const QString& vstup, int e1, int e2,
                                      double delka, int i)
{
    if (delka == 0)
        return std::nullopt;
    const int n = PocetBoduTvaru(p, 0);
    double rozdil = 0;
    // Without shape points, i = 1 is both the first and the last sub-segment, so this case comes
    // first and takes the whole difference between the places.
    if (n == 0)
        rozdil = double(e2) - e1;
    else if (i == 1)
        rozdil = double(TvarVyska(p, vstup, 1)) - e1;
    else if (i == n + 1)
        rozdil = double(e2) - TvarVyska(p, vstup, n);
    else
        rozdil = double(TvarVyska(p, vstup, i)) - TvarVyska(p, vstup, i - 1);
    // Metres over kilometres times 100 percent reduces to a division by 10: 60 m over 1.5 km is 60
    // / 15 = 4 percent. A tiny length can still overflow the quotient, which the next test
    // catches.
    const double sklon = rozdil / (delka * 10);
    if (!std::isfinite(sklon))
        return std::nullopt;
    return sklon;
}

std::optional<double> SklonUseku(const THrana* p, const TUzel* a, const TUzel* b,
                                 const QString& vstup, double delka, int i)
{
    return SklonUsekuVysek(p, vstup, VyskaMista(a), VyskaMista(b), delka, i);
}

// Entries past the returned count are left as they were, so a caller that reuses the array must
// stop at that count.
int KonceUseku(const THrana* p, const QString& vstup, double delka, int vyskaB,
               std::array<KonecUseku, MaxBoduTvaru + 1>& konce)
{
    const int n = PocetBoduTvaru(p, 0);
    for (int i = 1; i <= n; ++i)
        konce[std::size_t(i - 1)] = {vzdalenostPriDelce(p, vstup, i, delka), TvarVyska(p, vstup, i)};
    konce[std::size_t(n)] = {delka, vyskaB};
    return n + 1;
}

ProfilData SpoctiProfil(const std::vector<TBod>& body)
{
    ProfilData d;
    if (body.empty())
        return d;
    d.prazdna = false;
    const PrvkyTrasy prvky = NajdiPrvkyTrasy(body);
    const std::size_t n = body.size();

    // Two separate tests, so the first value sets both ends of the range.
    auto rozsir = [&d](int v) {
        if (v > d.Hmax)
            d.Hmax = v;
        if (v < d.Hmin)
            d.Hmin = v;
    };
    std::vector<int> vysky(n);
    std::vector<double> delky(n > 0 ? n - 1 : 0);
    for (std::size_t k = 0; k < n; ++k) {
        vysky[k] = VyskaMista(prvky.uzly[k]);
        rozsir(vysky[k]);
        if (k + 1 < n) {
            const THrana* p = prvky.hrany[k];
            // The stored order will do here, since the direction of travel does not change the
            // lowest and highest point.
            for (int j = 1; j <= PocetBoduTvaru(p, 0); ++j)
                rozsir(ulozenaVyska(p, j));
            delky[k] = DelkaCesty(p);
            d.D += delky[k];
        }
    }
    d.nazevPrvniho = body.front().Nazev;
    d.prvni = prvky.uzly.front();
    d.vyskaPrvniho = vysky.front();

    // The early return for an empty route guarantees n >= 1, so the unsigned n - 1 cannot wrap.
    d.useky.reserve(n - 1);
    double pos = 0;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        UsekProfilu u;
        u.nazevA = body[k].Nazev;
        u.nazevB = body[k + 1].Nazev;
        u.a = prvky.uzly[k];
        u.b = prvky.uzly[k + 1];
        u.p = prvky.hrany[k];
        u.vyskaA = vysky[k];
        u.vyskaB = vysky[k + 1];
        u.pos = pos;
        u.delka = delky[k];
        u.pocet = KonceUseku(u.p, u.nazevA, u.delka, u.vyskaB, u.konce);
        double predchozi = 0;
        for (int i = 0; i < u.pocet; ++i) {
            // Ends are measured from the start of the path, so a sub-segment's length is the
            // difference from the previous end: ends at 2, 5 and 8 km give lengths 2, 3 and 3.
            const double e = u.konce[std::size_t(i)].e;
            if (e > 0)
                u.sklony[std::size_t(i)] = SklonUsekuVysek(u.p, u.nazevA, u.vyskaA, u.vyskaB, e - predchozi, i + 1);
            predchozi = e;
        }
        pos += u.delka;
        d.useky.push_back(std::move(u));
    }
    return d;
}

int MeritkoProfilu::x(double d) const
{
    // Only a damaged length or shape distance puts a point outside the route's span. Such a
    // point is held a rectangle's width beyond its edge: nothing shows out there, the pixel
    // stays an int, and the marking painters, which step along the pixels between two
    // places, have at most three widths to walk.
    double v = d * (W - 50) / D;
    // NaN, as from 0 / 0, compares false with both bounds and would slip through the clamp into
    // lrint, so it is sent to the left limit.
    if (std::isnan(v))
        v = -40.0 - W;
    v = std::min(std::max(v, -40.0 - W), 2.0 * W - 40);
    // With W = 650 and D = 100, 25 km gives 25 * 600 / 100 = 150, hence X0 + 190. The clamp keeps
    // the result between X0 - W and X0 + 2 * W.
    return X0 + 40 + int(std::lrint(v));
}

int MeritkoProfilu::y(double h) const
{
    // Pixel rows grow downwards, so the scaled height is subtracted from the bottom. With H = 220
    // and a range of 200 to 500 m, 400 padded metres share 200 pixels, and 300 m lies at Y0 + 210
    // - 75 = Y0 + 135. The padding also keeps the divisor above zero for a flat route.
    return Y0 + H - 10 - int(std::lrint((h - Hmin + 50) * (H - 20) / (double(Hmax) - Hmin + 100)));
}

void ZaokrouhliKrok(int& krok)
{
    struct Pasmo {
        int od, po, krok;
    };
    static constexpr Pasmo pasma[] = {
        {0, 0, 1},       {3, 4, 5},       {6, 9, 10},       {11, 19, 20},     {21, 49, 50},
        {51, 99, 100},   {101, 199, 200}, {201, 499, 500},  {501, 999, 1000},
    };
    // The bands leave out the round steps themselves, so 20 matches none and stays, while 13
    // becomes 20 and 24 becomes 50. Zero becomes 1, which gives the grid a step to advance by.
    for (const Pasmo& p : pasma)
        if (krok >= p.od && krok <= p.po) {
            krok = p.krok;
            return;
        }
}

#include "Mapa.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "database/Model.h"
#include "output/RotTxt.h"
#include "planning/Symboly.h"
#include "planning/Trasa.h"
#include "platform/Canvas.h"

using platform::Canvas;
using platform::Round;

namespace {

constexpr int TypObec = 3;
constexpr int TypVyhlidka = 2;

// The markings' patterns repeat every 10w (dashed), 7w (dotted) and 19w (dash-dot) pixels;
// a path's start moved by a multiple of all three keeps their phase.
constexpr double PeriodaVzoru = 1330;

void Zahrn(TRamec& r, const TUzel* u)
{
    if (!MaPolohuVRamci(u))
        return;
    if (u->X < r.MinX)
        r.MinX = u->X;
    if (u->Y < r.MinY)
        r.MinY = u->Y;
    if (u->X > r.MaxX)
        r.MaxX = u->X;
    if (u->Y > r.MaxY)
        r.MaxY = u->Y;
}

// A flat box is widened by 0.01 degree each way; one that received no place stays as it is.
void Rozsir(TRamec& r)
{
    const TRamec prazdny;
    if (r.MinX == prazdny.MinX && r.MinY == prazdny.MinY && r.MaxX == prazdny.MaxX
        && r.MaxY == prazdny.MaxY)
        return;
    if (r.MinX == r.MaxX) {
        r.MinX -= 0.01;
        r.MaxX += 0.01;
    }
    if (r.MinY == r.MaxY) {
        r.MinY -= 0.01;
        r.MaxY += 0.01;
    }
}

// The projection before rounding: the pixel column, and the height above the bottom.
struct Bod {
    double x;
    double r;
};

Bod Prumet(const TUzel& u)
{
    return {(u.X - VyrezMinX) * Meritko, (u.Y - VyrezMinY) * Meritko * PomerStupnu};
}

// The area within which pixels are kept as computed: the drawing with a wide margin.
struct Okno {
    double x0, r0, x1, r1;
};

Okno OknoKresleni(int sirka, int vyska)
{
    return {-double(OkrajKresleni), -double(OkrajKresleni), double(sirka) + OkrajKresleni,
            double(vyska) + OkrajKresleni};
}

struct Usecka {
    int x1, y1, x2, y2; // pixels of the drawing, y downwards
};

// The segment between two projected ends, in pixels of a drawing of height vyska. Within the
// margin nothing changes; beyond it the segment is cut at the margin, its start moved back
// toward where it was by whole pattern periods. None when it misses the margin or an end is
// not finite.
std::optional<Usecka> Useckou(Bod a, Bod b, const Okno& o, int vyska, int w)
{
    if (!std::isfinite(a.x) || !std::isfinite(a.r) || !std::isfinite(b.x) || !std::isfinite(b.r))
        return std::nullopt;
    auto uvnitr = [&o](Bod p) { return p.x >= o.x0 && p.x <= o.x1 && p.r >= o.r0 && p.r <= o.r1; };
    if (!uvnitr(a) || !uvnitr(b)) {
        // Liang-Barsky: the part of a + t (b - a), t in [0, 1], inside the margin.
        const double dx = b.x - a.x;
        const double dr = b.r - a.r;
        if (!std::isfinite(dx) || !std::isfinite(dr))
            return std::nullopt;
        double t0 = 0, t1 = 1;
        auto hranice = [&](double p, double q) {
            if (p == 0)
                return q >= 0;
            const double t = q / p;
            if (p < 0) {
                if (t > t1)
                    return false;
                t0 = std::max(t0, t);
            } else {
                if (t < t0)
                    return false;
                t1 = std::min(t1, t);
            }
            return true;
        };
        if (!hranice(-dx, a.x - o.x0) || !hranice(dx, o.x1 - a.x) || !hranice(-dr, a.r - o.r0)
            || !hranice(dr, o.r1 - a.r))
            return std::nullopt;
        const double delka = std::hypot(dx, dr);
        if (t0 > 0 && std::isfinite(delka) && delka > 0) {
            const double perioda = PeriodaVzoru * std::max(w, 1);
            t0 = std::floor(t0 * delka / perioda) * perioda / delka;
        }
        // Ends far beyond the margin are known only to their own precision; the cut ends
        // are kept within a period of the margin whatever that left of them.
        const double p = PeriodaVzoru * std::max(w, 1);
        auto sevri = [&](Bod q) {
            return Bod{std::clamp(q.x, o.x0 - p, o.x1 + p), std::clamp(q.r, o.r0 - p, o.r1 + p)};
        };
        const Bod a2 = sevri({a.x + t0 * dx, a.r + t0 * dr});
        const Bod b2 = sevri({b.x - (1 - t1) * dx, b.r - (1 - t1) * dr});
        a = a2;
        b = b2;
        if (!std::isfinite(a.x) || !std::isfinite(a.r) || !std::isfinite(b.x) || !std::isfinite(b.r))
            return std::nullopt;
    }
    return Usecka{Round(a.x), vyska - Round(a.r), Round(b.x), vyska - Round(b.r)};
}

// A line of the underlay pen between two projected places, cut like a path's.
void CaraPodkladu(Canvas& c, Bod a, Bod b, const Okno& o, int vyska)
{
    if (auto u = Useckou(a, b, o, vyska, 1)) {
        c.MoveTo(u->x1, u->y1);
        c.LineTo(u->x2, u->y2);
    }
}

Okno OknoPlatna(const Canvas& c, int vyska) { return OknoKresleni(std::max(c.Width(), 0), vyska); }

void PeroPodkladu(Canvas& c, const QColor& barva, int w)
{
    c.pen.color = barva;
    c.pen.width = 15 * std::max(w, 1);
    c.pen.style = platform::PenStyle::Solid;
    c.pen.mode = platform::PenMode::Copy;
}

// The zoom bands of a place: font size, and which kinds get an icon, a name, an elevation.
struct Pasmo {
    int velikost;
    bool ikonaVsem, ikonaObci;
    bool jmenoVsem, jmenoObci;
    bool vyskaVsem, vyskaVyhlidek;
};

std::optional<Pasmo> PasmoMista(double z)
{
    if (!(z > 700)) // also for no number at all
        return std::nullopt;
    if (z <= 1000)
        return Pasmo{4, false, true, false, false, false, false};
    if (z <= 2000)
        return Pasmo{6, false, true, false, true, false, false};
    if (z <= 2900)
        return Pasmo{8, true, true, false, true, false, false};
    if (z <= 8000)
        return Pasmo{8, true, true, true, true, false, true};
    if (z <= 15000)
        return Pasmo{10, true, true, true, true, true, true};
    return Pasmo{12, true, true, true, true, true, true};
}

// One axis of the view: its two edges.
struct Osa {
    double min, max;
};

// The smallest extent an axis may keep when zooming in.
double NejmensiRozsah(const Osa& o)
{
    return NejmensiPodil * std::max({1.0, std::abs(o.min), std::abs(o.max)});
}

bool Konecna(const Osa& o) { return std::isfinite(o.min) && std::isfinite(o.max); }
double Rozsah(const Osa& o) { return std::abs(o.max - o.min); }
double Stred(const Osa& o) { return o.min / 2 + o.max / 2; }

void NastavOsy(const Osa& x, const Osa& y)
{
    VyrezMinX = x.min;
    VyrezMaxX = x.max;
    VyrezMinY = y.min;
    VyrezMaxY = y.max;
}

// The region's box along each axis, as the bounds of zoom out and pan see it. A box that
// received no place keeps its start values, and so an extent all the same.
Osa OblastX() { return {RamecOblasti.MinX, RamecOblasti.MaxX}; }
Osa OblastY() { return {RamecOblasti.MinY, RamecOblasti.MaxY}; }

// The axis moved by d, unless that takes its centre beyond the bound and not back toward the
// region; a view that lies beyond it already may always come back.
bool Posun(Osa& o, double d, const Osa& oblast)
{
    const Osa nova{o.min + d, o.max + d};
    const double odstup = std::abs(Stred(o) - Stred(oblast));
    const double novyOdstup = std::abs(Stred(nova) - Stred(oblast));
    if (!Konecna(nova) || (novyOdstup > NejvetsiNasobek / 2 * Rozsah(oblast) && novyOdstup >= odstup))
        return false;
    o = nova;
    return true;
}

} // namespace

bool MaPolohuVRamci(const TUzel* u)
{
    return MaPolohu(u) && std::abs(u->X) <= MezDelky && std::abs(u->Y) <= MezSirky;
}

bool MaPolohu(const TUzel* u)
{
    return u && !(u->X == 0 && u->Y == 0) && std::isfinite(u->X) && std::isfinite(u->Y);
}

void RozsahOblasti()
{
    TRamec r;
    for (const TUzel& u : Uzly)
        Zahrn(r, &u);
    Rozsir(r);
    RamecOblasti = r;
}

void RozsahMist()
{
    TRamec r;
    const TBod* posledni = PosledniBod();
    const TUzel* konec = posledni ? NajdiUzel(posledni->Nazev) : nullptr;
    if (konec) {
        Zahrn(r, konec);
        // The paths at the place are those the index lists for its name, in list order.
        for (const THrana* h : HranyMista(konec->Nazev)) {
            if (h->Uzel1 == konec->Nazev)
                Zahrn(r, NajdiUzel(h->Uzel2));
            else if (h->Uzel2 == konec->Nazev)
                Zahrn(r, NajdiUzel(h->Uzel1));
        }
    }
    Rozsir(r);
    RamecMist = r;
}

void RozsahTrasy()
{
    TRamec r;
    for (const TBod& b : BodyTrasy)
        Zahrn(r, NajdiUzel(b.Nazev));
    Rozsir(r);
    RamecTrasy = r;
}

void NastavVyrez(double MinX, double MinY, double MaxX, double MaxY, int sirka, int vyska)
{
    if (sirka <= 0 || vyska <= 0)
        return;
    const double W = sirka;
    const double H = vyska;
    const double A = W / H;
    const double DX = MaxX - MinX;
    const double DY = MaxY - MinY;
    const double B = DX / (DY * PomerStupnu);
    Osa x, y;
    if (A > B) {
        y = {MinY - 0.1 * DY, MaxY + 0.1 * DY};
        const double S = (y.max - y.min) * PomerStupnu * W / H;
        const double C = MinX + DX / 2;
        x = {C - S / 2, C + S / 2};
    } else {
        x = {MinX - 0.1 * DX, MaxX + 0.1 * DX};
        const double S = (x.max - x.min) * H / W;
        const double C = MinY + DY / 2;
        y = {C - S / (2 * PomerStupnu), C + S / (2 * PomerStupnu)};
    }
    const double meritko = W / (x.max - x.min);
    if (!Konecna(x) || !Konecna(y) || !std::isfinite(meritko))
        return;
    NastavOsy(x, y);
    Meritko = meritko;
}

bool PosunVyrez(int smerX, int smerY)
{
    Osa x{VyrezMinX, VyrezMaxX};
    Osa y{VyrezMinY, VyrezMaxY};
    const double dX = (x.max - x.min) / 10;
    const double dY = (y.max - y.min) / 10;
    bool zmena = false;
    if (smerY != 0)
        zmena |= Posun(y, smerY > 0 ? dY : -dY, OblastY());
    if (smerX != 0)
        zmena |= Posun(x, smerX > 0 ? dX : -dX, OblastX());
    NastavOsy(x, y);
    return zmena;
}

bool PriblizVyrez()
{
    const double dX = VyrezMaxX - VyrezMinX;
    const double dY = VyrezMaxY - VyrezMinY;
    const Osa x{VyrezMinX + dX / 6, VyrezMaxX - dX / 6};
    const Osa y{VyrezMinY + dY / 6, VyrezMaxY - dY / 6};
    if (Rozsah(x) < NejmensiRozsah(x) || Rozsah(y) < NejmensiRozsah(y))
        return false;
    NastavOsy(x, y);
    Meritko = Meritko * 1.5;
    return true;
}

bool OddalVyrez()
{
    const double dX = VyrezMaxX - VyrezMinX;
    const double dY = VyrezMaxY - VyrezMinY;
    const Osa x{VyrezMinX - dX * 0.25, VyrezMaxX + dX * 0.25};
    const Osa y{VyrezMinY - dY * 0.25, VyrezMaxY + dY * 0.25};
    // The panel's shape decides how the two extents compare, and a fitted view exceeds its
    // box on one axis by the margins only: an axis within its bound is enough.
    if (!Konecna(x) || !Konecna(y)
        || !(Rozsah(x) <= NejvetsiNasobek * Rozsah(OblastX()) || Rozsah(y) <= NejvetsiNasobek * Rozsah(OblastY())))
        return false;
    NastavOsy(x, y);
    Meritko = Meritko / 1.5;
    return true;
}

void ZmenVelikostVyrezu(int sirka, int vyska)
{
    if (StaraSirka == 0 || StaraVyska == 0)
        return;
    VyrezMinY = VyrezMaxY - (VyrezMaxY - VyrezMinY) * vyska / StaraVyska;
    StaraVyska = vyska;
    VyrezMaxX = VyrezMinX + (VyrezMaxX - VyrezMinX) * sirka / StaraSirka;
    StaraSirka = sirka;
}

TKodPolohy KodPolohy(double X, double Y)
{
    return {X < VyrezMinX, X > VyrezMaxX, Y > VyrezMaxY, Y < VyrezMinY};
}

bool MimoNaStejneStrane(const TKodPolohy& a, const TKodPolohy& b)
{
    return (a.Zapad && b.Zapad) || (a.Vychod && b.Vychod) || (a.Sever && b.Sever) || (a.Jih && b.Jih);
}

TPrumet Promitni(double X, double Y)
{
    return {Round((X - VyrezMinX) * Meritko), Round((Y - VyrezMinY) * Meritko * PomerStupnu)};
}

QColor BarvaPodkladuMapy()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Button);
    return QColor(240, 240, 240);
}

void KresliPodkladTrasy(Canvas& c, int vyska, int w)
{
    PeroPodkladu(c, QColor(0, 255, 255), w);
    const Okno o = OknoPlatna(c, vyska);
    std::optional<Bod> predchozi;
    for (const TBod& b : BodyTrasy) {
        const TUzel* u = NajdiUzel(b.Nazev);
        if (!MaPolohu(u)) {
            predchozi.reset();
            continue;
        }
        const Bod p = Prumet(*u);
        if (predchozi)
            CaraPodkladu(c, *predchozi, p, o, vyska);
        predchozi = p;
    }
}

void KresliPodkladPokracovani(Canvas& c, int vyska, int w)
{
    const TBod* posledni = PosledniBod();
    const TUzel* konec = posledni ? NajdiUzel(posledni->Nazev) : nullptr;
    if (!MaPolohu(konec))
        return;
    PeroPodkladu(c, QColor(0, 255, 0), w);
    const Okno o = OknoPlatna(c, vyska);
    const Bod z = Prumet(*konec);
    for (const THrana* h : HranyMista(konec->Nazev)) {
        const TUzel* druhy = nullptr;
        if (h->Uzel1 == konec->Nazev)
            druhy = NajdiUzel(h->Uzel2);
        else if (h->Uzel2 == konec->Nazev)
            druhy = NajdiUzel(h->Uzel1);
        if (MaPolohu(druhy))
            CaraPodkladu(c, z, Prumet(*druhy), o, vyska);
    }
}

void KresliMistoNaMape(const TUzel& uzel, Canvas& c, int px, int ry, int vyska, double f, bool tisk,
                       const QColor& pozadi)
{
    const int py = vyska - ry;
    const std::optional<Pasmo> pasmo = PasmoMista(std::rint(Meritko / f));
    if (!pasmo)
        return;
    const bool obec = uzel.Typ == TypObec;
    c.font.name = QStringLiteral("Arial");
    c.font.size = pasmo->velikost;
    c.font.pixelHeight = 0;
    c.font.bold = false;
    c.font.italic = false;
    c.font.underline = false;
    c.font.strikeOut = false;
    c.font.escapement = 0;
    c.font.color = QColor(0, 0, 0);

    if (pasmo->ikonaVsem) {
        if (tisk)
            KresliIkonuRoztazenou(uzel.Typ, c, px, py, std::min(8 * std::max(Round(f), 1), 255));
        else
            KresliIkonu(uzel.Typ, c, px - 8, py - 8);
    } else if (pasmo->ikonaObci && obec) {
        KresliIkonu(uzel.Typ, c, px - 8, py - 8);
    }

    c.brush.color = pozadi;
    c.brush.style = platform::BrushStyle::Solid;
    if (pasmo->jmenoVsem || (pasmo->jmenoObci && obec)) {
        c.font.bold = obec;
        c.TextOut(px - c.TextWidth(uzel.Nazev) / 2, py + 8, uzel.Nazev);
    }
    if (pasmo->vyskaVsem || (pasmo->vyskaVyhlidek && uzel.Typ == TypVyhlidka)) {
        c.font.size = 8;
        c.font.bold = false;
        c.TextOut(px - c.TextWidth(uzel.Vyska) / 2, py - 8 - c.TextHeight(uzel.Vyska), uzel.Vyska);
    }
}

void KresliMapu(Canvas& c, int sirka, int vyska, double f, bool tisk, const QColor& pozadi)
{
    const QColor podTexty = tisk ? QColor(255, 255, 255) : pozadi;
    const int w = std::max(Round(f), 1);
    // Hundreds of thousands of short lines in a handful of pens: the canvas groups them.
    struct Davka {
        Canvas& c;
        explicit Davka(Canvas& platno) : c(platno) { c.BeginBatch(); }
        ~Davka() { c.EndBatch(); }
    } davka(c);
    if (!tisk) {
        c.brush.color = pozadi;
        c.brush.style = platform::BrushStyle::Solid;
        c.FillRect(0, 0, sirka, vyska);
    }
    if (!tisk && PocetBoduTrasy() >= 1)
        KresliPodkladPokracovani(c, vyska, w);
    if (PocetBoduTrasy() >= 2)
        KresliPodkladTrasy(c, vyska, w);
    if (!tisk) {
        MapaBody.Vyprazdni();
        MapaHrany.Vyprazdni();
    }
    c.pen.mode = platform::PenMode::Copy;

    // Each place is looked at once: its position against the view and its projection, and
    // the pixel it lands on when that lies within the margin, as most do.
    const StrukturaSite sit = DejStrukturuSite();
    enum : std::uint8_t { Poloha = 1, Zapad = 2, Vychod = 4, Sever = 8, Jih = 16, VOkne = 32 };
    struct Misto {
        std::int32_t x, y;
        std::uint8_t znaky;
    };
    // Kept between drawings: a redraw of a large region would otherwise fault its pages in
    // anew each time.
    thread_local std::vector<Misto> mista;
    thread_local std::vector<Bod> prumety;
    mista.resize(sit.mista.size());
    prumety.resize(sit.mista.size());
    const Okno okno = OknoKresleni(std::max(sirka, c.Width()), vyska);
    // The records lie scattered in memory and each is looked at briefly: asking for the ones
    // a few steps ahead lets their loads overlap.
    constexpr std::size_t Predem = 16;
    for (std::size_t i = 0; i < sit.mista.size(); ++i) {
        if (i + Predem < sit.mista.size())
            __builtin_prefetch(&sit.mista[i + Predem]->X);
        const TUzel* u = sit.mista[i];
        Misto& m = mista[i];
        m.znaky = 0;
        if (!MaPolohu(u))
            continue;
        const TKodPolohy kod = KodPolohy(u->X, u->Y);
        const Bod p = Prumet(*u);
        prumety[i] = p;
        m.znaky = Poloha | (kod.Zapad ? Zapad : 0) | (kod.Vychod ? Vychod : 0) | (kod.Sever ? Sever : 0)
            | (kod.Jih ? Jih : 0);
        if (p.x >= okno.x0 && p.x <= okno.x1 && p.r >= okno.r0 && p.r <= okno.r1) {
            m.znaky |= VOkne;
            m.x = Round(p.x);
            m.y = vyska - Round(p.r);
        }
    }

    const bool znaceni = Meritko / f > 2000;
    if (!tisk)
        MapaHrany.Rezervuj(sit.hrany.size());
    for (std::size_t i = 0; i < sit.hrany.size(); ++i) {
        if (i + Predem < sit.hrany.size()) {
            const auto [pa, pb] = sit.mistaHran[i + Predem];
            if (pa >= 0)
                __builtin_prefetch(&mista[std::size_t(pa)]);
            if (pb >= 0)
                __builtin_prefetch(&mista[std::size_t(pb)]);
            __builtin_prefetch(&sit.hrany[i + Predem]->Cesta);
        }
        const auto [a, b] = sit.mistaHran[i];
        if (a < 0 || b < 0)
            continue;
        const Misto& m1 = mista[std::size_t(a)];
        const Misto& m2 = mista[std::size_t(b)];
        // Both with a position, and not both beyond the same edge.
        if (!(m1.znaky & m2.znaky & Poloha) || (m1.znaky & m2.znaky & (Zapad | Vychod | Sever | Jih)))
            continue;
        std::optional<Usecka> u;
        if (m1.znaky & m2.znaky & VOkne)
            u = Usecka{m1.x, m1.y, m2.x, m2.y};
        else
            u = Useckou(prumety[std::size_t(a)], prumety[std::size_t(b)], okno, vyska, w);
        if (!u)
            continue;
        THrana* h = sit.hrany[i];
        if (znaceni && (h->Znaceni != 0 || h->Znaceni2 != 0)) {
            const int dx = u->x2 - u->x1 == 0 ? 1 : u->x2 - u->x1;
            const double uhel = std::atan(double(u->y2 - u->y1) / dx);
            const double s = std::sin(uhel);
            const double k = std::cos(uhel);
            if (h->Znaceni != 0) {
                const int ox = Round(f * 4 * s);
                const int oy = Round(f * 4 * k);
                KresliZnaceniSikmo(h->Znaceni, c, u->x1 + ox, u->y1 - oy, u->x2 + ox, u->y2 - oy, w);
            }
            if (h->Znaceni2 != 0) {
                const int ox = Round(f * -4 * s);
                const int oy = Round(f * -4 * k);
                KresliZnaceniSikmo(h->Znaceni2, c, u->x1 + ox, u->y1 - oy, u->x2 + ox, u->y2 - oy, w);
            }
        }
        KresliCestu(h->Cesta, c, u->x1, u->y1, u->x2, u->y2, w);
        if (!tisk)
            MapaHrany.PridejNaZacatek({u->x1, u->y1, u->x2, u->y2, h});
    }

    for (std::size_t i = 0; i < sit.mista.size(); ++i) {
        // With a position and beyond no edge: inside the view, edges included.
        if ((mista[i].znaky & (Poloha | Zapad | Vychod | Sever | Jih)) != Poloha)
            continue;
        const Bod& prumet = prumety[i];
        TUzel* u = sit.mista[i];
        // Inside the view a place projects into the drawing; a view without a sane scale
        // could still put it anywhere.
        if (!(std::abs(prumet.x) <= OkrajKresleni * 64.0 && std::abs(prumet.r) <= OkrajKresleni * 64.0))
            continue;
        const int px = Round(prumet.x);
        const int ry = Round(prumet.r);
        KresliMistoNaMape(*u, c, px, ry, vyska, f, tisk, podTexty);
        if (!tisk)
            MapaBody.PridejNaZacatek({px, vyska - ry, u});
    }
}

/*
 * Paints trail markings, path kinds, place icons and an arrow onto a canvas. A marking code
 * selects colour and pattern from one table; PripravZnaceni then sets the pen and its starting
 * point, and the pattern loops draw on from there. Horizontal markings on screen and paper share
 * one loop with different sizes, while sloped ones are stepped along the segment. Codes outside
 * the known ranges draw nothing. The pen keeps the last settings used, so each painter sets what
 * it needs.
 */
#include "Symboly.h"

#include <QColor>
#include <algorithm>
#include <cmath>

#include "art/Art.h"
#include "platform/Canvas.h"

using platform::Canvas;
using platform::Round;

namespace {

enum class Vzor { Nic, Plna, Carkovana, Teckovana, CarkaTecka };

struct Znaceni {
    QColor barva;
    Vzor vzor;
};

const QColor Cervena(255, 0, 0);
const QColor Modra(0, 0, 255);
const QColor Zelena(0, 128, 0);
const QColor Zluta(255, 255, 0);
const QColor Fialova(128, 0, 128);
const QColor Purpurova(255, 0, 255);
const QColor Oranzova(255, 169, 57);
const QColor Cerna(0, 0, 0);
const QColor Bila(255, 255, 255);

// The highest valid code, which also sizes the table. Raised without a new row, it leaves a zeroed
// entry whose pattern is Nic, so that code would draw nothing.
constexpr int PosledniZnaceni = 17;

// By marking code. "Bílá cyklo" is drawn in yellow.
const Znaceni TabulkaZnaceni[PosledniZnaceni + 1] = {
    {QColor(), Vzor::Nic},
    {Cervena, Vzor::Plna},          {Modra, Vzor::Plna},
    {Zelena, Vzor::Plna},           {Zluta, Vzor::Plna},
    {Cervena, Vzor::Carkovana},     {Modra, Vzor::Carkovana},
    {Zelena, Vzor::Carkovana},      {Zluta, Vzor::Carkovana},
    {Cervena, Vzor::Teckovana},     {Modra, Vzor::Teckovana},
    {Zelena, Vzor::Teckovana},      {Zluta, Vzor::Teckovana},
    {Fialova, Vzor::Teckovana},     {Purpurova, Vzor::Teckovana},
    {Fialova, Vzor::Carkovana},     {Zelena, Vzor::CarkaTecka},
    {Purpurova, Vzor::Carkovana},
};

// Shared start of the three marking painters: the pattern to draw, or Nic when the code
// draws nothing. Any code but 0 sets the pen up first, as the callers' later drawing expects.
Vzor PripravZnaceni(int kod, Canvas& c, int x, int y, int sirka)
{
    // A negative code is treated like 0: the canvas is not touched at all.
    if (kod <= 0)
        return Vzor::Nic;
    // A code past the table keeps the pen colour it finds; position, width and style are still set
    // before Nic is returned.
    if (kod <= PosledniZnaceni)
        c.pen.color = TabulkaZnaceni[kod].barva;
    c.MoveTo(x, y);
    c.pen.width = sirka;
    c.pen.style = platform::PenStyle::Solid;
    return kod <= PosledniZnaceni ? TabulkaZnaceni[kod].vzor : Vzor::Nic;
}

void Cara(Canvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Sets the style as well, because a path of kind 1 or 2 leaves a dotted or dashed pen behind.
void Pero(Canvas& c, const QColor& barva, int sirka)
{
    c.pen.color = barva;
    c.pen.width = sirka;
    c.pen.style = platform::PenStyle::Solid;
}

// Sizes of the horizontal patterns, which differ between screen and paper.
struct Tecka {
    int od, sirka, pul; // the box (x + i + od, y - pul)-(x + i + od + sirka, y + pul)
};
// Filled by position in KresliZnaceni and KresliZnaceniTisk, so a field moved or inserted here
// must be matched in both lists.
struct Rozmery {
    int carka, rozestup;  // dashed: dash length, and the step from dash to dash
    int krokTecek;        // dotted: the step from dot to dot
    Tecka tecka;
    int carkaCT, poCarce; // dash-dot: dash length, and the step from a dash to its dot
    Tecka teckaCT;
    int poTecce;          // the step from a dot to the next dash
};

void KresliTecku(Canvas& c, const Tecka& t, int x, int y)
{
    c.Ellipse(x + t.od, y - t.pul, x + t.od + t.sirka, y + t.pul);
}

// Lines start at the pen's current position, so PripravZnaceni must have moved it to (x, y) just
// before.
void KresliVodorovne(Vzor vzor, const Rozmery& r, Canvas& c, int x, int y, int L)
{
    switch (vzor) {
    case Vzor::Nic:
        return;
    case Vzor::Plna:
        c.LineTo(x + L, y);
        return;
    case Vzor::Carkovana:
        for (int i = 0; i <= L; i += r.rozestup) {
            // The last dash is cut at L. With L = 12, dash 5 and step 10 the dashes cover 0 to 5
            // and 10 to 12.
            c.LineTo(x + std::min(i + r.carka, L), y);
            c.MoveTo(x + i + r.rozestup, y);
        }
        return;
    case Vzor::Teckovana:
        for (int i = 0; i <= L; i += r.krokTecek)
            KresliTecku(c, r.tecka, x + i, y);
        return;
    case Vzor::CarkaTecka: {
        bool carka = true;
        // Dash and dot take turns and each advances i by its own step. With the screen sizes and L
        // = 59, dashes start at 0, 19, 38 and 57, the last cut to 2 pixels, and dots at 12, 31 and
        // 50.
        for (int i = 0; i <= L; carka = !carka) {
            if (carka) {
                c.LineTo(x + std::min(i + r.carkaCT, L), y);
                i += r.poCarce;
            } else {
                KresliTecku(c, r.teckaCT, x + i, y);
                // The step to the next dash's start is 7 on paper too, unscaled.
                c.MoveTo(x + i + 7, y);
                i += r.poTecce;
            }
        }
        return;
    }
    }
}

} // namespace

void KresliZnaceni(int kod, Canvas& c, int x, int y, int delka)
{
    const Vzor vzor = PripravZnaceni(kod, c, x, y, 3);
    const Rozmery r{5, 10, 7, {0, 2, 1}, 6, 12, {0, 2, 1}, 7};
    KresliVodorovne(vzor, r, c, x, y, delka);
}

// Draws the marking along any segment; w scales the pen and the pattern, and values below 1 count
// as 1.
void KresliZnaceniSikmo(int kod, Canvas& c, int x1, int y1, int x2, int y2, int w)
{
    w = std::max(w, 1);
    const Vzor vzor = PripravZnaceni(kod, c, x1, y1, 3 * w);
    if (vzor == Vzor::Nic)
        return;
    if (vzor == Vzor::Plna) {
        c.LineTo(x2, y2);
        return;
    }
    // Coinciding ends give length 0, replaced by 1 so that the division below stays defined.
    double len = std::hypot(double(x2 - x1), double(y2 - y1));
    if (len == 0)
        len = 1;
    // asin yields an angle whose cosine is never negative, so the direction in x is added by the
    // sign. From (0, 0) to (-30, 40) the length is 50, kx is -0.6 and ky 0.8, and t = 50 lands on
    // the end point.
    const double a = std::asin((y2 - y1) / len);
    const double kx = (x1 > x2 ? -1.0 : 1.0) * std::cos(a);
    const double ky = std::sin(a);
    const int konec = Round(len);
    // Each point is rounded on its own, so the pattern does not drift along the segment.
    auto bodX = [&](int t) { return x1 + Round(kx * t); };
    auto bodY = [&](int t) { return y1 + Round(ky * t); };

    switch (vzor) {
    case Vzor::Carkovana:
        for (int i = 0; i <= len; i += 10 * w) {
            // Each pass draws up to i and then jumps 5w ahead, so the pattern opens with a gap:
            // with w = 1 the strokes run from 5 to 10, 15 to 20 and so on. The first LineTo ends
            // where it starts.
            c.LineTo(bodX(i), bodY(i));
            const int e = std::min(i + 5 * w, konec);
            c.MoveTo(bodX(e), bodY(e));
        }
        return;
    case Vzor::Teckovana:
        for (int i = 0; i <= len; i += 7 * w)
            c.Ellipse(bodX(i) - w, bodY(i) - w, bodX(i) + w, bodY(i) + w);
        return;
    case Vzor::CarkaTecka: {
        bool carka = true;
        for (int i = 0; i <= len; carka = !carka) {
            if (carka) {
                const int e = std::min(i + 6 * w, konec);
                c.LineTo(bodX(e), bodY(e));
                i += 12 * w;
            } else {
                c.Ellipse(bodX(i) - w, bodY(i) - w, bodX(i) + w, bodY(i) + w);
                c.MoveTo(bodX(i + 7), bodY(i + 7));
                i += 7 * w;
            }
        }
        return;
    }
    default:
        return;
    }
}

void KresliZnaceniTisk(int kod, Canvas& c, int x, int y, int delka, int w)
{
    w = std::max(w, 1);
    const Vzor vzor = PripravZnaceni(kod, c, x, y, w);
    const int h = w / 2;
    // Lengths grow with w and the dots of the dotted pattern are centred on their step: w = 4
    // gives dashes of 24 every 40, and dots every 12 reaching 2 to each side.
    const Rozmery r{6 * w, 10 * w, 3 * w, {-h, 2 * h, h}, 5 * w, 10 * w, {-2 * w, 2, 1}, 2 * w};
    KresliVodorovne(vzor, r, c, x, y, delka);
}

void KresliCestu(int druh, Canvas& c, int x1, int y1, int x2, int y2, int w)
{
    if (druh <= 0 || druh > 9)
        return;
    w = std::max(w, 1);
    c.pen.color = Cerna;
    switch (druh) {
    case 1:
    case 2:
        // Dotted and dashed paths stay one unit wide whatever w is.
        c.pen.width = 1;
        c.pen.style = druh == 1 ? platform::PenStyle::Dot : platform::PenStyle::Dash;
        Cara(c, x1, y1, x2, y2);
        return;
    case 3:
        Pero(c, Cerna, 2 * w);
        Cara(c, x1, y1, x2, y2);
        return;
    case 4:
    case 5:
    case 6:
    case 7: {
        static const QColor vnitrek[] = {Bila, Zluta, Oranzova, Cervena};
        // The narrower coloured line over the black one leaves a black edge of width w on both
        // sides.
        Pero(c, Cerna, 5 * w);
        Cara(c, x1, y1, x2, y2);
        Pero(c, vnitrek[druh - 4], 3 * w);
        Cara(c, x1, y1, x2, y2);
        return;
    }
    default: // 8 motorway, 9 the same in red
        // Three strokes in this order: a black base shifted by one unit right and down, the
        // coloured band over it, and a thin black centre line on top.
        Pero(c, Cerna, 7 * w);
        Cara(c, x1 + 1, y1 + 1, x2 + 1, y2 + 1);
        Pero(c, druh == 8 ? Oranzova : Cervena, 5 * w);
        Cara(c, x1, y1, x2, y2);
        Pero(c, Cerna, 1);
        Cara(c, x1, y1, x2, y2);
        return;
    }
}

void KresliIkonu(int druh, Canvas& c, int x, int y)
{
    const auto& ikonky = art::Ikonky();
    // The index is checked against the loaded list as well as the fixed limit, so a short list
    // draws nothing instead of being read past its end.
    if (druh < 1 || druh > 40 || druh >= int(ikonky.size()))
        return;
    c.Draw(x, y, ikonky[druh]);
}

// Draws the line and two barbs of length 10 at its end (x2, y2), each turned 0.5 radian from the
// line.
void KresliSipku(Canvas& c, int x1, int y1, int x2, int y2)
{
    const double pi = std::acos(-1.0);
    // The angle is measured from the vertical axis; a horizontal line is set apart to avoid
    // dividing by zero. For it a is pi / 2, and the barbs end at (x2 - 9, y2 - 5) and (x2 - 9, y2
    // + 5).
    double a = y2 == y1 ? pi / 2 : std::atan(double(x2 - x1) / double(y2 - y1));
    // A line rising to the right gives a negative angle; adding pi makes its barbs trail behind
    // the tip.
    if (a < 0)
        a += pi;
    Pero(c, Cerna, 1);
    Cara(c, x1, y1, x2, y2);
    Cara(c, x2, y2, x2 - Round(10 * std::sin(a - 0.5)), y2 - Round(10 * std::cos(a - 0.5)));
    Cara(c, x2, y2, x2 - Round(10 * std::sin(a + 0.5)), y2 - Round(10 * std::cos(a + 0.5)));
}

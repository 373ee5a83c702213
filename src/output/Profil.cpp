#include "Profil.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "database/Slovniky.h"
#include "output/RotTxt.h"
#include "planning/Symboly.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"

using platform::Canvas;
using platform::PenStyle;
using platform::Round;

namespace {

// The grid's pen: dotted black on paper, solid light grey on screen.
void PeroMrizky(Canvas& c, bool P)
{
    c.pen.width = 1;
    c.pen.mode = platform::PenMode::Copy;
    if (P) {
        c.pen.style = PenStyle::Dot;
        c.pen.color = QColor(0, 0, 0);
    } else {
        c.pen.style = PenStyle::Solid;
        c.pen.color = platform::bgrColor(0xDBDBDB);
    }
}

// A grid never draws more lines than this. Its step grows with the figures, so a route of any
// length or height gets a line about every S pixels, a few dozen across any picture; only a
// drawing unit near 0 keeps the step at 1 km or 1 m, which over a damaged length or elevation
// would be billions of lines. The step then grows to the smallest multiple of itself that
// keeps the lines within the bound.
constexpr std::int64_t MaxCarMrizky = 2000;

// The elevation step: the computed step held within int, then the series rounding.
int KrokMrizky(double krok)
{
    const double omezeny = std::clamp(krok, -1e9, 1e9);
    int k = Round(omezeny);
    ZaokrouhliKrok(k);
    return k;
}

// The distance step in km, a whole number: a length beyond any int still gets its own step
// (rounded as every step is), so the lines stay as few as for a short route. 0 or less when
// there is no step to draw by.
double KrokDelky(double D, int S, int W)
{
    double krok = D * S / (W - 50);
    if (std::isinf(krok))
        krok = D / (W - 50) * S; // D * S alone overflows near the largest reals
    if (!std::isfinite(krok))
        return 0;
    krok = std::nearbyint(krok);
    if (krok >= 0 && krok < 1000) {
        int k = int(krok);
        ZaokrouhliKrok(k);
        krok = k;
    }
    return krok;
}

// How many times the step must grow so that `rozsah` / step + 1 lines stay within the bound.
double Zvetseni(double rozsah, double krok)
{
    const double car = rozsah / krok;
    return car > double(MaxCarMrizky - 1) ? std::ceil(car / double(MaxCarMrizky - 1)) : 1;
}

// On screen the rectangle is all the profile owns: whatever would stray out of it (a long
// name, a gradient label, a wide path line at the top) is cut at its edges. On paper only the
// lines are cut, since the texts, icons and marking bars grow with the printer's resolution
// and the page places some of them under and beside the rectangle on purpose.
class Orez {
public:
    Orez(Canvas& c, int W, int H, int X0, int Y0) : p_(c.painter())
    {
        if (!p_.isActive())
            return;
        p_.save();
        p_.setClipRect(QRect(X0, Y0, W, H), Qt::IntersectClip);
        aktivni_ = true;
    }
    ~Orez()
    {
        if (aktivni_)
            p_.restore();
    }
    Orez(const Orez&) = delete;
    Orez& operator=(const Orez&) = delete;

private:
    QPainter& p_;
    bool aktivni_ = false;
};

void Cara(Canvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

struct Odsazeni {
    int k1, k2, dx, nahoru;
};

// The name goes from the bottom of the area when it fits below the place or not above it.
bool OdSpodu(int w, int pod, int nad) { return w < pod || w > nad; }

void KresliUsek(Canvas& c, const UsekProfilu& u, bool posledni, const MeritkoProfilu& m,
                const NastaveniZobrazeni& zob, int W, int H, int X0, int Y0, int S, bool P)
{
    const int xs = m.x(u.pos);
    const int ys = m.y(u.vyskaA);
    int x1 = xs, y1 = ys, x2 = xs, y2 = ys;
    const int druh = TypHrany(u.p, 0);
    for (int i = 1; i <= u.pocet; ++i) {
        const KonecUseku& k = u.konce[std::size_t(i - 1)];
        x2 = m.x(u.pos + k.e);
        y2 = m.y(k.h);
        {
            // On paper a wide path pen would spill over the top and bottom of the plot (on
            // screen the whole drawing is cut already).
            std::optional<Orez> orez;
            if (P)
                orez.emplace(c, W, H, X0, Y0);
            if (druh != 0 && zob.ZobCestu) {
                KresliCestu(druh, c, x1, y1, x2, y2, P ? S / 40 : 1);
            } else {
                c.pen = platform::CanvasPen{};
                Cara(c, x1, y1, x2, y2);
            }
        }
        // A sub-segment of no length has no gradient and gets no label.
        const auto& sklon = u.sklony[std::size_t(i - 1)];
        if (zob.ZobSklon && k.e > 0 && sklon) {
            const QString popis = platform::FloatToStrF(*sklon, 1) + QStringLiteral("%");
            c.font.size = 7;
            c.TextOut(x1 + (x2 - x1) / 2 - c.TextWidth(popis), y1 + (y2 - y1) / 2, popis);
        }
        if (i < u.pocet) {
            x1 = x2;
            y1 = y2;
        }
    }
    const int xe = x2, ye = y2;

    if (zob.ZobZnaceni) {
        if (P) {
            KresliZnaceniTisk(Znaceni1Hrany(u.p, 0), c, xs, Y0 + H - S / 12, xe - xs, S / 20);
            KresliZnaceniTisk(Znaceni2Hrany(u.p, 0), c, xs, Y0 + H, xe - xs, S / 20);
        } else {
            KresliZnaceni(Znaceni1Hrany(u.p, 0), c, xs, Y0 + H - 16, xe - xs);
            KresliZnaceni(Znaceni2Hrany(u.p, 0), c, xs, Y0 + H - 12, xe - xs);
        }
    }

    const int podPlochou = Y0 + Round(H * 1.05);
    auto poznamka = [&](int x, const QString& text) {
        if (text.isEmpty())
            return;
        c.font.size = 7;
        KresliSvislyText(c, x, podPlochou + c.TextWidth(text), 7, text);
    };

    if (zob.ZobNaz) {
        const Odsazeni o = P ? Odsazeni{S, S, S / 8, (2 * S) / 3} : Odsazeni{35, 50, 8, 10};
        const int w = c.TextWidth(u.nazevA);
        if (OdSpodu(w, Y0 + H - ys - o.k1, ys - Y0 - o.k2))
            KresliSvislyText(c, xs - o.dx, Y0 + H - 18, 10, u.nazevA);
        else
            KresliSvislyText(c, xs - o.dx, ys - o.nahoru, 10, u.nazevA);
        if (P) {
            poznamka(xs - 8, PoznamkaUzlu(u.a, QString()));
            poznamka(xs + (xe - xs) / 2 - 6, PoznamkaHrany(u.p, QString()));
        }
    }

    if (zob.ZobTyp) {
        const int typ = TypUzlu(u.a, TypMimoDatabazi);
        if (P)
            KresliIkonuRoztazenou(typ, c, xs, ys, S / 5);
        else
            KresliIkonu(typ, c, xs - 8, ys - 8);
    }

    if (!posledni)
        return;
    if (zob.ZobNaz) {
        const int w = c.TextWidth(u.nazevB);
        if (OdSpodu(w, Y0 + H - ye - S, ye - Y0 - S))
            KresliSvislyText(c, X0 + W - 16, Y0 + H - 18, 10, u.nazevB);
        else
            KresliSvislyText(c, X0 + W - 16, ye - S / 4, 10, u.nazevB);
        if (P)
            poznamka(X0 + W - 16, PoznamkaUzlu(u.b, QString()));
    }
    if (zob.ZobTyp) {
        const int typ = TypUzlu(u.b, TypMimoDatabazi);
        if (P)
            KresliIkonuRoztazenou(typ, c, X0 + W, ye, S / 5);
        else
            KresliIkonu(typ, c, X0 + W - 16, ye - 8);
    }
}

} // namespace

void KresliSvislyText(Canvas& c, int x, int y, int velikost, const QString& text)
{
    c.font.size = velikost;
    OtocenyText(c, x, y, 90, text);
    c.font.size = 7;
}

void KresliMrizkuDelky(Canvas& c, int W, int H, int X0, int Y0, int S, bool P, double D)
{
    PeroMrizky(c, P);
    if (!(D >= 0) || !std::isfinite(D))
        return;
    const MeritkoProfilu m{W, H, X0, Y0, D, 0, 0};
    double krok = KrokDelky(D, S, W);
    if (!(krok > 0))
        return;
    krok *= Zvetseni(D, krok);
    for (std::int64_t i = 0; i < MaxCarMrizky; ++i) {
        const double d = double(i) * krok;
        if (d > D)
            break;
        const int x = m.x(d);
        Cara(c, x, Y0 + H - 10, x, Y0);
        const QString popis = QString::number(d, 'f', 0);
        c.TextOut(x - c.TextWidth(popis) / 2, P ? Y0 + H : Y0 + H - 12, popis);
    }
}

void KresliMrizkuVysky(Canvas& c, int W, int H, int X0, int Y0, int jednotka, bool P, int Hmax, int Hmin)
{
    PeroMrizky(c, P);
    const MeritkoProfilu m{W, H, X0, Y0, 1, Hmin, Hmax};
    std::int64_t krok = KrokMrizky((double(Hmax) - Hmin + 100) * jednotka / (H - 20));
    if (krok <= 0)
        return;
    krok *= std::int64_t(Zvetseni(double(Hmax) - Hmin + 100, double(krok)));
    const std::int64_t prvni = std::int64_t(std::llrint((double(Hmin) - 50) / double(krok))) * krok + krok;
    const std::int64_t posledni = std::int64_t(Hmax) + 50;
    // The line ends on the rectangle's last column: a line lights both its end pixels.
    const int vpravo = X0 + W - 1;
    std::int64_t v = prvni;
    for (std::int64_t i = 0; i < MaxCarMrizky && v <= posledni; ++i, v += krok) {
        const int y = m.y(double(v));
        Cara(c, X0, y, vpravo, y);
        const QString popis = QString::number(v);
        c.TextOut(X0, y - c.TextHeight(popis) / 2, popis);
    }
}

void KresliProfil(Canvas& c, const ProfilData& data, const NastaveniZobrazeni& zob, int W, int H,
                  int X0, int Y0, int S, bool P)
{
    if (data.prazdna)
        return;
    std::optional<Orez> orez;
    if (!P)
        orez.emplace(c, W, H, X0, Y0);
    c.font.name = QStringLiteral("Arial");
    c.brush = platform::CanvasBrush{};
    c.FillRect(X0, Y0, X0 + W, Y0 + H);
    // Too small a rectangle has no room for the plot, and a route without length has no
    // distance scale; both stay a white rectangle.
    if (!(data.D > 0) || !std::isfinite(data.D) || W <= 50 || H <= 20)
        return;

    KresliMrizkuDelky(c, W, H, X0, Y0, S, P, data.D);
    KresliMrizkuVysky(c, W, H, X0, Y0, S / 3, P, data.Hmax, data.Hmin);

    const MeritkoProfilu m{W, H, X0, Y0, data.D, data.Hmin, data.Hmax};
    for (std::size_t k = 0; k < data.useky.size(); ++k)
        KresliUsek(c, data.useky[k], k + 1 == data.useky.size(), m, zob, W, H, X0, Y0, S, P);

    c.font.name = QStringLiteral("MS Sans Serif");
    c.font.size = 8;
}

void KresliProfil(Canvas& c, int W, int H, int X0, int Y0, int S, bool P)
{
    if (BodyTrasy.empty())
        return;
    const ProfilData data = SpoctiProfil(BodyTrasy);
    KresliProfil(c, data, AktualniNastaveniZobrazeni(), W, H, X0, Y0, S, P);
}

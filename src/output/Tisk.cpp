/*
 * Lays out the three printouts in percent of the printable area, so the layout does not depend on
 * the printer's resolution. SpoctiItinerar turns the global route into finished rows, and
 * KresliItinerar draws them later without looking at the route again. The font set on the canvas
 * stays in force from call to call, so each page function sets its own before the first text. Page
 * changes go through the caller's callback; the drawing code knows nothing of the print job.
 */
#include "Tisk.h"

#include <QPainter>
#include <cmath>

#include "art/Art.h"
#include "database/Slovniky.h"
#include "database/Souradnice.h"
#include "database/Texty.h"
#include "output/Profil.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"

using platform::Canvas;

namespace {

const QString Paticka = QStringLiteral("Vytvořeno programem Brindel");

// TextOut takes the left edge, so the measured width is subtracted: a text 40 pixels wide with its
// right edge at 600 starts at 560. The width depends on the current font, which must therefore be
// set first.
void TextVpravo(Canvas& c, int vpravo, int y, const QString& text)
{
    c.TextOut(vpravo - c.TextWidth(text), y, text);
}

void Pismo(Canvas& c, const QString& nazev, int velikost, bool tucne)
{
    c.font.name = nazev;
    c.font.size = velikost;
    c.font.bold = tucne;
}

} // namespace

// Fractions of a percent are allowed: at a width of 4800, p = 7.5 gives 360.
int StrankaTisku::TiskX(double p) const { return platform::Round(p * sirka / 100); }
int StrankaTisku::TiskY(double p) const { return platform::Round(p * vyska / 100); }

std::vector<RadekItinerare> SpoctiItinerar()
{
    // uzly runs parallel to BodyTrasy, while hrany[k] is the path from point k to point k + 1.
    const PrvkyTrasy prvky = NajdiPrvkyTrasy(BodyTrasy);
    std::vector<RadekItinerare> radky;
    radky.reserve(BodyTrasy.size());
    double km = 0;
    for (std::size_t k = 0; k < BodyTrasy.size(); ++k) {
        const TUzel* u = prvky.uzly[k];
        RadekItinerare r;
        // Taken before the following path is added, so the first row shows 0; paths of 3.2 and 4.5
        // km give rows 0, 3.2 and 7.7.
        r.km = km;
        r.nazev = BodyTrasy[k].Nazev;
        r.vyska = VyskaUzlu(u, QStringLiteral("0"));
        r.x = FormatujSouradnici(true, PolohaXUzlu(u, 0));
        r.y = FormatujSouradnici(false, PolohaYUzlu(u, 0));
        r.pozn = PoznamkaUzlu(u, QString());
        // A point whose place is not found has a null u; kind 0 then leaves its row without an
        // icon.
        r.typ = u ? TypUzlu(u, 0) : 0;
        radky.push_back(r);
        // No path leads on from the last point, so hrany must not be read there.
        if (k + 1 < BodyTrasy.size())
            km += DelkaCesty(prvky.hrany[k]);
    }
    return radky;
}

void KresliStrankuProfilu(Canvas& c, const StrankaTisku& s, const QString& jmeno, const ProfilData& data,
                          const NastaveniZobrazeni& zob)
{
    // Pen and brush start from their defaults, so the frame does not depend on what was drawn on
    // the canvas before.
    c.pen = platform::CanvasPen{};
    c.pen.width = 3;
    c.brush = platform::CanvasBrush{};
    c.Rectangle(s.TiskX(1), s.TiskY(2), s.TiskX(97), s.TiskY(55));
    Pismo(c, QStringLiteral("Arial"), 14, false);
    c.TextOut(s.TiskX(5), s.TiskY(1), jmeno);
    c.font.size = 10;
    c.TextOut(s.TiskX(60), s.TiskY(1), Paticka);
    Pismo(c, QStringLiteral("MS Sans Serif"), 8, false);
    // The size of s.vyska / 15 grows with the page, where the main window passes a fixed 40; a
    // height of 6600 gives 440.
    KresliProfil(c, data, zob, s.TiskX(94), s.TiskY(49), s.TiskX(2), s.TiskY(4), s.vyska / 15, true);
}

// Uses the font name and size already on the canvas and switches only bold, leaving it off for the
// rows that follow. The column positions repeat those in KresliItinerar, so the two must change
// together.
void KresliHlavickuItinerare(Canvas& c, const StrankaTisku& s, int y)
{
    const int top = s.TiskY(y);
    c.font.bold = true;
    TextVpravo(c, s.TiskX(6), top, QStringLiteral("km"));
    c.TextOut(s.TiskX(9), top, QStringLiteral("Místo"));
    TextVpravo(c, s.TiskX(28), top, QStringLiteral("Výška"));
    c.TextOut(s.TiskX(30), top, QStringLiteral("Souřadnice X"));
    c.TextOut(s.TiskX(40), top, QStringLiteral("Souřadnice Y"));
    c.TextOut(s.TiskX(51), top, QStringLiteral("Poznámka"));
    c.font.bold = false;
}

void KresliItinerar(Canvas& c, const StrankaTisku& s, const QString& jmeno, const std::vector<RadekItinerare>& radky,
                    const std::function<void()>& novaStranka)
{
    Pismo(c, QStringLiteral("Arial"), 14, true);
    c.TextOut(s.TiskX(4), s.TiskY(3), QStringLiteral("Itinerář trasy ") + jmeno);
    c.font.size = 10;
    c.TextOut(s.TiskX(60), s.TiskY(3), Paticka);
    c.font.bold = false;
    KresliHlavickuItinerare(c, s, 7);

    const auto& ikonky = art::Ikonky();
    // Rows are 2 percent apart. The first page holds 44 of them, at 9 to 95; later pages, with the
    // heading at 3, hold 45, at 6 to 94.
    int y = 9;
    for (std::size_t k = 0; k < radky.size(); ++k) {
        const RadekItinerare& r = radky[k];
        const int top = s.TiskY(y);
        TextVpravo(c, s.TiskX(6), top, platform::FloatToStrF(r.km, 1));
        c.TextOut(s.TiskX(9), top, r.nazev);
        TextVpravo(c, s.TiskX(28), top, r.vyska);
        c.TextOut(s.TiskX(30), top, r.x);
        c.TextOut(s.TiskX(40), top, r.y);
        c.TextOut(s.TiskX(51), top, r.pozn);
        // Kind 0 and kinds beyond the icon list draw nothing. The icon fits between the km, which
        // end at 6 percent, and the name, which starts at 9.
        if (r.typ >= 1 && std::size_t(r.typ) < ikonky.size())
            c.StretchDraw(s.TiskX(7.5), s.TiskY(y + 0.3), s.TiskX(8.7), s.TiskY(y + 1.7), ikonky[std::size_t(r.typ)]);
        // Leaving before the page check keeps a route that exactly fills a page, such as one of 44
        // points, from starting an empty one.
        if (k + 1 == radky.size())
            break;
        y += 2;
        if (y > 95) {
            // The new page must be started before the column heading is drawn, or the heading
            // would land on the old one.
            novaStranka();
            KresliHlavickuItinerare(c, s, 3);
            y = 6;
        }
    }
}

void KresliStatistiku(Canvas& c, const StrankaTisku& s, const QString& jmeno, const StrankaStatistiky& obsah)
{
    Pismo(c, QStringLiteral("Arial"), 14, true);
    c.TextOut(s.TiskX(10), s.TiskY(8), QStringLiteral("Statistika trasy ") + jmeno);
    c.font.size = 10;
    c.TextOut(s.TiskX(60), s.TiskY(8), Paticka);
    c.TextOut(s.TiskX(10), s.TiskY(15), obsah.vyskovaZalozka);
    c.font.bold = false;
    for (std::size_t i = 0; i < obsah.vyskove.size(); ++i) {
        // Eleven rows take 18 to 48 percent, which keeps them above the second caption at 55.
        const int top = s.TiskY(18 + 3 * double(i));
        c.TextOut(s.TiskX(15), top, obsah.vyskove[i].first);
        c.TextOut(s.TiskX(40), top, obsah.vyskove[i].second);
    }
    c.font.bold = true;
    c.TextOut(s.TiskX(10), s.TiskY(55), obsah.cestaZalozka);
    c.font.bold = false;
    for (std::size_t i = 0; i < obsah.cesty.size(); ++i) {
        // The first row is one step below the caption, at 58; nine rows end at 82.
        const int top = s.TiskY(55 + 3 * double(i + 1));
        c.TextOut(s.TiskX(15), top, obsah.cesty[i].first);
        c.TextOut(s.TiskX(40), top, obsah.cesty[i].second);
    }
}

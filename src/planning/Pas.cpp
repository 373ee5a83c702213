// The strip's cards and segments, the wrapped texts on them and the continuation choices'
// bars, painted onto any canvas.
#include "Pas.h"

#include "art/Art.h"
#include "database/Model.h"
#include "planning/Symboly.h"
#include "planning/Trasa.h"
#include "platform/Canvas.h"
#include "platform/Convert.h"

using platform::Canvas;

namespace {

const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QString kArial = QStringLiteral("Arial");
const QString kMetru = QStringLiteral(" m n.m.");

void pismo(Canvas& c, const QString& jmeno, int body)
{
    c.font.name = jmeno;
    c.font.size = body;
    c.font.pixelHeight = 0;
}

} // namespace

int VyskaProStoupani(const QString& vyska)
{
    if (vyska.isEmpty() || vyska == QLatin1String("-"))
        return 0;
    return platform::StrToInt(vyska);
}

QString TextStoupani(int rozdil)
{
    const QString text = QString::number(rozdil);
    return text.startsWith(QLatin1Char('-')) ? text : QStringLiteral("+") + text;
}

// Draws one place card with its top left corner at (x, y). The first texts use the font name and
// size already on the canvas, so this painter and KresliUsek both put the 8 point sans serif back
// when they finish.
void KresliKartuMista(Canvas& c, int x, int y, const QString& nazev, const QString& vyska,
                      const QString& vzdalenost, const QString& pozn, int typ, bool maObrazek, bool maText)
{
    c.Draw(x, y, art::picture(QStringLiteral("ImSlozka")));
    c.font.color = BarvaTextu;
    c.font.bold = false;
    c.font.italic = false;
    c.brush = {BarvaKarty, platform::BrushStyle::Solid};
    // The shift by 4 puts the text's middle at x + 44.5, which is also the middle of the note
    // below (x + 1, 87 wide). A text 41 wide starts at x + 24.
    c.TextOut(x + (97 - c.TextWidth(vzdalenost)) / 2 - 4, y + 74, vzdalenost);
    const QString metru = vyska + kMetru;
    c.TextOut(x + (97 - c.TextWidth(metru)) / 2 - 4, y + 62, metru);

    c.font.bold = true;
    KresliZalomenyText(c, x + 2, y + 23, nazev, 83, 13, 3);

    c.font.bold = false;
    pismo(c, kArial, 7);
    // The note lies on the strip's background rather than on the card, at the fixed height 169
    // whatever y is; four lines of 10 reach down to 209.
    c.brush.color = BarvaPozadi;
    KresliZalomenyText(c, x + 1, 169, pozn, 87, 10, 4);
    pismo(c, kSansSerif, 8);

    KresliIkonu(typ, c, x + 37, y + 5);
    // Both badges sit above the card's top edge, so the caller has to leave 27 pixels free over y.
    if (maObrazek)
        c.Draw(x + 38, y - 27, art::picture(QStringLiteral("ImFoto")));
    if (maText)
        c.Draw(x + 38, y - 14, art::picture(QStringLiteral("ImText")));
}

void KresliUsek(Canvas& c, int x, int y, const QString& delka, const QString& vyskaOd,
                const QString& vyskaDo, const QString& pozn, int cesta, int znaceni1, int znaceni2)
{
    // One code other than 0 is enough for this branch, since the painters draw nothing for a code
    // of 0. A plain arrow stands for a segment with none of the three.
    if (znaceni1 != 0 || znaceni2 != 0 || cesta != 0) {
        c.brush = {BarvaPozadi, platform::BrushStyle::Solid};
        KresliZnaceni(znaceni1, c, x, y + 5, 59);
        KresliZnaceni(znaceni2, c, x, y + 9, 59);
        KresliCestu(cesta, c, x, y - 1, x + 59, y - 1, 1);
    } else {
        KresliSipku(c, x, y + 3, x + 59, y + 3);
    }

    c.font.color = BarvaTextu;
    c.brush = {BarvaPozadi, platform::BrushStyle::Solid};
    c.font.italic = true;
    c.TextOut(x + 3, y - 16, QStringLiteral("+") + delka + QStringLiteral(" km"));

    // From "300" to "450" this gives "+150" in red, the other way "-150" in blue. The colour
    // follows the text's sign, so a level segment reads "+0" in red.
    const QString stoupani = TextStoupani(VyskaProStoupani(vyskaDo) - VyskaProStoupani(vyskaOd));
    c.font.color = stoupani.startsWith(QLatin1Char('-')) ? QColor(0, 0, 255) : QColor(255, 0, 0);
    c.TextOut(x + 3, y - 28, stoupani + kMetru);

    c.font.italic = false;
    c.font.bold = false;
    pismo(c, kArial, 7);
    c.font.color = BarvaTextu;
    // The segment's note hangs from the strip's top edge, not from y.
    KresliZalomenyText(c, x - 13, 0, pozn, 87, 10, 4);
    pismo(c, kSansSerif, 8);
}

// Fills up to n lines of height h with as many words as fit into width w, each line centred; words
// left after line n are dropped.
void KresliZalomenyText(Canvas& c, int x, int y, const QString& text, int w, int h, int n)
{
    // The closing space gives the last word an end too. Without it indexOf would return -1, remove
    // would take nothing away and the inner loop would never finish.
    QString zbytek = text + QLatin1Char(' ');
    for (int i = 0; !zbytek.isEmpty() && i < n; ++i) {
        QString radek;
        while (!zbytek.isEmpty()) {
            const qsizetype mezera = zbytek.indexOf(QLatin1Char(' '));
            const QString slovo = zbytek.left(mezera);
            // A line takes at least one word, however long.
            if (!radek.isEmpty() && c.TextWidth(radek + QLatin1Char(' ') + slovo) > w)
                break;
            zbytek.remove(0, mezera + 1);
            radek = radek.isEmpty() ? slovo : radek + QLatin1Char(' ') + slovo;
        }
        const int top = y + i * h;
        // A word wider than the box gets a negative offset: 99 wide in a box of 83, it starts at x
        // - 8.
        c.TextRect(x, top, x + w, top + h, x + (w - c.TextWidth(radek)) / 2, top, radek);
    }
}

void NastavZvyrazneni(int left, int top, int right, int bottom) { Zvyrazneni = {left, top, right, bottom}; }

void KresliVolbu(Canvas& c, int x, int y, int typ, const QString& nazev, const QString& delka,
                 const QString& stoupani, int i)
{
    const QString pismoPred = c.font.name;
    c.Draw(x, y, art::picture(QStringLiteral("MalyBod")));
    c.font.color = BarvaTextu;
    c.brush = {BarvaKarty, platform::BrushStyle::Solid};
    c.font.name = QStringLiteral("MS Sans Serif");
    c.font.size = 8;
    c.font.bold = true;
    c.TextRect(x + 20, y + 6, x + 198, y + 20, x + 20, y + 6, nazev);

    c.font.name = QStringLiteral("Arial");
    c.font.size = 7;
    c.font.bold = false;
    c.TextOut(x + 199, y + 11, delka);
    c.font.color = stoupani.startsWith(QLatin1Char('-')) ? QColor(0, 0, 255) : QColor(255, 0, 0);
    c.TextOut(x + 199, y + 1, stoupani);

    // PamVolby has slots 1 to 8 for choices; with another index the choice is drawn but gets no
    // hot spot.
    if (i >= 1 && std::size_t(i) < PamVolby.size())
        PamVolby[std::size_t(i)] = {nazev, {x, y, x + 249, y + 25}};
    KresliIkonu(typ, c, x + 3, y + 4);
    // The font name goes back to the caller's, while size 8 and bold off stay set.
    c.font.name = pismoPred;
    c.font.size = 8;
}

// Sets no font name, so the text appears in the one the canvas has, and bold stays on afterwards.
void KresliVolbuNove(Canvas& c, int x, int y, const QString& text, int i)
{
    c.Draw(x, y, art::picture(QStringLiteral("ImNovyBod")));
    c.brush = {QColor(255, 255, 255), platform::BrushStyle::Solid};
    c.font.color = BarvaTextu;
    c.font.size = 8;
    c.font.bold = true;
    c.TextRect(x + 20, y + 6, x + 118, y + 20, x + 20, y + 6, text);
    if (i >= 1 && std::size_t(i) < PamVolby.size())
        PamVolby[std::size_t(i)] = {text, {x, y, x + 249, y + 25}};
}

// Records no hot spot and leaves font and brush alone.
void KresliVolbuHledat(Canvas& c, int x, int y)
{
    c.Draw(x, y, art::picture(QStringLiteral("ImHledatBod")));
}

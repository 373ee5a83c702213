/*
 * Draws turned text and stretched icons on a canvas, putting back the font it changes.
 */
#include "RotTxt.h"

#include "art/Art.h"
#include "platform/Canvas.h"

void OtocenyText(platform::Canvas& c, int x, int y, int uhel, const QString& text)
{
    const platform::CanvasFont puvodni = c.font;
    // The escapement counts tenths of a degree, so 90 degrees is 900.
    c.font.escapement = uhel * 10;
    c.TextOut(x, y, text);
    c.font = puvodni;
}

void KresliIkonuRoztazenou(int druh, platform::Canvas& c, int X, int Y, int velikost)
{
    const auto& ikonky = art::Ikonky();
    if (druh < 1 || druh > 40 || druh >= int(ikonky.size()))
        return;
    const int pul = velikost / 2;
    c.StretchDraw(X - pul, Y - pul, X + pul, Y + pul, ikonky[druh]);
}

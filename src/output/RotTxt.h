#pragma once
// Two drawing routines that the profile and the map on paper share: text rotated about its
// top-left corner, and a place-kind icon stretched to a size of the printer's scale.
#include <QString>

namespace platform {
class Canvas;
}

// The text in the canvas's font, rotated counter-clockwise by `uhel` degrees about (x, y),
// which is its top-left corner before the rotation: at 90 degrees it runs upward from (x, y)
// with its letters right of x. The canvas's brush is the text background as in TextOut; the
// canvas's font is left as it was.
void OtocenyText(platform::Canvas& c, int x, int y, int uhel, const QString& text);

// The icon of place kind 1..40 stretched into the square of side 2 * (size div 2) centred on
// (X, Y); an odd size loses its last pixel. Kind 0, and any kind without an icon, draws
// nothing.
void KresliIkonuRoztazenou(int druh, platform::Canvas& c, int X, int Y, int velikost);

#pragma once
// The painters that give paths, trail markings and places one look on the strip, in the
// profile, in print, on the map and in the legend. They draw on the canvas they are given and
// keep nothing; each sets the pen colour, width and style it needs and leaves them so.
//
// Marking codes are 0..17 and path kinds 0..9; code 0 and kind 0 draw nothing and touch
// nothing, and so do negative values. A marking code above 17 only moves the pen to the
// line's start and sets its width. Width factors below 1 count as 1.

namespace platform {
class Canvas;
}

// Horizontal marking from (x, y), `delka` pixels long, pen width 3.
void KresliZnaceni(int kod, platform::Canvas& c, int x, int y, int delka);
// Marking between two points, pen width 3w.
void KresliZnaceniSikmo(int kod, platform::Canvas& c, int x1, int y1, int x2, int y2, int w);
// Horizontal marking for paper: pen width w and the pattern scaled by w.
void KresliZnaceniTisk(int kod, platform::Canvas& c, int x, int y, int delka, int w);
// The line of a path kind between two points, wider by the factor w.
void KresliCestu(int druh, platform::Canvas& c, int x1, int y1, int x2, int y2, int w);
// The 16 x 16 icon of a place kind (1..40) with its top-left corner at (x, y).
void KresliIkonu(int druh, platform::Canvas& c, int x, int y);
// A thin black arrow from (x1, y1) to (x2, y2); its head points toward increasing x, or
// toward increasing y when the arrow is vertical, whichever end is (x2, y2).
void KresliSipku(platform::Canvas& c, int x1, int y1, int x2, int y2);

#pragma once
// The map's view: which rectangle of longitude and latitude is visible and at what scale, the
// three boxes the window can fit, and the drawing of the whole map onto a canvas (the map
// window's image on the screen, the printer's page on paper). A screen drawing also records
// where each place and path landed, so that the window can pick them under the mouse.
//
// Nothing here reads a window: the panel's size comes in as arguments, and the view, the
// boxes and the hot spots are this unit's own state.
#include <QColor>
#include <cstdint>
#include <vector>

struct TUzel;
struct THrana;
namespace platform {
class Canvas;
}

// A degree of latitude is drawn this many times as long as a degree of longitude.
inline constexpr double PomerStupnu = 123.0 / 79.0;

// A box in degrees. The start values are those of a box that has received no place yet.
struct TRamec {
    double MinX = 1000;
    double MinY = 1000;
    double MaxX = -1000;
    double MaxY = -1000;
};

// Every place of the region that has a position.
inline TRamec RamecOblasti;
// The route's last place and every place joined to it by a path.
inline TRamec RamecMist;
// The places of the route's points.
inline TRamec RamecTrasy;

// The view: its west, south, east and north edges in degrees, and the scale in pixels per
// degree of longitude. Fitting, panning, zooming and resizing keep
// (VyrezMaxX - VyrezMinX) * Meritko = the panel's width and
// (VyrezMaxY - VyrezMinY) * Meritko * PomerStupnu = its height.
inline double VyrezMinX = 0;
inline double VyrezMinY = 0;
inline double VyrezMaxX = 0;
inline double VyrezMaxY = 0;
inline double Meritko = 0;
// The panel's size when the view was last set by showing or resizing the window; 0 = never.
inline std::int32_t StaraSirka = 0;
inline std::int32_t StaraVyska = 0;

// A place drawn on the screen: the pixel of its centre on the drawing surface.
struct TMapaBod {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    TUzel* Uzel = nullptr; // not owned
};
// A path drawn on the screen: the pixels of its first place (Uzel1) and its second (Uzel2).
struct TMapaHrana {
    std::int32_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int32_t X2 = 0;
    std::int32_t Y2 = 0;
    THrana* Hrana = nullptr; // not owned
};

// A hot-spot list. Each drawn item goes to the head, so the list holds the items in reverse
// order of drawing, and an item is known by its 1-based position counted from the head.
// Kept in a vector in drawing order, so that a drawing of 250,000 paths allocates once.
template <typename T>
class SeznamMapy {
public:
    void PridejNaZacatek(const T& polozka) { polozky_.push_back(polozka); }
    void Vyprazdni() { polozky_.clear(); }
    int Pocet() const { return int(polozky_.size()); }
    bool Prazdny() const { return polozky_.empty(); }
    // Position 1 is the head (the item drawn last); nullptr outside 1..Pocet().
    const T* Polozka(int poradi) const
    {
        if (poradi < 1 || poradi > Pocet())
            return nullptr;
        return &polozky_[polozky_.size() - std::size_t(poradi)];
    }
    // From the head, as a walk along the list goes.
    auto begin() const { return polozky_.rbegin(); }
    auto end() const { return polozky_.rend(); }
    void Rezervuj(std::size_t n) { polozky_.reserve(n); }

private:
    std::vector<T> polozky_;
};

// What the last screen drawing drew; valid until the next one, and only while the model has
// not changed without a redraw.
inline SeznamMapy<TMapaBod> MapaBody;
inline SeznamMapy<TMapaHrana> MapaHrany;

// Whether a place can be drawn: it exists and its coordinates are not both exactly 0. A
// coordinate that is no finite number counts as no position too.
bool MaPolohu(const TUzel* uzel);
// The ranges of the positions a place can have: longitude within +-MezDelky, latitude within
// +-MezSirky degrees.
inline constexpr double MezDelky = 180;
inline constexpr double MezSirky = 90;
// What the boxes take: a place with a position, both of whose coordinates lie within those
// ranges. A file may hold any number for a coordinate; one beyond them is no position for a
// box, so that a fitted view stays finite and shows the other places. The place's data stay.
bool MaPolohuVRamci(const TUzel* uzel);

// Recompute the three boxes from the model and the current route. RozsahMist needs a route of
// at least one point; without one the box keeps its start values.
void RozsahOblasti();
void RozsahMist();
void RozsahTrasy();

// Sets the view edges and Meritko so that the box fits a panel of sirka x vyska pixels: a
// tenth of the box as margin on each side along the axis that limits, centred on the other.
// A panel without area, or a box that gives no finite view, leaves the view as it was.
void NastavVyrez(double MinX, double MinY, double MaxX, double MaxY, int sirka, int vyska);
inline void NastavVyrez(const TRamec& r, int sirka, int vyska)
{
    NastavVyrez(r.MinX, r.MinY, r.MaxX, r.MaxY, sirka, vyska);
}

// The view procedures' arithmetic, without the redraw that the window does after each. Each
// answers whether the view changed; a step refused at its bound leaves the view as it was.
// The bounds of zoom out and pan are those of the region's box as last computed
// (RamecOblasti): beyond NejvetsiNasobek times its extent there is nothing more to show.
//
// Pan by a tenth of the view's extent; smerX -1 west, +1 east; smerY +1 north, -1 south. On
// each axis, a pan that would take the view's centre farther than NejvetsiNasobek / 2 times
// the box's extent from the box's centre is refused, unless it brings the centre closer.
bool PosunVyrez(int smerX, int smerY);
// Zoom in about the centre (a sixth off each side, scale times 1.5), and out (a quarter added
// to each side, scale divided by 1.5). Zoom in stops before an axis's extent would drop below
// NejmensiPodil of its larger edge's magnitude (at least one degree): the doubles could then
// no longer keep the extent and the scale in step to a pixel. Zoom out stops before both axes
// would extend beyond NejvetsiNasobek times the box's extent; a view fitted to any box within
// the region's lies inside that bound. So the view stays finite, and zooming out as often as
// in brings every place of the region back into view.
inline constexpr double NejmensiPodil = 0x1p-30;
inline constexpr double NejvetsiNasobek = 8;
bool PriblizVyrez();
bool OddalVyrez();
// The panel got the size sirka x vyska: the north and west edges and the scale stay, so more
// or less of the map shows to the east and south. Before the first showing (StaraSirka or
// StaraVyska still 0) nothing changes.
void ZmenVelikostVyrezu(int sirka, int vyska);

// A position against the view, flags in this order: west of it, east of it, north of it,
// south of it. All false: inside, edges included.
struct TKodPolohy {
    bool Zapad = false;
    bool Vychod = false;
    bool Sever = false;
    bool Jih = false;
};
TKodPolohy KodPolohy(double X, double Y);
// Both positions lie beyond the same edge.
bool MimoNaStejneStrane(const TKodPolohy& a, const TKodPolohy& b);

// The projection into a drawing of the given height: px is the pixel's column, and the pixel
// row is vyska - ry. Halves round to the even neighbour.
struct TPrumet {
    int px = 0;
    int ry = 0;
};
TPrumet Promitni(double X, double Y);

// The background of the screen map: the system's button face.
QColor BarvaPodkladuMapy();

// Draws the whole map: background, the underlays of the continuations and of the route, the
// paths with their markings, the places with their texts. sirka and vyska are the drawing
// area in pixels, f the scale of the symbols (1.0 on the screen). A screen drawing
// (tisk = false) fills the background and rebuilds the hot-spot lists; a print drawing leaves
// them as they were and draws the texts on white.
//
// Pixels far outside the drawing area are not drawn: a path whose end projects more than
// OkrajKresleni pixels beyond the area is cut where it leaves that margin (the start moved by
// whole periods of the markings' patterns, so they keep their phase), and its hot spot
// carries the cut ends; a path that misses the margin, or whose end projects to no finite
// number, is skipped. Nothing of that lies in view, and no pixel value can overflow.
inline constexpr int OkrajKresleni = 1 << 14;
void KresliMapu(platform::Canvas& c, int sirka, int vyska, double f, bool tisk = false,
                const QColor& pozadi = BarvaPodkladuMapy());

// One place whose projected position is (px, ry), drawn at (px, vyska - ry) by the zoom band
// of Round(Meritko / f). `pozadi` fills the texts' cells.
void KresliMistoNaMape(const TUzel& uzel, platform::Canvas& c, int px, int ry, int vyska, double f,
                       bool tisk, const QColor& pozadi);

// The route underlays of width 15 * w: aqua along the route, broken where a point has no
// position; lime from the route's last place to each neighbour.
void KresliPodkladTrasy(platform::Canvas& c, int vyska, int w);
void KresliPodkladPokracovani(platform::Canvas& c, int vyska, int w);

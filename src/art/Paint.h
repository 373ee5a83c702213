#pragma once
// Shared tools of the drawing routines behind art::picture(). Every picture is drawn once,
// in code, onto a transparent ARGB image; nothing is read from files.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace art::detail {

// Name and picture, in the order pictureNames() reports them.
using Catalogue = std::vector<std::pair<QString, QImage>>;

void addStripPictures(Catalogue& out); // the route strip's card, bars, marks and buttons
void addSkinPictures(Catalogue& out);  // the main window's frame, tab and image buttons
void addMapPictures(Catalogue& out);   // the region dialog's country outlines and markers
void addGlyphPictures(Catalogue& out); // map buttons, route list picture, program icon

std::vector<QImage> drawPlaceIcons(); // 41 place-kind icons
// Painters of the place kinds 20 to 40, each onto a 16 x 16 transparent image.
using IconPainter = void (*)(QPainter&);
std::vector<IconPainter> laterPlaceIconPainters();
std::vector<QImage> drawMenuIcons();  // the menu's 10 icons

// The colour of the strip and its panels; the icons must read on it.
inline const QColor kPozadi(168, 152, 144);
inline const QColor kKarta(233, 197, 99);
inline const QColor kInk(28, 20, 14); // outlines

// A transparent picture of the given size.
QImage blank(int w, int h);
// A picture drawn by `draw` onto a transparent image, antialiased.
QImage drawn(int w, int h, const std::function<void(QPainter&)>& draw);
// A sans-serif face at a pixel size (the windows' "MS Sans Serif" and "Arial" map to it).
QFont face(int pixelSize, bool bold = false);

// Fills `shape` and strokes it with a dark outline of width `w`.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line = kInk,
           qreal w = 1.0);
void shape(QPainter& p, const QRectF& r, const QColor& fill, const QColor& line = kInk,
           qreal w = 1.0);
void shape(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill,
           const QColor& line = kInk, qreal w = 1.0);
// A round-headed opening from `bottom` up to where its arch springs, `spring`.
QPainterPath arch(double left, double right, double spring, double bottom);
void line(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal w = 1.0);
// Text centred in a rectangle.
void label(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QColor& c);

// A raised button face of w x h: the face is w - 2 by h - 2 with a shadow below right; the
// pressed face has no shadow and is meant to be shown 2 pixels right and down, where the
// shadow was. `decorate` draws the button's word or symbol onto the face.
QImage buttonFace(int w, int h, bool pressed, const std::function<void(QPainter&, QRectF)>& decorate);
// A triangle arrow pointing left (dir -1) or right (dir 1) centred in `r`.
void arrowHead(QPainter& p, const QRectF& r, int dir, const QColor& fill, const QColor& outline = kInk);

// Pictures that the menu and the map window's buttons share, on a 16 x 16 image.
void paintPrinter(QPainter& p);
void paintMagnifier(QPainter& p, QPointF centre, double radius);

// A deterministic value in [0, 1) for a grid cell and a seed: the grain of the wood and
// of the cards must be the same on every run.
double hashNoise(int x, int y, int seed);
// Smooth value noise in [0, 1) at a real position, interpolating hashNoise.
double smoothNoise(double x, double y, int seed);

} // namespace art::detail

// The map window's button glyphs (16 x 16), the route dialog's route picture and the
// program's icon (32 x 32).
#include "Paint.h"

#include <QLinearGradient>
#include <array>
#include <cmath>

namespace art::detail {
namespace {

// Shared by the line in fitRoute, the centre dot of fitPlace and the route in routePicture, so a
// change here recolours all three.
const QColor kRoute(215, 25, 25);
const QColor kArrow(20, 110, 40);

// Four corner brackets: "fit this into the window".
void brackets(QPainter& p)
{
    const QColor c(30, 30, 30);
    // Each row holds a corner and the signs that turn its two arms inward. {15, 1, -1, 1} draws
    // from (15, 1) to (11, 1) and to (15, 5); a wrong sign would send an arm out of the 16 x 16
    // picture.
    for (auto [x, y, dx, dy] : {std::array{1.0, 1.0, 1.0, 1.0}, {15.0, 1.0, -1.0, 1.0},
                                {1.0, 15.0, 1.0, -1.0}, {15.0, 15.0, -1.0, -1.0}}) {
        line(p, {x, y}, {x + 4 * dx, y}, c, 1.5);
        line(p, {x, y}, {x, y + 4 * dy}, c, 1.5);
    }
}

void fitRegion(QPainter& p)
{
    brackets(p);
    QPainterPath land;
    land.moveTo(3.5, 7);
    land.cubicTo(4, 3.5, 9, 2.5, 12.5, 5);
    land.cubicTo(13.5, 8, 12, 12.5, 8, 12.5);
    // The last curve returns to the starting point (3.5, 7), so the outline meets itself without
    // closeSubpath(). Move both points together.
    land.cubicTo(5, 13, 3, 10, 3.5, 7);
    shape(p, land, QColor(120, 200, 90), QColor(20, 80, 20));
}

void fitRoute(QPainter& p)
{
    brackets(p);
    const QPointF pts[] = {{3.5, 11.5}, {6.5, 5}, {9.5, 10}, {12.5, 4.5}};
    // Four points make three segments; a fourth pass would read pts[4], past the end of the array.
    for (int i = 0; i < 3; ++i)
        line(p, pts[i], pts[i + 1], kRoute, 1.6);
    // The dots come after the lines so that they cover the joints.
    for (QPointF q : pts) {
        QPainterPath dot;
        dot.addEllipse(q, 1.3, 1.3);
        shape(p, dot, Qt::white, kInk, 0.8);
    }
}

void fitPlace(QPainter& p)
{
    brackets(p);
    const QPointF c(8, 8);
    for (QPointF q : {QPointF(4, 4.5), QPointF(12.5, 5), QPointF(5, 12), QPointF(12, 11.5)}) {
        line(p, c, q, QColor(60, 60, 60), 1);
        QPainterPath dot;
        dot.addEllipse(q, 1.2, 1.2);
        shape(p, dot, QColor(250, 220, 60), kInk, 0.7);
    }
    // The centre is drawn last because all four lines start at (8, 8) and would otherwise cross
    // it.
    QPainterPath place;
    place.addEllipse(c, 2.3, 2.3);
    shape(p, place, kRoute, kInk, 0.9);
}

// The horizontal bar alone means minus; `in` adds the vertical bar that makes it a plus. Both bars
// are centred on (6.5, 6.5), the point passed to paintMagnifier, so the three must move together.
void zoom(QPainter& p, bool in)
{
    paintMagnifier(p, QPointF(6.5, 6.5), 5);
    line(p, {4, 6.5}, {9, 6.5}, QColor(20, 20, 120), 1.6);
    if (in)
        line(p, {6.5, 4}, {6.5, 9}, QColor(20, 20, 120), 1.6);
}

// These two wrappers fix the flag, because an entry of the glyph table can take only the painter.
void zoomOut(QPainter& p) { zoom(p, false); }
void zoomIn(QPainter& p) { zoom(p, true); }

void legend(QPainter& p) // symbols with their names beside them
{
    shape(p, QRectF(1.5, 0.5, 13, 15), QColor(252, 252, 245));
    const QColor swatches[] = {QColor(220, 30, 30), QColor(30, 80, 220), QColor(30, 160, 50)};
    for (int i = 0; i < 3; ++i) {
        const double y = 3.5 + i * 4.5;
        line(p, {3.5, y}, {6.5, y}, swatches[i], 2);
        line(p, {8, y}, {12.5, y}, QColor(110, 110, 110), 1);
    }
}

void closeWindow(QPainter& p)
{
    // Both dark strokes come before both red ones. Finishing one diagonal at a time would lay the
    // second dark stroke across the first red one. The widths 4 and 2.4 leave a dark rim of 0.8 on
    // each side.
    line(p, {3, 3}, {13, 13}, QColor(90, 0, 0), 4);
    line(p, {13, 3}, {3, 13}, QColor(90, 0, 0), 4);
    line(p, {3, 3}, {13, 13}, QColor(230, 30, 30), 2.4);
    line(p, {13, 3}, {3, 13}, QColor(230, 30, 30), 2.4);
}

// A pan arrow; `angle` in degrees, 0 points right.
QImage pan(double angle)
{
    return drawn(16, 16, [angle](QPainter& p) {
        // Moving the origin to the centre before rotating lets the arrow, defined around (0, 0),
        // turn in place. As y grows downwards, 90 degrees takes the tip (7, 0) to (0, 7), which is
        // (8, 15) in the picture: the arrow points down.
        p.translate(8, 8);
        p.rotate(angle);
        shape(p, {{7, 0}, {0, -6.5}, {0, -3}, {-6.5, -3}, {-6.5, 3}, {0, 3}, {0, 6.5}}, kArrow,
              QColor(5, 50, 15));
    });
}

QImage routePicture() // a map sheet with a route from a green flag to a chequered one
{
    return drawn(32, 32, [](QPainter& p) {
        shape(p, {{1.5, 4}, {11, 1.5}, {21, 4}, {30.5, 1.5}, {30.5, 28}, {21, 30.5}, {11, 28},
                  {1.5, 30.5}},
              QColor(215, 235, 185), QColor(60, 90, 40));
        // The two folds join corners of the sheet's outline at x = 11 and x = 21, so they must
        // follow those corners.
        line(p, {11, 1.5}, {11, 28}, QColor(120, 150, 100), 0.8);
        line(p, {21, 4}, {21, 30.5}, QColor(120, 150, 100), 0.8);
        QPainterPath route;
        route.moveTo(6, 25);
        route.cubicTo(10, 16, 14, 24, 17, 16);
        route.cubicTo(19, 10, 23, 14, 25, 8);
        // The route is an open path, and drawPath() would fill the area between its ends if a
        // brush were set.
        p.setBrush(Qt::NoBrush);
        // The same path is stroked twice: white at width 4, then red at 2.2, which leaves a white
        // edge of 0.9 on each side.
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(route);
        p.setPen(QPen(kRoute, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(route);
        // The poles stand on the route's ends, (6, 25) and (25, 8); if the route moves, they must
        // move too.
        line(p, {6, 25}, {6, 15}, kInk, 1.3);
        shape(p, {{6, 15}, {12, 17}, {6, 19}}, QColor(30, 170, 50), kInk, 0.8);
        line(p, {25, 8}, {25, 2.5}, kInk, 1.3);
        shape(p, QRectF(25, 2.5, 5, 4), Qt::white, kInk, 0.8);
        // Two dark quarters of 2.5 x 2 on opposite corners of the white 5 x 4 flag make the
        // chequers.
        shape(p, QRectF(25, 2.5, 2.5, 2), kInk, kInk, 0);
        shape(p, QRectF(27.5, 4.5, 2.5, 2), kInk, kInk, 0);
    });
}

QImage programIcon() // a bicycle under a summer sky
{
    return drawn(32, 32, [](QPainter& p) {
        QPainterPath tile;
        // The half-unit inset keeps the one-unit outline whole, as it reaches from 0 to 32.
        tile.addRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
        QLinearGradient sky(0, 0, 0, 32);
        sky.setColorAt(0, QColor(120, 190, 250));
        sky.setColorAt(1, QColor(225, 240, 255));
        p.setPen(QPen(QColor(20, 50, 100), 1));
        p.setBrush(sky);
        p.drawPath(tile);
        // The hill spans the full width down to the bottom edge, so it is clipped to keep the
        // tile's rounded corners. restore() ends the clip before the sun and the bicycle are
        // drawn.
        p.save();
        p.setClipPath(tile);
        QPainterPath hill;
        hill.moveTo(0, 26);
        hill.cubicTo(8, 19, 20, 19, 32, 24);
        hill.lineTo(32, 32);
        hill.lineTo(0, 32);
        hill.closeSubpath();
        shape(p, hill, QColor(70, 170, 60), QColor(70, 170, 60), 0);
        p.restore();
        QPainterPath sun;
        sun.addEllipse(QPointF(25, 7), 3.5, 3.5);
        shape(p, sun, QColor(255, 215, 40), QColor(200, 140, 0), 0.8);
        const QPointF back(8.5, 20.5), front(23.5, 20.5), crank(15, 20.5);
        const QPointF seat(12.5, 12.5), head(21, 12.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(25, 25, 25), 1.8));
        p.drawEllipse(back, 5.5, 5.5);
        p.drawEllipse(front, 5.5, 5.5);
        const QColor frame(210, 25, 25);
        line(p, back, crank, frame, 1.8);
        line(p, crank, seat, frame, 1.8);
        line(p, back, seat, frame, 1.8);
        line(p, seat, head, frame, 1.8);
        line(p, crank, head, frame, 1.8);
        line(p, head, front, frame, 1.8);
        line(p, {11, 11}, {14.5, 11}, kInk, 2);
        line(p, head, {21, 10}, kInk, 1.5);
        line(p, {19.5, 10}, {23, 10}, kInk, 1.8);
    });
}

} // namespace

void addGlyphPictures(Catalogue& out)
{
    // Only painters for 16 x 16 pictures that need no further argument fit this table. The arrows
    // need an angle and the last two pictures are 32 x 32, so they are added separately below.
    const std::pair<const char*, IconPainter> glyphs[] = {
        {"SBZoomOblasti", fitRegion}, {"SBZoomTrasy", fitRoute}, {"SBZoomMista", fitPlace},
        {"SpeedButton2", zoomOut},    {"SpeedButton3", zoomIn},  {"SpeedButton1", legend},
        {"SpeedButton5", paintPrinter}, {"SpeedButton4", closeWindow}};
    for (const auto& [name, paint] : glyphs)
        out.emplace_back(QString::fromLatin1(name), drawn(16, 16, paint));
    out.emplace_back(QStringLiteral("BUp"), pan(-90));
    out.emplace_back(QStringLiteral("BDown"), pan(90));
    out.emplace_back(QStringLiteral("BLeft"), pan(180));
    out.emplace_back(QStringLiteral("BRight"), pan(0));
    out.emplace_back(QStringLiteral("ImageList1"), routePicture());
    out.emplace_back(QStringLiteral("Ikona"), programIcon());
}

} // namespace art::detail

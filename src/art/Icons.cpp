// The place-kind icons, 16 x 16 each, kinds 0 to 19 here and the rest in IconsMore.cpp.
// They are seen on the strip's grey-brown and in the light lists, so every shape has a dark
// outline and no two kinds share both colour and outline.
#include "Paint.h"

namespace art::detail {
namespace {

// IconsMore.cpp has its own constant of this name with the same value; change both to keep the
// walls alike across the two halves of the icon set.
const QColor kWhiteWall(250, 246, 232);
const QColor kRoofRed(205, 45, 30);

void unknown(QPainter& p)
{
    QPainterPath c;
    c.addEllipse(QPointF(8, 8), 6.5, 6.5);
    shape(p, c, QColor(205, 205, 205));
    label(p, QRectF(0, 0, 16, 16), QStringLiteral("?"), face(11, true), kInk);
}

void signpost(QPainter& p)
{
    shape(p, QRectF(7, 3, 2, 12), QColor(125, 75, 30));
    // The two boards are mirror images: the upper one has its tip at the right, x = 14.5, and the
    // lower one at the left, x = 1.5. They come after the post so that they cover it.
    shape(p, {{1.5, 2.5}, {11.5, 2.5}, {14.5, 4.75}, {11.5, 7}, {1.5, 7}}, QColor(250, 220, 40));
    shape(p, {{14.5, 8}, {4.5, 8}, {1.5, 10.25}, {4.5, 12.5}, {14.5, 12.5}}, Qt::white);
}

void viewpoint(QPainter& p) // binoculars
{
    shape(p, QRectF(2.5, 2.5, 4, 6), QColor(45, 45, 50));
    shape(p, QRectF(9.5, 2.5, 4, 6), QColor(45, 45, 50));
    shape(p, QRectF(6, 5.5, 4, 3), QColor(45, 45, 50));
    // The centres 4.5 and 11.5 are the middles of the two barrels drawn above, which run from 2.5
    // to 6.5 and from 9.5 to 13.5. Each lens follows its dark ring, which would otherwise hide it.
    for (double cx : {4.5, 11.5}) {
        QPainterPath c;
        c.addEllipse(QPointF(cx, 10.5), 3.5, 3.5);
        shape(p, c, QColor(45, 45, 50));
        QPainterPath lens;
        lens.addEllipse(QPointF(cx, 10.5), 1.8, 1.8);
        shape(p, lens, QColor(120, 190, 250), kInk, 0);
    }
}

// (x, y) is the top left corner of the wall, not of the whole house. The roof overhangs by 1 on
// each side and rises 0.62 of the width above y. For the larger village house (x 2, y 8.5, width
// 7) it runs from x = 1 to 10 and peaks at about y = 4.2, so a caller must leave that room.
void house(QPainter& p, double x, double y, double w, double h, const QColor& wall,
           const QColor& roof)
{
    shape(p, QRectF(x, y, w, h), wall);
    shape(p, {{x - 1, y}, {x + w / 2, y - w * 0.62}, {x + w + 1, y}}, roof);
}

void village(QPainter& p)
{
    // The smaller house comes first: its left eave reaches x = 8, and the wall of the larger one,
    // which ends at x = 9, then covers it and looks nearer.
    house(p, 9, 9.5, 5.5, 5, kWhiteWall, kRoofRed);
    house(p, 2, 8.5, 7, 6.5, kWhiteWall, kRoofRed);
    shape(p, QRectF(4.5, 11.5, 2, 3.5), kInk, kInk, 0);
}

void restaurant(QPainter& p) // fork, plate, knife
{
    QPainterPath plate;
    plate.addEllipse(QPointF(8.5, 8.5), 4.6, 4.6);
    shape(p, plate, Qt::white);
    QPainterPath inner;
    inner.addEllipse(QPointF(8.5, 8.5), 2.8, 2.8);
    // The inner rim is only an outline, so the brush is switched off before drawing the path
    // directly.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    p.drawPath(inner);
    const QColor steel(35, 35, 45);
    line(p, {2.5, 7}, {2.5, 15}, steel, 1.6);
    for (double x : {1.3, 2.5, 3.7})
        line(p, {x, 1.5}, {x, 6}, steel, 0.9);
    line(p, {1.3, 6}, {3.7, 6}, steel, 1.2);
    QPainterPath blade;
    blade.moveTo(14, 1.5);
    blade.cubicTo(15.8, 3, 15.8, 6.5, 14.8, 8.5);
    blade.lineTo(13.3, 8.5);
    // Closing the path draws the straight back of the blade, from (13.3, 8.5) up to (14, 1.5). The
    // handle below starts at y = 8, half a unit inside the blade, so no gap shows between them.
    blade.closeSubpath();
    shape(p, blade, steel, steel, 0.8);
    line(p, {14, 8}, {14, 15}, steel, 1.6);
}

void pub(QPainter& p) // beer mug
{
    // The handle is a whole rounded rectangle drawn before the mug, whose body reaches x = 11 and
    // hides its left side; what remains looks like a loop.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.6));
    p.drawRoundedRect(QRectF(10.5, 7, 3.5, 5), 1.5, 1.5);
    shape(p, QRectF(2.5, 5, 8.5, 10), QColor(245, 170, 20));
    line(p, {5, 8}, {5, 13}, QColor(255, 225, 120), 1);
    line(p, {8, 8}, {8, 13}, QColor(255, 225, 120), 1);
    QPainterPath foam;
    foam.addEllipse(QPointF(4, 4.5), 2.3, 2.3);
    foam.addEllipse(QPointF(7, 3.6), 2.6, 2.6);
    foam.addEllipse(QPointF(9.8, 4.6), 2.1, 2.1);
    foam.addRect(QRectF(2.3, 4.5, 8.9, 2));
    // simplified() joins the three circles and the rectangle into one outline. Without it the
    // outlines would cross inside the foam, and the path's default odd-even filling would leave
    // holes where two parts overlap.
    shape(p, foam.simplified(), Qt::white);
}

void snackBar(QPainter& p) // cup on a saucer, steaming
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.4));
    // As with the beer mug, the handle goes first so that the cup covers its inner part. The
    // saucer comes after the cup because it overlaps the foot, from y = 12.5 to 13.
    p.drawEllipse(QRectF(10.5, 7.5, 4, 3.5));
    shape(p, {{2.5, 7}, {12.5, 7}, {11.3, 13}, {3.7, 13}}, Qt::white);
    shape(p, QRectF(4, 7.6, 7, 1.3), QColor(110, 60, 20), kInk, 0);
    QPainterPath saucer;
    saucer.addEllipse(QRectF(0.8, 12.5, 14.4, 3));
    shape(p, saucer, Qt::white);
    for (double x : {5.5, 9.0}) {
        QPainterPath steam;
        steam.moveTo(x, 5.5);
        // The control points lie on opposite sides of x, which bends the steam into an S.
        steam.cubicTo(x - 1.5, 4.3, x + 1.5, 2.8, x, 1);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 40, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(steam);
    }
}

// hotel and parking share this sign and differ just in colour and letter; both use the default
// size of 12.
void letterSign(QPainter& p, const QColor& fill, const QString& letter, int size = 12)
{
    QPainterPath r;
    r.addRoundedRect(QRectF(1.5, 1.5, 13, 13), 2.5, 2.5);
    shape(p, r, fill);
    label(p, QRectF(0, 0.5, 16, 16), letter, face(size, true), Qt::white);
}

void hotel(QPainter& p) { letterSign(p, QColor(165, 25, 45), QStringLiteral("H")); }

void cabin(QPainter& p) // log cabin with a lit window
{
    shape(p, QRectF(2.5, 8, 11, 7), QColor(195, 125, 60));
    // The log lines are drawn before the window and the door so that these cover them, and they
    // stop half a unit short of the wall's edges to leave its outline whole.
    for (double y : {10.3, 12.6})
        line(p, {3, y}, {13, y}, QColor(120, 65, 25), 0.9);
    shape(p, {{0.5, 8.5}, {8, 1.5}, {15.5, 8.5}}, QColor(95, 45, 20));
    shape(p, QRectF(9.5, 9.5, 2.5, 2.5), QColor(255, 230, 60), kInk, 0.8);
    shape(p, QRectF(4.5, 10, 2.5, 5), QColor(95, 45, 20), kInk, 0.8);
}

void otherLodging(QPainter& p) // bed
{
    shape(p, QRectF(1.5, 4, 2, 11), QColor(125, 75, 30));
    shape(p, QRectF(3.5, 10, 11, 2.5), Qt::white);
    shape(p, QRectF(4, 7.5, 3.5, 2.5), Qt::white);
    // The blanket follows the mattress and overlaps its top by one unit, from y = 10 to 11, so
    // that it seems to lie over it.
    shape(p, QRectF(7.5, 7.5, 7, 3.5), QColor(40, 100, 215));
    shape(p, QRectF(13.5, 12.5, 1.3, 2.5), QColor(125, 75, 30), kInk, 0.8);
}

void campsite(QPainter& p) // tent
{
    shape(p, {{0.8, 14.5}, {8, 2}, {15.2, 14.5}}, QColor(55, 165, 55));
    shape(p, {{6, 14.5}, {8, 8}, {10, 14.5}}, QColor(20, 55, 20), kInk, 0.8);
    line(p, {8, 2}, {8, 0.8}, kInk, 1.2);
}

void autocamp(QPainter& p) // caravan
{
    QPainterPath body;
    body.addRoundedRect(QRectF(0.8, 3.5, 12, 8.5), 2.5, 2.5);
    shape(p, body, Qt::white);
    shape(p, QRectF(2.5, 5.5, 4.5, 3), QColor(70, 150, 230), kInk, 0.8);
    shape(p, QRectF(8.5, 5.5, 2.5, 6.5), QColor(240, 150, 30), kInk, 0.8);
    line(p, {12.8, 10.5}, {15.5, 10.5}, kInk, 1.4);
    QPainterPath wheel;
    wheel.addEllipse(QPointF(6, 12.5), 2.2, 2.2);
    shape(p, wheel, QColor(40, 40, 40));
}

void castle(QPainter& p)
{
    const QColor stone(220, 214, 200);
    // One outline, clockwise from the bottom left. The notches from y = 2 to 3.5 are the towers'
    // battlements, those from 7 to 8.5 the wall's between them. It is symmetrical about x = 8, so
    // a point changed at x needs the same change at 16 - x.
    shape(p, {{1, 15}, {1, 2}, {2.5, 2}, {2.5, 3.5}, {3.5, 3.5}, {3.5, 2}, {5, 2}, {5, 7},
              {6.5, 7}, {6.5, 8.5}, {7.5, 8.5}, {7.5, 7}, {8.5, 7}, {8.5, 8.5}, {9.5, 8.5},
              {9.5, 7}, {11, 7}, {11, 2}, {12.5, 2}, {12.5, 3.5}, {13.5, 3.5}, {13.5, 2},
              {15, 2}, {15, 15}},
          stone);
    shape(p, arch(6.3, 9.7, 12.2, 15), kInk, kInk, 0);
    shape(p, QRectF(2.5, 6, 1, 2.5), kInk, kInk, 0);
    shape(p, QRectF(12.5, 6, 1, 2.5), kInk, kInk, 0);
}

void chateau(QPainter& p)
{
    const QColor ochre(245, 205, 95);
    const QColor roof(200, 60, 40);
    shape(p, QRectF(1.5, 8, 13, 7), ochre);
    shape(p, {{0.8, 8}, {3, 5.5}, {13, 5.5}, {15.2, 8}}, roof);
    // The tower comes after the wing and its roof because it rises through the middle of that
    // roof.
    shape(p, QRectF(6.3, 3.5, 3.4, 4.5), ochre);
    shape(p, {{5.7, 4}, {8, 0.5}, {10.3, 4}}, roof);
    for (double x : {3.2, 5.6, 9.6, 12.0})
        shape(p, QRectF(x, 9.5, 1.2, 2), QColor(60, 40, 30), kInk, 0);
    shape(p, QRectF(7.2, 11, 1.6, 4), QColor(60, 40, 30), kInk, 0);
}

void ruin(QPainter& p)
{
    const QColor stone(110, 100, 92);
    shape(p, {{1, 15}, {1, 6}, {2.5, 3.5}, {3.8, 6.5}, {5, 2.5}, {6.5, 7.5}, {8, 9.5},
              {9.5, 6.5}, {11, 8.5}, {12.5, 4}, {15, 7.5}, {15, 15}},
          stone);
    // An empty window: the background shows through.
    const QPainterPath window = arch(9, 12, 12.5, 15);
    // Clear mode erases the pixels to transparent whatever colour is given, so the black is not
    // seen. It must follow the wall it cuts into, and SourceOver must be set again before the
    // outline and the stone joints, or they would erase as well.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(window, Qt::black);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1));
    p.drawPath(window);
    line(p, {2.5, 10}, {6, 10}, QColor(200, 190, 180), 0.8);
    line(p, {4, 12.5}, {7.5, 12.5}, QColor(200, 190, 180), 0.8);
}

void water(QPainter& p) // lake
{
    QPainterPath lake;
    lake.addEllipse(QRectF(0.8, 3, 14.4, 10));
    shape(p, lake, QColor(60, 145, 235), QColor(10, 40, 120));
    for (double y : {6.5, 9.5}) {
        QPainterPath wave;
        wave.moveTo(3.5, y);
        // With control points 1.3 above and then 1.3 below the line, each half of the wave is a
        // flat S that leaves y by only about 0.4.
        wave.cubicTo(5, y - 1.3, 6.5, y + 1.3, 8, y);
        wave.cubicTo(9.5, y - 1.3, 11, y + 1.3, 12.5, y);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wave);
    }
}

void parking(QPainter& p) { letterSign(p, QColor(25, 85, 210), QStringLiteral("P")); }

void trainStop(QPainter& p) // front of a locomotive on rails
{
    // The rails start at y = 12, under the engine body drawn next, which reaches down to 12.5 and
    // hides their upper ends.
    line(p, {5.5, 12}, {2.5, 15.5}, kInk, 1.3);
    line(p, {10.5, 12}, {13.5, 15.5}, kInk, 1.3);
    QPainterPath body;
    body.addRoundedRect(QRectF(3, 1, 10, 11.5), 3, 3);
    shape(p, body, QColor(210, 35, 35));
    shape(p, QRectF(4.5, 3, 7, 3.5), QColor(190, 230, 255), kInk, 0.9);
    for (double x : {5.5, 10.5}) {
        QPainterPath light;
        light.addEllipse(QPointF(x, 9.8), 1.1, 1.1);
        shape(p, light, QColor(255, 240, 120), kInk, 0.6);
    }
}

void busStop(QPainter& p) // a bus from the side
{
    QPainterPath body;
    body.addRoundedRect(QRectF(0.6, 3, 14.8, 9.5), 2, 2);
    shape(p, body, QColor(250, 205, 30));
    shape(p, QRectF(2, 4.5, 12, 3.5), QColor(120, 190, 245), kInk, 0.8);
    // Three posts at a spacing of 3 divide the single strip of glass, from x = 2 to 14, into four
    // equal panes.
    for (double x : {5, 8, 11})
        line(p, {x, 4.5}, {x, 8}, kInk, 0.8);
    for (double x : {4, 12}) {
        QPainterPath wheel;
        wheel.addEllipse(QPointF(x, 12.7), 2, 2);
        shape(p, wheel, QColor(40, 40, 40));
    }
}

void bridge(QPainter& p)
{
    shape(p, QRectF(0, 12.5, 16, 3.5), QColor(60, 145, 235), QColor(10, 40, 120), 0.8);
    QPainterPath span;
    span.moveTo(0.5, 4.5);
    span.lineTo(15.5, 4.5);
    span.lineTo(15.5, 15);
    span.lineTo(13, 15);
    // The arc's box is centred on (8, 15), so the arc starts at (13, 15), where the line above
    // ends, rises to (8, 8) and comes down at (3, 15). If that line ended elsewhere, arcTo() would
    // add a connecting edge.
    span.arcTo(QRectF(3, 8, 10, 14), 0, 180);
    span.lineTo(0.5, 15);
    span.closeSubpath();
    shape(p, span, QColor(215, 165, 105));
    line(p, {0.5, 3}, {15.5, 3}, kInk, 1.2);
    for (double x : {3, 8, 13})
        line(p, {x, 3}, {x, 4.5}, kInk, 1);
}

} // namespace

std::vector<QImage> drawPlaceIcons()
{
    // The position in this list is the place kind: unknown is 0, castle 12, bridge 19. Inserting
    // or reordering a painter would give other kinds the wrong icon.
    std::vector<IconPainter> painters = {
        unknown, signpost, viewpoint, village, restaurant, pub, snackBar, hotel, cabin,
        otherLodging, campsite, autocamp, castle, chateau, ruin, water, parking, trainStop,
        busStop, bridge};
    // The later painters must follow directly after these 20, as the first of them is kind 20.
    // Their 21 entries bring the total to 41.
    for (IconPainter later : laterPlaceIconPainters())
        painters.push_back(later);
    std::vector<QImage> icons;
    // Each call of this function draws the whole set again and returns it by value.
    for (IconPainter paint : painters)
        icons.push_back(drawn(16, 16, paint));
    return icons;
}

} // namespace art::detail

// The place-kind icons of kinds 20 to 39 and the symbol of a place missing from the database.
#include "Paint.h"

#include <cmath>

namespace art::detail {
namespace {

const QColor kWhiteWall(250, 246, 232);
const QColor kBlue(40, 130, 230);
// The outline of the water in several icons, the edge of the heritage shield and the line of the
// ferry's wave.
const QColor kDeepBlue(10, 40, 120);

void wave(QPainter& p, double x0, double x1, double y, const QColor& c, qreal w)
{
    QPainterPath path;
    path.moveTo(x0, y);
    const double step = (x1 - x0) / 4;
    for (int i = 0; i < 4; ++i) {
        const double x = x0 + i * step;
        // Even humps go up, because y grows downwards and 1.3 is subtracted; odd ones go down.
        // Each starts where the previous one ended, so the line has no breaks.
        path.cubicTo(x + step / 3, y - 1.3 * (i % 2 ? -1 : 1), x + 2 * step / 3,
                     y - 1.3 * (i % 2 ? -1 : 1), x + step, y);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
}

void borderCrossing(QPainter& p) // the boom of a barrier
{
    shape(p, QRectF(1.5, 4, 3, 11.5), QColor(70, 70, 75));
    shape(p, QRectF(4.5, 5.5, 11, 3.5), Qt::white);
    // Red stripes and white gaps are both 2 wide, starting at 6.5. The third stripe, drawn
    // separately below, would run to 16.5, so it is cut to 1 to end with the boom at 15.5.
    for (double x : {6.5, 10.5})
        shape(p, QRectF(x, 5.5, 2, 3.5), QColor(220, 30, 30), kInk, 0);
    shape(p, QRectF(14.5, 5.5, 1, 3.5), QColor(220, 30, 30), kInk, 0);
    // The stripes are as high as the boom and paint over its outline, so the frame is drawn again
    // on top, without a brush that would hide them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1));
    p.drawRect(QRectF(4.5, 5.5, 11, 3.5));
}

void crossroads(QPainter& p)
{
    QPainterPath roads;
    roads.addRect(QRectF(0.5, 5.5, 15, 5));
    roads.addRect(QRectF(5.5, 0.5, 5, 15));
    // Merging the two roads removes the edges that would cross the junction, and keeps odd-even
    // filling from leaving a hole there.
    shape(p, roads.simplified(), QColor(75, 75, 80));
    // The dashes run from 1.5 to 4 and from 12 to 14.5, which leaves the junction from 5.5 to 10.5
    // unmarked.
    for (double d : {1.5, 12.0})
        line(p, {d, 8}, {d + 2.5, 8}, Qt::white, 1);
    for (double d : {1.5, 12.0})
        line(p, {8, d}, {8, d + 2.5}, Qt::white, 1);
}

void heritage(QPainter& p) // the blue and white shield of protected cultural property
{
    QPainterPath shield;
    shield.moveTo(2, 1.5);
    shield.lineTo(14, 1.5);
    shield.lineTo(14, 7);
    shield.cubicTo(14, 11, 11, 13.5, 8, 15);
    shield.cubicTo(5, 13.5, 2, 11, 2, 7);
    shield.closeSubpath();
    shape(p, shield, Qt::white, kDeepBlue, 1.2);
    const QColor blue(30, 60, 190);
    // The lower blue field ends at y = 15.5, below the shield's tip at 15, so both fields are
    // clipped to the shield. The clip is lifted again before the edge is drawn, or the outer half
    // of that stroke would be lost.
    p.save();
    p.setClipPath(shield);
    shape(p, {{2, 1.5}, {14, 1.5}, {8, 6.5}}, blue, blue, 0);
    shape(p, {{8, 6.5}, {13, 10.5}, {8, 15.5}, {3, 10.5}}, blue, blue, 0);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kDeepBlue, 1.2));
    // The blue fields cover the inner half of the first outline, so the edge is stroked a second
    // time.
    p.drawPath(shield);
}

void nature(QPainter& p) // a leaf
{
    QPainterPath leaf;
    leaf.moveTo(3, 13);
    leaf.cubicTo(1.5, 6, 6, 1.5, 14.5, 1.5);
    leaf.cubicTo(14.5, 10, 10, 14.5, 3, 13);
    leaf.closeSubpath();
    shape(p, leaf, QColor(70, 185, 55), QColor(15, 70, 15));
    line(p, {3, 13}, {12.5, 3.5}, QColor(15, 70, 15), 1);
    line(p, {3, 13}, {1, 15}, QColor(15, 70, 15), 1.4);
}

void spring(QPainter& p) // a drop
{
    QPainterPath drop;
    drop.moveTo(8, 1);
    drop.cubicTo(9.5, 4.5, 13, 7.5, 13, 10.5);
    // The arc's box is centred on (8, 10.5). The arc starts at (13, 10.5), where the first curve
    // ends, and the negative sweep takes it clockwise through the bottom to (3, 10.5), where the
    // last curve begins. A positive sweep would go over the top.
    drop.arcTo(QRectF(3, 5.5, 10, 10), 0, -180);
    drop.cubicTo(3, 7.5, 6.5, 4.5, 8, 1);
    shape(p, drop, kBlue, kDeepBlue);
    line(p, {5.8, 10}, {6.3, 12.3}, Qt::white, 1.3);
}

void bathing(QPainter& p) // a swimmer in waves
{
    shape(p, QRectF(0.5, 9.5, 15, 6), QColor(80, 165, 240), kDeepBlue, 0.8);
    // The wave lies within the water, so it must follow it.
    wave(p, 1, 15, 12.5, Qt::white, 1.1);
    line(p, {3, 9}, {6, 4.5}, QColor(120, 30, 20), 1.8);
    line(p, {6, 4.5}, {9, 8.5}, QColor(120, 30, 20), 1.8);
    QPainterPath head;
    head.addEllipse(QPointF(11.5, 7.3), 2.2, 2.2);
    shape(p, head, QColor(250, 190, 140), QColor(120, 30, 20));
}

void ferry(QPainter& p)
{
    wave(p, 0.5, 15.5, 14.5, kDeepBlue, 1.3);
    shape(p, {{0.5, 8.5}, {15.5, 8.5}, {12.5, 12.5}, {3.5, 12.5}}, QColor(160, 85, 30));
    line(p, {8, 8.5}, {8, 1.5}, kInk, 1.2);
    shape(p, {{8, 1.5}, {13, 3.3}, {8, 5.3}}, QColor(230, 30, 30), kInk, 0.8);
    shape(p, QRectF(3, 6, 3, 2.5), Qt::white, kInk, 0.8);
}

void information(QPainter& p)
{
    QPainterPath r;
    r.addRoundedRect(QRectF(1.5, 1.5, 13, 13), 2.5, 2.5);
    shape(p, r, QColor(20, 145, 60));
    QPainterPath dot;
    dot.addEllipse(QPointF(8, 4.6), 1.5, 1.5);
    shape(p, dot, Qt::white, Qt::white, 0);
    // The letter is put together from a dot, a stem, a foot and a small serif. Fill and outline
    // are the same white, so no seams show where the pieces overlap.
    shape(p, QRectF(6.6, 7, 2.8, 5.5), Qt::white, Qt::white, 0);
    shape(p, QRectF(5.5, 11.7, 5, 1.3), Qt::white, Qt::white, 0);
    shape(p, QRectF(5.5, 7, 1.5, 1.2), Qt::white, Qt::white, 0);
}

void fuel(QPainter& p) // petrol pump with its hose
{
    // The hose is an open path, so it needs an empty brush. It comes before the pump because its
    // first point, (10, 5), lies inside the pump's body, which ends at x = 10.5 and hides it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath hose;
    hose.moveTo(10, 5);
    hose.lineTo(13, 7);
    hose.lineTo(13, 12);
    hose.cubicTo(13, 13.5, 11.5, 13.5, 11.5, 12);
    p.drawPath(hose);
    shape(p, QRectF(2.5, 2, 8, 12), QColor(220, 30, 30));
    shape(p, QRectF(4, 3.5, 5, 3.5), Qt::white, kInk, 0.8);
    shape(p, QRectF(1.5, 14, 10, 1.5), QColor(60, 60, 60), kInk, 0.8);
}

void cave(QPainter& p)
{
    QPainterPath rock;
    rock.moveTo(0.5, 15);
    rock.cubicTo(0.5, 6, 4, 2, 8, 2);
    rock.cubicTo(12, 2, 15.5, 6, 15.5, 15);
    rock.closeSubpath();
    shape(p, rock, QColor(215, 180, 130));
    // The mouth stands on the same ground line as the rock, y = 15; keep the two equal.
    QPainterPath mouth;
    mouth.moveTo(4.5, 15);
    mouth.cubicTo(4.5, 9, 6, 7, 8, 7);
    mouth.cubicTo(10, 7, 11.5, 9, 11.5, 15);
    mouth.closeSubpath();
    shape(p, mouth, QColor(15, 10, 10), kInk, 0.8);
}

void lookoutTower(QPainter& p)
{
    const QColor timber(95, 50, 20);
    line(p, {3.5, 15.5}, {6.5, 4}, timber, 1.6);
    line(p, {12.5, 15.5}, {9.5, 4}, timber, 1.6);
    // The upper ends of the braces lie on the legs: at y = 7.5 the left leg is at x = 3.5 + 3 * 8
    // / 11.5, about 5.6. Legs that are moved need new brace ends.
    line(p, {5.6, 7.5}, {11.2, 12.5}, timber, 1);
    line(p, {10.4, 7.5}, {4.8, 12.5}, timber, 1);
    shape(p, QRectF(4.5, 3, 7, 2), QColor(200, 140, 70));
    shape(p, {{4, 3}, {8, 0.3}, {12, 3}}, QColor(210, 40, 30));
}

void forestLodge(QPainter& p) // a fir beside a house with a green roof
{
    const QColor fir(25, 115, 40);
    shape(p, QRectF(3, 12, 1.5, 3.5), QColor(100, 55, 20), kInk, 0.6);
    shape(p, {{0.5, 12.5}, {3.75, 5}, {7, 12.5}}, fir, QColor(10, 50, 15));
    // The upper tier reaches down to y = 8.5, below the tip of the lower one at 5, so it must be
    // drawn second to overlap it.
    shape(p, {{1.2, 8.5}, {3.75, 1.5}, {6.3, 8.5}}, fir, QColor(10, 50, 15));
    shape(p, QRectF(8, 9.5, 7, 5.5), kWhiteWall);
    shape(p, {{6.8, 9.5}, {11.5, 5}, {16, 9.5}}, QColor(60, 170, 70));
    shape(p, QRectF(10.5, 11.5, 2, 3.5), kInk, kInk, 0);
}

void mill(QPainter& p) // water wheel
{
    // The water comes first so that the wheel, whose outer ring reaches y = 14.5, dips into it.
    shape(p, QRectF(0.5, 12.5, 15, 3), QColor(60, 145, 235), kDeepBlue, 0.8);
    const QPointF c(8, 7.5);
    // Eight spokes, 45 degrees apart, end on the rim of radius 6. Spoke 1 goes to about (12.2,
    // 11.7). The hub is drawn last to cover the point where they meet.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        line(p, c, c + QPointF(6 * std::cos(a), 6 * std::sin(a)), QColor(120, 65, 20), 1.1);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 65, 20), 1.8));
    p.drawEllipse(c, 6, 6);
    p.setPen(QPen(kInk, 0.7));
    p.drawEllipse(c, 7, 7);
    QPainterPath hub;
    hub.addEllipse(c, 1.6, 1.6);
    shape(p, hub, QColor(250, 220, 120));
}

void farmstead(QPainter& p) // a red barn
{
    shape(p, {{1.5, 15}, {1.5, 7}, {8, 1.5}, {14.5, 7}, {14.5, 15}}, QColor(185, 35, 30));
    shape(p, QRectF(5, 9, 6, 6), Qt::white);
    // The two bars are the diagonals of the door, so their ends must match its corners.
    line(p, {5, 9}, {11, 15}, kInk, 0.9);
    line(p, {11, 9}, {5, 15}, kInk, 0.9);
    shape(p, QRectF(7, 4.5, 2, 2), Qt::white, kInk, 0.7);
}

void monument(QPainter& p) // obelisk on a pedestal
{
    // The three parts stand on each other at y = 11.5 and y = 14; a new height for one moves those
    // above it.
    shape(p, {{6.3, 11.5}, {7.2, 2.5}, {8, 0.8}, {8.8, 2.5}, {9.7, 11.5}}, QColor(235, 230, 220));
    shape(p, QRectF(4, 11.5, 8, 2.5), QColor(140, 130, 120));
    shape(p, QRectF(2, 14, 12, 1.7), QColor(90, 85, 80));
}

void wayCross(QPainter& p)
{
    shape(p, QRectF(3.5, 13.5, 9, 2), QColor(130, 120, 110));
    QPainterPath cross;
    cross.addRect(QRectF(6.8, 0.8, 2.4, 12.7));
    cross.addRect(QRectF(3, 3.8, 10, 2.4));
    shape(p, cross.simplified(), QColor(20, 15, 10), kInk, 0.8);
}

// `top` is the upper end of the upright, which is 3.5 long, and the arms cross it 1.2 lower. On
// the chapel it runs from 0.3 to 3.8, and the roof, drawn later with its ridge at 3.5, covers the
// foot.
void smallCross(QPainter& p, double x, double top)
{
    line(p, {x, top}, {x, top + 3.5}, kInk, 1.1);
    line(p, {x - 1.4, top + 1.2}, {x + 1.4, top + 1.2}, kInk, 1.1);
}

void chapel(QPainter& p)
{
    smallCross(p, 8, 0.3);
    shape(p, QRectF(4.5, 7.5, 7, 7.5), kWhiteWall);
    shape(p, {{3.3, 8.3}, {8, 3.5}, {12.7, 8.3}}, QColor(75, 85, 110)); // slate, unlike the houses
    shape(p, arch(6.8, 9.2, 11.5, 15), QColor(90, 50, 25), kInk, 0.7);
}

void church(QPainter& p) // tower with a copper spire and the nave beside it
{
    const QColor copper(60, 160, 130);
    shape(p, QRectF(7, 8, 8.3, 7), kWhiteWall);
    shape(p, {{7, 8}, {8.5, 5.5}, {15.3, 5.5}, {15.3, 8}}, copper);
    shape(p, QRectF(1.5, 5.5, 5.5, 9.5), kWhiteWall);
    shape(p, {{1, 6}, {4.25, 0.3}, {7.5, 6}}, copper);
    for (double x : {9.5, 12.5})
        shape(p, QRectF(x, 9.5, 1.3, 3), QColor(60, 40, 30), kInk, 0);
    shape(p, QRectF(3.5, 8, 1.5, 2.5), QColor(60, 40, 30), kInk, 0);
}

void remarkable(QPainter& p) // a star
{
    QPolygonF star;
    // Ten corners, 36 degrees apart, alternate between the tips at radius 7.3 and the notches at
    // 3.2. The first angle, -90 degrees, points up, which puts the first tip at (8, 1.3).
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 3.2 : 7.3;
        const double a = -M_PI / 2 + i * M_PI / 5;
        // The centre is at 8.6 because the star reaches 7.3 upwards but only about 5.9 downwards;
        // it then fills y from 1.3 to 14.5, nearly centred.
        star << QPointF(8 + r * std::cos(a), 8.6 + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(star);
    // addPolygon() leaves the path open; without this the edge from the last notch to the first
    // tip would have no outline.
    path.closeSubpath();
    shape(p, path, QColor(255, 215, 0), QColor(110, 50, 0));
}

void peak(QPainter& p) // a mountain with a snow cap
{
    shape(p, {{7, 15}, {11.5, 5.5}, {15.8, 15}}, QColor(150, 120, 95));
    shape(p, {{0.3, 15}, {6.5, 1.5}, {12.7, 15}}, QColor(115, 80, 55));
    // The cap's outer corners, (4, 7) and (9, 7), lie on the slopes of the front mountain and its
    // top is the summit, so it must change with that triangle.
    shape(p, {{6.5, 1.5}, {9, 7}, {7.5, 6}, {6.5, 7.3}, {5.3, 6}, {4, 7}}, Qt::white, kInk, 0.8);
}

void missingPlace(QPainter& p) // a crossed red ring: the place is not in the database
{
    QPainterPath disc;
    disc.addEllipse(QPointF(8, 8), 6.6, 6.6);
    shape(p, disc, Qt::white, QColor(215, 0, 0), 2.2);
    // The bar's ends are about 6.2 from the centre, inside the ring, which covers 5.5 to 7.7, so
    // they merge with it.
    line(p, {3.6, 3.6}, {12.4, 12.4}, QColor(215, 0, 0), 2.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 0, 0), 0.7));
    // Radius 7.7 is the ring's outer edge, 6.6 plus half of 2.2, so this thin line borders it.
    p.drawEllipse(QPointF(8, 8), 7.7, 7.7);
}

} // namespace

std::vector<IconPainter> laterPlaceIconPainters()
{
    // The order gives the kinds: drawPlaceIcons() appends this list after its own 20, so
    // borderCrossing is 20 and peak 39. missingPlace must stay last to be icon 40; a kind added
    // before it would shift it.
    return {borderCrossing, crossroads, heritage, nature,       spring,   bathing,  ferry,
            information,    fuel,       cave,     lookoutTower, forestLodge, mill, farmstead,
            monument,       wayCross,   chapel,   church,       remarkable,  peak, missingPlace};
}

} // namespace art::detail

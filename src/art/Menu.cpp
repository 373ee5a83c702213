// The menu icons (image list ILMenu), 16 x 16, by the index the menus use:
// 0 about, 1 quit, 2 questions, 3 new route, 4 open region, 5 open route, 6 print,
// 7 save as, 8 save region, 9 save route.
#include "Paint.h"

namespace art::detail {
namespace {

// Fills the about disc and the body of the two route-saving disks, and colours the question mark.
const QColor kBlue(30, 90, 200);
const QColor kPaper(252, 252, 245);

// The corners lie on half coordinates so that the default outline, 1 wide, covers whole pixels:
// the left edge at x = 2.5 fills the column from 2 to 3 instead of blending into two. The folded
// corner goes on last, over the cut from (10, 0.5) to (13.5, 4).
void page(QPainter& p)
{
    shape(p, {{2.5, 0.5}, {10, 0.5}, {13.5, 4}, {13.5, 15.5}, {2.5, 15.5}}, kPaper);
    shape(p, {{10, 0.5}, {10, 4}, {13.5, 4}}, QColor(210, 210, 200), kInk, 0.8);
}

// The disk that the three save icons start from. Callers add their own marks afterwards, since
// whatever was drawn before it would be covered.
void floppy(QPainter& p, const QColor& body)
{
    QPainterPath disk;
    disk.moveTo(1.5, 1.5);
    disk.lineTo(12.5, 1.5);
    disk.lineTo(14.5, 3.5);
    disk.lineTo(14.5, 14.5);
    disk.lineTo(1.5, 14.5);
    disk.closeSubpath();
    shape(p, disk, body);
    shape(p, QRectF(4.5, 1.5, 7, 4.5), QColor(215, 215, 220), kInk, 0.8);
    // Width 0 means no outline in shape(), so this slot in the body's colour looks like a hole
    // through the grey plate.
    shape(p, QRectF(8.8, 2.3, 1.6, 2.8), body, body, 0);
    shape(p, QRectF(3.5, 8.5, 9, 6), Qt::white, kInk, 0.8);
    line(p, {5, 10.5}, {11, 10.5}, QColor(120, 120, 120), 0.7);
    line(p, {5, 12.5}, {11, 12.5}, QColor(120, 120, 120), 0.7);
}

void about(QPainter& p)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(8, 8), 7, 7);
    shape(p, disc, kBlue, QColor(10, 30, 90));
    label(p, QRectF(0, 0.5, 16, 16), QStringLiteral("i"), face(12, true), Qt::white);
}

void quit(QPainter& p) // a door with an arrow going out
{
    shape(p, QRectF(1.5, 0.5, 9, 15), QColor(120, 70, 30));
    shape(p, QRectF(3, 2, 6, 12), QColor(185, 120, 60), kInk, 0.8);
    shape(p, QRectF(7, 7.3, 1.3, 1.3), QColor(250, 220, 80), kInk, 0);
    // Drawn last, because the arrow starts at x = 8, over the door, and leaves it past the door's
    // edge at 10.5.
    shape(p, {{8, 7}, {11.5, 7}, {11.5, 4.5}, {15.5, 8.5}, {11.5, 12.5}, {11.5, 10}, {8, 10}},
          QColor(220, 25, 25), QColor(100, 0, 0));
}

void questions(QPainter& p) // a speech bubble with a question mark
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(0.5, 0.5, 15, 11.5), 4, 4);
    QPainterPath tail;
    tail.addPolygon(QPolygonF({QPointF(3.5, 10), QPointF(3, 15.5), QPointF(8, 11)}));
    // Uniting the two paths gives one outline around both. Stroked separately, the bubble's lower
    // edge at y = 12 would cut across the root of the tail, which starts inside the bubble at y =
    // 10 and 11.
    shape(p, bubble.united(tail), QColor(255, 225, 80), QColor(110, 70, 0));
    // The rectangle is centred at y = 6, near the bubble's middle at 6.25, and not at the middle
    // of the icon, 8.
    label(p, QRectF(0, -1.5, 16, 15), QStringLiteral("?"), face(11, true), kBlue);
}

void newRoute(QPainter& p)
{
    page(p);
    line(p, {4.5, 9}, {8, 6.5}, QColor(210, 30, 30), 1.3);
    line(p, {8, 6.5}, {11.5, 12.5}, QColor(210, 30, 30), 1.3);
}

void openRegion(QPainter& p) // a folded map
{
    // The top edge zigzags between y = 3 and 1 and the bottom edge repeats it 12 lower, so the
    // fold lines at x = 5.5 and 10.5 join matching corners.
    shape(p, {{0.5, 3}, {5.5, 1}, {10.5, 3}, {15.5, 1}, {15.5, 13}, {10.5, 15}, {5.5, 13}, {0.5, 15}},
          QColor(200, 230, 160));
    line(p, {5.5, 1}, {5.5, 13}, QColor(80, 110, 60), 0.8);
    line(p, {10.5, 3}, {10.5, 15}, QColor(80, 110, 60), 0.8);
    // shape() has left the green brush set, and drawPath() fills open paths too: without this the
    // area between the river and its chord would be filled.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 120, 230), 1.3));
    QPainterPath river;
    river.moveTo(1, 11);
    river.cubicTo(5, 8, 9, 12, 15, 6);
    p.drawPath(river);
    line(p, {2.5, 5}, {8, 8}, QColor(215, 25, 25), 1.3);
    line(p, {8, 8}, {13, 4}, QColor(215, 25, 25), 1.3);
}

void openRoute(QPainter& p) // an open folder
{
    shape(p, {{0.5, 3}, {5.5, 3}, {7, 4.5}, {13.5, 4.5}, {13.5, 14.5}, {0.5, 14.5}},
          QColor(215, 165, 40));
    // The front flap shares the bottom edge of the back but its top is shifted right to x = 15.5,
    // which makes the folder look open.
    shape(p, {{3, 7.5}, {15.5, 7.5}, {13.5, 14.5}, {0.5, 14.5}}, QColor(255, 215, 80));
}

void saveAs(QPainter& p)
{
    floppy(p, kBlue);
    shape(p, {{9, 13.5}, {14.5, 8}, {16, 9.5}, {10.5, 15}, {8.5, 15.8}}, QColor(250, 200, 40),
          kInk, 0.8);
}

void saveRegion(QPainter& p)
{
    floppy(p, QColor(30, 140, 70));
    // The red route runs over the label lines that floppy() has drawn, so it has to come after
    // that call.
    line(p, {5, 10.5}, {8, 13}, QColor(215, 25, 25), 1.3);
    line(p, {8, 13}, {11, 9.5}, QColor(215, 25, 25), 1.3);
}

void save(QPainter& p) { floppy(p, kBlue); }

} // namespace

void paintPrinter(QPainter& p)
{
    // Painted from back to front: the body covers the lower edge of this sheet, and the printed
    // sheet then covers the front of the body.
    shape(p, QRectF(4, 1, 8, 5), kPaper);
    shape(p, QRectF(0.5, 5.5, 15, 7), QColor(150, 150, 160));
    shape(p, QRectF(12, 7, 2, 1.5), QColor(60, 220, 60), kInk, 0);
    shape(p, QRectF(3.5, 10, 9, 5.5), kPaper);
    line(p, {5, 12}, {11, 12}, QColor(80, 80, 80), 0.8);
    line(p, {5, 14}, {9, 14}, QColor(80, 80, 80), 0.8);
}

void paintMagnifier(QPainter& p, QPointF c, double r)
{
    // The handle goes first so that the lens hides its inner end. An offset of 0.7 r on both axes
    // is about 0.99 r from the centre, just inside the rim. The handle's width stays 2.6 whatever
    // the radius.
    line(p, c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.75, r * 1.75), QColor(90, 50, 20), 2.6);
    QPainterPath lens;
    lens.addEllipse(c, r, r);
    shape(p, lens, QColor(225, 245, 255), kInk, 1.3);
}

std::vector<QImage> drawMenuIcons()
{
    // The position in this array is the icon's index, so a painter inserted in the middle shifts
    // all the later ones. Each runs on an image and painter of its own, so no pen or brush carries
    // over to the next.
    const IconPainter painters[] = {about,      quit,       questions, newRoute, openRegion,
                                    openRoute,  paintPrinter, saveAs,  saveRegion, save};
    std::vector<QImage> icons;
    for (IconPainter paint : painters)
        icons.push_back(drawn(16, 16, paint));
    return icons;
}

} // namespace art::detail

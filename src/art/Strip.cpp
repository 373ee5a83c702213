// The route strip's artwork: the place card, the three choice bars, the card marks, the undo
// button and the scroll thumb and arrows. The strip writes its texts over the card and the
// bars with an opaque background in the card colour, so those areas stay plain.
#include "Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art::detail {
namespace {

const QColor kEdge(110, 70, 15);       // rim of the card and the bars
const QColor kShadow(40, 25, 15, 110); // drop shadow on the strip

// The card: a body of 91 x 73 under a tab of 20 pixels centred on its top edge; the icon of
// the place kind sits in the tab at (37, 5), the texts on the body below.
QImage card()
{
    return drawn(95, 97, [](QPainter& p) {
        QPainterPath body;
        body.addRoundedRect(QRectF(0.5, 20.5, 90, 72), 4, 4);
        QPainterPath tab;
        tab.addRoundedRect(QRectF(27.5, 0.5, 36, 28), 7, 7);
        const QPainterPath outline = body.united(tab);
        p.setPen(Qt::NoPen);
        p.setBrush(kShadow);
        p.drawPath(outline.translated(3.5, 3.5));
        shape(p, outline, kKarta, kEdge, 1);
        // A lighter rim along the top and the left gives the card some body.
        p.setPen(QPen(QColor(250, 225, 150), 1));
        p.drawLine(QPointF(2.5, 21.5), QPointF(26.5, 21.5));
        p.drawLine(QPointF(64.5, 21.5), QPointF(88.5, 21.5));
        p.drawLine(QPointF(1.5, 23), QPointF(1.5, 90));
    });
}

// A bar of 250 x 26 with a shadow; `left` draws what sits in its left end.
QImage bar(const QColor& fill, const std::function<void(QPainter&)>& left)
{
    return drawn(254, 30, [&](QPainter& p) {
        QPainterPath body;
        body.addRoundedRect(QRectF(0.5, 0.5, 249, 25), 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(kShadow);
        p.drawPath(body.translated(3.5, 3.5));
        shape(p, body, fill, kEdge, 1);
        left(p);
    });
}

QImage neighbourBar()
{
    return bar(kKarta, [](QPainter&) {});
}

QImage newPlaceBar()
{
    return bar(Qt::white, [](QPainter& p) {
        QPainterPath disc;
        disc.addEllipse(QPointF(11, 13), 7, 7);
        shape(p, disc, QColor(40, 160, 60), QColor(10, 70, 20));
        line(p, {7.2, 13}, {14.8, 13}, Qt::white, 2.2);
        line(p, {11, 9.2}, {11, 16.8}, Qt::white, 2.2);
    });
}

QImage searchBar()
{
    return bar(QColor(153, 201, 251), [](QPainter& p) {
        paintMagnifier(p, QPointF(9.5, 10.5), 4.6);
        p.setFont(face(11, true));
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRectF(21, 5, 88, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Najdi cestu k"));
    });
}

QImage photoMark() // a small camera
{
    return drawn(15, 11, [](QPainter& p) {
        shape(p, QRectF(4, 0.5, 5, 2.5), QColor(45, 45, 50), kInk, 0.8);
        QPainterPath body;
        body.addRoundedRect(QRectF(0.5, 2, 14, 8.5), 1.5, 1.5);
        shape(p, body, QColor(45, 45, 50), kInk, 0.8);
        QPainterPath lens;
        lens.addEllipse(QPointF(7.5, 6.3), 3, 3);
        shape(p, lens, QColor(130, 200, 255), QColor(230, 230, 230), 1);
        shape(p, QRectF(11, 3, 2, 1.3), Qt::white, Qt::white, 0);
    });
}

QImage textMark() // a written page with a folded corner
{
    return drawn(15, 11, [](QPainter& p) {
        shape(p, {{3.5, 0.5}, {9.5, 0.5}, {11.5, 2.5}, {11.5, 10.5}, {3.5, 10.5}}, Qt::white,
              kInk, 0.9);
        for (double y : {3.5, 5.5, 7.5})
            line(p, {5, y}, {10, y}, QColor(0, 0, 160), 0.9);
        line(p, {5, 9.3}, {8, 9.3}, QColor(0, 0, 160), 0.9);
    });
}

QImage undoButton() // a round yellow button with a red arrow to the left
{
    return drawn(25, 25, [](QPainter& p) {
        QRadialGradient g(QPointF(9, 8), 14);
        g.setColorAt(0, QColor(255, 240, 150));
        g.setColorAt(1, QColor(235, 180, 30));
        QPainterPath disc;
        disc.addEllipse(QPointF(12.5, 12.5), 11.5, 11.5);
        p.setPen(QPen(QColor(110, 60, 10), 1.2));
        p.setBrush(g);
        p.drawPath(disc);
        shape(p, {{4, 12.5}, {11, 5.5}, {11, 9.5}, {20, 9.5}, {20, 15.5}, {11, 15.5}, {11, 19.5}},
              QColor(220, 20, 20), QColor(110, 0, 0), 1);
    });
}

QImage thumb(bool pressed)
{
    return buttonFace(50, 20, pressed, [](QPainter& p, QRectF face) {
        const double cx = face.center().x();
        for (double dx : {-4.0, 0.0, 4.0}) {
            line(p, {cx + dx - 0.5, 5}, {cx + dx - 0.5, 13}, QColor(95, 55, 25), 1);
            line(p, {cx + dx + 0.5, 5}, {cx + dx + 0.5, 13}, QColor(255, 245, 215), 1);
        }
    });
}

QImage scrollArrow(int dir)
{
    return buttonFace(40, 20, false, [dir](QPainter& p, QRectF face) {
        const QPointF c = face.center();
        arrowHead(p, QRectF(c.x() - 8, c.y() - 5, 8, 10), dir, QColor(185, 30, 20));
        arrowHead(p, QRectF(c.x(), c.y() - 5, 8, 10), dir, QColor(185, 30, 20));
    });
}

} // namespace

void addStripPictures(Catalogue& out)
{
    out.emplace_back(QStringLiteral("ImSlozka"), card());
    out.emplace_back(QStringLiteral("MalyBod"), neighbourBar());
    out.emplace_back(QStringLiteral("ImNovyBod"), newPlaceBar());
    out.emplace_back(QStringLiteral("ImHledatBod"), searchBar());
    out.emplace_back(QStringLiteral("ImFoto"), photoMark());
    out.emplace_back(QStringLiteral("ImText"), textMark());
    out.emplace_back(QStringLiteral("TrasaZpet"), undoButton());
    out.emplace_back(QStringLiteral("Lista"), thumb(false));
    out.emplace_back(QStringLiteral("Lista2"), thumb(true));
    out.emplace_back(QStringLiteral("BtnZpet"), scrollArrow(-1));
    out.emplace_back(QStringLiteral("BtnVpred"), scrollArrow(1));
}

} // namespace art::detail

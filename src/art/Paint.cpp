/*
 * Creates the transparent images and supplies the drawing steps that the pictures are built from.
 * drawn() owns the image and its painter and lends the painter to a callback; buttonFace() builds
 * on it and calls a second callback for the symbol. The rectangle and point-list forms of shape()
 * end in the path form. The helpers leave the pen, brush or font they set on the painter, so code
 * that draws directly afterwards must set its own.
 */
#include "Paint.h"

#include <QLinearGradient>

#include <cmath>
#include <cstdint>

namespace art::detail {

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    // A new QImage of a given size has undefined pixels until it is filled.
    img.fill(Qt::transparent);
    return img;
}

QImage drawn(int w, int h, const std::function<void(QPainter&)>& draw)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    // Painting must be finished before the image is handed on.
    p.end();
    return img;
}

QFont face(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line, qreal w)
{
    p.setBrush(fill);
    // In Qt a pen of width 0 still draws a line one pixel wide, so "no outline" needs NoPen.
    if (w > 0)
        p.setPen(QPen(line, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void shape(QPainter& p, const QRectF& r, const QColor& fill, const QColor& line, qreal w)
{
    QPainterPath path;
    path.addRect(r);
    shape(p, path, fill, line, w);
}

void shape(QPainter& p, std::initializer_list<QPointF> points, const QColor& fill,
           const QColor& line, qreal w)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon() leaves the figure open; without closing it the stroke would lack its last side.
    path.closeSubpath();
    shape(p, path, fill, line, w);
}

QPainterPath arch(double left, double right, double spring, double bottom)
{
    const double w = right - left;
    QPainterPath path;
    path.moveTo(left, bottom);
    path.lineTo(left, spring);
    // The arc turns clockwise from the left end over the top. With left 2, right 10 and spring 6
    // it runs from (2, 6) through (6, 2) to (10, 6).
    path.arcTo(QRectF(left, spring - w / 2, w, w), 180, -180);
    path.lineTo(right, bottom);
    path.closeSubpath();
    return path;
}

void line(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal w)
{
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

void label(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QColor& c)
{
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

QImage buttonFace(int w, int h, bool pressed, const std::function<void(QPainter&, QRectF)>& decorate)
{
    return drawn(w, h, [&](QPainter& p) {
        // For w = 50 the face spans 0.5 to 47.5 and its outline reaches 48; the shadow, moved by
        // 2, ends at 49.5, still inside the image.
        const QRectF face(0.5, 0.5, w - 3, h - 3);
        if (!pressed) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 10, 5, 120));
            p.drawRoundedRect(face.translated(2, 2), 4, 4);
        }
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, pressed ? QColor(215, 188, 135) : QColor(250, 232, 190));
        g.setColorAt(1, pressed ? QColor(185, 150, 95) : QColor(215, 180, 120));
        p.setBrush(g);
        p.setPen(QPen(QColor(60, 30, 12), 1));
        p.drawRoundedRect(face, 4, 4);
        decorate(p, face);
    });
}

void arrowHead(QPainter& p, const QRectF& r, int dir, const QColor& fill, const QColor& outline)
{
    const double cx = r.center().x(), cy = r.center().y();
    const double half = r.height() / 2, len = r.width() / 2;
    // dir mirrors the x offsets: in a box 8 wide centred at x = 4 the tip is at 8 for dir 1 and at
    // 0 for dir -1.
    shape(p, {{cx + dir * len, cy}, {cx - dir * len, cy - half}, {cx - dir * len, cy + half}}, fill,
          outline);
}

double hashNoise(int x, int y, int seed)
{
    // Unsigned arithmetic wraps, so negative cells and large products are well defined; signed
    // overflow would not be.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u
                      + static_cast<std::uint32_t>(y) * 668265263u
                      + static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // 24 bits divided by 2^24, so the result stays below 1.
    return (h & 0xFFFFFF) / double(0x1000000);
}

double smoothNoise(double x, double y, int seed)
{
    // floor() and not a plain cast: -0.25 belongs to cell -1 with fraction 0.75, whereas a cast
    // would give cell 0 and a negative fraction.
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    // The weights flatten out at both ends of a cell, so no crease shows at its borders; a
    // fraction of 0.25 becomes about 0.156.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = hashNoise(x0, y0, seed), b = hashNoise(x0 + 1, y0, seed);
    const double c = hashNoise(x0, y0 + 1, seed), d = hashNoise(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

} // namespace art::detail

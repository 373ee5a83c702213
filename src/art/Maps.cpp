// The region dialog's two country outlines and the markers placed on them. The outlines are
// simplified borders in longitude and latitude, mapped linearly onto the picture so that the
// border's extreme points touch its edges; the markers of the region table are placed on
// that projection.
#include "Paint.h"

#include <algorithm>

namespace art::detail {
namespace {

struct LonLat {
    double lon, lat;
};

// The Czech Republic, clockwise from the south-eastern corner by the Morava.
const LonLat kCzechia[] = {
    {16.94, 48.62}, {16.76, 48.72}, {16.64, 48.78}, {16.50, 48.79}, {16.03, 48.73},
    {15.70, 48.86}, {15.25, 49.04}, {15.00, 48.98}, {14.97, 48.77}, {14.70, 48.63},
    {14.34, 48.56}, {14.05, 48.60}, {13.84, 48.77}, {13.60, 48.88}, {13.40, 48.98}, {13.20, 49.12},
    {13.03, 49.31}, {12.80, 49.35}, {12.52, 49.55}, {12.45, 49.75}, {12.42, 49.97},
    {12.18, 50.10}, {12.09, 50.25}, {12.20, 50.32}, {12.35, 50.24}, {12.50, 50.35},
    {12.80, 50.45}, {12.97, 50.48}, {13.34, 50.73}, {13.55, 50.71}, {13.90, 50.79},
    {14.06, 50.93}, {14.31, 51.06}, {14.57, 51.00}, {14.82, 50.87}, {15.02, 51.02},
    {15.18, 50.98}, {15.49, 50.78}, {15.85, 50.68}, {16.24, 50.70}, {16.40, 50.60},
    {16.18, 50.42}, {16.45, 50.30}, {16.72, 50.22}, {16.87, 50.47}, {17.10, 50.40},
    {17.55, 50.36}, {17.72, 50.30}, {17.65, 50.05}, {18.03, 50.07}, {18.39, 49.99},
    {18.57, 49.91}, {18.85, 49.52}, {18.55, 49.50}, {18.40, 49.32}, {18.17, 49.27},
    {18.10, 49.04}, {17.91, 49.00}, {17.89, 48.90}, {17.55, 48.80}, {17.10, 48.82}};

// Slovakia, clockwise from the Czech-Polish-Slovak border point.
const LonLat kSlovakia[] = {
    {18.85, 49.52}, {18.91, 49.44}, {19.17, 49.40}, {19.32, 49.57}, {19.47, 49.61},
    {19.60, 49.41}, {19.83, 49.22}, {20.08, 49.18}, {20.20, 49.34}, {20.42, 49.40},
    {20.60, 49.38}, {20.89, 49.33}, {21.10, 49.38}, {21.35, 49.43}, {21.61, 49.47},
    {21.95, 49.35}, {22.25, 49.16}, {22.56, 49.09}, {22.38, 48.95}, {22.28, 48.83},
    {22.13, 48.58}, {22.09, 48.42}, {21.87, 48.32}, {21.60, 48.50}, {21.20, 48.52},
    {20.80, 48.62}, {20.47, 48.56}, {20.24, 48.33}, {19.77, 48.20}, {19.66, 48.27},
    {19.47, 48.10}, {19.17, 48.11}, {18.78, 48.08}, {18.70, 47.88}, {18.30, 47.78},
    {17.86, 47.76}, {17.49, 47.87}, {17.16, 48.01}, {16.98, 48.12}, {16.85, 48.37},
    {16.88, 48.47}, {16.96, 48.60}, {17.10, 48.82}, {17.55, 48.80}, {17.89, 48.90},
    {17.91, 49.00}, {18.10, 49.04}, {18.17, 49.27}, {18.40, 49.32}, {18.55, 49.50}};

template <std::size_t N>
QPolygonF project(const LonLat (&border)[N], int w, int h)
{
    double west = 1e9, east = -1e9, south = 1e9, north = -1e9;
    for (const LonLat& v : border) {
        west = std::min(west, v.lon);
        east = std::max(east, v.lon);
        south = std::min(south, v.lat);
        north = std::max(north, v.lat);
    }
    // Half a pixel inside the picture so that the outline's stroke is not cut.
    QPolygonF poly;
    for (const LonLat& v : border)
        poly << QPointF(0.75 + (v.lon - west) / (east - west) * (w - 1.5),
                        0.75 + (north - v.lat) / (north - south) * (h - 1.5));
    return poly;
}

template <std::size_t N>
QImage country(const LonLat (&border)[N], int w, int h)
{
    return drawn(w, h, [&](QPainter& p) {
        QPainterPath path;
        path.addPolygon(project(border, w, h));
        path.closeSubpath();
        shape(p, path, QColor(205, 228, 170), QColor(40, 90, 40), 1.2);
    });
}

// A red target: its centre is the region's place.
QImage marker(int size)
{
    return drawn(size, size, [size](QPainter& p) {
        const double c = size / 2.0, r = size / 2.0 - 1;
        QPainterPath ring;
        ring.addEllipse(QPointF(c, c), r, r);
        shape(p, ring, QColor(230, 20, 20), QColor(90, 0, 0), 1);
        QPainterPath inner;
        inner.addEllipse(QPointF(c, c), r * 0.55, r * 0.55);
        shape(p, inner, Qt::white, QColor(90, 0, 0), 0.8);
        QPainterPath dot;
        dot.addEllipse(QPointF(c, c), r * 0.25, r * 0.25);
        shape(p, dot, QColor(230, 20, 20), QColor(230, 20, 20), 0);
    });
}

} // namespace

void addMapPictures(Catalogue& out)
{
    out.emplace_back(QStringLiteral("M"), country(kCzechia, 169, 100));
    out.emplace_back(QStringLiteral("N"), country(kSlovakia, 169, 93));
    out.emplace_back(QStringLiteral("IPoloha"), marker(15));
    out.emplace_back(QStringLiteral("IPoloha2"), marker(21));
}

} // namespace art::detail

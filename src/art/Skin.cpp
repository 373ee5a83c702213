// The main window's skin: nine pieces of a brown wooden frame, the tab behind the active tab
// label, and the image buttons with their pressed twins.
//
// The pieces that the window stretches carry grain that runs along the stretch and changes
// only slowly in that direction, so stretching draws no seam; a piece that meets a stretched
// one takes the same grain function, so the two agree where they touch. Where content lies
// against the frame a dark joint line marks the plank's edge along the whole piece.
#include "Paint.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>

namespace art::detail {
namespace {

const QColor kWoodDark(78, 42, 20);
const QColor kWoodLight(146, 92, 48);
const QColor kJoint(35, 18, 8);
const QColor kRim(180, 125, 75);

QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// The wood at a point: `along` runs with the grain, `across` over it. The grain is rings of
// the cut log, bent a little along the plank.
QColor wood(double along, double across, int seed)
{
    const double bend = 3.0 * smoothNoise(along / 70.0, across / 9.0, seed);
    const double ring = 0.5 + 0.5 * std::sin((across + bend) * 1.9);
    const double tone = smoothNoise(along / 45.0, across / 4.0, seed + 7);
    const double t = 0.25 + 0.4 * ring * ring + 0.35 * tone;
    return mix(kWoodDark, kWoodLight, t);
}

enum class Grain { Horizontal, Vertical };

struct Edges {
    bool top = false, bottom = false, left = false, right = false; // dark joint lines
    bool rimTop = false, rimLeft = false;                           // light outer rims
};

// A plank of w x h whose wood is sampled at window position (x0, y0) onwards, so that
// neighbouring pieces continue one another.
QImage plank(int w, int h, Grain grain, int x0, int y0, int seed, Edges e)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int wx = x0 + x, wy = y0 + y;
            const QColor c = grain == Grain::Horizontal ? wood(wx, wy, seed) : wood(wy, wx, seed);
            img.setPixelColor(x, y, c);
        }
    QPainter p(&img);
    auto draw = [&](bool on, QLine l, const QColor& c) {
        if (on) {
            p.setPen(c);
            p.drawLine(l);
        }
    };
    draw(e.rimTop, QLine(0, 0, w - 1, 0), kRim);
    draw(e.rimLeft, QLine(0, 0, 0, h - 1), kRim);
    draw(e.top, QLine(0, 0, w - 1, 0), kJoint);
    draw(e.bottom, QLine(0, h - 1, w - 1, h - 1), kJoint);
    draw(e.left, QLine(0, 0, 0, h - 1), kJoint);
    draw(e.right, QLine(w - 1, 0, w - 1, h - 1), kJoint);
    return img;
}

// The sizes of the stretched pieces are those of the design window, 632 x 425.
constexpr int kW = 632, kH = 425;
constexpr int kTopSeed = 11, kMidSeed = 12, kBottomSeed = 13, kLeftSeed = 21, kRightSeed = 22;

void addFrame(Catalogue& out)
{
    using G = Grain;
    out.emplace_back(QStringLiteral("PaUp"),
                     plank(kW - 25, 25, G::Horizontal, 15, 0, kTopSeed, {.bottom = true, .rimTop = true}));
    out.emplace_back(QStringLiteral("PaLeftUp"),
                     plank(15, 270, G::Vertical, 0, 0, kLeftSeed, {.right = true, .rimTop = true, .rimLeft = true}));
    out.emplace_back(QStringLiteral("PaRightUp"),
                     plank(10, 270, G::Vertical, 0, 0, kRightSeed, {.left = true, .right = true, .rimTop = true}));
    out.emplace_back(QStringLiteral("PaMid"),
                     plank(kW - 25, 35, G::Horizontal, 15, 240, kMidSeed, {.top = true, .bottom = true}));
    out.emplace_back(QStringLiteral("PaLeftMid"),
                     plank(15, kH - 280, G::Vertical, 0, 270, kLeftSeed, {.right = true, .rimLeft = true}));
    out.emplace_back(QStringLiteral("PaRightMid"),
                     plank(10, kH - 280, G::Vertical, 0, 270, kRightSeed, {.left = true, .right = true}));
    out.emplace_back(QStringLiteral("PaLeftDown"),
                     plank(10, 10, G::Vertical, 0, kH - 10, kLeftSeed, {.bottom = true, .rimLeft = true}));
    out.emplace_back(QStringLiteral("PaDown"),
                     plank(kW - 20, 10, G::Horizontal, 10, kH - 10, kBottomSeed, {.top = true, .bottom = true}));
    out.emplace_back(QStringLiteral("PaRightDown"),
                     plank(10, 10, G::Vertical, 0, kH - 10, kRightSeed, {.bottom = true, .right = true}));
}

// The tab behind the active label. Its pure white is where the top bar shows through, so it
// is drawn without antialiasing: no pixel is a blend of white and the tab.
QImage tab()
{
    QImage img(70, 25, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(1, 1, 68, 34), 6, 6);
    QLinearGradient g(0, 0, 0, 25);
    g.setColorAt(0, QColor(196, 182, 174));
    g.setColorAt(0.6, kPozadi);
    g.setColorAt(1, kPozadi);
    p.setPen(QPen(kJoint, 1));
    p.setBrush(g);
    p.drawPath(outline);
    return img;
}

QImage wordButton(const QString& word, bool pressed)
{
    return buttonFace(50, 20, pressed, [&](QPainter& p, QRectF r) {
        label(p, r.adjusted(0, 0, 0, -1), word, face(11, true), QColor(70, 30, 10));
    });
}

} // namespace

void addSkinPictures(Catalogue& out)
{
    addFrame(out);
    out.emplace_back(QStringLiteral("Zalozka"), tab());
    const std::pair<const char*, const char*> buttons[] = {
        {"TlPridej", "Přidej"}, {"TlOprav", "Oprav"}, {"TlSmaz", "Smaž"}, {"TlGrafy", "Grafy"}};
    for (const auto& [name, word] : buttons) {
        out.emplace_back(QString::fromUtf8(name), wordButton(QString::fromUtf8(word), false));
        out.emplace_back(QString::fromUtf8(name) + QLatin1Char('2'),
                         wordButton(QString::fromUtf8(word), true));
    }
}

} // namespace art::detail

#include "Canvas.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Qt puts pixel (x, y) at the square from (x, y) to (x + 1, y + 1); the canvas names the
// pixel's centre.
QPointF centre(QPoint p) { return QPointF(p.x() + 0.5, p.y() + 0.5); }

// Half a pixel along the segment, so that cutting the line square at its ends still covers
// the end pixels.
QPointF halfStep(QPoint from, QPoint to)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double len = std::hypot(dx, dy);
    return QPointF(dx / len * 0.5, dy / len * 0.5);
}

// The same half steps for the short lines that most drawings are made of, computed once.
constexpr int kStepTable = 32;

QPointF halfStepOf(QPoint from, QPoint to)
{
    static const auto table = [] {
        std::vector<QPointF> t(kStepTable * kStepTable);
        for (int dy = 0; dy < kStepTable; ++dy)
            for (int dx = 0; dx < kStepTable; ++dx)
                if (dx || dy)
                    t[std::size_t(dy * kStepTable + dx)] = halfStep(QPoint(0, 0), QPoint(dx, dy));
        return t;
    }();
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    if (ax >= kStepTable || ay >= kStepTable)
        return halfStep(from, to);
    // Division and product keep their values under a change of sign, and the length takes
    // none.
    const QPointF h = table[std::size_t(ay * kStepTable + ax)];
    return QPointF(dx < 0 ? -h.x() : h.x(), dy < 0 ? -h.y() : h.y());
}

// The batch looks its pen up for every line, and QColor's own comparison is a call into Qt.
// Two plain RGB colours are equal exactly when their stored values are; any other kind of
// colour is left to QColor.
bool samePen(const CanvasPen& a, const CanvasPen& b)
{
    if (a.width != b.width || a.style != b.style || a.mode != b.mode)
        return false;
    if (a.color.spec() == QColor::Rgb && b.color.spec() == QColor::Rgb) {
        // The colour model and the five channel words; the rest is padding.
        constexpr std::size_t stored = sizeof(QColor::Spec) + 5 * sizeof(ushort);
        static_assert(sizeof(QColor) >= stored);
        return std::memcmp(&a.color, &b.color, stored) == 0;
    }
    return a.color == b.color;
}

// Pens in use at once while lines are batched; more draw what waits and start anew.
constexpr std::size_t kMaxBatchPens = 64;

// Batched lines: the grid's cells are this many pixels square (a power of two).
constexpr int kCellShift = 3;

Qt::PenStyle qtStyle(PenStyle style, int width)
{
    if (width > 1)
        return style == PenStyle::Clear ? Qt::NoPen : Qt::SolidLine;
    switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Clear: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

struct TextCell {
    int ascent; // from the cell's top to the baseline
    int height;
};

// The font's own ascent may leave the accents of capitals (Č, Ů, Ď) above the cell, where a
// box starting at the text's top cuts them off; the cell grows to hold every Czech and Slovak
// letter, as the old raster fonts' cells did. Measured once per font and resolution: every
// drawing makes its canvas anew.
const TextCell& textCell(const QFont& font, const QFontMetrics& metrics, const QPaintDevice* device)
{
    static QHash<QString, TextCell> cells;
    const QString key = font.key() + QLatin1Char('@') + QString::number(device ? device->logicalDpiY() : 0);
    auto found = cells.constFind(key);
    if (found == cells.constEnd()) {
        static const QString letters = QStringLiteral("ÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽáäčďéěíĺľňóôŕřšťúůýžgjpqy");
        const QRect ink = metrics.tightBoundingRect(letters);
        const int ascent = std::max(metrics.ascent(), -ink.top());
        found = cells.insert(key, {ascent, ascent + std::max(metrics.descent(), ink.bottom() + 1)});
    }
    return *found;
}

QPainter::CompositionMode penComposition(PenMode mode)
{
    return mode == PenMode::Not ? QPainter::RasterOp_NotDestination
                                : QPainter::CompositionMode_SourceOver;
}

} // namespace

QColor bgrColor(unsigned bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

QFont CanvasFont::toQFont() const
{
    QFont f(name);
    if (pixelHeight > 0)
        f.setPixelSize(pixelHeight);
    else
        f.setPointSize(size > 0 ? size : 1);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    // Small text drawn in hard pixels loses the accents of capitals and runs bold letters
    // together; smoothed edges keep both legible. Grey smoothing only, since the pictures are
    // kept and printed, not tied to one screen's subpixel order; vertical hinting alone keeps
    // the baseline and the letters' heights on whole pixels, the same on every platform.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

Canvas::Canvas(QImage& image) : Canvas(static_cast<QPaintDevice*>(&image))
{
    image_ = &image;
}

Canvas::Canvas(QPaintDevice* device) : owned_(std::make_unique<QPainter>()), painter_(owned_.get())
{
    if (device && device->width() > 0 && device->height() > 0)
        painter_->begin(device);
    setRenderHints();
}

Canvas::Canvas(QPainter& painter, QImage* image) : painter_(&painter), image_(image)
{
    setRenderHints();
}

void Canvas::setRenderHints()
{
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

Canvas::~Canvas()
{
    flushLines();
    if (owned_ && owned_->isActive())
        owned_->end();
}

void Canvas::BeginBatch()
{
    if (batchDepth_++ > 0)
        return;
    batching_ = false;
    if (!batchingAllowed || !ready() || !painter_->device()
        || painter_->device()->devType() != QInternal::Image
        || painter_->deviceTransform().type() != QTransform::TxNone)
        return;
    deviceW_ = painter_->device()->width();
    deviceH_ = painter_->device()->height();
    if (deviceW_ <= 0 || deviceH_ <= 0)
        return;
    cellsX_ = ((deviceW_ - 1) >> kCellShift) + 1;
    cellsY_ = ((deviceH_ - 1) >> kCellShift) + 1;
    auto& spare = spareBuffers();
    if (spare.empty()) {
        buffers_ = std::make_unique<BatchBuffers>();
    } else {
        buffers_ = std::move(spare.back());
        spare.pop_back();
    }
    buffers_->cells.assign(std::size_t(cellsX_) * std::size_t(cellsY_), Cell{});
    firstLevel_ = topLevel_ = 1;
    batching_ = true;
}

void Canvas::EndBatch()
{
    if (batchDepth_ == 0 || --batchDepth_ > 0)
        return;
    flushLines();
    batching_ = false;
    if (buffers_) {
        auto& spare = spareBuffers();
        if (spare.size() < 4)
            spare.push_back(std::move(buffers_));
        buffers_.reset();
    }
    pens_.clear();
}

std::vector<std::unique_ptr<Canvas::BatchBuffers>>& Canvas::spareBuffers()
{
    thread_local std::vector<std::unique_ptr<BatchBuffers>> spare;
    return spare;
}

void Canvas::batchLine(QPoint from, QPoint to)
{
    // Every pixel the line can light lies within half the pen's width (and the half pixel
    // that its square ends reach) of the end pixels' box; two more pixels of margin spare
    // the bound any rounding.
    const std::int64_t r = pen.width / 2 + 2;
    const std::int64_t x0 = std::max<std::int64_t>(std::min(from.x(), to.x()) - r, 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t(std::max(from.x(), to.x())) + r, deviceW_ - 1);
    const std::int64_t y0 = std::max<std::int64_t>(std::min(from.y(), to.y()) - r, 0);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t(std::max(from.y(), to.y())) + r, deviceH_ - 1);
    if (x0 > x1 || y0 > y1)
        return; // nothing of it falls on the image
    const int cx0 = int(x0 >> kCellShift), cx1 = int(x1 >> kCellShift);
    const int cy0 = int(y0 >> kCellShift), cy1 = int(y1 >> kCellShift);

    std::size_t p = lastPen_;
    if (p >= pens_.size() || !samePen(pens_[p].from, pen)) {
        p = 0;
        while (p < pens_.size() && !samePen(pens_[p].from, pen))
            ++p;
        if (p == pens_.size()) {
            if (pens_.size() == kMaxBatchPens) {
                flushLines();
                pens_.clear();
                p = 0;
            }
            BatchPen made;
            made.from = pen;
            made.pen = QPen(pen.color);
            made.pen.setWidth(std::max(1, pen.width));
            made.pen.setStyle(qtStyle(pen.style, pen.width));
            made.pen.setCapStyle(Qt::FlatCap);
            made.pen.setJoinStyle(Qt::RoundJoin);
            // A colour that lets anything show through counts as one of its own for each pen
            // (an opaque colour's value has 0xFF in its top byte).
            made.colour = pen.color.alpha() == 255 ? pen.color.rgb() : std::uint32_t(p + 1);
            pens_.push_back(std::move(made));
        }
    }
    const std::uint32_t colour = pens_[p].colour;
    std::uint32_t below = 0; // the highest level of another colour that the line can meet
    // The cells' colours follow no pattern a branch could learn; the loops select instead.
    for (int cy = cy0; cy <= cy1; ++cy) {
        const Cell* row = buffers_->cells.data() + std::size_t(cy) * std::size_t(cellsX_);
        for (int cx = cx0; cx <= cx1; ++cx) {
            const Cell& cell = row[cx];
            const std::uint32_t same = 0u - std::uint32_t(cell.colour == colour);
            below = std::max(below, (cell.otherColour & same) | (cell.top & ~same));
        }
    }
    const std::uint32_t level = std::max(firstLevel_, below + 1);
    for (int cy = cy0; cy <= cy1; ++cy) {
        Cell* row = buffers_->cells.data() + std::size_t(cy) * std::size_t(cellsX_);
        for (int cx = cx0; cx <= cx1; ++cx) {
            Cell& cell = row[cx];
            // In a cell of another colour the level is above the cell's top, which becomes
            // the other colour's; either way the level, if higher, is the new top.
            const std::uint32_t same = 0u - std::uint32_t(cell.colour == colour);
            cell.otherColour = (cell.otherColour & same) | (cell.top & ~same);
            cell.top = std::max(cell.top, level);
            cell.colour = colour;
        }
    }
    topLevel_ = std::max(topLevel_, level);
    buffers_->waiting.push_back({from, to, level, std::uint32_t(p)});
    lastPen_ = p;
}

void Canvas::flushLines() const
{
    if (!buffers_ || buffers_->waiting.empty())
        return;
    BatchBuffers& bb = *buffers_;
    const std::vector<WaitingLine>& waiting = bb.waiting;
    // By level, then by pen; stable, so that each pen's lines keep their order.
    const std::size_t pens = pens_.size();
    const std::size_t groups = std::size_t(topLevel_ - firstLevel_ + 1) * pens;
    bb.starts.assign(groups + 1, 0);
    auto group = [&](const WaitingLine& l) { return std::size_t(l.level - firstLevel_) * pens + l.pen; };
    for (const WaitingLine& l : waiting)
        ++bb.starts[group(l) + 1];
    for (std::size_t g = 0; g < groups; ++g)
        bb.starts[g + 1] += bb.starts[g];
    bb.sorted.resize(waiting.size());
    for (const WaitingLine& l : waiting) {
        const QPointF h = halfStepOf(l.from, l.to);
        bb.sorted[bb.starts[group(l)]++] = QLineF(centre(l.from) - h, centre(l.to) + h);
    }
    const QLineF* sorted = bb.sorted.data();
    painter_->setBrush(Qt::NoBrush);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    constexpr std::size_t kChunk = 256;
    std::size_t begin = 0;
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t end = bb.starts[g];
        if (end == begin)
            continue;
        const QPen& qpen = pens_[g % pens].pen;
        painter_->setPen(qpen);
        if (qpen.width() > 1) {
            for (std::size_t i = begin; i < end;) {
                const std::size_t n = std::min(kChunk, end - i);
                painter_->drawLines(sorted + i, int(n));
                i += n;
            }
        } else {
            // Thin pens draw each line on its own: Qt draws several thin lines of one call a
            // little differently from the same lines drawn one by one.
            for (std::size_t i = begin; i < end; ++i)
                painter_->drawLine(sorted[i]);
        }
        begin = end;
    }
    // The painter is left with the pen of the line drawn last, as line by line.
    painter_->setPen(pens_[lastPen_].pen);
    bb.waiting.clear();
    firstLevel_ = topLevel_ + 1;
    topLevel_ = firstLevel_;
    if (firstLevel_ > 0xF0000000u) {
        std::fill(bb.cells.begin(), bb.cells.end(), Cell{});
        firstLevel_ = topLevel_ = 1;
    }
}

bool Canvas::ready() const { return painter_->isActive(); }

void Canvas::preparePen()
{
    if (!madeValid_ || !(madeFrom_ == pen)) {
        made_ = QPen(pen.color);
        made_.setWidth(std::max(1, pen.width));
        made_.setStyle(qtStyle(pen.style, pen.width));
        made_.setCapStyle(Qt::FlatCap);
        made_.setJoinStyle(Qt::RoundJoin);
        madeFrom_ = pen;
        madeValid_ = true;
    }
    painter_->setPen(made_);
    painter_->setBrush(Qt::NoBrush);
    painter_->setCompositionMode(penComposition(pen.mode));
}

void Canvas::strokeLine(QPoint from, QPoint to)
{
    if (from == to || !ready() || pen.style == PenStyle::Clear)
        return;
    const QPointF h = halfStep(from, to);
    preparePen();
    painter_->drawLine(QLineF(centre(from) - h, centre(to) + h));
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (batching_ && pen.mode == PenMode::Copy && pen.style != PenStyle::Clear) {
        if (penPos_ != to)
            batchLine(penPos_, to);
    } else {
        flushLines();
        strokeLine(penPos_, to);
    }
    penPos_ = to;
}

void Canvas::Polyline(const QVector<QPoint>& points)
{
    flushLines();
    if (points.isEmpty())
        return;
    penPos_ = points.back();
    QVector<QPoint> pts;
    for (const QPoint& p : points)
        if (pts.isEmpty() || pts.back() != p)
            pts.append(p);
    if (pts.size() < 2 || !ready() || pen.style == PenStyle::Clear)
        return;
    const bool closed = pts.size() > 2 && pts.front() == pts.back();
    QPolygonF shape;
    for (const QPoint& p : pts)
        shape.append(centre(p));
    preparePen();
    if (closed) {
        shape.removeLast();
        painter_->drawPolygon(shape);
    } else {
        shape.first() -= halfStep(pts[0], pts[1]);
        shape.last() += halfStep(pts[pts.size() - 2], pts.back());
        painter_->drawPolyline(shape);
    }
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    flushLines();
    if (!ready())
        return;
    const QPointF c((x1 + x2) / 2.0 + 0.5, (y1 + y2) / 2.0 + 0.5);
    const double rx = std::abs(x2 - x1) / 2.0;
    const double ry = std::abs(y2 - y1) / 2.0;
    if (brush.style == BrushStyle::Solid && rx > 0 && ry > 0) {
        QPainterPath inside;
        inside.addEllipse(c, rx, ry);
        painter_->fillPath(inside, brush.color);
    }
    if (pen.style == PenStyle::Clear)
        return;
    if (pen.width <= 1 && pen.style != PenStyle::Solid) {
        preparePen();
        painter_->drawEllipse(c, rx, ry);
    } else {
        // The ring is filled as a path rather than stroked: Qt's stroker leaves a hole in
        // the middle of a small ellipse under a wide pen, where a dot must be solid, and its
        // own ellipse filler rounds the edge differently from a path.
        const double half = std::max(1, pen.width) / 2.0;
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addEllipse(c, rx + half, ry + half);
        if (rx > half && ry > half)
            ring.addEllipse(c, rx - half, ry - half);
        painter_->setCompositionMode(penComposition(pen.mode));
        painter_->fillPath(ring, pen.color);
    }
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    flushLines();
    if (!ready())
        return;
    if (brush.style == BrushStyle::Solid)
        painter_->fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                                 QPoint(std::max(x1, x2), std::max(y1, y2))),
                           brush.color);
    const QPoint pos = penPos_;
    Polyline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
    penPos_ = pos;
}

void Canvas::FillRect(int left, int top, int right, int bottom)
{
    flushLines();
    if (!ready() || brush.style == BrushStyle::Clear || right <= left || bottom <= top)
        return;
    painter_->fillRect(QRect(left, top, right - left, bottom - top), brush.color);
}

const Canvas::MadeFont& Canvas::madeFont() const
{
    const CanvasFont& f = font;
    const auto same = [&f](const MadeFont& made) {
        const CanvasFont& m = made.from;
        return m.name == f.name && m.size == f.size && m.pixelHeight == f.pixelHeight && m.bold == f.bold
            && m.italic == f.italic && m.underline == f.underline && m.strikeOut == f.strikeOut;
    };
    if (lastFont_ < madeFonts_.size() && same(madeFonts_[lastFont_]))
        return madeFonts_[lastFont_];
    for (std::size_t i = 0; i < madeFonts_.size(); ++i) {
        if (same(madeFonts_[i])) {
            lastFont_ = i;
            return madeFonts_[i];
        }
    }
    constexpr std::size_t kMaxFonts = 8;
    madeFonts_.reserve(kMaxFonts);
    if (madeFonts_.size() == kMaxFonts)
        madeFonts_.erase(madeFonts_.begin());
    MadeFont made;
    made.from = f;
    made.font = f.toQFont();
    made.metrics.emplace(made.font, painter_->device());
    const TextCell& cell = textCell(made.font, *made.metrics, painter_->device());
    made.ascent = cell.ascent;
    made.height = cell.height;
    madeFonts_.push_back(std::move(made));
    lastFont_ = madeFonts_.size() - 1;
    return madeFonts_.back();
}

void Canvas::TextOut(int x, int y, const QString& text)
{
    flushLines();
    const int width = TextWidth(text);
    if (ready()) {
        const MadeFont& made = madeFont();
        painter_->save();
        painter_->translate(x, y);
        if (font.escapement != 0)
            painter_->rotate(-font.escapement / 10.0);
        if (brush.style == BrushStyle::Solid)
            painter_->fillRect(QRect(0, 0, width, made.height), brush.color);
        painter_->setFont(made.font);
        painter_->setPen(font.color);
        painter_->drawText(0, made.ascent, text);
        painter_->restore();
    }
    penPos_ = QPoint(x + width, y);
}

void Canvas::TextRect(int left, int top, int right, int bottom, int x, int y, const QString& text)
{
    flushLines();
    if (!ready() || right <= left || bottom <= top)
        return;
    const QRect box(left, top, right - left, bottom - top);
    painter_->save();
    if (brush.style == BrushStyle::Solid)
        painter_->fillRect(box, brush.color);
    painter_->setClipRect(box, Qt::IntersectClip);
    painter_->setFont(madeFont().font);
    painter_->setPen(font.color);
    painter_->drawText(x, y + madeFont().ascent, text);
    painter_->restore();
}

int Canvas::TextWidth(const QString& text) const
{
    return madeFont().metrics->horizontalAdvance(text);
}

int Canvas::TextHeight(const QString&) const
{
    return madeFont().height;
}

void Canvas::Draw(int x, int y, const QImage& picture)
{
    flushLines();
    if (ready() && !picture.isNull())
        painter_->drawImage(QPoint(x, y), picture);
}

void Canvas::StretchDraw(int left, int top, int right, int bottom, const QImage& picture)
{
    flushLines();
    if (ready() && !picture.isNull() && right > left && bottom > top)
        painter_->drawImage(QRect(left, top, right - left, bottom - top), picture);
}

QColor Canvas::Pixel(int x, int y) const
{
    flushLines();
    if (!image_ || !image_->valid(x, y))
        return QColor();
    return image_->pixelColor(x, y);
}

void Canvas::SetPixel(int x, int y, const QColor& color)
{
    flushLines();
    if (!ready())
        return;
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    painter_->fillRect(QRect(x, y, 1, 1), color);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

int Canvas::Width() const
{
    return painter_->device() ? painter_->device()->width() : 0;
}

int Canvas::Height() const
{
    return painter_->device() ? painter_->device()->height() : 0;
}

} // namespace platform

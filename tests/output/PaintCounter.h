/*
 * A QPainter opened on the device takes its size and resolution from metric() and sends its
 * drawing to the engine returned by paintEngine(). The engine's overrides discard the content and
 * add to one of two counters, which the device reads back. Nothing resets the counters, not even a
 * new begin(), so each measurement needs a fresh device.
 */
#pragma once
// A paint device that draws nothing and counts what it is asked to draw: the amount of work
// a drawing does, whatever the size of the values behind it.
#include <QPaintDevice>
#include <QPaintEngine>

class PaintCounter : public QPaintDevice {
public:
    PaintCounter(int width, int height) : width_(width), height_(height) {}
    ~PaintCounter() override = default;

    int texts() const { return engine_.texts; }
    // Lines, shapes, fills and images together.
    int figures() const { return engine_.figures; }

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return width_;
        case PdmHeight:
            return height_;
        case PdmWidthMM:
            // Pixels to millimetres at 96 dpi, as 25.4 / 96 in whole numbers: 607 pixels give 160.
            // It must agree with the dpi returned below.
            return width_ * 254 / 960;
        case PdmHeightMM:
            return height_ * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    struct Engine : QPaintEngine {
        // With all features claimed, QPainter has no need to emulate any by splitting a request
        // into other primitives, which would distort the counts.
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        int texts = 0;
        int figures = 0;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Clipping arrives here and is ignored, so figures outside the clip are counted too.
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return QPaintEngine::User; }
        void drawTextItem(const QPointF&, const QTextItem&) override { ++texts; }
        void drawLines(const QLine*, int n) override { figures += n; }
        void drawLines(const QLineF*, int n) override { figures += n; }
        void drawRects(const QRect*, int n) override { figures += n; }
        void drawRects(const QRectF*, int n) override { figures += n; }
        void drawEllipse(const QRectF&) override { ++figures; }
        void drawEllipse(const QRect&) override { ++figures; }
        void drawPath(const QPainterPath&) override { ++figures; }
        void drawPoints(const QPointF*, int n) override { figures += n; }
        void drawPoints(const QPoint*, int n) override { figures += n; }
        // A polygon counts once, whatever its number of points, while lines, rectangles and points
        // count one by one.
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++figures; }
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++figures; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++figures; }
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { ++figures; }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
        {
            ++figures;
        }
    };
    // Mutable because paintEngine() is const in Qt but must hand out a pointer through which the
    // counters change.
    mutable Engine engine_;
    int width_, height_;
};

#pragma once
// A drawing surface in the manner of the old canvas classes: a pen, a brush and a font that
// stay set until changed, a pen position for MoveTo/LineTo, and text drawn with its top-left
// corner at the given point. It paints through a QPainter on any paint device (an image, the
// printer, a widget), with antialiasing off for lines and shapes so that every pixel is
// predictable.
//
// Pixel rules (one set for every device):
// - Coordinates name pixels. Outlines run through the centres of the pixels they name:
//   a line from A to B lights both A and B; a pen of width w covers w pixels across the line
//   (odd widths centred; an even width puts its extra pixel right of or below the line).
//   A line's ends are cut square at the end pixels, whatever the width: a dash from 50 to 55
//   lights columns 50..55 and nothing beyond. A line without length draws nothing.
// - Ellipse and Rectangle boxes are given by the pixels of the outline, both corners
//   included: Ellipse(x - 3, y - 3, x + 3, y + 3) is a circle of radius 3 centred on (x, y);
//   the box (x, y - 1)-(x + 2, y + 1) with a pen of width 3 is a round dot of 5 pixels
//   centred on (x + 1, y). A box of no size still shows a dot of the pen's width.
// - Areas are half-open: FillRect, StretchDraw and the TextRect box cover Left..Right - 1 and
//   Top..Bottom - 1, so FillRect(0, 0, W, H) fills exactly W x H pixels.
// - Dotted and dashed pens of width 1 are Qt's cosmetic dot and dash lines; styled pens wider
//   than 1 draw solid.
// - Text alone is antialiased, everything else keeps the rules above. A text's cell
//   (TextWidth x TextHeight) holds every Czech and Slovak letter, accents of capitals included;
//   with a solid brush it is filled with the brush colour first, with a clear brush the
//   background shows through.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QPoint>
#include <QString>
#include <QVector>
#include <cmath>
#include <cstdint>
#include <QFontMetrics>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;

namespace platform {

// A real turned into a pixel: the nearest integer, halves to the even neighbour (2.5 gives 2),
// under the default rounding mode.
inline int Round(double value) { return static_cast<int>(std::lrint(value)); }

// A colour written as $BBGGRR (blue in the high byte).
QColor bgrColor(unsigned bbggrr);

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
// Not: every pixel the pen draws takes the inverse of its colour (images only); drawing the
// same figure twice restores what was there. Fills, text and images always copy.
enum class PenMode { Copy, Not };
enum class BrushStyle { Solid, Clear };

struct CanvasPen {
    QColor color{0, 0, 0};
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    friend bool operator==(const CanvasPen&, const CanvasPen&) = default;
};

struct CanvasBrush {
    QColor color{255, 255, 255};
    BrushStyle style = BrushStyle::Solid;
};

struct CanvasFont {
    QString name = QStringLiteral("MS Sans Serif");
    int size = 8;        // points, at the device's resolution
    int pixelHeight = 0; // when above 0, the height in pixels instead of the size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color{0, 0, 0};
    // Tenths of a degree, counter-clockwise: text runs along this angle from its top-left
    // corner.
    int escapement = 0;

    QFont toQFont() const;
};

class Canvas {
public:
    // Paints on the image, which must outlive the canvas; pixels can be read back.
    explicit Canvas(QImage& image);
    // Paints on a printer, a widget or another device.
    explicit Canvas(QPaintDevice* device);
    // Paints through a painter that is already active (a paint event, a print job spanning
    // pages); the painter is not ended by the canvas.
    explicit Canvas(QPainter& painter, QImage* image = nullptr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;

    // Lines drawn between BeginBatch and EndBatch (LineTo only) reach the painter later,
    // grouped by pen: a line overtakes earlier ones only where none of their pixels can meet
    // its own, and lines of one pen share one pen setting, so the picture is the same pixel
    // for pixel while the painter changes pens far less often. Any other drawing, reading a
    // pixel, handing out the painter or the image first draws the lines that wait. Only on an
    // image at its own resolution, and only while batchingAllowed; elsewhere every line goes
    // out at once. Batches nest; the outermost EndBatch draws what waits.
    void BeginBatch();
    void EndBatch();
    bool batchingAllowed = true;

    QPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    // A line from the pen position to (x, y) with the pen; the pen position moves to (x, y).
    void LineTo(int x, int y);
    // One joined outline through the points (round joins), drawn in one stroke: in Not mode
    // each pixel is inverted once even where segments meet. Closed when the last point equals
    // the first. The pen position moves to the last point.
    void Polyline(const QVector<QPoint>& points);
    // Filled with the brush, outlined with the pen.
    void Ellipse(int x1, int y1, int x2, int y2);
    void Rectangle(int x1, int y1, int x2, int y2);
    // Fills with the brush colour; a clear brush fills nothing.
    void FillRect(int left, int top, int right, int bottom);

    // Text in the font, top-left corner at (x, y), rotated by the font's escapement about
    // that corner; the pen position moves to (x + TextWidth, y).
    void TextOut(int x, int y, const QString& text);
    // Text from (x, y) clipped to the box; with a solid brush the whole box is filled first.
    void TextRect(int left, int top, int right, int bottom, int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // The image at its own size, its transparent pixels leaving the canvas as it was.
    void Draw(int x, int y, const QImage& image);
    void StretchDraw(int left, int top, int right, int bottom, const QImage& image);

    // The pixel's colour; invalid outside the image or when no image is behind the canvas.
    QColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, const QColor& color);

    // Size of the device in pixels.
    int Width() const;
    int Height() const;

    // For drawing the canvas does not offer; set what you need on it each time.
    QPainter& painter()
    {
        flushLines();
        return *painter_;
    }
    QImage* image() const
    {
        flushLines();
        return image_;
    }

private:
    bool ready() const;
    void setRenderHints();
    void preparePen();
    void strokeLine(QPoint from, QPoint to);
    void batchLine(QPoint from, QPoint to);
    void flushLines() const;

    // The lines that wait, each with its level and pen. Lines go out level by level, and
    // within a level pen by pen, each pen's lines in their order. A line may overtake an
    // earlier one when no pixel of the two can meet, or when both are of one opaque colour:
    // where they meet, the pixel ends in that colour either way. So a line's level is one
    // above the highest level of another colour drawn into the cells of a grid over the
    // image that it can touch; each cell keeps its highest level with that level's colour,
    // and its highest level of any other colour. Levels only grow; those below firstLevel_
    // have been drawn.
    // Kept as its end pixels, the smallest form: the flush reads every waiting line twice
    // before it draws.
    struct WaitingLine {
        QPoint from, to;
        std::uint32_t level;
        std::uint32_t pen;
    };
    struct BatchPen {
        CanvasPen from;
        QPen pen;
        std::uint32_t colour; // lines of one colour commute
    };
    struct Cell {
        std::uint32_t top = 0;         // the highest level drawn into the cell
        std::uint32_t otherColour = 0; // the highest level of a colour not top's
        std::uint32_t colour = 0;      // top's colour
    };
    // Kept from one batching canvas to the next: a drawing makes its canvas anew, and large
    // buffers would fault their pages in again each time.
    struct BatchBuffers {
        std::vector<Cell> cells;
        std::vector<WaitingLine> waiting;
        std::vector<QLineF> sorted; // the waiting lines as drawn, in the order they go out
        std::vector<std::uint32_t> starts;
    };
    static std::vector<std::unique_ptr<BatchBuffers>>& spareBuffers();
    int batchDepth_ = 0;
    bool batching_ = false;
    int cellsX_ = 0, cellsY_ = 0;
    int deviceW_ = 0, deviceH_ = 0;
    std::unique_ptr<BatchBuffers> buffers_;
    mutable std::vector<BatchPen> pens_;
    mutable std::uint32_t firstLevel_ = 1;
    mutable std::uint32_t topLevel_ = 1;
    mutable std::size_t lastPen_ = 0;

    // The Qt pen last made from `pen`; painters draw thousands of pieces with one pen.
    CanvasPen madeFrom_;
    QPen made_;
    bool madeValid_ = false;

    // The Qt fonts and metrics made from `font`: texts are measured and drawn many times, and
    // making the font anew for each is most of a text's cost.
    struct MadeFont {
        CanvasFont from;
        QFont font;
        std::optional<QFontMetrics> metrics;
        int ascent = 0; // from the cell's top to the baseline
        int height = 0;
    };
    const MadeFont& madeFont() const;
    // A drawing switches between a few fonts (names, notes, axis labels) again and again.
    mutable std::vector<MadeFont> madeFonts_;
    mutable std::size_t lastFont_ = 0;

    std::unique_ptr<QPainter> owned_;
    QPainter* painter_ = nullptr;
    QImage* image_ = nullptr;
    QPoint penPos_{0, 0};
};

} // namespace platform

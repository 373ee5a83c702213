// The canvas's pixel rules, on which every picture of the program relies.
#include "CanvasFixture.h"

#include <functional>
#include <vector>

using platform::BrushStyle;
using platform::Canvas;
using platform::PenMode;

namespace {

// One row of the table: a drawing made with the default pen and brush, and the rectangle drawn()
// must report for it.
struct ShapeCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    QRect covered; // the exact extent of what is drawn; empty for nothing
};

TEST_F(CanvasTest, ShapesCoverTheirStatedPixels)
{
    // QRect takes a width and height, so a line from x 10 to 50 with both ends is 41 wide. A pen
    // of width 3 adds one pixel on each side: the line at y 20 covers 19 to 21, and the dot from
    // 10 to 12 covers 9 to 13.
    const std::vector<ShapeCase> cases = {
        {"line includes both ends", [](Canvas& c) { c.MoveTo(10, 20); c.LineTo(50, 20); }, QRect(10, 20, 41, 1)},
        {"line drawn backwards", [](Canvas& c) { c.MoveTo(50, 20); c.LineTo(10, 20); }, QRect(10, 20, 41, 1)},
        {"wide line cut square at its ends",
         [](Canvas& c) { c.pen.width = 3; c.MoveTo(50, 20); c.LineTo(55, 20); }, QRect(50, 19, 6, 3)},
        {"even width grows downward", [](Canvas& c) { c.pen.width = 2; c.MoveTo(10, 20); c.LineTo(20, 20); },
         QRect(10, 20, 11, 2)},
        {"line without length", [](Canvas& c) { c.pen.width = 5; c.MoveTo(30, 30); c.LineTo(30, 30); }, QRect()},
        {"circle of radius 3", [](Canvas& c) { c.Ellipse(47, 27, 53, 33); }, QRect(47, 27, 7, 7)},
        {"dot of a wide pen", [](Canvas& c) { c.pen.width = 3; c.Ellipse(10, 29, 12, 31); }, QRect(9, 28, 5, 5)},
        {"ellipse of no size", [](Canvas& c) { c.Ellipse(60, 60, 60, 60); }, QRect(60, 60, 1, 1)},
        {"rectangle outline includes both corners", [](Canvas& c) { c.Rectangle(10, 10, 20, 15); },
         QRect(10, 10, 11, 6)},
        {"fill is half-open", [](Canvas& c) { c.brush.color = Qt::black; c.FillRect(10, 10, 20, 15); },
         QRect(10, 10, 10, 5)},
        {"clear brush fills nothing",
         [](Canvas& c) { c.brush = {Qt::black, BrushStyle::Clear}; c.FillRect(10, 10, 20, 15); }, QRect()},
        {"stretch is half-open",
         [](Canvas& c) {
             // A 4 by 4 source stretched between the corners (20, 30) and (29, 34) fills 9 by 4
             // pixels; column 29 and row 34 stay white.
             QImage red(4, 4, QImage::Format_RGB32);
             red.fill(Qt::red);
             c.StretchDraw(20, 30, 29, 34, red);
         },
         QRect(20, 30, 9, 4)},
    };
    for (const ShapeCase& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share one image, and drawn() would join a leftover shape to the next one.
        image.fill(Qt::white);
        // Widths and colours set by one case would carry over to the next. The pen's position is
        // not reset, so the line cases begin with MoveTo.
        c().pen = {};
        c().brush = {};
        k.draw(c());
        EXPECT_EQ(drawn(), k.covered);
    }
}

TEST_F(CanvasTest, EllipseIsFilledWithTheBrushInsideThePen)
{
    c().brush.color = QColor(255, 255, 0);
    c().Ellipse(40, 20, 60, 40);
    EXPECT_EQ(at(50, 30), QColor(255, 255, 0));
    // The extreme points of the outline lie on the given coordinates themselves, 60 and 40
    // included.
    for (QPoint p : {QPoint(50, 20), QPoint(50, 40), QPoint(40, 30), QPoint(60, 30)})
        EXPECT_EQ(at(p.x(), p.y()), QColor(Qt::black)) << p.x() << "," << p.y();
    // Just inside the bounding box but outside the curve, so neither brush nor pen may touch it.
    EXPECT_EQ(at(41, 21), QColor(Qt::white));
}

TEST_F(CanvasTest, InvertingOutlineDrawnTwiceRestoresThePicture)
{
    // Two grounds of different colour show that the result depends on what lies under the pen.
    c().brush.color = QColor(168, 152, 144);
    c().FillRect(0, 0, 100, 60);
    c().brush.color = QColor(233, 197, 99);
    c().FillRect(20, 10, 90, 50);
    const QImage before = image.copy();

    // In the Not mode the pen's black is not what appears; the pixels underneath are inverted.
    c().pen = {Qt::black, 2, platform::PenStyle::Solid, PenMode::Not};
    // The last point repeats the first to close the outline. Two segments meet at each corner, and
    // a pixel inverted by both would return to its old colour and leave a gap.
    const QVector<QPoint> outline = {{10, 5}, {70, 5}, {70, 55}, {10, 55}, {10, 5}};
    c().Polyline(outline);
    // Each pixel of the outline is inverted once, the corners too.
    EXPECT_EQ(at(10, 5), QColor(255 - 168, 255 - 152, 255 - 144));
    EXPECT_EQ(at(40, 5), QColor(255 - 168, 255 - 152, 255 - 144));
    // On the right side of the outline, where it crosses the second ground (x 20 to 89, y 10 to
    // 49).
    EXPECT_EQ(at(70, 30), QColor(255 - 233, 255 - 197, 255 - 99));
    EXPECT_EQ(at(40, 30), before.pixelColor(40, 30));
    // Without this, a Polyline that drew nothing would pass the last comparison.
    EXPECT_NE(image, before);
    c().Polyline(outline);
    EXPECT_EQ(image, before);
}

TEST_F(CanvasTest, TextStandsOnTheBrushAndMovesThePen)
{
    c().font.color = QColor(0, 0, 128);
    c().brush.color = QColor(233, 197, 99);
    const QString text = QStringLiteral("Přístřešek");
    const int w = c().TextWidth(text), h = c().TextHeight(text);
    // Guards against a font that measures as nothing, with which the checks below would prove
    // little.
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 5);
    c().TextOut(15, 20, text);
    // The brush fills the cell; a smoothed letter edge may reach one pixel past its advance.
    const QRect drawnText = drawn();
    EXPECT_EQ(drawnText.topLeft(), QPoint(15, 20));
    EXPECT_EQ(drawnText.height(), h);
    EXPECT_GE(drawnText.width(), w);
    EXPECT_LE(drawnText.width(), w + 1);
    // The cell's last pixel, at bottom right, where the brush shows.
    EXPECT_EQ(at(15 + w - 1, 20 + h - 1), QColor(233, 197, 99));
    // The pen moves by the text's width and keeps its height, so a following text can continue the
    // line.
    EXPECT_EQ(c().PenPos(), QPoint(15 + w, 20));

    image.fill(Qt::white);
    // The text starts at (10, 18), outside the rectangle, and is cut to it. The brush fills the
    // rectangle up to but not including x 40 and y 30, hence 25 by 10.
    c().TextRect(15, 20, 40, 30, 10, 18, text);
    EXPECT_EQ(drawn(), QRect(15, 20, 25, 10));
    EXPECT_EQ(at(39, 29), QColor(233, 197, 99));
}

TEST_F(CanvasTest, PixelsAndColourValues)
{
    c().SetPixel(3, 4, QColor(10, 20, 30));
    EXPECT_EQ(c().Pixel(3, 4), QColor(10, 20, 30));
    // Reading outside the image gives an invalid colour; the last column of the 200 is 199.
    EXPECT_FALSE(c().Pixel(-1, 4).isValid());
    EXPECT_FALSE(c().Pixel(200, 0).isValid());
    // The lowest byte is red: 0xB9DDFF gives red 0xFF, green 0xDD and blue 0xB9.
    EXPECT_EQ(platform::bgrColor(0xB9DDFF), QColor(255, 0xDD, 0xB9));

    QImage printer(100, 100, QImage::Format_RGB32); // no pixels behind a canvas on a device
    // The cast picks the constructor for a paint device, so the canvas cannot read pixels back
    // even though an image lies behind it.
    Canvas onDevice(static_cast<QPaintDevice*>(&printer));
    EXPECT_FALSE(onDevice.Pixel(1, 1).isValid());

    // Halves go to the even neighbour, 2.5 to 2 but 3.5 to 4; other values go to the nearest
    // integer.
    for (auto [value, rounded] : std::vector<std::pair<double, int>>{{2.5, 2}, {3.5, 4}, {-2.5, -2}, {8.776, 9}, {4.79, 5}})
        EXPECT_EQ(platform::Round(value), rounded) << value;
}

TEST_F(CanvasTest, ImagesKeepTheCanvasUnderTheirTransparentPixels)
{
    QImage icon(4, 4, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // The single opaque pixel lands at (30 + 1, 40 + 1). If the transparent ones painted anything,
    // drawn() would grow beyond it.
    icon.setPixelColor(1, 1, Qt::red);
    c().Draw(30, 40, icon);
    EXPECT_EQ(drawn(), QRect(31, 41, 1, 1));
}

} // namespace

// Rotated text and the stretched place icon.
#include "CanvasFixture.h"

#include <QPainter>
#include <vector>

#include "art/Art.h"
#include "output/RotTxt.h"

using platform::BrushStyle;

namespace {

const QString Text = QStringLiteral("Šumava 1172");

struct FontCase {
    const char* name;
    BrushStyle brush;
    QString face;
    int size;
    bool bold;
};

TEST_F(CanvasTest, RotatedTextAtZeroIsPlainText)
{
    const std::vector<FontCase> cases = {
        {"opaque card text", BrushStyle::Solid, "MS Sans Serif", 8, false},
        {"transparent", BrushStyle::Clear, "MS Sans Serif", 8, false},
        {"bold name", BrushStyle::Solid, "Arial", 10, true},
    };
    for (const FontCase& k : cases) {
        SCOPED_TRACE(k.name);
        c().brush = {QColor(233, 197, 99), k.brush};
        c().font.name = k.face;
        c().font.size = k.size;
        c().font.bold = k.bold;
        c().font.color = QColor(0, 0, 128);

        image.fill(Qt::white);
        c().TextOut(12, 30, Text);
        const QImage plain = image.copy();
        image.fill(Qt::white);
        OtocenyText(c(), 12, 30, 0, Text);
        EXPECT_FALSE(drawn().isEmpty());
        EXPECT_EQ(image, plain);
    }
}

struct AngleCase {
    int angle;
    // The text cell's corners relative to (x, y), for a cell of width w and height h.
    int left, top, right, bottom; // in units: 0 = at x or y, 1 = +size, -1 = -size
    bool widthAcross;             // the cell's width runs across (horizontal) after turning
};

TEST_F(CanvasTest, RotatedTextTurnsAboutItsTopLeftCorner)
{
    // The opaque background shows the whole turned text cell.
    c().brush = {QColor(255, 255, 0), BrushStyle::Solid};
    c().font.size = 10;
    const QString Text = QStringLiteral("Sněžka"); // short enough to turn inside the image
    const int w = c().TextWidth(Text), h = c().TextHeight(Text);
    const int x = 100, y = 60;
    const std::vector<AngleCase> cases = {
        {0, 0, 0, 1, 1, true},    // reads to the right, hangs below
        {90, 0, -1, 1, 0, false}, // runs upward, letters right of x
        {180, -1, -1, 0, 0, true},
        {270, -1, 0, 0, 1, false},
    };
    for (const AngleCase& k : cases) {
        SCOPED_TRACE(k.angle);
        image.fill(Qt::white);
        OtocenyText(c(), x, y, k.angle, Text);
        const int across = k.widthAcross ? w : h, down = k.widthAcross ? h : w;
        const QRect expected(QPoint(x + k.left * across, y + k.top * down),
                             QPoint(x + k.right * across - 1, y + k.bottom * down - 1));
        const QRect box = drawn();
        EXPECT_NEAR(box.left(), expected.left(), 1);
        EXPECT_NEAR(box.top(), expected.top(), 1);
        EXPECT_NEAR(box.right(), expected.right(), 1);
        EXPECT_NEAR(box.bottom(), expected.bottom(), 1);
        // The canvas keeps its own font.
        EXPECT_EQ(c().font.escapement, 0);
    }
    image.fill(Qt::white);
    OtocenyText(c(), x, y, 90, Text);
    EXPECT_GT(drawn().height(), drawn().width());
}

TEST_F(CanvasTest, RotatedTextIsInTheFontColour)
{
    c().brush.style = BrushStyle::Clear;
    c().font.color = QColor(0, 0, 128);
    OtocenyText(c(), 40, 100, 90, Text);
    // Antialiased: every pixel touched is navy blended into the white, and much of it is
    // at least half navy.
    int ink = 0;
    for (int yy = 0; yy < image.height(); ++yy)
        for (int xx = 0; xx < image.width(); ++xx) {
            const QColor p = at(xx, yy);
            if (p != QColor(Qt::white)) {
                EXPECT_EQ(p.red(), p.green());
                EXPECT_GE(p.blue(), p.red());
                ink += p.red() < 128;
            }
        }
    EXPECT_GT(ink, 20);
}

TEST_F(CanvasTest, StretchedIconFillsItsSquare)
{
    struct Case {
        int kind, size, side;
    };
    // An odd size loses its last pixel.
    const std::vector<Case> cases = {{1, 9, 8}, {40, 16, 16}, {12, 48, 48}, {5, 1, 0}, {0, 32, 0}};
    const int X = 100, Y = 60;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << " size " << k.size);
        image.fill(Qt::white);
        KresliIkonuRoztazenou(k.kind, c(), X, Y, k.size);
        QImage expected(image.size(), image.format());
        expected.fill(Qt::white);
        if (k.side > 0)
            QPainter(&expected).drawImage(QRect(X - k.side / 2, Y - k.side / 2, k.side, k.side),
                                          art::Ikonky().at(k.kind));
        EXPECT_EQ(image, expected);
        const QRect box = drawn();
        if (!box.isEmpty()) {
            EXPECT_TRUE(QRect(X - k.side / 2, Y - k.side / 2, k.side, k.side).contains(box));
        }
    }
}

} // namespace

// The symbol painters, checked pixel by pixel on a white image.
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "art/Art.h"
#include "planning/Symboly.h"
#include "platform/Canvas.h"

using platform::Canvas;

namespace {

using Run = std::pair<int, int>; // first and last lit pixel, both included
using Runs = std::vector<Run>;

// Paints markings, paths, arrows and place icons on a small white image and compares the pixels
// with expected patterns. The fixture holds the image and a Canvas that draws straight into it, so
// the result can be read right after a call. Most tests walk a table of cases: whiten the image,
// paint, then reduce one row or column to runs of lit pixels, given as offsets from the symbol's
// start. Whitening resets the pixels only; pen, brush and pen position carry over from one case to
// the next.
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Orange(255, 169, 57);
const QColor Purple(128, 0, 128);
const QColor Green(0, 128, 0);

class Painters : public ::testing::Test {
protected:
    QImage image{160, 80, QImage::Format_RGB32};
    // Declared after the image it draws on, so it is destroyed first.
    std::unique_ptr<Canvas> canvas;

    void SetUp() override
    {
        image.fill(White);
        canvas = std::make_unique<Canvas>(image);
    }
    Canvas& c() { return *canvas; }

    QColor at(int x, int y) const { return image.pixelColor(x, y); }
    // A pixel painted white counts as unlit, so white parts of a symbol have to be checked by
    // colour instead.
    bool lit(int x, int y) const { return at(x, y) != White; }
    bool blank() const
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (lit(x, y))
                    return false;
        return true;
    }
    // Lit stretches along a row, or down a column, as offsets from `origin`.
    Runs row(int y, int origin) const { return runs(image.width(), origin, [&](int x) { return lit(x, y); }); }
    Runs column(int x, int origin) const { return runs(image.height(), origin, [&](int y) { return lit(x, y); }); }

private:
    // Scans from 0 to size and either extends the last run or opens a new one. Stored values are
    // already relative to origin, so the neighbour test subtracts it too: with origin 20, lit
    // pixels 20 to 25 become {0, 5}. Pixels before the origin give negative offsets.
    static Runs runs(int size, int origin, const std::function<bool(int)>& on)
    {
        Runs out;
        for (int i = 0; i < size; ++i) {
            if (!on(i))
                continue;
            if (!out.empty() && out.back().second == i - 1 - origin)
                out.back().second = i - origin;
            else
                out.push_back({i - origin, i - origin});
        }
        return out;
    }
};

// Each painter gets code 0 and a code just too high for it. Path 9 and icon 40 still draw in the
// tests below, while 10 and 41 must not.
TEST_F(Painters, CodesWithoutSymbolDrawNothing)
{
    const std::vector<std::pair<const char*, std::function<void(Canvas&)>>> cases = {
        {"marking 0", [](Canvas& c) { KresliZnaceni(0, c, 10, 10, 59); }},
        {"marking 18", [](Canvas& c) { KresliZnaceni(18, c, 10, 10, 59); }},
        {"slanted 0", [](Canvas& c) { KresliZnaceniSikmo(0, c, 10, 10, 70, 50, 1); }},
        {"slanted 18", [](Canvas& c) { KresliZnaceniSikmo(18, c, 10, 10, 70, 50, 1); }},
        {"print 0", [](Canvas& c) { KresliZnaceniTisk(0, c, 10, 10, 59, 3); }},
        {"print 18", [](Canvas& c) { KresliZnaceniTisk(18, c, 10, 10, 59, 3); }},
        {"path 0", [](Canvas& c) { KresliCestu(0, c, 10, 10, 70, 10, 1); }},
        {"path 10", [](Canvas& c) { KresliCestu(10, c, 10, 10, 70, 10, 1); }},
        {"icon 0", [](Canvas& c) { KresliIkonu(0, c, 10, 10); }},
        {"icon 41", [](Canvas& c) { KresliIkonu(41, c, 10, 10); }},
    };
    for (const auto& [name, draw] : cases) {
        SCOPED_TRACE(name);
        image.fill(White);
        draw(c());
        EXPECT_TRUE(blank());
    }
}

TEST_F(Painters, MarkingCodeAboveTableSetsPenButKeepsColour)
{
    c().pen.color = Green;
    c().pen.width = 1;
    c().MoveTo(0, 0);
    // Code 0 returns with pen and position untouched, so the width stays 1 and the position (0,
    // 0).
    KresliZnaceni(0, c(), 10, 20, 59);
    EXPECT_EQ(c().pen.width, 1);
    EXPECT_EQ(c().PenPos(), QPoint(0, 0));

    // A code above the table still prepares the pen: the width becomes 3 * 2 = 6 and the position
    // moves to the start, while the colour stays as it was.
    KresliZnaceniSikmo(18, c(), 10, 20, 50, 20, 2);
    EXPECT_EQ(c().pen.color, Green);
    EXPECT_EQ(c().pen.width, 6);
    EXPECT_EQ(c().PenPos(), QPoint(10, 20));
}

struct MarkingCase {
    const char* name;
    int code;
    int length;
    QColor colour;
    Runs row; // along the marking's own row, from its start
};

TEST_F(Painters, HorizontalMarkingPatterns)
{
    // Both ends are lit, so length 59 covers 60 pixels. Dash-dot repeats every 19 pixels, with a
    // dash at 0 to 6 and a dot at 11 to 15; the fourth dash therefore starts at 57 and is cut at
    // 59.
    const std::vector<MarkingCase> cases = {
        {"solid", 1, 59, Red, {{0, 59}}},
        {"dashed strip segment: six dashes, the last 50 to 55", 5, 59, Red,
         {{0, 5}, {10, 15}, {20, 25}, {30, 35}, {40, 45}, {50, 55}}},
        {"dashed, cut at the end", 5, 52, Red, {{0, 5}, {10, 15}, {20, 25}, {30, 35}, {40, 45}, {50, 52}}},
        // Round 5-pixel dots whose boxes start at 0, 7, ..., 56.
        {"dotted: nine dots", 13, 59, Purple,
         {{-1, 3}, {6, 10}, {13, 17}, {20, 24}, {27, 31}, {34, 38}, {41, 45}, {48, 52}, {55, 59}}},
        {"dash-dot", 16, 59, Green, {{0, 6}, {11, 15}, {19, 25}, {30, 34}, {38, 44}, {49, 53}, {57, 59}}},
    };
    const int x = 20, y = 30;
    for (const MarkingCase& k : cases) {
        SCOPED_TRACE(k.name);
        image.fill(White);
        KresliZnaceni(k.code, c(), x, y, k.length);
        EXPECT_EQ(row(y, x), k.row);
        // Offset 2 lies inside the first dash or dot of every pattern in the table, so it can be
        // used to read the colour.
        EXPECT_EQ(at(x + 2, y), k.colour);
        EXPECT_EQ(c().pen.width, 3);
    }
}

TEST_F(Painters, MarkingLinesAreThreeRowsAndDotsAreSolidRound)
{
    // A brush unlike the pen must not show through the middle of a dot.
    c().brush.color = Green;
    KresliZnaceni(9, c(), 20, 30, 59);
    // The first dot starts one pixel before x and covers 19 to 23, so column 21 runs through its
    // centre and shows the full height of five rows.
    EXPECT_EQ(column(21, 30), (Runs{{-2, 2}}));
    EXPECT_EQ(at(21, 30), Red);
    image.fill(White);
    KresliZnaceni(1, c(), 20, 60, 59);
    EXPECT_EQ(column(40, 60), (Runs{{-1, 1}}));
}

struct SlantCase {
    const char* name;
    int code, x1, y1, x2, y2, w;
    // Chosen by the segment's direction: a vertical segment would show only one dot along its row.
    bool alongRow; // read the runs along row y1, else down column x1
    Runs runs;     // offsets from x1 (or y1)
};

TEST_F(Painters, SlantedMarkingPatterns)
{
    // Slanted dashes begin with a gap of 5w and are never cut: at w 1 the next dash would cover 55
    // to 60, past the end at 59, and is left out. Dots are centred on the start and follow every 7
    // pixels. Runs are read by rising coordinate, so for a segment drawn leftward the dot at its
    // start comes last.
    const std::vector<SlantCase> cases = {
        {"dashed starts with a gap", 5, 10, 40, 69, 40, 1, true, {{5, 10}, {15, 20}, {25, 30}, {35, 40}, {45, 50}}},
        {"dashed scaled by w", 5, 10, 40, 69, 40, 2, true, {{10, 20}, {30, 40}}},
        {"dotted right to left", 9, 120, 40, 70, 40, 1, true,
         {{-51, -47}, {-44, -40}, {-37, -33}, {-30, -26}, {-23, -19}, {-16, -12}, {-9, -5}, {-2, 2}}},
        {"dotted downward", 9, 30, 5, 30, 40, 1, false,
         {{-2, 2}, {5, 9}, {12, 16}, {19, 23}, {26, 30}, {33, 37}}},
        {"dotted between equal points: one dot", 9, 50, 40, 50, 40, 1, true, {{-2, 2}}},
        {"dashed between equal points: nothing", 5, 50, 40, 50, 40, 1, true, {}},
        {"solid between equal points: nothing", 1, 50, 40, 50, 40, 1, true, {}},
    };
    for (const SlantCase& k : cases) {
        SCOPED_TRACE(k.name);
        image.fill(White);
        KresliZnaceniSikmo(k.code, c(), k.x1, k.y1, k.x2, k.y2, k.w);
        EXPECT_EQ(k.alongRow ? row(k.y1, k.x1) : column(k.x1, k.y1), k.runs);
        // An empty row would not rule out pixels elsewhere, so the whole image is checked.
        if (k.runs.empty()) {
            EXPECT_TRUE(blank());
        }
        // The pen width is set even when the segment is too short for anything to be drawn.
        EXPECT_EQ(c().pen.width, 3 * k.w);
    }
}

TEST_F(Painters, SlantedDashesFollowTheSegment)
{
    // A 3-4-5 slope: the point t along it is (10 + 0.6 t, 10 + 0.8 t), rounded.
    KresliZnaceniSikmo(5, c(), 10, 10, 70, 90, 1);
    // The segment is 100 long and its dashes cover t from 5 to 10 and from 15 to 20, measured
    // along the slope and not along x. For t = 5 the pixel is (13, 14) and must be red; 3, 12 and
    // 23 fall into gaps.
    const std::vector<std::pair<int, bool>> along = {
        {0, false}, {3, false}, {5, true}, {10, true}, {12, false}, {15, true}, {20, true}, {23, false}};
    for (auto [t, dash] : along) {
        SCOPED_TRACE(t);
        EXPECT_EQ(at(10 + platform::Round(0.6 * t), 10 + platform::Round(0.8 * t)), dash ? Red : White);
    }
}

struct PrintCase {
    const char* name;
    int code, length, w;
    Runs row;
};

TEST_F(Painters, PrintMarkingScalesWithWidth)
{
    // Dashes take 6w of every 10w: at w 4 they cover 0 to 24 and 40 to 64, and the third, 80 to
    // 104, is cut at the length of 100. Dots stand 3w apart, so w 4 centres them on 0, 12 and 24.
    const std::vector<PrintCase> cases = {
        {"dashed w 1", 5, 30, 1, {{0, 6}, {10, 16}, {20, 26}}},
        {"dashed w 4", 5, 100, 4, {{0, 24}, {40, 64}, {80, 100}}},
        {"dotted w 1: single pixels", 9, 10, 1, {{0, 0}, {3, 3}, {6, 6}, {9, 9}}},
        {"dotted w 4", 9, 30, 4, {{-3, 3}, {9, 15}, {21, 27}}},
        // Dash to 5w, dot at 8w, then a dash from 10w + 7.
        {"dash-dot w 4", 16, 60, 4, {{0, 20}, {31, 35}, {47, 60}}},
    };
    const int x = 30, y = 40;
    for (const PrintCase& k : cases) {
        SCOPED_TRACE(k.name);
        image.fill(White);
        KresliZnaceniTisk(k.code, c(), x, y, k.length, k.w);
        EXPECT_EQ(row(y, x), k.row);
        // The printed pen is w wide, not 3w as in the slanted painter.
        EXPECT_EQ(c().pen.width, k.w);
    }
    image.fill(White);
    KresliZnaceniTisk(1, c(), x, y, 50, 4);
    EXPECT_EQ(column(x + 10, y), (Runs{{-1, 2}})); // four rows, the even one below
}

struct PathCase {
    const char* name;
    int kind, w;
    std::vector<QColor> column; // from 4 rows above the line to 5 below
};

TEST_F(Painters, PathKindsLayerTheirLines)
{
    // A short name for the background keeps the ten-pixel columns below lined up.
    const QColor _ = White;
    const std::vector<PathCase> cases = {
        {"cart track", 3, 1, {_, _, _, _, Black, Black, _, _, _, _}},
        {"minor road", 4, 1, {_, _, Black, White, White, White, Black, _, _, _}},
        {"secondary road", 5, 1, {_, _, Black, Yellow, Yellow, Yellow, Black, _, _, _}},
        {"primary road", 6, 1, {_, _, Black, Orange, Orange, Orange, Black, _, _, _}},
        {"dual carriageway", 7, 1, {_, _, Black, Red, Red, Red, Black, _, _, _}},
        {"secondary road w 2", 5, 2, {Black, Black, Yellow, Yellow, Yellow, Yellow, Yellow, Yellow, Black, Black}},
        // Shadow one pixel right and down, orange band, black centre line.
        {"motorway", 8, 1, {_, _, Orange, Orange, Black, Orange, Orange, Black, Black, _}},
        {"motorway in red", 9, 1, {_, _, Red, Red, Black, Red, Red, Black, Black, _}},
    };
    const int x1 = 20, x2 = 100, y = 40;
    for (const PathCase& k : cases) {
        SCOPED_TRACE(k.name);
        image.fill(White);
        KresliCestu(k.kind, c(), x1, y, x2, y, k.w);
        std::vector<QColor> seen;
        for (int dy = -4; dy <= 5; ++dy)
            seen.push_back(at(60, y + dy));
        EXPECT_EQ(seen, k.column);
        EXPECT_EQ(c().pen.style, platform::PenStyle::Solid);
    }
}

TEST_F(Painters, FootpathsAndTracksUseThinStyledLines)
{
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        image.fill(White);
        // The width passed is 3, yet the line must stay one pixel thick: rows 39 and 41 are
        // expected to be empty and the pen width to be 1.
        KresliCestu(kind, c(), 20, 40, 100, 40, 3);
        const Runs r = row(40, 20);
        // More than five runs show that the line is broken, and the assertion also guards front()
        // and back() against an empty list.
        ASSERT_GT(r.size(), 5u);
        EXPECT_EQ(r.front().first, 0);
        EXPECT_LE(r.back().second, 80);
        EXPECT_TRUE(row(39, 20).empty());
        EXPECT_TRUE(row(41, 20).empty());
        EXPECT_EQ(c().pen.width, 1);
        EXPECT_EQ(c().pen.style, kind == 1 ? platform::PenStyle::Dot : platform::PenStyle::Dash);
    }
    // The dash pattern is longer than the dot pattern.
    image.fill(White);
    KresliCestu(1, c(), 20, 40, 100, 40, 1);
    const size_t dots = row(40, 20).size();
    image.fill(White);
    KresliCestu(2, c(), 20, 40, 100, 40, 1);
    EXPECT_LT(row(40, 20).size(), dots);
}

struct ArrowCase {
    const char* name;
    QPoint from, to, barb1, barb2;
};

TEST_F(Painters, ArrowBarbs)
{
    // The barbs end 9 pixels back from the tip and 5 to each side. The fan branch runs along (0.8,
    // 0.6), so going back from (40, 30) gives (32.8, 24.6); 5 across from there are (35.8, 20.6)
    // and (29.8, 28.6), rounded to (36, 21) and (30, 29).
    const std::vector<ArrowCase> cases = {
        {"strip segment", {0, 10}, {59, 10}, {50, 5}, {50, 15}},
        {"drawn leftward, head still points right", {69, 10}, {10, 10}, {1, 5}, {1, 15}},
        {"downward", {20, 0}, {20, 40}, {25, 31}, {15, 31}},
        {"fan branch", {0, 0}, {40, 30}, {36, 21}, {30, 29}},
    };
    for (const ArrowCase& k : cases) {
        SCOPED_TRACE(k.name);
        image.fill(White);
        // A width other than 1 beforehand proves that the painter sets its own pen.
        c().pen.width = 5;
        KresliSipku(c(), k.from.x(), k.from.y(), k.to.x(), k.to.y());
        for (QPoint p : {k.from, k.to, k.barb1, k.barb2})
            EXPECT_EQ(at(p.x(), p.y()), Black) << p.x() << "," << p.y();
        EXPECT_EQ(c().pen.width, 1);
    }
    image.fill(White);
    KresliSipku(c(), 0, 10, 59, 10);
    // Column 50 is where the barbs end, 9 left of the tip, so only their ends and the shaft are
    // lit there.
    EXPECT_EQ(column(50, 0), (Runs{{5, 5}, {10, 10}, {15, 15}}));
    EXPECT_EQ(row(10, 0), (Runs{{0, 59}}));
}

TEST_F(Painters, PlaceIconsDrawTheirPicture)
{
    for (int kind : {1, 20, 39, 40}) {
        SCOPED_TRACE(kind);
        image.fill(White);
        KresliIkonu(kind, c(), 30, 20);
        QImage expected(image.size(), image.format());
        expected.fill(White);
        // The temporary painter is gone at the end of the statement, so the picture is finished
        // before the comparison. Comparing whole images also shows that nothing outside the icon
        // changed.
        QPainter(&expected).drawImage(30, 20, art::Ikonky().at(kind));
        EXPECT_EQ(image, expected);
    }
}

} // namespace

// Batched lines reach the image in another order than they were drawn; the picture must not
// change by a single pixel. Each picture is drawn with batching and without, and compared.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <utility>
#include <vector>
#include <cstdint>
#include <random>

#include "TestSupport.h"
#include "database/Model.h"
#include "map/Mapa.h"
#include "planning/Trasa.h"
#include "platform/Canvas.h"

using testsupport::cesta;
using testsupport::misto;

namespace {

constexpr int W = 640;
constexpr int H = 480;
const QColor Pozadi(212, 208, 200);

class MapaDavkyTest : public ::testing::Test {
protected:
    void SetUp() override { vycisti(); }
    void TearDown() override { vycisti(); }
    static void vycisti()
    {
        Uzly.clear();
        Hrany.clear();
        BodyTrasy.clear();
        SitZmenena();
        MapaBody.Vyprazdni();
        MapaHrany.Vyprazdni();
    }

    // A jittered grid of places joined to their neighbours, with long paths across it, so
    // that paths of every kind and marking cross and share their ends.
    static void oblast(int strana)
    {
        std::mt19937 r(7);
        auto cislo = [&r](int n) { return int(r() % std::uint32_t(n)); };
        for (int i = 0; i < strana * strana; ++i) {
            TUzel& u = misto(QStringLiteral("Místo %1").arg(i), QString::number(200 + cislo(900)), cislo(41));
            u.X = 14.0 + (i % strana + (cislo(70) - 35) / 100.0) * 0.01;
            u.Y = 49.0 + (i / strana + (cislo(70) - 35) / 100.0) * 0.007;
        }
        auto jmeno = [](int i) { return QStringLiteral("Místo %1").arg(i); };
        auto spoj = [&](int a, int b) {
            THrana& h = cesta(jmeno(a), jmeno(b));
            h.Cesta = std::uint8_t(cislo(11));
            h.Znaceni = std::uint8_t(cislo(3) == 0 ? 0 : cislo(19));
            h.Znaceni2 = std::uint8_t(cislo(2) == 0 ? 0 : cislo(19));
        };
        const int n = strana * strana;
        for (int i = 0; i < n; ++i) {
            if (i % strana + 1 < strana)
                spoj(i, i + 1);
            if (i + strana < n)
                spoj(i, i + strana);
            if (i % 3 == 0 && i % strana + 1 < strana && i + strana + 1 < n)
                spoj(i, i + strana + 1);
        }
        for (int k = 0; k < n / 4; ++k)
            spoj(cislo(n), cislo(n));
        for (int i : {0, 1, 2, strana + 2, 2 * strana + 2, 2 * strana + 3})
            PridejBod(jmeno(i));
        SitZmenena();
    }

    struct Kresba {
        QImage obraz{W, H, QImage::Format_RGB32};
        std::vector<std::array<int, 4>> hrany;
        std::vector<std::array<int, 2>> body;
    };
    static Kresba kresli(bool davky, double f, bool tisk)
    {
        Kresba k;
        k.obraz.fill(Qt::white);
        {
            platform::Canvas c(k.obraz);
            c.batchingAllowed = davky;
            KresliMapu(c, W, H, f, tisk, Pozadi);
        }
        for (const TMapaHrana& h : MapaHrany)
            k.hrany.push_back({h.X1, h.Y1, h.X2, h.Y2});
        for (const TMapaBod& b : MapaBody)
            k.body.push_back({b.X, b.Y});
        return k;
    }
};

TEST_F(MapaDavkyTest, RegionDrawsTheSameBatchedAndLineByLine)
{
    oblast(60);
    RozsahOblasti();
    NastavVyrez(RamecOblasti, W, H);
    struct Pohled {
        int priblizeni; // zoom steps from the whole region
        double f;
        bool tisk;
    };
    // The whole region, zoomed until markings and texts show, and a print drawing with
    // wider symbols.
    for (const Pohled& p : {Pohled{0, 1.0, false}, Pohled{2, 1.0, false}, Pohled{3, 1.0, false},
                            Pohled{3, 2.0, true}}) {
        NastavVyrez(RamecOblasti, W, H);
        for (int i = 0; i < p.priblizeni; ++i)
            PriblizVyrez();
        SCOPED_TRACE(testing::Message() << "scale " << Meritko << " f " << p.f);
        const Kresba davkove = kresli(true, p.f, p.tisk);
        const Kresba postupne = kresli(false, p.f, p.tisk);
        EXPECT_TRUE(davkove.obraz == postupne.obraz);
        EXPECT_EQ(davkove.hrany, postupne.hrany);
        EXPECT_EQ(davkove.body, postupne.body);
        if (!p.tisk) {
            EXPECT_GT(davkove.hrany.size(), 1000u);
        }
    }
}

// Lines of many pens between other drawing, pixels read in the middle, lines that leave the
// image, inverting lines: all as if drawn one by one.
TEST(CanvasDavky, MixedDrawingIsTheSameBatchedAndLineByLine)
{
    auto kresli = [](bool davky) {
        QImage obraz(300, 200, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        std::vector<QRgb> prectene;
        platform::Canvas c(obraz);
        c.batchingAllowed = davky;
        std::mt19937 r(11);
        auto cislo = [&r](int n) { return int(r() % std::uint32_t(n)); };
        const QColor barvy[] = {QColor(0, 0, 0), QColor(255, 255, 255), QColor(255, 0, 0),
                                QColor(0, 128, 0, 120), QColor(255, 169, 57)};
        c.BeginBatch();
        for (int i = 0; i < 4000; ++i) {
            c.pen.color = barvy[cislo(5)];
            c.pen.width = 1 + cislo(8);
            c.pen.style = platform::PenStyle(cislo(6));
            c.pen.mode = cislo(40) == 0 ? platform::PenMode::Not : platform::PenMode::Copy;
            const int x = cislo(340) - 20, y = cislo(240) - 20;
            c.MoveTo(x, y);
            c.LineTo(x + cislo(41) - 20, y + cislo(41) - 20);
            if (cislo(300) == 0)
                prectene.push_back(c.Pixel(x, y).rgb());
            if (cislo(500) == 0) {
                c.brush.color = barvy[cislo(5)];
                c.FillRect(x, y, x + 15, y + 10);
                c.Ellipse(x, y, x + 6, y + 6);
            }
        }
        c.pen.mode = platform::PenMode::Copy;
        c.EndBatch();
        c.MoveTo(0, 0);
        c.LineTo(299, 199);
        return std::pair{obraz, prectene};
    };
    const auto davkove = kresli(true);
    const auto postupne = kresli(false);
    EXPECT_TRUE(davkove.first == postupne.first);
    EXPECT_EQ(davkove.second, postupne.second);
    EXPECT_FALSE(davkove.second.empty());
}

} // namespace

// The legend window: its layout, its two pictures row by row, and how it is opened and closed.
#include <QApplication>
#include <QTabBar>
#include <algorithm>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "OknoSupport.h"
#include "database/Slovniky.h"
#include "map/okna/Vysvetlivky.h"
#include "planning/Symboly.h"
#include "platform/Canvas.h"

namespace {

// One symbol or name of the legend: where it stands and what it is.
struct Prvek {
    // Being unscoped, it streams as a plain number, so a failure in porovnej reads 0 for a path, 1
    // for a marking, 2 for an icon and 3 for a text.
    enum Druh { Cesta, Znaceni, Ikona, Text } druh;
    int kod; // path kind, marking code or place kind; unused for a text
    // For a path or a marking y is the line the painter draws along, with pixels above and below
    // it; for an icon or a text (x, y) is the top left corner.
    int x, y;
    QString text = {};
    // A text must set it: kresliSam takes the smaller of this and the text height, so 0 gives an
    // empty rectangle, which porovnej reports as a failure.
    int rozestup = 0; // the rows' pitch, which bounds a text's cell
};

class Vysvetlivky : public testsupport::OknoTest {
protected:
    void SetUp() override
    {
        // The main window okno comes from the base class, so this has to run before the legend can
        // be built on it.
        OknoTest::SetUp();
        legenda = new TFVysvetivky(okno.get());
        // zobraz passes no window to ZobrazVysvetlivky and then expects this very one to be modal,
        // so the global has to point at it.
        FVysvetivky = legenda;
    }
    void TearDown() override
    {
        // Cleared before the base class takes its windows down, so the global is not left pointing
        // at this test's legend.
        FVysvetivky = nullptr;
        OknoTest::TearDown();
    }

    // Shows the legend modally, runs `akce` once it is up, and closes it unless `akce` did.
    void zobraz(const std::function<void()>& akce)
    {
        bool bylo = false;
        // Queued before the blocking call below and run by the modal event loop that call starts.
        // The captures by reference stay valid because this function does not return before the
        // window is closed.
        QTimer::singleShot(0, [&] {
            // Noted before `akce` runs, since `akce` may close the window itself.
            bylo = QApplication::activeModalWidget() == legenda;
            akce();
            // Without this click the modal loop would go on and the test would hang. A failed
            // ASSERT inside `akce` leaves just that lambda, so the window is still closed here.
            if (legenda->isVisible())
                legenda->BZavri->click();
        });
        ZobrazVysvetlivky();
        EXPECT_TRUE(bylo) << "the legend was not the modal window";
        EXPECT_FALSE(legenda->isVisible());
    }

    // Read from the palette rather than written as a fixed colour, so the comparisons hold under
    // whatever style the tests run with.
    QColor pozadi() const { return legenda->palette().color(QPalette::Button); }

    // The pixels an element covers, drawn alone on the button face, and where they are.
    QRect kresliSam(const Prvek& p, QImage& obraz) const
    {
        // porovnej hands in the same image for element after element, so the previous one has to
        // be wiped first.
        obraz.fill(pozadi());
        platform::Canvas c(obraz);
        c.brush.color = pozadi();
        switch (p.druh) {
        case Prvek::Cesta:
            // The program's own painter draws the expected pixels, so the comparison proves
            // position and kind, not the painter's colours; a few of those are checked outright in
            // the path test.
            KresliCestu(p.kod, c, p.x, p.y, p.x + 60, p.y, 1);
            // Both corners belong to the rectangle: a path at 10,10 covers x 8 to 73 and y 5 to
            // 16.
            return QRect(QPoint(p.x - 2, p.y - 5), QPoint(p.x + 63, p.y + 6));
        case Prvek::Znaceni:
            KresliZnaceni(p.kod, c, p.x, p.y, 70);
            // A marking at 200,10 covers y 6 to 14 and the next one, 18 lower, starts at 24, so
            // neighbouring rows do not overlap.
            return QRect(QPoint(p.x - 2, p.y - 4), QPoint(p.x + 74, p.y + 4));
        case Prvek::Ikona:
            KresliIkonu(p.kod, c, p.x, p.y);
            return QRect(p.x, p.y, 16, 16);
        case Prvek::Text:
            // The height is cut to the row pitch, because a taller cell would reach into the next
            // row and count that row's letters as differences.
            c.TextOut(p.x, p.y, p.text);
            // Antialiased letters may reach a pixel or two past their advance.
            return QRect(p.x - 3, p.y, c.TextWidth(p.text) + 6, std::min(c.TextHeight(p.text), p.rozestup));
        }
        return {};
    }

    // Every element stands where it belongs, and nothing else is on the picture.
    void porovnej(const QImage& legendy, const std::vector<Prvek>& prvky) const
    {
        // One bit per pixel: 1 means that some element's rectangle has covered it.
        QImage pokryto(legendy.size(), QImage::Format_Mono);
        pokryto.fill(0);
        QImage sam(legendy.size(), QImage::Format_RGB32);
        for (const Prvek& p : prvky) {
            // Clipped to the picture, because reading or setting a pixel outside an image is not
            // valid.
            const QRect r = kresliSam(p, sam).intersected(legendy.rect());
            ASSERT_FALSE(r.isEmpty()) << p.kod << " " << p.text.toStdString();
            int jine = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    // Background pixels inside the rectangle are compared too, so a stray mark
                    // close to an element also counts. The sum gives one message per element
                    // instead of one per pixel.
                    jine += legendy.pixel(x, y) != sam.pixel(x, y);
                    pokryto.setPixel(x, y, 1);
                }
            EXPECT_EQ(jine, 0) << "element " << p.druh << "/" << p.kod << " " << p.text.toStdString()
                               << " at " << p.x << "," << p.y;
        }
        // The counter goes up only for a pixel that is uncovered and not of the button colour,
        // because && stops earlier otherwise; prvni is therefore set once, at the first such pixel
        // in row order.
        int navic = 0;
        QPoint prvni;
        for (int y = 0; y < legendy.height(); ++y)
            for (int x = 0; x < legendy.width(); ++x)
                if (!pokryto.pixelIndex(x, y) && legendy.pixelColor(x, y) != pozadi() && navic++ == 0)
                    prvni = QPoint(x, y);
        EXPECT_EQ(navic, 0) << "pixels off the button face outside every element, the first at " << prvni.x()
                            << "," << prvni.y();
    }

    TFVysvetivky* legenda = nullptr;
};

TEST_F(Vysvetlivky, WindowLayout)
{
    EXPECT_EQ(legenda->windowTitle(), "Vysvětlivky");
    EXPECT_EQ(legenda->size(), QSize(437, 403));
    EXPECT_EQ(legenda->PageControl1->geometry(), QRect(11, 9, 414, 352));
    ASSERT_EQ(legenda->PageControl1->count(), 2);
    EXPECT_EQ(legenda->PageControl1->tabText(0), "Cesty");
    EXPECT_EQ(legenda->PageControl1->tabText(1), "Místa");
    EXPECT_EQ(legenda->PageControl1->currentIndex(), 0);
    EXPECT_EQ(legenda->IVys1->parentWidget(), legenda->TabSheet1);
    EXPECT_EQ(legenda->IVys2->parentWidget(), legenda->TabSheet2);
    // Picture and box have the same size, so one picture pixel takes one window pixel; the
    // on-screen test relies on this.
    for (auto* obraz : {legenda->IVys1, legenda->IVys2}) {
        EXPECT_EQ(obraz->geometry(), QRect(3, 0, 398, 321));
        EXPECT_EQ(obraz->picture().size(), QSize(398, 321));
    }
    EXPECT_EQ(legenda->BZavri->text(), "Zavři");
    EXPECT_EQ(legenda->BZavri->geometry(), QRect(11, 370, 75, 25));
    EXPECT_EQ(legenda->font().family(), "MS Sans Serif");
    EXPECT_EQ(legenda->font().pointSize(), 8);
    zobraz([&] { EXPECT_EQ(legenda->focusWidget(), legenda->BZavri); });
}

TEST_F(Vysvetlivky, PathKindsAndMarkingsStandInTheirRows)
{
    // Showing the window is what draws the pictures, so an empty action is enough, and they can
    // still be read after closing.
    zobraz([] {});
    std::vector<Prvek> prvky;
    // Kinds count from 1 and index the name table directly. Kind 1 has its line at y 10 and its
    // name at 3, kind 8 at 262 and 255.
    for (int k = 1; k <= 8; ++k) {
        prvky.push_back({Prvek::Cesta, k, 10, 36 * k - 26});
        prvky.push_back({Prvek::Text, 0, 90, 36 * k - 33, TypyCest[std::size_t(k)], 36});
    }
    for (int k = 1; k <= 17; ++k) {
        prvky.push_back({Prvek::Znaceni, k, 200, 18 * k - 8});
        prvky.push_back({Prvek::Text, 0, 280, 18 * k - 15, TypyZnaceni[std::size_t(k)], 18});
    }
    // The rows at the edges, named outright.
    EXPECT_EQ(prvky[0].y, 10);
    EXPECT_EQ(prvky[1].y, 3);
    // Elements go in as pairs of drawing and name, so index 14 is the drawing of path kind 8.
    EXPECT_EQ(prvky[14].y, 262);
    EXPECT_EQ(prvky[15].y, 255);
    // 16 path elements and 34 marking elements make 50, so this is index 48, the drawing of
    // marking 17: 18 * 17 - 8 = 298.
    EXPECT_EQ(prvky[prvky.size() - 2].y, 298);
    EXPECT_EQ(prvky.back().text, "Stezka cyklo");
    porovnej(legenda->IVys1->picture(), prvky);

    // A few pixels by the painters' own colours: the road of kind 4 white on black, the
    // motorway orange, the red hiking marking solid from x 200 to 270.
    const QImage& o = legenda->IVys1->picture();
    EXPECT_EQ(o.pixelColor(40, 36 * 4 - 26), QColor(255, 255, 255));
    EXPECT_EQ(o.pixelColor(40, 36 * 4 - 28), QColor(0, 0, 0));
    EXPECT_EQ(o.pixelColor(40, 36 * 8 - 26 + 2), QColor(255, 169, 57));
    for (int x : {200, 235, 270})
        EXPECT_EQ(o.pixelColor(x, 10), QColor(255, 0, 0)) << x;
    // The pixels just before and just after the line keep the background, which pins both of its
    // ends.
    EXPECT_EQ(o.pixelColor(199, 10), pozadi());
    EXPECT_EQ(o.pixelColor(271, 10), pozadi());
}

TEST_F(Vysvetlivky, PlaceKindsStandInTwoColumnsOfTwenty)
{
    zobraz([] {});
    std::vector<Prvek> prvky;
    for (int k = 1; k <= 40; ++k) {
        // Kinds 1 and 21 both get y 1, kinds 20 and 40 both 305. The pitch of 16 equals the icon
        // height, so icons touch without overlapping.
        const int y = 16 * (k > 20 ? k - 20 : k) - 15;
        prvky.push_back({Prvek::Ikona, k, k > 20 ? 200 : 10, y});
        // Kind 40 does not read the name table; its empty text is a placeholder, filled in right
        // after the loop.
        prvky.push_back({Prvek::Text, 0, k > 20 ? 250 : 50, y, k < 40 ? TypyMist[std::size_t(k)] : QString(), 16});
    }
    prvky.back().text = QStringLiteral("Místo není v databázi");
    EXPECT_EQ(prvky[40].y, 1);  // kind 21 opens the second column
    EXPECT_EQ(prvky[78].y, 305); // the missing place closes it
    EXPECT_EQ(prvky[79].x, 250);
    porovnej(legenda->IVys2->picture(), prvky);
}

TEST_F(Vysvetlivky, PicturesAreOnScreenWhereTheyStand)
{
    zobraz([&] {
        for (int strana : {0, 1}) {
            legenda->PageControl1->setCurrentIndex(strana);
            platform::ImageBox* obraz = strana == 0 ? legenda->IVys1 : legenda->IVys2;
            // Lets the tab change and the repainting it causes be handled before the window is
            // grabbed.
            QApplication::processEvents();
            const QImage naObrazovce = legenda->grab().toImage();
            // The box's own position is relative to its tab sheet, while the grabbed image starts
            // at the legend's corner.
            const QPoint roh = obraz->mapTo(legenda, QPoint(0, 0));
            // Both sides are brought to one format so that the comparison is about pixels and not
            // about how the images are stored.
            EXPECT_EQ(naObrazovce.copy(QRect(roh, obraz->size())).convertToFormat(QImage::Format_RGB32),
                      obraz->picture().convertToFormat(QImage::Format_RGB32))
                << strana;
        }
    });
}

TEST_F(Vysvetlivky, EachShowDrawsAnewAndKeepsTheTab)
{
    zobraz([&] { legenda->PageControl1->setCurrentIndex(1); });
    // Copied before the pictures are painted over, to serve as the expected result of the second
    // show.
    const QImage cesty = legenda->IVys1->picture().copy();
    const QImage mista = legenda->IVys2->picture().copy();
    // Red stands in for stale content: a show that did not redraw the whole picture would leave
    // some of it behind.
    legenda->IVys1->picture().fill(Qt::red);
    legenda->IVys2->picture().fill(Qt::red);
    zobraz([&] { EXPECT_EQ(legenda->PageControl1->currentIndex(), 1); });
    EXPECT_EQ(legenda->IVys1->picture(), cesty);
    EXPECT_EQ(legenda->IVys2->picture(), mista);
}

TEST_F(Vysvetlivky, EscOnTheCloseButtonClosesOtherKeysDoNot)
{
    zobraz([&] {
        // Focus is set explicitly so the test does not depend on where it starts. After Esc has
        // closed the window, zobraz sees it hidden and does not click again.
        legenda->BZavri->setFocus();
        QTest::keyClick(legenda->BZavri, Qt::Key_A);
        EXPECT_TRUE(legenda->isVisible());
        QTest::keyClick(legenda->BZavri, Qt::Key_Escape);
        EXPECT_FALSE(legenda->isVisible());
    });
    zobraz([&] {
        QTest::mouseClick(legenda->BZavri, Qt::LeftButton);
        EXPECT_FALSE(legenda->isVisible());
    });
}

TEST_F(Vysvetlivky, EscClosesOnTheCloseButtonOnly)
{
    std::vector<QWidget*> ovladace;
    // The search goes through all levels of children, so inner widgets such as the tab bar are
    // found as well.
    for (QWidget* w : legenda->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            ovladace.push_back(w);
    QWidget* zalozky = legenda->PageControl1->tabBar();
    // Makes sure the list holds at least these two; with an empty list the loop below would pass
    // without checking anything.
    for (QWidget* w : {static_cast<QWidget*>(legenda->BZavri), zalozky})
        ASSERT_NE(std::find(ovladace.begin(), ovladace.end(), w), ovladace.end()) << w->metaObject()->className();

    // A fresh show for each control, because Esc on the close button ends the one it is pressed
    // in.
    for (QWidget* w : ovladace)
        zobraz([&] {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            EXPECT_EQ(legenda->isVisible(), w != legenda->BZavri) << w->metaObject()->className();
        });
}

TEST_F(Vysvetlivky, HelpMenuItemShowsTheLegendModally)
{
    ASSERT_NE(okno->MVysvetlivky, nullptr);
    EXPECT_EQ(okno->MVysvetlivky->text(), "Vysvětlivky");
    const QList<QAction*> polozky = okno->PopNapoveda->actions();
    ASSERT_EQ(polozky.size(), 3);
    EXPECT_EQ(polozky[0], okno->MFAQ);
    EXPECT_EQ(polozky[1], okno->MVysvetlivky);
    EXPECT_EQ(polozky[2], okno->MOProgramu);

    // zobraz would call ZobrazVysvetlivky itself, so the timer is set up by hand here and the menu
    // action has to open the window.
    bool bylo = false;
    QTimer::singleShot(0, [&] {
        bylo = QApplication::activeModalWidget() == legenda;
        // trigger() returns only after the window is closed, so this click has to happen inside
        // its modal loop.
        legenda->BZavri->click();
    });
    okno->MVysvetlivky->trigger();
    EXPECT_TRUE(bylo);
    EXPECT_FALSE(legenda->isVisible());
}

} // namespace

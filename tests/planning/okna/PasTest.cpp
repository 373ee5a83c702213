// The route strip: hot spots, pixels at their places, the choices, the start panel and the
// scroll thumb, on a main window made for each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>
#include <utility>

#include "database/Oznameni.h"
#include "database/Model.h"
#include "OknoSupport.h"
#include "TestSupport.h"
#include "planning/okna/Pas.h"
#include "planning/Trasa.h"
#include "planning/okna/Trasa.h"
#include "platform/Canvas.h"
#include "platform/Error.h"
#include "platform/okna/ListView.h"
#include "ui/Panel.h"
#include "ui/SeznamMist.h"
#include "ui/Start.h"

namespace {

// Edits of the places list told to the model the way the dialogs tell them.
std::list<TUzel>::iterator najdi(const char* n)
{
    // Exact, case-sensitive match that gives the first place of that name. It returns end() when
    // none matches, and the callers below dereference the result unchecked, so they must name a
    // place that exists.
    return std::find_if(Uzly.begin(), Uzly.end(), [n](const TUzel& u) { return u.Nazev == QString::fromUtf8(n); });
}

// The place is put into the list first and filled in there, and only then announced, so UzelPridan
// receives the list's own element with its final name and kind. Adding at the head or the tail
// lets a test vary the list order that equal names stand in.
void pridej(const char* n, int typ, bool naZacatek)
{
    TUzel& u = naZacatek ? Uzly.emplace_front() : Uzly.emplace_back();
    u.Nazev = QString::fromUtf8(n);
    u.Typ = std::uint8_t(typ);
    UzelPridan(u);
}

// Changes the name in place and keeps the old one from the exchange, because UzelPrejmenovan needs
// both: the place already carries the new name and the old one is passed beside it. When several
// places share the name, only the first is renamed.
void prejmenuj(const char* z, const char* na)
{
    TUzel& u = *najdi(z);
    const QString stary = std::exchange(u.Nazev, QString::fromUtf8(na));
    UzelPrejmenovan(u, stary);
}

// The announcement must come before the erase: it takes a reference to the place, which would
// dangle once the list node is gone.
void odeber(const char* n)
{
    const auto it = najdi(n);
    PredOdebranimUzlu(*it);
    Uzly.erase(it);
}

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// Each test starts with a freshly opened window and a new, empty route. Tests then add places and
// paths straight to the model, add points with PridejBod, and inspect both the hot spot tables and
// the pixels of the strip's picture.
class PasTest : public testsupport::OknoTest {
protected:
    void SetUp() override
    {
        otevri();
        NovaTrasa();
    }
    static TUzel& misto(const QString& nazev, const QString& vyska, int typ = 1)
    {
        return testsupport::misto(nazev, vyska, typ);
    }
    static THrana& cesta(const QString& a, const QString& b, const QString& delka = QStringLiteral("1"))
    {
        return testsupport::cesta(a, b, delka);
    }
    // A chain of places P1 - P2 - ... - Pn, 1.5 km apart, and the route along it shown at
    // the given first card.
    void retez(int n, int prvni)
    {
        // Heights rise by 10 m from place to place: P1 is at 210, P2 at 220, P3 at 230.
        for (int i = 1; i <= n; ++i)
            misto(QStringLiteral("P%1").arg(i), QString::number(200 + 10 * i));
        for (int i = 1; i < n; ++i)
            cesta(QStringLiteral("P%1").arg(i), QStringLiteral("P%1").arg(i + 1), QStringLiteral("1.5"));
        for (int i = 1; i <= n; ++i)
            PridejBod(QStringLiteral("P%1").arg(i));
        // Set after the points are added and before the redraw, so the drawing starts at the
        // wanted card.
        PrvniZobrazeny = prvni;
        PrekresliTrasu();
    }
    const QImage& pas() const { return form1->ImTrasa->picture(); }
    static int pocet(const QImage& img, const QRect& r, const QColor& barva)
    {
        // QRect's right and bottom are inclusive, so the loops visit width times height pixels.
        // Those outside the image are skipped and count as not having the colour.
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += img.valid(x, y) && img.pixelColor(x, y) == barva;
        return n;
    }
    // Text is antialiased: its ink in a colour is the pixels nearer that colour than the
    // background it stands on.
    static int inkoust(const QImage& img, const QRect& r, const QColor& barva, const QColor& pozadi)
    {
        // Distance is the sum of the differences of the three channels. The comparison below is
        // strict, so a pixel equally far from both colours counts as background.
        const auto vzdalenost = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.valid(x, y)) {
                    const QColor p = img.pixelColor(x, y);
                    n += vzdalenost(p, barva) < vzdalenost(p, pozadi);
                }
        return n;
    }
    // Pixels of the rectangle that lie outside the image count as not white here, since pocet
    // leaves them out. The rectangle must therefore lie within the image.
    static int nebilych(const QImage& img, const QRect& r) { return r.width() * r.height() - pocet(img, r, Qt::white); }
    // What the text looks like when drawn alone, at the same place with the same font.
    static QImage samotnyText(const QImage& vzor, int x, int y, const QString& text, const QColor& pozadi,
                              bool tucne = false)
    {
        // Starts from a copy of the picture under test, so size and format agree. Only the box of
        // the text is meaningful in the result; around it the copy still holds whatever the
        // original had.
        QImage img = vzor.copy();
        platform::Canvas c(img);
        c.brush.color = pozadi;
        c.font.color = BarvaTextu;
        c.font.bold = tucne;
        c.TextOut(x, y, text);
        return img;
    }
    // Compares exact pixel values and, unlike the counting helpers, does not check bounds, so the
    // rectangle must lie within both images.
    static bool stejne(const QImage& a, const QImage& b, const QRect& r)
    {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    return false;
        return true;
    }

};

TEST_F(PasTest, OnePointRouteShowsStartCardAndTheChoicesAfterIt)
{
    misto(QStringLiteral("Brno"), "230");
    misto(QStringLiteral("Tišnov"), "260");
    cesta(QStringLiteral("Brno"), QStringLiteral("Tišnov"), QStringLiteral("24"));
    PridejBod(QStringLiteral("Brno"));
    PrekresliTrasu();

    ASSERT_EQ(PocetKaret, 1);
    EXPECT_EQ(PamBody[1].Nazev, QStringLiteral("Brno"));
    // The card's hot spot is 90 wide and 72 high, while cards follow each other every 97 pixels,
    // which leaves a gap of 7 between two hot spots.
    EXPECT_EQ(PamBody[1].Obdelnik.Left, 0);
    EXPECT_EQ(PamBody[1].Obdelnik.Top, 89);
    EXPECT_EQ(PamBody[1].Obdelnik.Right, 90);
    EXPECT_EQ(PamBody[1].Obdelnik.Bottom, 161);
    // "START" centred on the card body, drawn over the card colour.
    platform::Canvas mereni(form1->ImTrasa->picture());
    // The text is centred on the 97 pixel card step and then moved 4 to the left. A text 37 wide,
    // for example, would start at (97 - 37) / 2 - 4 = 26. The width is measured, so the test does
    // not depend on the font's exact metrics.
    const int x = (97 - mereni.TextWidth(QStringLiteral("START"))) / 2 - 4;
    const QRect box(x, 143, mereni.TextWidth(QStringLiteral("START")), mereni.TextHeight(QStringLiteral("START")));
    EXPECT_TRUE(stejne(pas(), samotnyText(pas(), x, 143, QStringLiteral("START"), BarvaKarty), box));
    EXPECT_GT(inkoust(pas(), box, BarvaTextu, BarvaKarty), 10);
    // No segment before the first card: the strip above the card is plain.
    EXPECT_EQ(pocet(pas(), QRect(0, 40, 27, 25), BarvaPozadi), 27 * 25);

    // One bar for the only path from Brno and one for a new place, which comes after the
    // neighbours.
    ASSERT_EQ(PocetVoleb, 2);
    EXPECT_EQ(PamVolby[1].Nazev, QStringLiteral("Tišnov"));
    // The bars start 55 to the right of the end of the single card, at 152, and end at 401. A bar
    // is 25 high and the rows are 27 apart, so the second one begins at 27.
    EXPECT_EQ(PamVolby[1].Obdelnik.Left, 97 + 55);
    EXPECT_EQ(PamVolby[1].Obdelnik.Top, 0);
    EXPECT_EQ(PamVolby[1].Obdelnik.Right, 97 + 55 + 249);
    EXPECT_EQ(PamVolby[1].Obdelnik.Bottom, 25);
    EXPECT_EQ(PamVolby[2].Nazev, QStringLiteral("NOVÉ MÍSTO"));
    EXPECT_EQ(PamVolby[2].Obdelnik.Top, 27);
    EXPECT_EQ(form1->TrasaZpet->pos(), QPoint(97 - 30, 59));
    EXPECT_FALSE(form1->TrasaZpet->isHidden());
    // The search combo over the search bar at the third row.
    EXPECT_FALSE(form1->CHledat->isHidden());
    // Two bars fill the rows at 0 and 27, so the search bar takes the row at 54, and the combo
    // lands at (261, 56).
    EXPECT_EQ(form1->CHledat->pos(), QPoint(15 + 97 + 55 + 94, 25 + 54 - 23));
    EXPECT_EQ(form1->CHledat->itemText(0), QStringLiteral(" zvol místo a <Enter>"));
    EXPECT_EQ(form1->CHledat->count(), 2) << "every place but the last point's";
    EXPECT_EQ(form1->CHledat->itemText(1), QStringLiteral("Tišnov"));
}

TEST_F(PasTest, SixPathsFanOutSevenGiveTheList)
{
    misto(QStringLiteral("Střed"), "400");
    // The heights make each neighbour's climb equal its number: Soused 6 lies 6 m above Střed,
    // which the list's last row shows below.
    for (int i = 0; i < 7; ++i)
        misto(QStringLiteral("Soused %1").arg(i), QString::number(400 + i));
    for (int i = 0; i < 6; ++i)
        cesta(QStringLiteral("Střed"), QStringLiteral("Soused %1").arg(i));
    PridejBod(QStringLiteral("Střed"));
    PrekresliTrasu();

    // Six neighbours and the new place, the fullest fan there is: one more path switches to the
    // list.
    ASSERT_EQ(PocetVoleb, 7);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(PamVolby[std::size_t(k + 1)].Nazev, QStringLiteral("Soused %1").arg(k));
        EXPECT_EQ(PamVolby[std::size_t(k + 1)].Obdelnik.Top, 27 * k);
    }
    EXPECT_EQ(PamVolby[7].Nazev, QStringLiteral("NOVÉ MÍSTO"));
    EXPECT_EQ(PamVolby[7].Obdelnik.Top, 162);
    // Seven bars take 7 * 27 = 189 pixels, so the search bar follows at 189 and the combo stands
    // at y = 191.
    EXPECT_EQ(form1->CHledat->y(), 25 + 189 - 23);
    EXPECT_TRUE(form1->Dalsi->isHidden());

    // The seventh path, from the other end: the list replaces the fan.
    cesta(QStringLiteral("Soused 6"), QStringLiteral("Střed"), QStringLiteral("3.25"));
    // The path added last names Střed as its second end, so this also checks that paths are found
    // from either end.
    PrekresliTrasu();
    EXPECT_EQ(PocetVoleb, 0);
    ASSERT_FALSE(form1->Dalsi->isHidden());
    EXPECT_EQ(form1->Dalsi->x(), 97);
    platform::ListView* list = form1->ListUzlu;
    // The new-place row and the seven neighbours. The new-place row stands first and is the one
    // selected.
    ASSERT_EQ(list->rowCount(), 8);
    EXPECT_EQ(list->caption(0), QStringLiteral(" NOVÉ MÍSTO"));
    EXPECT_EQ(list->selectedRow(), 0);
    const QTreeWidgetItem* posledni = list->row(7);
    EXPECT_EQ(posledni->text(0), QStringLiteral("Soused 6"));
    EXPECT_EQ(posledni->text(1), QStringLiteral("+6m"));
    EXPECT_EQ(posledni->text(2), QStringLiteral("3.25km"));
    EXPECT_EQ(form1->CHledat->pos(), QPoint(15 + 97 + 71 + 94, 25 + 185 - 23));
    // The panel ends above the search bar: the bar's magnifier and words show as drawn.
    EXPECT_LE(form1->Dalsi->geometry().bottom(), 184);
    const QRect slova(97 + 71, 185, 109, 30);
    // Grabbing the widget renders its child windows over the picture, so a panel that covered the
    // bar would show up as a difference. The conversion to RGB32 makes the raw pixel values
    // comparable.
    const QImage videt = form1->Trasa->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(stejne(videt, pas(), slova));
    // Keeps the comparison above from passing on a blank area: fewer than half of the 109 * 30 =
    // 3270 pixels may have the strip's background colour.
    EXPECT_LT(pocet(pas(), slova, BarvaPozadi), slova.width() * slova.height() / 2) << "the bar is drawn there";
}

TEST_F(PasTest, ParallelPathsGiveTwoBarsAndMissingNeighbourNoClimb)
{
    misto(QStringLiteral("A"), "100");
    misto(QStringLiteral("B"), "90");
    cesta(QStringLiteral("A"), QStringLiteral("B"));
    cesta(QStringLiteral("B"), QStringLiteral("A"));
    cesta(QStringLiteral("A"), QStringLiteral("Nikde"));
    PridejBod(QStringLiteral("A"));
    PrekresliTrasu();
    // Two paths to B, one to the place that does not exist, and the new-place bar. Parallel paths
    // are not merged, and a path to an unknown place is still offered.
    ASSERT_EQ(PocetVoleb, 4);
    EXPECT_EQ(PamVolby[1].Nazev, QStringLiteral("B"));
    EXPECT_EQ(PamVolby[2].Nazev, QStringLiteral("B"));
    EXPECT_EQ(PamVolby[3].Nazev, QStringLiteral("Nikde"));
    // The climb sits at the bar's right end: blue for B (-10 m), nothing for the missing place.
    const int x = 97 + 55 + 199;
    EXPECT_GT(inkoust(pas(), QRect(x, 1, 40, 10), Blue, BarvaKarty), 5);
    // The third bar starts at y = 54. Both climb colours are counted and their sum must be zero,
    // so neither a rise nor a fall is drawn there.
    EXPECT_EQ(inkoust(pas(), QRect(x, 54 + 1, 40, 10), Blue, BarvaKarty)
                  + inkoust(pas(), QRect(x, 54 + 1, 40, 10), Red, BarvaKarty),
              0);
}

TEST_F(PasTest, CardInFirstSlotThatIsNotTheFirstPointHasNoSegmentHotSpot)
{
    retez(10, 3);
    // Ten points from the third on: the seven cards hold P3 to P9 and P10 stays out of view.
    ASSERT_EQ(PocetKaret, 7) << "cards in view + 1";
    EXPECT_EQ(PamBody[1].Nazev, QStringLiteral("P3"));
    EXPECT_EQ(PamBody[7].Nazev, QStringLiteral("P9"));
    EXPECT_EQ(PamBody[7].Obdelnik.Left, 6 * 97);
    // The first entry belongs to the second card. P3 occupies the first slot and gets no segment
    // entry, although part of its segment is visible.
    EXPECT_EQ(PamHrany[1].Nazev, QStringLiteral("P4"));
    EXPECT_EQ(PamHrany[1].NazevPredchoziho, QStringLiteral("P3"));
    EXPECT_EQ(PamHrany[1].Obdelnik.Left, 97 - 34);
    EXPECT_EQ(PamHrany[1].Obdelnik.Top, 47);
    EXPECT_EQ(PamHrany[1].Obdelnik.Right, 97 + 26);
    EXPECT_EQ(PamHrany[1].Obdelnik.Bottom, 88);
    // The route's last point is not among the cards, so there is no room after it for choices.
    EXPECT_EQ(PocetVoleb, 0);
    // The segment into P3 is drawn from x = -33: its arrow crosses the strip's left edge at 78.
    EXPECT_GT(pocet(pas(), QRect(0, 78, 20, 1), QColor(0, 0, 0)), 15);
    // Distances count from the route's start: P3 is 3.00 km from P1.
    platform::Canvas mereni(form1->ImTrasa->picture());
    // Two segments of 1.5 km lead from P1 to P3, whether or not their cards are in view.
    const QString km = QStringLiteral("3.00 km");
    const int x = (97 - mereni.TextWidth(km)) / 2 - 4;
    EXPECT_TRUE(stejne(pas(), samotnyText(pas(), x, 143, km, BarvaKarty),
                       QRect(x, 143, mereni.TextWidth(km), mereni.TextHeight(km))));
}

TEST_F(PasTest, WidePanelShowsAtMostTwentyCards)
{
    // The panel must be widened before retez, whose redraw counts the cards by the panel's width.
    form1->Trasa->resize(2100, 215);
    retez(25, 1);
    // 2100 / 97 gives 21 whole cards, which would be 22 with the partly visible one. The limit of
    // 20 is on the cards drawn, not on this count.
    EXPECT_EQ(KaretVZobrazeni(), 21);
    EXPECT_EQ(PocetKaret, 20);
    EXPECT_EQ(PamBody[20].Nazev, QStringLiteral("P20"));
    // Twenty cards have nineteen segments between them, the last one leading into P20.
    EXPECT_EQ(PamHrany[19].Nazev, QStringLiteral("P20"));
    EXPECT_EQ(PocetVoleb, 0);
}

TEST_F(PasTest, ClimbSignAndColour)
{
    // The cases fix the edges of the rule: a climb of zero is red with a plus sign, and both an
    // empty height and "-" count as 0, so going from "-" to 20 gives +20.
    struct Pripad { const char* od; const char* do_; QColor barva; const char* text; };
    for (const Pripad& p : {Pripad{"100", "100", Red, "+0 m n.m."}, Pripad{"135", "100", Blue, "-35 m n.m."},
                            Pripad{"", "-", Red, "+0 m n.m."}, Pripad{"-", "20", Red, "+20 m n.m."}}) {
        SCOPED_TRACE(p.text);
        QImage img(200, 120, QImage::Format_RGB32);
        img.fill(BarvaPozadi);
        QImage vzor = img.copy();
        {
            // Each canvas lives in its own block, so drawing on the image has ended before its
            // pixels are read.
            platform::Canvas c(img);
            KresliUsek(c, 40, 75, QStringLiteral("1.2"), QString::fromLatin1(p.od), QString::fromLatin1(p.do_),
                       QString(), 0, 0, 0);
        }
        {
            platform::Canvas c(vzor);
            c.brush.color = BarvaPozadi;
            c.font.italic = true;
            c.font.color = p.barva;
            // The expected climb text stands 3 to the right of the segment's origin and 28 above
            // it: (40, 75) gives (43, 47).
            c.TextOut(43, 47, QString::fromLatin1(p.text));
        }
        EXPECT_TRUE(stejne(img, vzor, QRect(43, 47, 100, 13)));
        // Equality alone would also hold for two boxes without text, so some ink in the expected
        // colour is required as well.
        EXPECT_GT(inkoust(img, QRect(43, 47, 100, 13), p.barva, BarvaPozadi), 10);
    }
}

TEST_F(PasTest, ElevationThatIsNoNumberStopsTheRedraw)
{
    // The route holds only A at first, so the bad height is met while computing the choice. Once B
    // is a point too, the same height is met in the segment between the cards.
    misto(QStringLiteral("A"), "100");
    misto(QStringLiteral("B"), "sto");
    cesta(QStringLiteral("A"), QStringLiteral("B"));
    PridejBod(QStringLiteral("A"));
    EXPECT_THROW(PrekresliTrasu(), platform::BrindelError) << "the choice B computes a climb";
    PridejBod(QStringLiteral("B"));
    EXPECT_THROW(KresliTrasu(1, 2), platform::BrindelError) << "the segment A - B computes a climb";
    EXPECT_EQ(PocetKaret, 2) << "the card was drawn before the segment";
}

TEST_F(PasTest, WrappedNameKeepsThreeLinesAndCutsAWideWord)
{
    QImage img(120, 80, QImage::Format_RGB32);
    img.fill(Qt::white);
    platform::Canvas c(img);
    c.brush.color = BarvaKarty;
    c.font.color = BarvaTextu;
    c.font.bold = true;
    KresliZalomenyText(c, 10, 5, QStringLiteral("Horní Dolní Prostřední Malá Velká Nová Stará Ves"), 83, 13, 3);
    // Lines are 13 high and start at 5, so the third covers rows 31 to 43. The rows from 44 to the
    // image's end at 79 must stay white.
    EXPECT_GT(inkoust(img, QRect(10, 5 + 26, 83, 13), BarvaTextu, BarvaKarty), 0) << "a third line";
    EXPECT_EQ(nebilych(img, QRect(0, 5 + 39, 120, 36)), 0) << "no fourth line";

    img.fill(Qt::white);
    KresliZalomenyText(c, 10, 5, QStringLiteral("Nejneobhospodařovávatelnějšími"), 83, 13, 3);
    // The fill colour is not white, so a box with no white pixel has been painted over its full 83
    // by 13.
    EXPECT_EQ(nebilych(img, QRect(10, 5, 83, 13)), 83 * 13) << "the box is filled and the word is cut at it";
    // Ink in the first three and the last three columns shows that the word runs across the whole
    // box, while the check after these finds nothing painted to either side.
    EXPECT_GT(inkoust(img, QRect(10, 5, 3, 13), BarvaTextu, BarvaKarty), 0);
    EXPECT_GT(inkoust(img, QRect(90, 5, 3, 13), BarvaTextu, BarvaKarty), 0);
    EXPECT_EQ(nebilych(img, QRect(0, 5, 10, 13)) + nebilych(img, QRect(93, 5, 27, 13)), 0);
    EXPECT_EQ(nebilych(img, QRect(0, 18, 120, 62)), 0) << "one line only";
}

// Names on cards and bars and the notes are drawn into boxes just one line high; every Czech
// and Slovak letter must show whole in them, the accents of capitals included.
TEST_F(PasTest, CzechAndSlovakLettersShowWholeInTheirBoxes)
{
    const QString velka = QStringLiteral("ÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ");
    const QString mala = QStringLiteral("áäčďéěíĺľňóôŕřšťúůýž");
    struct Pripad {
        const char* kde;
        const char* pismo;
        int body;
        bool tucne;
        int vyska; // of a line's box
        QString pismena;
    };
    // A note's line of 10 pixels leaves no room for the last row of a descender (ý), so only
    // the letters above the baseline are asked of it.
    const Pripad pripady[] = {
        {"name on a card", "MS Sans Serif", 8, true, 13, velka + mala},
        {"note", "Arial", 7, false, 10, velka + QString(mala).remove(QChar(u'ý'))},
    };
    // Gives the topmost row with a pixel that is not white. For a blank image it returns the
    // height, so a letter that was not drawn at all counts as lower than every drawn one.
    const auto nahore = [](const QImage& img) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != qRgb(255, 255, 255))
                    return y;
        return img.height();
    };
    for (const Pripad& p : pripady) {
        // The letter on its own line, in its box or, for comparison, free of any box.
        const auto kresli = [&p](const QString& text, bool voBoxu) {
            QImage img(120, 80, QImage::Format_RGB32);
            img.fill(Qt::white);
            platform::Canvas c(img);
            // Without a background fill the two drawings can differ only in the letter itself, so
            // any pixel the box cuts off makes the images unequal.
            c.brush.style = platform::BrushStyle::Clear;
            c.font.name = QString::fromLatin1(p.pismo);
            c.font.size = p.body;
            c.font.bold = p.tucne;
            c.font.color = BarvaTextu;
            if (voBoxu)
                KresliZalomenyText(c, 10, 20, text, 83, p.vyska, 1);
            else
                c.TextOut(10 + (83 - c.TextWidth(text)) / 2, 20, text);
            return img;
        };
        for (const QChar z : p.pismena) {
            SCOPED_TRACE(std::string(p.kde) + " " + QString(z).toStdString());
            const QImage vBoxu = kresli(z, true);
            EXPECT_EQ(vBoxu, kresli(z, false)) << "the box cuts nothing off";
            if (z.isUpper()) {
                // The decomposition puts the base letter first and its accent after it, so Č
                // yields C. The accent must then reach a higher row, which means a smaller y, than
                // the bare letter drawn in the same box.
                const QImage zaklad = kresli(z.decomposition().left(1), true);
                if (z == QChar(u'Ľ')) // its caron stands beside the letter
                    EXPECT_NE(vBoxu, zaklad);
                else
                    EXPECT_LT(nahore(vBoxu), nahore(zaklad)) << "the accent shows above the capital";
            }
        }
    }

    // On a neighbour bar the name's box is 14 pixels high.
    for (const QChar z : velka + mala) {
        SCOPED_TRACE("bar " + QString(z).toStdString());
        QImage vBoxu(260, 60, QImage::Format_RGB32), volne(260, 60, QImage::Format_RGB32);
        vBoxu.fill(BarvaPozadi);
        volne.fill(BarvaPozadi);
        {
            platform::Canvas c(vBoxu);
            KresliVolbu(c, 0, 20, 1, z, QStringLiteral("+1 km"), QStringLiteral("+5 m"), 1);
        }
        {
            platform::Canvas c(volne);
            // The comparison bar is drawn with an empty name and the letter is added over it
            // without a box. Distance, climb and everything else are the same in both, so the
            // whole images can be compared.
            KresliVolbu(c, 0, 20, 1, QString(), QStringLiteral("+1 km"), QStringLiteral("+5 m"), 1);
            c.brush.style = platform::BrushStyle::Clear;
            c.font.name = QStringLiteral("MS Sans Serif");
            c.font.size = 8;
            c.font.bold = true;
            c.font.color = BarvaTextu;
            // The name's place on a bar is 20 to the right of the bar's origin and 6 below it; the
            // bar here is at (0, 20).
            c.TextOut(20, 26, z);
        }
        EXPECT_EQ(vBoxu, volne);
    }
}

TEST_F(PasTest, HighlightDrawnTwiceRestoresTheStrip)
{
    retez(3, 1);
    // A copy is needed, because pas() returns a reference to the picture that the highlight is
    // about to change.
    const QImage pred = pas().copy();
    // The rectangle is the hot spot of the second card, one step of 97 to the right of the first.
    ZvyrazniObdelnik(97, 89, 187, 161);
    EXPECT_NE(pas(), pred);
    // The points lie on the top edge, one row below it, on the right edge and in the lower left
    // corner. The two at the top show that the frame is at least two pixels thick, the others that
    // right and bottom belong to it.
    for (const QPoint& bod : {QPoint(140, 89), QPoint(140, 90), QPoint(187, 120), QPoint(97, 161)}) {
        const QColor byla = pred.pixelColor(bod);
        EXPECT_EQ(pas().pixelColor(bod), QColor(255 - byla.red(), 255 - byla.green(), 255 - byla.blue()));
    }
    EXPECT_EQ(pas().pixelColor(140, 120), pred.pixelColor(140, 120)) << "inside stays";
    // Inverting is its own reverse: 255 - (255 - c) = c. The second call must use the same
    // rectangle, or parts of the frame would remain.
    ZvyrazniObdelnik(97, 89, 187, 161);
    EXPECT_EQ(pas(), pred);
}

TEST_F(PasTest, ScrollThumbFollowsTheView)
{
    // Button row: BtnZpet at 10 (40 wide), BtnVpred at 632 - 50, thumb 50 wide; track 482.
    struct Pripad { int body; int prvni; bool viditelne; int left; };
    // With n points the first card runs from 1 to n - 2, which makes n - 3 steps along the track.
    // Ten points from 4 on give 50 + 3 * 482 / 7 = 50 + 206 = 256 in whole numbers, and from 8 on
    // 50 + 482 = 532. Three points leave no step, so nothing is shown.
    for (const Pripad& p : {Pripad{3, 1, false, 0}, Pripad{4, 1, true, 50}, Pripad{4, 2, true, 532},
                            Pripad{10, 1, true, 50}, Pripad{10, 4, true, 50 + 3 * 482 / 7},
                            Pripad{10, 8, true, 532}}) {
        SCOPED_TRACE(testing::Message() << p.body << " points from " << p.prvni);
        // Each case needs an empty model and a new window. The calls are paired so that the
        // framework's own SetUp before and TearDown after the test still balance.
        TearDown();
        SetUp();
        retez(p.body, p.prvni);
        NastavListu();
        EXPECT_EQ(!form1->Lista->isHidden(), p.viditelne);
        EXPECT_EQ(!form1->BtnZpet->isHidden(), p.viditelne);
        EXPECT_EQ(!form1->BtnVpred->isHidden(), p.viditelne);
        if (p.viditelne) {
            EXPECT_EQ(form1->Lista->x(), p.left);
            EXPECT_EQ(form1->Lista2->x(), p.left + 2);
        }
    }
    form1->Lista2->show(); // held down: the normal thumb stays hidden
    form1->Lista->hide();
    NastavListu();
    EXPECT_TRUE(form1->Lista->isHidden());
    // The state is still that of the last case, ten points from 8, whose buttons were visible.
    // That they disappear now is due to the hidden strip alone.
    form1->Trasa->hide();
    NastavListu();
    EXPECT_TRUE(form1->BtnZpet->isHidden());
}

TEST_F(PasTest, StartListIsFilledOnceSortedAndStepsTheLoadingWindow)
{
    misto(QStringLiteral("Žďár"), "570", 3);
    misto(QStringLiteral("Čeladná"), "", 5);
    misto(QStringLiteral("Adamov"), "250", 2);
    testsupport::Notifications nacitani;
    // A reference, so the later checks read the current count and not the value at this moment.
    const int& kroky = nacitani.progress;
    nacitani.loadingShown = true;
    NaplnStarty();
    EXPECT_EQ(kroky, 12);
    EXPECT_FALSE(form1->Starty->isHidden());
    EXPECT_EQ(form1->Starty->x(), 16);
    platform::RowListView* list = form1->ListStartu;
    ASSERT_EQ(list->rowCount(), 4);
    QStringList nazvy;
    for (int i = 0; i < 4; ++i)
        nazvy << list->caption(i);
    // The order is that of the Czech alphabet, with Č after A and Ž at the end, not that of
    // character codes. The leading space keeps the new-place row first.
    EXPECT_EQ(nazvy, QStringList({" NOVÉ MÍSTO", "Adamov", "Čeladná", "Žďár"}));
    EXPECT_EQ(list->row(3)->text(1), QStringLiteral("570 m n.m."));
    // A place without a height still gets the unit, with nothing in front of it.
    EXPECT_EQ(list->row(2)->text(1), QStringLiteral(" m n.m."));
    EXPECT_EQ(list->row(3)->icon(), 3);

    // Unchanged places: the list is kept, and the loading window is not stepped again.
    misto(QStringLiteral("Brno"), "230");
    nacitani.loadingShown = false;
    // Brno was added without raising ZmenaUzlu, so the list keeps its four rows. Only the flag set
    // below makes the next call fill it again, this time with five.
    NaplnStarty();
    EXPECT_EQ(list->rowCount(), 4);
    ZmenaUzlu = true;
    NaplnStarty();
    EXPECT_EQ(list->rowCount(), 5);
    EXPECT_EQ(kroky, 12);
}

TEST_F(PasTest, SearchComboKeepsTheOldLastPointUntilThePlacesChange)
{
    retez(3, 1);
    EXPECT_EQ(form1->CHledat->findText(QStringLiteral("P3")), -1);
    // The prompt, P1 and P2; the last point P3 is left out.
    EXPECT_EQ(form1->CHledat->count(), 3);
    OdeberPosledniMisto();
    // P2 is now the last point but keeps its row at index 2, after the prompt and P1. Once the
    // places are marked as changed, P2 drops out and P3 takes that index.
    EXPECT_EQ(form1->CHledat->findText(QStringLiteral("P2")), 2) << "not refilled for a new last point";
    ZmenaUzlu = true;
    PrekresliTrasu();
    EXPECT_EQ(form1->CHledat->findText(QStringLiteral("P2")), -1);
    EXPECT_EQ(form1->CHledat->findText(QStringLiteral("P3")), 2);
}

// The combo follows the edits of the names and the change of the last point by updates of the
// names involved; whatever they were, its items must be those a fill from nothing gives.
TEST_F(PasTest, SearchComboFollowsEditsAsAFreshFillWould)
{
    for (const char* n : {"Žďár", "Adamov", "adamov", "Čeladná", "Brno", "Chrudim", "Cheb", "Brno", "Hranice"})
        misto(QString::fromUtf8(n), "300");
    PridejBod(QStringLiteral("Brno"));
    PrekresliTrasu();
    // Works out the expected items from the places list at the time of the call. It leaves out
    // each place named like the last point, not just one of them, and sorts the prompt along with
    // the names.
    const auto cerstve = [] {
        QStringList nazvy{QStringLiteral(" zvol místo a <Enter>")};
        for (const TUzel& u : Uzly)
            if (u.Nazev != PosledniBod()->Nazev)
                nazvy << u.Nazev;
        platform::ListView::sortTexts(nazvy);
        return nazvy;
    };
    const auto polozky = [] {
        QStringList p;
        for (int i = 0; i < form1->CHledat->count(); ++i)
            p << form1->CHledat->itemText(i);
        return p;
    };
    ASSERT_EQ(polozky(), cerstve());
    // The steps build on each other, so their order matters. The helpers take the first match, so
    // other places of the same name stay: Brno starts with two places, grows to three and then
    // four, and falls back to three and two before the route moves on to Cheb.
    const std::vector<std::pair<const char*, std::function<void()>>> kroky = {
        {"a place at the head", [&] { pridej("Hodonín", 0, true); }},
        {"one named like the last point, at the tail", [&] { pridej("Brno", 0, false); }},
        {"a rename", [&] { prejmenuj("Adamov", "Žatec"); }},
        {"a rename of letter case only", [&] { prejmenuj("Chrudim", "CHRUDIM"); }},
        {"a rename onto the last point's name", [&] { prejmenuj("Hranice", "Brno"); }},
        {"a rename away from the last point's name", [&] { prejmenuj("Brno", "Aš"); }},
        {"a removal", [&] { odeber("Čeladná"); }},
        {"a removal of one named like the last point", [&] { odeber("Brno"); }},
        {"a new last point", [] { PridejBod(QStringLiteral("Cheb")); }},
        {"a place like the old last point", [&] { pridej("Brno", 0, true); }},
        {"several edits at once", [&] {
             // Taking a name out and adding it again before a single redraw leaves the set of
             // names unchanged here, although the place is a new element at the other end of the
             // list.
             odeber("Žďár");
             pridej("Žďár", 0, false);
             prejmenuj("adamov", "Adamov");
             pridej("Cheb", 0, true);
         }},
    };
    for (const auto& [co, krok] : kroky) {
        krok();
        // Without the flag the combo would keep its old items, as the test before this one shows.
        ZmenaUzlu = true;
        PrekresliTrasu();
        EXPECT_EQ(polozky(), cerstve()) << co;
        EXPECT_EQ(form1->CHledat->currentIndex(), 0) << co;
    }
    // An edit the index is not told of shows as a rebuild, and the combo is filled anew.
    Uzly.back().Nazev = QStringLiteral("Bez ohlášení");
    // Must follow the edit. It reports only that something changed, not which name, so the index
    // cannot be updated name by name.
    SitZmenena();
    PrekresliTrasu();
    EXPECT_EQ(polozky(), cerstve());
}

// The start list and the places list sorted by name take their order from the names the search
// combo keeps sorted; whatever the edits, the shown combo's last point left out, or names that
// repeat with other kinds, their rows must be those a sort of every row gives.
TEST_F(PasTest, StartAndPlacesListsAreThoseASortOfEveryRowGives)
{
    ListMistaKlic = 1;
    for (const auto& [n, typ] : std::vector<std::pair<const char*, int>>{
             {"Žďár", 3}, {"Brno", 1}, {"adamov", 2}, {"Adamov", 4}, {"Chrudim", 5}, {"Hranice", 6},
             {"Brno", 7}, {" NOVÉ MÍSTO", 8}, {" zvol místo a <Enter>", 9}, {"Cheb", 10}})
        misto(QString::fromUtf8(n), "300", typ);
    // Caption, key and icon of every row, in the order of a stable sort of the captions.
    using Radek = std::tuple<QString, QString, int>;
    // Sorts indices by caption and then collects whole rows, so key and icon travel with their
    // caption. That makes equal captions distinguishable: the places named Brno differ by their
    // icons 1, 7 and later 11.
    const auto serazene = [](std::vector<Radek> radky) {
        QStringList titulky;
        for (const Radek& r : radky)
            titulky << std::get<0>(r);
        std::vector<Radek> v;
        for (qsizetype i : platform::collationOrder(titulky))
            v.push_back(radky[std::size_t(i)]);
        return v;
    };
    const auto cekane = [&serazene](bool start) {
        // The new-place row goes in ahead of the places, so in a stable sort it also precedes a
        // place with the very same text. Its empty key and icon -1 tell the two apart.
        std::vector<Radek> radky;
        if (start)
            radky.emplace_back(QStringLiteral(" NOVÉ MÍSTO"), QString(), -1);
        for (const TUzel& u : Uzly)
            radky.emplace_back(u.Nazev, u.Nazev, u.Typ);
        return serazene(std::move(radky));
    };
    const auto radky = [](const platform::RowListView* l) {
        std::vector<Radek> v;
        for (int i = 0; i < l->rowCount(); ++i)
            v.emplace_back(l->caption(i), l->row(i)->key(), l->row(i)->icon());
        return v;
    };
    // As in the test above, each step starts from the state the previous one left. The first
    // changes nothing, so the lists are also checked before the combo has been filled for any
    // route.
    const std::vector<std::pair<const char*, std::function<void()>>> kroky = {
        {"the combo never shown", [] {}},
        {"the route at a place named twice", [] { PridejBod(QStringLiteral("Brno")); }},
        {"a place of that name at the head", [&] { pridej("Brno", 11, true); }},
        {"a rename onto a name used twice", [&] { prejmenuj("Hranice", "Adamov"); }},
        {"a rename onto the new-place row's text", [&] { prejmenuj("Cheb", " NOVÉ MÍSTO"); }},
        {"a removal", [&] { odeber("Žďár"); }},
        {"the route at another place", [] { PridejBod(QStringLiteral("Adamov")); }},
        {"an edit nobody told of", [] {
             Uzly.back().Nazev = QStringLiteral("Bez ohlášení");
             SitZmenena();
         }},
    };
    for (const auto& [co, krok] : kroky) {
        krok();
        // Only the steps that add a point get here. The route is emptied again right after the
        // redraw, so the following steps meet a combo that was filled for an earlier last point
        // and still lacks its name.
        if (!BodyTrasy.empty()) {
            // The combo is shown for the route's last point, then the route empties.
            ZmenaUzlu = true;
            PrekresliTrasu();
            OdeberPosledniMisto();
        }
        // Set once more, because the flag must be up when the start list is asked for, whatever
        // the redraw above did with it.
        ZmenaUzlu = true;
        NaplnStarty();
        EXPECT_EQ(radky(form1->ListStartu), cekane(true)) << co;
        NactiSeznamMist();
        EXPECT_EQ(radky(form1->ListMista), cekane(false)) << co;
    }
}

} // namespace

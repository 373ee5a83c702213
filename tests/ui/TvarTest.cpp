// The elevation-shape dialog as a user meets it: the rows filled from a shape, typing and
// Enter or Esc in the rows, and the shape the caller gets back.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "platform/okna/SpinEdit.h"
#include "ui/Tvar.h"

namespace {

// Opens the elevation-shape dialog through EditujTvarCesty, acts in it as a user would, and checks
// both the rows and the shape left in the caller's variable. The call returns only when the dialog
// closes, so edituj first sets a zero timer whose action then runs inside the dialog's loop. The
// program finds the dialog through the global FTvar, which the fixture points at one dialog per
// test; repeated openings in a test therefore share its state. Accepting rebuilds the shape from
// the five rows, cancelling leaves it alone.
TTvarCesty tvar(std::initializer_list<std::pair<double, int>> body)
{
    TTvarCesty t;
    for (const auto& [km, m] : body) {
        // PocetBodu is the index of the next free entry, so this relies on a new shape starting
        // with no points. The tests give at most five pairs, one for each row of the dialog.
        t.Vzdalenosti[t.PocetBodu] = km;
        t.Vysky[t.PocetBodu] = m;
        ++t.PocetBodu;
    }
    return t;
}

bool stejne(const TTvarCesty& a, const TTvarCesty& b)
{
    // The whole arrays are compared, including entries past PocetBodu, because elevations of
    // unused rows are kept too. The distances must be exactly equal.
    return a.PocetBodu == b.PocetBodu && a.Vzdalenosti == b.Vzdalenosti && a.Vysky == b.Vysky;
}

class TvarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog = std::make_unique<TFTvar>();
        FTvar = dialog.get();
    }
    void TearDown() override
    {
        // The global is cleared before the dialog is destroyed, so it never points at a dead one.
        FTvar = nullptr;
        dialog.reset();
    }

    // Opens the dialog on `t`; `akce` acts on it as the user does, from inside its loop.
    void edituj(TTvarCesty& t, std::function<void(TFTvar&)> akce, const QString& uzel1 = QStringLiteral("Hrad"))
    {
        // Without this flag a dialog that never opened would let the test pass with none of the
        // checks in akce made.
        bool videno = false;
        // Capturing by reference works because the timer fires while EditujTvarCesty is still
        // running, when these locals are alive.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TFTvar*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            videno = true;
            // Focus and key handling depend on an active window, so the action waits for that.
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            akce(*d);
            if (d->isVisible())
                d->reject(); // a failed expectation must not leave the loop running
        });
        EditujTvarCesty(t, uzel1);
        EXPECT_TRUE(videno);
    }

    static void napis(QWidget* w, const QString& text)
    {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
        else if (auto* s = qobject_cast<platform::SpinEdit*>(w))
            s->selectAll();
        // Backspace removes the selected old content even when the new text is empty; keyClicks
        // with an empty text would send no key and leave the old value standing.
        QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClicks(w, text);
    }
    // A click of the key sends both press and release; the rows act on the release.
    static void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

    std::unique_ptr<TFTvar> dialog;
};

TEST_F(TvarTest, RowsShowTheShapeAndAcceptingUnchangedGivesItBack)
{
    TTvarCesty t = tvar({{1.5, 620}, {3, 700}});
    const TTvarCesty puvodni = t;
    edituj(t, [](TFTvar& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Výškový tvar cesty"));
        EXPECT_EQ(d.Upozorneni->text(), QStringLiteral("\"Vzdálenost\" je myšlena od místa \"Hrad\" !!! "
                                                       "Jenotlivé vzdálenosti je nutno zadat vzestupně !!!"));
        // An unused row shows an empty distance but an elevation of 0, so only the distance tells
        // whether a row is in use.
        const QStringList texty = {"1.50", "3.00", "", "", ""};
        const int vysky[] = {620, 700, 0, 0, 0};
        for (int t = 0; t < 5; ++t) {
            EXPECT_EQ(d.Vzdalenosti()[t]->text(), texty[t]) << "row " << t + 1;
            EXPECT_EQ(d.Vysky()[t]->Value(), vysky[t]) << "row " << t + 1;
            // The tag counts rows from 1, one more than the index in the arrays.
            EXPECT_EQ(d.Vzdalenosti()[t]->property("Tag").toInt(), t + 1);
            EXPECT_EQ(d.Vysky()[t]->property("Tag").toInt(), t + 1);
        }
        // The third row is empty here: Enter accepts from any row, filled or not. The caption then
        // turns to OK, which the tests use as the sign of acceptance.
        enter(d.Edit3);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("OK"));
    });
    EXPECT_TRUE(stejne(t, puvodni));
}

TEST_F(TvarTest, ShownDistancesAreRoundedToTwoDecimalsAndStoredSo)
{
    // Accepting reads the distances back from the shown text. 1.234 is shown as 1.23 and so stored
    // as 1.23, even though the user changed nothing.
    TTvarCesty t = tvar({{1.234, 500}});
    edituj(t, [](TFTvar& d) {
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("1.23"));
        QTest::mouseClick(d.BOK, Qt::LeftButton);
    });
    EXPECT_DOUBLE_EQ(t.Vzdalenosti[0], 1.23);
    EXPECT_EQ(t.PocetBodu, 1);
}

TEST_F(TvarTest, EnteredRowsBecomeTheShape)
{
    struct Pripad {
        const char* nazev;
        std::array<const char*, 5> vzdalenosti;
        std::array<int, 5> vysky;
        int pocet;
        std::array<double, 5> ocekavaneKm;
        std::array<int, 5> ocekavaneVysky;
    };
    // In the case with a gap, rows 1, 2 and 4 have distances and become 1 km at 10, 2 km at 20 and
    // 4 km at 40, so the count is 3. The elevations 30 and 50 of the two empty rows then fill the
    // last two entries at distance 0.
    const Pripad pripady[] = {
        {"all empty: no point, the elevations still taken", {"", "", "", "", ""}, {1, 2, 3, 4, 5}, 0,
         {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}},
        {"descending order is kept", {"5", "2.5", "1", "", ""}, {300, 200, 100, 0, 0}, 3,
         {5, 2.5, 1, 0, 0}, {300, 200, 100, 0, 0}},
        {"a gap: filled rows move up, the empty rows' elevations follow", {"1", "2", "", "4", ""},
         {10, 20, 30, 40, 50}, 3, {1, 2, 4, 0, 0}, {10, 20, 40, 30, 50}},
        {"a decimal comma reads as a point", {"1,5", "", "", "", ""}, {0, 0, 0, 0, 0}, 1,
         {1.5, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"a text that is no number is a point at 0 km", {"x", "3", "", "", ""}, {7, 8, 0, 0, 0}, 2,
         {0, 3, 0, 0, 0}, {7, 8, 0, 0, 0}},
        {"negative elevations", {"0.5", "", "", "", ""}, {-12, 0, 0, 0, 0}, 1, {0.5, 0, 0, 0, 0},
         {-12, 0, 0, 0, 0}},
    };
    for (const Pripad& p : pripady) {
        // All five entries start with other numbers, so one that the dialog failed to overwrite
        // would show.
        TTvarCesty t = tvar({{9, 9}, {8, 8}, {7, 7}, {6, 6}, {5, 5}});
        edituj(t, [&](TFTvar& d) {
            for (int r = 0; r < 5; ++r) {
                // Both fields are typed in every row, even for an empty text or 0, since the rows
                // open filled with the old numbers.
                napis(d.Vzdalenosti()[r], QString::fromUtf8(p.vzdalenosti[r]));
                napis(d.Vysky()[r], QString::number(p.vysky[r]));
            }
            enter(d.SpinEdit5);
        });
        EXPECT_EQ(t.PocetBodu, p.pocet) << p.nazev;
        for (int r = 0; r < 5; ++r) {
            EXPECT_DOUBLE_EQ(t.Vzdalenosti[r], p.ocekavaneKm[r]) << p.nazev << ", entry " << r + 1;
            EXPECT_EQ(t.Vysky[r], p.ocekavaneVysky[r]) << p.nazev << ", entry " << r + 1;
        }
    }
}

TEST_F(TvarTest, ADistanceOfZeroCountsOnceAndShowsEmptyNextTime)
{
    TTvarCesty t;
    VynulujTvar(t);
    // A row counts as a point when its text is not empty, so a typed 0 gives one point. A stored 0
    // is shown as an empty text, so accepting again without typing brings the count from 1 down to
    // 0.
    edituj(t, [](TFTvar& d) {
        napis(d.Edit1, QStringLiteral("0"));
        enter(d.Edit1);
    });
    EXPECT_EQ(t.PocetBodu, 1);
    edituj(t, [](TFTvar& d) {
        EXPECT_TRUE(d.Edit1->text().isEmpty());
        enter(d.Edit1);
    });
    EXPECT_EQ(t.PocetBodu, 0);
}

TEST_F(TvarTest, EveryWayOfCancellingLeavesTheShapeAndTheCaption)
{
    const std::pair<const char*, std::function<void(TFTvar&)>> zpusoby[] = {
        {"Storno", [](TFTvar& d) { QTest::mouseClick(d.BStorno, Qt::LeftButton); }},
        {"Esc in a distance", [](TFTvar& d) { QTest::keyClick(d.Edit2, Qt::Key_Escape); }},
        {"Esc in an elevation", [](TFTvar& d) { QTest::keyClick(d.SpinEdit4, Qt::Key_Escape); }},
        {"Esc on OK", [](TFTvar& d) { QTest::keyClick(d.BOK, Qt::Key_Escape); }},
        {"Esc on Storno", [](TFTvar& d) { QTest::keyClick(d.BStorno, Qt::Key_Escape); }},
        {"closing the window", [](TFTvar& d) { d.close(); }},
    };
    for (const auto& [nazev, zpusob] : zpusoby) {
        TTvarCesty t = tvar({{1, 100}, {2, 200}});
        const TTvarCesty puvodni = t;
        edituj(t, [&](TFTvar& d) {
            // These edits change the first point and would add a third one, so an unchanged shape
            // afterwards proves that the rows were not copied back.
            napis(d.Edit1, QStringLiteral("7"));
            napis(d.SpinEdit1, QStringLiteral("999"));
            napis(d.Edit3, QStringLiteral("9"));
            zpusob(d);
            // Checked before edituj gets to its own reject, which would hide a way of cancelling
            // that does not close the dialog.
            EXPECT_FALSE(d.isVisible()) << nazev;
        });
        EXPECT_TRUE(stejne(t, puvodni)) << nazev;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Výškový tvar cesty")) << nazev;
    }
}

TEST_F(TvarTest, EnterActsWhenReleasedAndOnlyInTheRows)
{
    TTvarCesty t;
    VynulujTvar(t);
    edituj(t, [](TFTvar& d) {
        d.SpinEdit2->setFocus();
        // Press and release are sent apart, because keyClick would not show which of them closes
        // the dialog.
        QTest::keyPress(d.SpinEdit2, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible()) << "the press alone does nothing";
        QTest::keyRelease(d.SpinEdit2, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("OK"));
    });
    // The first opening left OK as the caption of this same dialog. The title expected below
    // therefore also requires that opening sets it back.
    edituj(t, [](TFTvar& d) {
        d.BStorno->setFocus();
        QTest::keyClick(d.BStorno, Qt::Key_Return);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Výškový tvar cesty")) << "Enter on Storno presses Storno";
    });
}

TEST_F(TvarTest, TabRunsThroughTheRowsThenTheButtons)
{
    TTvarCesty t;
    VynulujTvar(t);
    edituj(t, [](TFTvar& d) {
        EXPECT_EQ(d.size(), QSize(332, 212));
        const std::vector<QWidget*> poradi = {d.Edit1, d.SpinEdit1, d.Edit2, d.SpinEdit2, d.Edit3, d.SpinEdit3,
                                              d.Edit4, d.SpinEdit4, d.Edit5, d.SpinEdit5, d.BOK, d.BStorno};
        d.Edit1->setFocus();
        for (std::size_t i = 0; i < poradi.size(); ++i) {
            EXPECT_EQ(QApplication::focusWidget(), poradi[i]) << "step " << i;
            // Tab goes to the widget that really has the focus, so the check of the next step
            // shows where the order breaks.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The rows stand top to bottom, each row left to right.
        for (int r = 0; r < 5; ++r) {
            EXPECT_LT(d.Vzdalenosti()[r]->x(), d.Vysky()[r]->x());
            EXPECT_EQ(d.Vzdalenosti()[r]->y(), d.Vysky()[r]->y());
            if (r > 0) {
                EXPECT_GT(d.Vzdalenosti()[r]->y(), d.Vzdalenosti()[r - 1]->y());
            }
        }
        EXPECT_GT(d.BOK->y(), d.Edit5->y());
    });
}

TEST(Tvar, EmptiedShapeIsAllZero)
{
    // Every entry is filled with a number other than 0, so one that VynulujTvar left out would be
    // found.
    TTvarCesty t = tvar({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}});
    VynulujTvar(t);
    EXPECT_TRUE(stejne(t, TTvarCesty{}));
}

TEST(Tvar, WithoutTheDialogTheShapeStays)
{
    TTvarCesty t = tvar({{1, 2}});
    // This test runs without the fixture, so FTvar is null. The call must then return at once,
    // opening nothing and keeping the one point.
    EditujTvarCesty(t, QStringLiteral("A"));
    EXPECT_EQ(t.PocetBodu, 1);
}

} // namespace

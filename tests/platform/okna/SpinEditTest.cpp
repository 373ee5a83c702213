/*
 * Checks a number field whose text and value are separate things: the text is kept as typed, and
 * the value is read from it on demand. Bounds act when a value is set, when the value is stepped
 * and when the focus leaves, but not while typing or reading. The focus and key tests need a shown
 * window, the others work on a bare control.
 */
#include <gtest/gtest.h>

#include "platform/okna/SpinEdit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using platform::SpinEdit;

TEST(SpinEdit, ValueIsTheTextReadAsAWholeNumberElseTheLowerBound)
{
    struct Case { int min, max; const char* text; int value; };
    const Case cases[] = {
        {0, 0, "123", 123},
        {0, 0, "-45", -45},
        {0, 0, "+7", 7},
        {0, 0, "", 0},
        {0, 0, "-", 0},
        {0, 0, "12.5", 0},
        {0, 0, "abc", 0},
        {0, 0, "99999999999", 0},   // outside 32 bits is no whole number
        {-999, 9999, "x", -999},
        {-999, 9999, "", -999},
        {10, 20, "5", 5},           // bounds are not applied to reading
        {10, 20, "500", 500},
    };
    // A fresh control for each case keeps one case's bounds out of the next. The text is checked
    // after the value, to show that reading does not rewrite it.
    for (const auto& c : cases) {
        SpinEdit s;
        s.setMinValue(c.min);
        s.setMaxValue(c.max);
        s.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(s.Value(), c.value) << c.text << " in " << c.min << ".." << c.max;
        EXPECT_EQ(s.Text(), QString::fromUtf8(c.text));
    }
}

TEST(SpinEdit, SettingTheValueWritesItsTextLimitedToTheBounds)
{
    SpinEdit unbounded;
    unbounded.setValue(-123456);
    EXPECT_EQ(unbounded.Text(), "-123456");

    SpinEdit s;
    s.setMinValue(-999);
    s.setMaxValue(9999);
    s.setValue(12000);
    EXPECT_EQ(s.Text(), "9999");
    s.setValue(-5000);
    EXPECT_EQ(s.Text(), "-999");
    s.setValue(250);
    EXPECT_EQ(s.Text(), "250");
}

TEST(SpinEdit, BoundsAreForcedOnlyWhenTheFocusLeaves)
{
    QWidget window;
    // Both controls belong to window, which deletes them when it goes out of scope.
    auto* s = new SpinEdit(&window);
    auto* other = new QLineEdit(&window);
    s->setGeometry(0, 0, 80, 22);
    other->setGeometry(0, 30, 80, 22);
    s->setMinValue(1);
    s->setMaxValue(100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();

    s->setFocus();
    // Emptied first, so the typed digits make up the whole text.
    s->setText("");
    QTest::keyClicks(s, "500");
    EXPECT_EQ(s->Text(), "500") << "typing is never corrected";
    EXPECT_EQ(s->Value(), 500);

    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(s->Text(), "100");

    // A text that is no number reads as the lower bound, which lies inside: it stays.
    s->setFocus();
    s->setText("abc");
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(s->Text(), "abc");
    EXPECT_EQ(s->Value(), 1);
}

TEST(SpinEdit, TypingKeepsToDigitsAndSignsAndStepsMoveTheValue)
{
    QWidget window;
    auto* s = new SpinEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    s->setFocus();
    s->setText("");
    // The letters and the dot are dropped one by one while the rest goes in: "-1a2.x3" leaves
    // "-123".
    QTest::keyClicks(s, "-1a2.x3");
    EXPECT_EQ(s->Text(), "-123");

    s->setValue(5);
    s->stepBy(1);
    EXPECT_EQ(s->Value(), 6);
    QTest::keyClick(s, Qt::Key_Down);
    QTest::keyClick(s, Qt::Key_Down);
    EXPECT_EQ(s->Value(), 4);

    s->setValue(std::numeric_limits<int>::max());
    // No bounds have been set yet, so the limit met here is that of int itself: the step must stop
    // there and not overflow.
    s->stepBy(1);
    EXPECT_EQ(s->Value(), std::numeric_limits<int>::max());

    s->setMinValue(0);
    s->setMaxValue(5);
    s->setValue(5);
    // 5 + 3 = 8 lies above the bound 5, so the value stays.
    s->stepBy(3);
    EXPECT_EQ(s->Value(), 5);
}

TEST(SpinEdit, ReportsAChangeOnlyWhenTheTextChanges)
{
    SpinEdit s;
    QSignalSpy spy(&s, &SpinEdit::changed);
    s.setValue(10);
    EXPECT_EQ(spy.count(), 1);
    // The text is already "10", so writing it again must not be reported.
    s.setValue(10);
    EXPECT_EQ(spy.count(), 1);
    s.setText("11");
    EXPECT_EQ(spy.count(), 2);
}

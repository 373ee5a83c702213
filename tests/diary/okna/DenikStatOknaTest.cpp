// The diary statistics window: its two pages computed from the diary list.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTabBar>
#include <algorithm>
#include <QTest>
#include <QTimer>

#include "OknoSupport.h"
#include "TestSupport.h"
#include "diary/Denik.h"
#include "diary/okna/Denik.h"
#include "diary/okna/DenikStat.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "ui/Panel.h"
#include "ui/Start.h"

namespace {

// Fills the diary list with four rides and tests the statistics window on them. FormShow and
// ObnovStatistiku are called directly where only the figures matter. Tests of focus, keys and
// error boxes run the window modally and steer it from a zero timer, which must also close it or
// the test would never end.
class DenikStatOkna : public testsupport::OknoTest {
protected:
    void SetUp() override
    {
        ListDenikKlic = 0;
        otevri(QStringLiteral("Beskydy"));
        // Expected sums follow from these rows: 30 km at 15 km/h take 2 hours, 20 km have no speed
        // and add no time, "12,5" with speed "abc" adds nothing, and 10 km at 20 km/h take half an
        // hour.
        jizda("1.6.2005", "30", "15");
        jizda("2.8.2005", "20", "");
        jizda("5.5.2007", "12,5", "abc");
        jizda("9.9.1999", "10", "20");
        stat = OknoStatistikyDeniku();
    }
    void TearDown() override
    {
        zavri();
        ListDenikKlic = 0;
    }
    // Distance and speed are passed as text, so a ride can carry values that are no numbers. The
    // row is added under the sort key valid at that moment.
    void jizda(const char* datum, const char* km, const char* avs)
    {
        PridejRadekDeniku(SloupceZaznamu(QString::fromUtf8(datum), QStringLiteral("Beskydy"), QStringLiteral("Okruh"),
                                         QString::fromUtf8(km), QString::fromUtf8(avs), QString(), QString()));
    }
    QStringList roky() const
    {
        QStringList t;
        for (int i = 0; i < stat->CRok->count(); ++i)
            t << stat->CRok->itemText(i);
        return t;
    }

    testsupport::ScriptedMessages skript;
    // The fixture only borrows the window and does not delete it.
    TFDenikStat* stat = nullptr;
};

} // namespace

TEST_F(DenikStatOkna, OpeningFillsTheYearsAndComputesTheOverallPage)
{
    stat->FormShow();
    // Each year appears once in ascending order, although 2005 has two rides and the rides were
    // added unsorted.
    EXPECT_EQ(roky(), (QStringList{"1999", "2005", "2007"}));
    EXPECT_EQ(stat->CRok->currentText(), "2007");
    // 12,5 counts as nothing; the chart holds the nine years 1999..2007.
    EXPECT_EQ(stat->LVzdalenost1->text(), "60.00 km");
    EXPECT_EQ(stat->LCas1->text(), "2.50 hodin");
    // The average is all kilometres over all known hours, 60 / 2.5 = 24, so the 20 km without a
    // speed raise it.
    EXPECT_EQ(stat->LRychlost1->text(), "24.00 km/h");
    const QImage& g = stat->ImGraf1->picture();
    ASSERT_EQ(g.size(), QSize(497, 209));
    // (497 - 80) div 8 = 52 apart; 2005's 50 km at the top of a scale of 51 is y = 20 + 3.
    EXPECT_EQ(g.pixelColor(40 + 52 * 6 + 3, 169 - qRound(50 * 149.0 / 51)), QColor(0, 0, 0));
    EXPECT_EQ(g.pixelColor(40 + 52 * 1 + 3, 169), QColor(0, 0, 0)); // 2000: no rides, at the baseline
    EXPECT_TRUE(skript.shown.empty());
}

TEST_F(DenikStatOkna, TheYearPageShowsTheChosenYearAndRecomputesOnAChoice)
{
    stat->FormShow();
    stat->PageControl1->setCurrentWidget(stat->TabSheet2);
    EXPECT_EQ(stat->LCelkovaZavislostVRoce->text(), "Celková vzdálenost v roce 2007");
    EXPECT_EQ(stat->LVzdalenost2->text(), "0.00 km");
    // With no time there is nothing to divide by, and the speed is shown as a bare 0 without
    // decimals.
    EXPECT_EQ(stat->LRychlost2->text(), "0 km/h");

    stat->CRok->setCurrentIndex(1);
    // Setting the index from code does not emit activated, which Qt sends only for a choice by the
    // user, so the test emits it itself.
    emit stat->CRok->activated(1);
    EXPECT_EQ(stat->LCelkovaZavislostVRoce->text(), "Celková vzdálenost v roce 2005");
    EXPECT_EQ(stat->LCelkovyCasVRoce->text(), "Celkový čas v roce 2005");
    EXPECT_EQ(stat->LCelkovaPrumernaRychlostVRoce->text(), "Celková průměrná rychlost v roce 2005");
    EXPECT_EQ(stat->LVzdalenost2->text(), "50.00 km");
    EXPECT_EQ(stat->LCas2->text(), "2.00 hodin");
    // Both rides of 2005 count for the distance, only the first for the time: 50 km / 2 hours =
    // 25.
    EXPECT_EQ(stat->LRychlost2->text(), "25.00 km/h");
    // June's 30 km (the month's maximum is August's 20 below it): scale 31, point 5 of 12.
    const QImage& g = stat->ImGraf2->picture();
    // Twelve months leave 417 div 11 = 37 between points, so June is at x = 40 + 185 + 3 = 228.
    // Its height rounds to 144, giving y = 25.
    EXPECT_EQ(g.pixelColor(40 + 37 * 5 + 3, 169 - qRound(30 * 149.0 / 31)), QColor(0, 0, 0));

    // Reopening selects the newest year again and computes the page showing, the year page.
    stat->FormShow();
    EXPECT_EQ(stat->CRok->currentText(), "2007");
    EXPECT_EQ(stat->LVzdalenost2->text(), "0.00 km");
}

TEST_F(DenikStatOkna, TheChartButtonOpensItModallyWithTheFocusOnClose)
{
    bool videno = false;
    // TlStatistikaClick returns only once the window is closed, so the checks and the closing key
    // have to run from inside its event loop.
    QTimer::singleShot(0, [&] {
        videno = stat->isVisible() && stat->isModal() && stat->focusWidget() == stat->BZavrit;
        QTest::keyClick(stat->BZavrit, Qt::Key_Escape);
    });
    TlStatistikaClick();
    EXPECT_TRUE(videno);
    EXPECT_FALSE(stat->isVisible());
    EXPECT_EQ(stat->LVzdalenost1->text(), "60.00 km");
}

TEST_F(DenikStatOkna, ADateThatIsNoDateShowsTheErrorAndLeavesThePage)
{
    stat->FormShow();
    // Sorted by route, the list takes a row whose date is no date.
    ListDenikKlic = 2;
    jizda("31.2.2006", "1", "1");
    EXPECT_THROW(stat->ObnovStatistiku(), platform::BrindelError);
    // The extra ride of 1 km would make 61; the figure stays at 60 because the error comes before
    // the labels are written.
    EXPECT_EQ(stat->LVzdalenost1->text(), "60.00 km");
    QTimer::singleShot(0, [&] { stat->close(); });
    stat->exec();
    // Opened by exec, the window reports the same error as one message box and stays usable until
    // the timer closes it.
    ASSERT_EQ(skript.shown.size(), 1u);
    EXPECT_EQ(stat->LVzdalenost1->text(), "60.00 km");
}

TEST_F(DenikStatOkna, EscClosesOnTheYearChoiceAndTheCloseButtonOnly)
{
    // The year page, so that every control of both pages can take the focus in turn.
    stat->PageControl1->setCurrentWidget(stat->TabSheet2);
    std::vector<QWidget*> ovladace;
    for (QWidget* w : stat->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            ovladace.push_back(w);
    QWidget* zalozky = stat->PageControl1->tabBar();
    // Makes sure the controls that matter were really collected, so the loop below cannot pass by
    // skipping them.
    for (QWidget* w : {static_cast<QWidget*>(stat->BZavrit), static_cast<QWidget*>(stat->CRok), zalozky})
        ASSERT_NE(std::find(ovladace.begin(), ovladace.end(), w), ovladace.end()) << w->metaObject()->className();

    for (QWidget* w : ovladace) {
        bool zavreno = false;
        QTimer::singleShot(0, [&] {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
            zavreno = !stat->isVisible();
            // Where Esc did nothing the window is closed by hand, otherwise the modal call would
            // not return and the next control would never get its turn.
            if (!zavreno)
                stat->close();
        });
        TlStatistikaClick();
        EXPECT_EQ(zavreno, w == stat->BZavrit || w == stat->CRok) << w->metaObject()->className();
    }
    EXPECT_TRUE(skript.shown.empty());
}

TEST_F(DenikStatOkna, EscInTheOpenYearListClosesOnlyTheList)
{
    stat->PageControl1->setCurrentWidget(stat->TabSheet2);
    bool seznam = false;
    bool okno = false;
    QTimer::singleShot(0, [&] {
        stat->CRok->setFocus();
        stat->CRok->showPopup();
        QWidget* v = stat->CRok->view();
        // seznam ends up true only if the list was open before the key and closed after it; okno
        // then records that the window itself survived.
        seznam = v->isVisible();
        QTest::keyClick(v, Qt::Key_Escape);
        seznam = seznam && !v->isVisible();
        okno = stat->isVisible();
        stat->close();
    });
    TlStatistikaClick();
    EXPECT_TRUE(seznam);
    EXPECT_TRUE(okno);
}

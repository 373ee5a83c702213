// The statistics window: the texts of the last successful computation.
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "database/Model.h"
#include "output/okna/Stat.h"
#include "platform/Error.h"
#include "platform/Messages.h"

namespace {

class StatOknoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VymazDatabazi();
        BodyTrasy.clear();
    }
    void TearDown() override
    {
        SetUp();
        platform::setMessageResponder(nullptr);
    }
};

TEST_F(StatOknoTest, WindowShowsTheLastSuccessfulComputation)
{
    std::vector<platform::MessageShown> zpravy;
    platform::setMessageResponder([&](const platform::MessageShown& m) {
        zpravy.push_back(m);
        return platform::MsgResult::Ok;
    });
    testsupport::misto("A", "100");
    testsupport::misto("B", "220");
    testsupport::misto("C", "1x");
    testsupport::cesta("A", "B", "2.40").Cesta = 4;
    testsupport::cesta("B", "C", "1.00").Cesta = 1;
    BodyTrasy = {TBod{"A"}, TBod{"B"}};
    ASSERT_TRUE(StatistikaTrasy());
    TFStatistika* okno = OknoStatistiky();
    EXPECT_EQ(okno->Nastoupano->text(), "120 m");
    EXPECT_EQ(okno->NejKlesani->text(), "0.0% ()");
    EXPECT_EQ(okno->TextyCest[4], "2.40 km (100.00%)");
    // The table's road of kind 4 has a white middle on a black edge.
    EXPECT_EQ(okno->ICesty->picture().pixelColor(40, 25 * 4 + 7), QColor(255, 255, 255));
    EXPECT_EQ(okno->ICesty->picture().pixelColor(40, 25 * 4 + 5), QColor(0, 0, 0));
    EXPECT_TRUE(zpravy.empty());

    // A refusal is shown and changes nothing.
    BodyTrasy.pop_back();
    EXPECT_FALSE(StatistikaTrasy());
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].kind, platform::MsgKind::Information);
    EXPECT_EQ(zpravy[0].text, "Pro výpočet statistiky trasy je třeba otevřít nebo vytvořit nějakou trasu.");
    EXPECT_EQ(okno->Nastoupano->text(), "120 m");

    // An elevation that is no whole number is the conversion error; again nothing changes.
    BodyTrasy = {TBod{"A"}, TBod{"B"}, TBod{"C"}};
    EXPECT_THROW(StatistikaTrasy(), platform::BrindelError);
    EXPECT_EQ(okno->Nastoupano->text(), "120 m");
    EXPECT_EQ(okno->TextyCest[9], "2.40 km");
    EXPECT_EQ(zpravy.size(), 1u);
}

} // namespace

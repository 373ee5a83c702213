/*
 * Checks the Czech noun form chosen for a count.
 */
#include <gtest/gtest.h>

#include "platform/Plural.h"

TEST(CzechPlural, FormFollowsTheCount)
{
    // 21, 22 and 104 show that the last digit does not decide, and -2 that the sign is ignored.
    const struct { qint64 n; const char* form; } cases[] = {
        {0, "oddílů"}, {1, "oddíl"}, {2, "oddíly"}, {4, "oddíly"}, {5, "oddílů"},
        {11, "oddílů"}, {21, "oddílů"}, {22, "oddílů"}, {104, "oddílů"}, {-2, "oddíly"},
    };
    const QString one = QStringLiteral("oddíl"), few = QStringLiteral("oddíly"), many = QStringLiteral("oddílů");
    for (const auto& c : cases)
        EXPECT_EQ(platform::czechPlural(c.n, one, few, many), QString::fromUtf8(c.form)) << c.n;
}

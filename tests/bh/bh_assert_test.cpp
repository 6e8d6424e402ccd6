/*
 * Checks that a failing bhAssert ends the process with a telling message and that a passing one
 * evaluates its expression exactly once.
 */
#include "bh/bh_assert.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
int g_evaluations = 0;

bool countedTrue()
{
    ++g_evaluations;
    return true;
}

void failingInvariant(int value)
{
    bhAssert(value + 1 == 3);
}
} // namespace

TEST(BhAssertDeathTest, AbortsWithExpressionFunctionAndFile)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 5 + 1 is 6, not 3, so the check inside fails.
    EXPECT_DEATH(failingInvariant(5),
                 "bhAssert failed: value \\+ 1 == 3.*failingInvariant.*bh_assert_test\\.cpp:");
}

TEST(BhAssert, PassingAssertionEvaluatesOnceAndContinues)
{
    g_evaluations = 0;
    bhAssert(countedTrue());
    // The comma between the template arguments must not split the macro's argument.
    bhAssert(std::pair<int, int>(1, 2).second == 2);
    EXPECT_EQ(g_evaluations, 1);
}

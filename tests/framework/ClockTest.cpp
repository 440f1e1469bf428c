/*
 * Checks that a fixed clock stands still, moves only through advance, and returns to a current
 * date once cleared.
 */
#include "framework/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, FixedClockAdvancesOnlyWhenTold) {
    const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 9));
    Clock::setFixed(t);
    EXPECT_EQ(Clock::now(), t);
    Clock::advance(1500);
    EXPECT_EQ(Clock::now(), t.addMSecs(1500));
    Clock::clearFixed();
    EXPECT_GT(Clock::now().date().year(), 2000);
}

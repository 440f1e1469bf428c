// Long seeded walks through the detailing program, checked after every step.
// WALK_SEED and WALK_STEPS run a longer walk by hand; a walk that breaks is
// shortened and its steps printed as a table for a test of its own.
// WALK_TRACE=<folder> prints each step with the state it left (and keeps the
// two project texts of a failed reopening there).
#include "DetailingWalk.h"

#include <gtest/gtest.h>

using namespace walk;

TEST(DetailingWalk, ASeededWalkKeepsWhatMustAlwaysHold) {
    bool dumped = false;
    const std::string fault =
        testsupport::seededWalk<DetailingWalk>(QStringLiteral("walk"), 300, stepWeights, &actName, &dumped);
    // WALK_DUMP: the steps written to that file (for StepsFromAFile), not taken.
    if (dumped) GTEST_SKIP() << "steps written to " << qEnvironmentVariable("WALK_DUMP").toStdString();
    EXPECT_EQ(fault, "") << "seed " << testsupport::walkSeed();
}

// Steps read from the file WALK_FILE names (an act number and an argument a
// line), run without shortening: for a walk that hangs, shortened from outside.
TEST(DetailingWalk, StepsFromAFile) {
    bool named = false;
    const QString faults = testsupport::walkFromFile<DetailingWalk, Act>(QStringLiteral("walk"), &named);
    if (!named) GTEST_SKIP() << "WALK_FILE names no file of steps";
    EXPECT_EQ(faults.toStdString(), "");
}

// Long seeded walks through the detailing program, checked after every step.
// WALK_SEED and WALK_STEPS run a longer walk by hand; a walk that breaks is
// shortened and its steps printed as a table for a test of its own.
// WALK_TRACE=<folder> prints each step with the state it left (and keeps the
// two project texts of a failed reopening there).
#include "DetailingWalk.h"

#include <gtest/gtest.h>

using namespace walk;

WALK_TESTS(DetailingWalk, DetailingWalk, Act, 300, stepWeights, actName)

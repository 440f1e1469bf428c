// Long seeded walks through the detailing program, checked after every step.
// WALK_SEED and WALK_STEPS run a longer walk by hand; a walk that breaks is
// shortened and its steps printed as a table for a test of its own.
#include "DetailingWalk.h"

#include <gtest/gtest.h>

using namespace walk;

namespace {

// The walk's faults with the shortest run of steps that still shows them.
std::string explain(const QList<Step>& steps) {
    int at = -1;
    const QStringList faults = replay(QStringLiteral("walk"), steps, &at);
    if (faults.isEmpty()) return {};
    const QList<Step> shortest = shrink(QStringLiteral("walk"), steps);
    return QStringLiteral("step %1 (%2): %3\nshortest run of steps:\n%4\n")
        .arg(at + 1)
        .arg(QString::fromLatin1(actName(steps[at].act)))
        .arg(faults.join(QStringLiteral("; ")), stepTable(shortest))
        .toStdString();
}

} // namespace

TEST(DetailingWalk, ASeededWalkKeepsWhatMustAlwaysHold) {
    const quint32 seed =
        qEnvironmentVariableIsSet("WALK_SEED") ? qEnvironmentVariableIntValue("WALK_SEED") : 129;
    const int count =
        qEnvironmentVariableIsSet("WALK_STEPS") ? qEnvironmentVariableIntValue("WALK_STEPS") : 300;
    const std::string fault = explain(randomSteps(seed, count));
    EXPECT_EQ(fault, "") << "seed " << seed;
}

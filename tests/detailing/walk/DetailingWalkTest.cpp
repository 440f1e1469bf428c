// Long seeded walks through the detailing program, checked after every step.
// WALK_SEED and WALK_STEPS run a longer walk by hand; a walk that breaks is
// shortened and its steps printed as a table for a test of its own.
// WALK_TRACE=<folder> prints each step with the state it left (and keeps the
// two project texts of a failed reopening there).
#include "DetailingWalk.h"

#include "TestSupport.h"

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
    const quint32 seed = testsupport::walkSeed();
    const int count = testsupport::walkSteps(300);
    const QList<Step> steps = randomSteps(seed, count);
    // WALK_DUMP: the steps written to that file (for StepsFromAFile), not taken.
    if (const QString dump = qEnvironmentVariable("WALK_DUMP"); !dump.isEmpty()) {
        QByteArray lines;
        for (const Step& s : steps)
            lines += QByteArray::number(int(s.act)) + ' ' + QByteArray::number(s.arg) + '\n';
        testsupport::writeAll(dump, lines);
        GTEST_SKIP() << "steps written to " << dump.toStdString();
    }
    const std::string fault = explain(steps);
    EXPECT_EQ(fault, "") << "seed " << seed;
}

// Steps read from the file WALK_FILE names (an act number and an argument a
// line), run without shortening: for a walk that hangs, shortened from outside.
TEST(DetailingWalk, StepsFromAFile) {
    const QString file = qEnvironmentVariable("WALK_FILE");
    if (file.isEmpty()) GTEST_SKIP() << "WALK_FILE names no file of steps";
    QList<Step> steps;
    for (const QByteArray& line : testsupport::readAll(file).split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() == 2) steps << Step{Act(parts[0].toInt()), parts[1].toUInt()};
    }
    EXPECT_EQ(replay(QStringLiteral("walk"), steps).join("; ").toStdString(), "");
}

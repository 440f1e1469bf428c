#pragma once
// What every seeded walk through a program shares: steps drawn from a seed
// (an act and an argument that chooses what the act does and how its
// questions are answered), a walk replayed in a fresh program, a failing walk
// shortened to the fewest steps that still break it the same way, printed as
// a table of steps for a test of its own, and steps written to and read from
// a file (WALK_DUMP, WALK_FILE) for a walk that hangs.
//
// A walk is a class made with the folder its files go in, with
//   bool take(const Step&)          // false once anything broke
//   const QStringList& faults() const
#include "TestSupport.h"

#include <algorithm>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <random>
#include <string>

namespace testsupport {

template <class Act> struct WalkStep {
    Act act;
    quint32 arg;
};

// count steps drawn from the seed, each act as often as its weight says.
template <class Act, std::size_t N>
QList<WalkStep<Act>> randomWalkSteps(quint32 seed, int count, const int (&weights)[N]) {
    std::mt19937 rng(seed);
    std::discrete_distribution<int> pick(std::begin(weights), std::end(weights));
    QList<WalkStep<Act>> steps;
    for (int i = 0; i < count; ++i) {
        const Act act = Act(pick(rng));
        steps << WalkStep<Act>{act, quint32(rng())};
    }
    return steps;
}

// The steps as a table of C++ initialisers.
template <class Act> QString walkStepTable(const QList<WalkStep<Act>>& steps, const char* (*name)(Act)) {
    QStringList rows;
    for (const WalkStep<Act>& s : steps)
        rows << QStringLiteral("{Act::%1, %2u}").arg(QString::fromLatin1(name(s.act))).arg(s.arg);
    return rows.join(QStringLiteral(",\n"));
}

// Runs the steps in a fresh walk; the faults of the first step that broke.
template <class Walk, class Step>
QStringList replayWalk(const QString& folder, const QList<Step>& steps, int* brokeAt = nullptr) {
    Walk walk(folder);
    for (int i = 0; i < steps.size(); ++i) {
        if (!walk.take(steps[i])) {
            if (brokeAt) *brokeAt = i;
            return walk.faults();
        }
    }
    if (brokeAt) *brokeAt = -1;
    return {};
}

// The shortest run of steps (runs of them left out, halving the run while
// none can go) that still breaks with the first fault the steps break with.
template <class Walk, class Step> QList<Step> shrinkWalk(const QString& folder, QList<Step> steps) {
    int at = -1;
    const QStringList first = replayWalk<Walk>(folder, steps, &at);
    if (first.isEmpty()) return steps;
    steps = steps.mid(0, at + 1);
    const auto sameFault = [&](const QList<Step>& candidate) {
        int where = -1;
        const QStringList faults = replayWalk<Walk>(folder, candidate, &where);
        return !faults.isEmpty() && faults.first() == first.first();
    };
    for (qsizetype run = std::max<qsizetype>(1, steps.size() / 2); run >= 1; run /= 2) {
        for (qsizetype i = 0; i < steps.size();) {
            QList<Step> candidate = steps;
            candidate.remove(i, std::min(run, steps.size() - i));
            if (!candidate.isEmpty() && sameFault(candidate))
                steps = candidate;
            else
                i += run;
        }
    }
    return steps;
}

// Empty when the walk keeps what must hold; else the step that broke, its
// faults and the shortest run of steps that still shows them.
template <class Walk, class Act>
std::string explainWalk(const QString& folder, const QList<WalkStep<Act>>& steps, const char* (*name)(Act)) {
    int at = -1;
    const QStringList faults = replayWalk<Walk>(folder, steps, &at);
    if (faults.isEmpty()) return {};
    const QList<WalkStep<Act>> shortest = shrinkWalk<Walk>(folder, steps);
    return QStringLiteral("step %1 (%2): %3\nshortest run of steps:\n%4\n")
        .arg(at + 1)
        .arg(QString::fromLatin1(name(steps[at].act)))
        .arg(faults.join(QStringLiteral("; ")), walkStepTable(shortest, name))
        .toStdString();
}

// The steps a line each: the act's number and the argument.
template <class Act> QByteArray walkStepLines(const QList<WalkStep<Act>>& steps) {
    QByteArray lines;
    for (const WalkStep<Act>& s : steps)
        lines += QByteArray::number(int(s.act)) + ' ' + QByteArray::number(s.arg) + '\n';
    return lines;
}

template <class Act> QList<WalkStep<Act>> walkStepsFromLines(const QByteArray& text) {
    QList<WalkStep<Act>> steps;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() == 2) steps << WalkStep<Act>{Act(parts[0].toInt()), parts[1].toUInt()};
    }
    return steps;
}

// The seeded walk of a test: walkSeed() and walkSteps(suiteSteps) steps,
// explained as explainWalk does. With WALK_DUMP the steps are written to that
// file instead and *dumped is set.
template <class Walk, class Act, std::size_t N>
std::string seededWalk(const QString& folder, int suiteSteps, const int (&weights)[N],
                       const char* (*name)(Act), bool* dumped = nullptr) {
    const QList<WalkStep<Act>> steps = randomWalkSteps<Act>(walkSeed(), walkSteps(suiteSteps), weights);
    if (const QString dump = qEnvironmentVariable("WALK_DUMP"); !dump.isEmpty()) {
        writeAll(dump, walkStepLines(steps));
        if (dumped) *dumped = true;
        return {};
    }
    return explainWalk<Walk>(folder, steps, name);
}

// The steps of the file WALK_FILE names, run without shortening; the faults
// joined. Empty steps and no faults when it names none.
template <class Walk, class Act> QString walkFromFile(const QString& folder, bool* named = nullptr) {
    const QString file = qEnvironmentVariable("WALK_FILE");
    if (named) *named = !file.isEmpty();
    if (file.isEmpty()) return {};
    return replayWalk<Walk>(folder, walkStepsFromLines<Act>(readAll(file))).join(QStringLiteral("; "));
}

} // namespace testsupport

// The two tests of a walk: the seeded walk of suiteSteps steps (WALK_SEED,
// WALK_STEPS; with WALK_DUMP its steps are written to that file, not taken),
// and the steps WALK_FILE names, run without shortening (for a walk that
// hangs, shortened from outside).
#define WALK_TESTS(Suite, Walk, Act, suiteSteps, weights, actName)                                           \
    TEST(Suite, ASeededWalkKeepsWhatMustAlwaysHold) {                                                        \
        bool dumped = false;                                                                                 \
        const std::string fault =                                                                            \
            testsupport::seededWalk<Walk>(QStringLiteral("walk"), suiteSteps, weights, &actName, &dumped);   \
        if (dumped) GTEST_SKIP() << "steps written to " << qEnvironmentVariable("WALK_DUMP").toStdString();  \
        EXPECT_EQ(fault, "") << "seed " << testsupport::walkSeed();                                          \
    }                                                                                                        \
    TEST(Suite, StepsFromAFile) {                                                                            \
        bool named = false;                                                                                  \
        const QString faults = testsupport::walkFromFile<Walk, Act>(QStringLiteral("walk"), &named);         \
        if (!named) GTEST_SKIP() << "WALK_FILE names no file of steps";                                      \
        EXPECT_EQ(faults.toStdString(), "");                                                                 \
    }

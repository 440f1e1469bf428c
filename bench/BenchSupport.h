#pragma once
// What the benchmark programs share: the run itself, the shipped catalogues
// and the projects and holes they build.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/drawing/ProgramHeap.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <QFile>
#include <QString>

namespace bench {

// Runs the benchmarks the command line names; the application must stand.
inline void runAll(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// Runs the benchmarks inside an application of the kind they need: setUp
// once it stands, tearDown before it goes.
template <class App, class SetUp, class TearDown>
int runIn(int argc, char** argv, SetUp&& setUp, TearDown&& tearDown) {
    // The heap as the detailing program has it: otherwise the allocator's
    // giving memory back makes the largest sizes take fresh pages every round.
    ProgramHeap::UseLargePages();
    App app(argc, argv);
    setUp();
    runAll(argc, argv);
    tearDown();
    return 0;
}

template <class App, class SetUp> int runIn(int argc, char** argv, SetUp&& setUp) {
    return runIn<App>(argc, argv, setUp, [] {});
}

template <class App> int runIn(int argc, char** argv) {
    return runIn<App>(argc, argv, [] {});
}

// A world the program's benchmarks share: made when first asked for, and
// dropped by drop() while the application still stands (a window that
// outlives the application crashes the program on its way out).
template <class World> struct Shared {
    static std::unique_ptr<World>& held() {
        static std::unique_ptr<World> world;
        return world;
    }
    static World& get() {
        if (!held()) held() = std::make_unique<World>();
        return *held();
    }
    static void drop() { held().reset(); }
};

// What a benchmark left in the program's globals, dropped while the
// application still stands.
inline void clearProject() {
    CloseProject();
    Catalogues::clear();
}

// Windows and pictures are drawn without a screen unless one is asked for.
inline void offscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The catalogues shipped with the program.
inline QString resources() {
    return QStringLiteral(ORLESK_BENCH_RESOURCES);
}

enum class Validator { without, with };

inline void loadCatalogues(Validator selvac = Validator::with) {
    Catalogues::loadSections(resources());
    Catalogues::loadHoleTypes(resources());
    if (selvac == Validator::with) SelvacCatalogues::loadValidator(resources());
}

// A Selvac web hole at a distance from its datum, as the entry window adds one.
inline clsSVHoles::NewHole webHole(qint16 datum, qint32 dimension, std::optional<qint32> dimA,
                                   const QString& code) {
    return {.Position = 0,
            .Datum = datum,
            .LeftOrRight = 1,
            .Dimension = dimension,
            .HoleType = 0,
            .DimA = dimA,
            .HQFCode = code};
}

// Marks M1 to Mn of the project, ten to an assembly, double-span L145/65/16
// bars each with eight web holes of the code, 200 mm apart.
inline void addSelvacMarks(int count, const QString& holeCode, const QString& secRange = QString()) {
    for (int i = 0; i < count; ++i) {
        clsSelvacs::NewBar v;
        v.mark = QStringLiteral("M%1").arg(i + 1);
        v.assembly = QStringLiteral("A%1").arg(i / 10 + 1);
        v.Qty = 2;
        if (!secRange.isEmpty()) v.SecRange = secRange;
        v.SecRef = QStringLiteral("L145/65/16");
        v.SpanType = 1;
        v.Overhang = 3;
        v.Datum_LOH = 300;
        v.Datum_1t2 = 4000;
        v.Datum_2t3 = 3500;
        v.Datum_ROH = 250;
        clsSVSection& bar = SelvacProject::selvacs().Add(std::move(v));
        for (int h = 0; h < 8; ++h)
            bar.Holes().Add(webHole(2, 100 + 200 * h, 50, holeCode));
    }
}

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
inline qint64 statusKb(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Starts a new peak: the high-water mark drops to what is resident now.
inline void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// A double-span Torvane bar of quantity 2 with both overhangs and no
// restraints.
inline clsTorvanes::NewBar torvaneBar(const QString& mark, const QString& secRef, qint32 leftOverhang,
                                      qint32 span1t2, qint32 span2t3, qint32 rightOverhang) {
    clsTorvanes::NewBar v;
    v.mark = mark;
    v.Qty = 2;
    v.SecRange = QStringLiteral("Zed");
    v.SecRef = secRef;
    v.SpanType = 1;
    v.Overhang = 3;
    v.Datum_LOH = leftOverhang;
    v.Datum_1t2 = span1t2;
    v.Datum_2t3 = span2t3;
    v.Datum_ROH = rightOverhang;
    v.RestraintPos = -1;
    return v;
}

// A new phased project with phases "Phase 1" to "Phase n".
inline void newPhasedProject(int phases) {
    SetNewProject();
    OpenProject::setIsPhased(true);
    clsPhases list;
    for (int p = 1; p <= phases; ++p)
        list.Add().setRef("Phase " + QString::number(p));
    OpenProject::setPhases(std::move(list));
}

} // namespace bench

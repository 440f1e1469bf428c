#pragma once
// What the benchmark programs share: the run itself and the shipped
// catalogues (the projects and holes they build are in BenchProjects.h). What
// needs the program's globals is in BenchSupport.cpp, linked by every
// benchmark as bench_support.
#include "platform/drawing/ProgramHeap.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QString>
#include <QtGlobal>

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
void clearProject();

// Windows and pictures are drawn without a screen unless one is asked for.
inline void offscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The catalogues shipped with the program.
inline QString resources() {
    return QStringLiteral(ORLESK_BENCH_RESOURCES);
}

enum class Validator { without, with };

void loadCatalogues(Validator selvac = Validator::with);

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
qint64 statusKb(const char* name);

// Starts a new peak: the high-water mark drops to what is resident now.
void resetPeak();

} // namespace bench

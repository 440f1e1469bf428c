// The catalogues the detailing program loads at start-up (the hole types,
// the sections and the Selvac validator, from the shipped files), beside
// reading and line-splitting the same files (counter x_base, CPU time).
//
// BM_LoadCatalogues loads them again and again in one process; BM_FirstLoad
// starts this program as a new process that loads them once, as start-up
// does, and reports that first load's CPU time (counter first_ms).
//   build/bin/bench_catalogues
#include "platform/catalogue/Catalogues.h"

#include "bench/Baseline.h"
#include "bench/BenchSupport.h"
#include "detailing/selvac/SelvacCatalogues.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <QCoreApplication>
#include <QProcess>

namespace {

const QString kFolder = bench::resources() + QLatin1Char('/');

void loadAll() {
    bench::loadCatalogues();
}

void BM_LoadCatalogues(benchmark::State& state) {
    baseline::Ratio ratio;
    for (auto _ : state) {
        ratio.work(loadAll);
        ratio.base([] {
            benchmark::DoNotOptimize(baseline::readAndSplit(kFolder + "HoleTypes.XML"));
            benchmark::DoNotOptimize(baseline::readAndSplit(kFolder + "Sections.XML"));
        });
    }
    if (!Catalogues::hasSections() || !Catalogues::hasHoleTypes() || !SelvacCatalogues::hasValidator())
        state.SkipWithError("a catalogue did not load");
    ratio.report(state);
}
BENCHMARK(BM_LoadCatalogues)->Unit(benchmark::kMicrosecond);

QString g_self;

void BM_FirstLoad(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(g_self, {QStringLiteral("--child=first")});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the child failed");
            return;
        }
        total += child.readAllStandardOutput().trimmed().toDouble();
    }
    state.counters["first_ms"] = total / double(state.iterations()) * 1e3;
}
BENCHMARK(BM_FirstLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// The child: one load, as the program's start-up makes it.
int firstChild(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const double t0 = baseline::cpuNow();
    loadAll();
    const double t = baseline::cpuNow() - t0;
    std::printf("%.9f\n", t);
    return Catalogues::hasSections() && Catalogues::hasHoleTypes() && SelvacCatalogues::hasValidator() ? 0
                                                                                                       : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], "--child=first") == 0) return firstChild(argc, argv);
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    bench::runAll(argc, argv);
    return 0;
}

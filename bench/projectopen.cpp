// Opening a large project: 16,000 Selvac bars in 4 phases, written by the
// model into a project file, then read back whole. Targets: under 1.5 s, and
// peak memory above the start of the open at most 3 times the file's size
// (counters peak_mb and x_file; time is CPU time).
//   build/bin/bench_projectopen
#include "bench/BenchProjects.h"
#include "bench/BenchSupport.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "framework/clsSaveFile.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int kPhases = 4;

QString scratchFile() {
    static QTemporaryDir dir;
    return dir.path() + "/bench.HQN";
}

void BM_OpenProject(benchmark::State& state) {
    const int barCount = int(state.range(0));
    const QString path = scratchFile();
    bench::phasedSelvacProject(barCount, kPhases);
    {
        clsSaveFile store;
        Project().SaveFile(store);
        store.WriteData(path);
    }
    const qint64 fileBytes = QFileInfo(path).size();
    double peak = 0;
    int opened = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetProject(nullptr);
        malloc_trim(0);
        bench::resetPeak();
        const qint64 start = bench::statusKb("VmRSS:");
        state.ResumeTiming();
        {
            clsSaveFile store;
            store.ReadData(path);
            bench::newPhasedProject(kPhases);
            Project().OpenFile(store);
        }
        state.PauseTiming();
        peak = std::max(peak, double(bench::statusKb("VmHWM:") - start) * 1024);
        opened = bench::selvacCount();
        state.ResumeTiming();
    }
    if (opened != barCount) state.SkipWithError("bars missing after opening");
    state.counters["file_mb"] = double(fileBytes) / 1e6;
    state.counters["peak_mb"] = peak / 1e6;
    state.counters["x_file"] = peak / double(fileBytes);
}

} // namespace

BENCHMARK(BM_OpenProject)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char** argv) {
    const auto setUp = [] {
        QCoreApplication::setApplicationVersion("1.0.0");
        basDetailing::RegisterFamilyModels();
        bench::loadCatalogues();
    };
    return bench::runIn<QCoreApplication>(argc, argv, setUp, bench::clearProject);
}

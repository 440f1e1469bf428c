// The launcher's wait for a disc that never comes polls instead of spinning: the
// CPU time of the whole 3 s wait (counter wait_cpu_ms) beside the CPU time of one
// search pass over the media, listing the mounted volumes and testing for the
// setup program (pass_cpu_us), both from getrusage in the same run, interleaved.
// Counter x_pass: the wait's CPU time in search passes (wanted: at most 20).
//   build/bin/bench_launcherwait
#include "framework/clsCommon.h"
#include "launcher/frmProgress.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_WaitForAbsentDisc(benchmark::State& state) {
    // The launcher runs from an empty folder, so no medium holds the setup program.
    QTemporaryDir folder;
    clsCommon::overrideAppPath(folder.path());
    frmProgress form(*LauncherBuild::named(QStringLiteral("Opener_Wiz")));
    modCommon& media = form.launcher().common();
    constexpr int kPasses = 2000;
    double passCpu = 0, waitCpu = 0;
    for (auto _ : state) {
        double start = cpuSeconds();
        for (int i = 0; i < kPasses; ++i)
            benchmark::DoNotOptimize(media.CDFilePath(Launcher::setupFileName()));
        passCpu += (cpuSeconds() - start) / kPasses;
        start = cpuSeconds();
        media.WaitForCDFile(Launcher::setupFileName());
        waitCpu += cpuSeconds() - start;
    }
    const double n = double(state.iterations());
    state.counters["pass_cpu_us"] = passCpu / n * 1e6;
    state.counters["wait_cpu_ms"] = waitCpu / n * 1e3;
    state.counters["x_pass"] = waitCpu / passCpu;
    state.counters["media"] = double(media.mediaRoots().size());
    clsCommon::overrideAppPath({});
}
BENCHMARK(BM_WaitForAbsentDisc)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Opening and saving a project of accessories through the project file's own
// commands (ProjectFile_Open, then ProjectFile_Save over the text it opened,
// as the user opens and saves), beside a streamed read and a durable write of
// the same bytes in the same round (wall clock, medians of the rounds;
// counters ms, base_ms, x_base). Accessories of all 32 types in turn, three
// phases each, about 30 keys an accessory. Target: 5,000 accessories (about
// 150,000 keys) opened and saved together under 1 s, and us_per_acc flat
// from 1,250 to 10,000.
//   build/bin/bench_accessoryfile
#include "bench/Baseline.h"
#include "bench/BenchProjects.h"
#include "bench/BenchSupport.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/basProjectFile.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "framework/clsCommon.h"
#include "framework/clsSaveFile.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int kPhases = 3;
constexpr int kRounds = 7;

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

QString projectFile(int accessories) {
    return scratch().path() + QStringLiteral("/accessories-%1.HQN").arg(accessories);
}

// Accessories as the entry window makes them, saved to the file.
void generate(int count, const QString& path) {
    bench::accessoryProject(count, kPhases);
    clsSaveFile store;
    if (!ProjectFile_Save(store, path)) qFatal("cannot save %s", qPrintable(path));
}

qint64 keysIn(const QString& path) {
    qint64 keys = 0;
    const QByteArray bytes = baseline::readFile(path);
    for (qsizetype at = bytes.indexOf('='); at >= 0; at = bytes.indexOf('=', at + 1))
        ++keys;
    return keys;
}

void BM_OpenAndSave(benchmark::State& state) {
    const int count = int(state.range(0));
    const QString path = projectFile(count);
    generate(count, path);
    const QByteArray bytes = baseline::readFile(path);
    baseline::WallRatio ratio;
    bool ok = true;
    for (auto _ : state) {
        ratio.work([&] {
            clsSaveFile store;
            ok &= ProjectFile_Open(store, path);
            ok &= ProjectFile_Save(store, path);
        });
        ratio.base([&] {
            benchmark::DoNotOptimize(baseline::streamedRead(path));
            baseline::durableWrite(path, bytes);
        });
    }
    ok &= bench::accessoryCount() == count;
    if (!ok) state.SkipWithError("the project did not open and save whole");
    ratio.report(state);
    state.counters["keys"] = double(keysIn(path));
    state.counters["file_mb"] = double(QFileInfo(path).size()) / 1e6;
    state.counters["us_per_acc"] = ratio.medianWork() / count * 1e6;
    state.SetComplexityN(count);
}

BENCHMARK(BM_OpenAndSave)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(kRounds)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const auto setUp = [] {
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.181"));
        clsCommon::setProgramVersion(1, 0, 181);
        SetDetailing(std::make_unique<clsDetailing>(scratch().path() + QStringLiteral("/Detailing.ini"),
                                                    QStringLiteral("Detailing Software")));
        basDetailing::RegisterFamilyModels();
        bench::loadCatalogues(bench::Validator::without);
    };
    return bench::runIn<QCoreApplication>(argc, argv, setUp, bench::clearProject);
}

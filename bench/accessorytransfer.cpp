// Importing a transfer file of accessory records through the import command
// (clsTransfer::OpenFile, as File > Import runs it), beside a streamed read of
// the same file in the same round (wall clock, medians of the rounds;
// counters ms, base_ms, x_base, us_per_record). The records are of every
// accessory type in turn, written by the export command. Target: 10,000
// accessory records under 1 s, and us_per_record flat from 2,500 to 20,000.
//   build/bin/bench_accessorytransfer
#include "bench/Baseline.h"
#include "bench/BenchProjects.h"
#include "bench/BenchSupport.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/transfer/clsTransfer.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int kRounds = 7;

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

// A transfer file of count accessory records, written by the export command.
QString exported(int count) {
    bench::transferAccessories(count);
    const QString path = scratch().path() + QStringLiteral("/ACC%1.HQF").arg(count);
    ScriptedPrompts prompts;
    prompts.answer(path);
    clsTransfer t;
    t.setInstance(&t);
    if (!t.SaveFile()) qFatal("the export of %d accessories failed", count);
    return path;
}

void BM_ImportAccessories(benchmark::State& state) {
    const int count = int(state.range(0));
    const QString path = exported(count);
    const qint64 records = QFileInfo(path).size() / 1538 - 1;
    baseline::WallRatio ratio;
    bool ok = true;
    for (auto _ : state) {
        ratio.work([&] {
            ScriptedPrompts prompts;
            prompts.answer(path);
            clsTransfer t;
            t.setInstance(&t);
            ok &= t.OpenFile() && t.importLog().isEmpty();
        });
        ratio.base([&] { benchmark::DoNotOptimize(baseline::streamedRead(path)); });
    }
    ok &= bench::accessoryCount() == count;
    if (!ok) state.SkipWithError("the accessories did not come back whole");
    ratio.report(state);
    state.counters["records"] = double(records);
    state.counters["us_per_record"] = ratio.medianWork() / double(records) * 1e6;
}

BENCHMARK(BM_ImportAccessories)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Iterations(kRounds)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const auto setUp = [] {
        basDetailing::RegisterFamilyModels();
        bench::loadCatalogues(bench::Validator::without);
    };
    return bench::runIn<QCoreApplication>(argc, argv, setUp, bench::clearProject);
}

// Transfer export and import of a large project: Selvac bars of many holes,
// a third of them in assemblies, each needing a continuation record, beside
// copying the same files (counter x_base, wall time, median of the rounds; targets: import within
// 100 times the copy, export within 20 times at 2,000 bars of 200 holes).
// Both must stay linear: the Bars runs double and quadruple the bars at 200
// holes, the Holes runs the holes at 2,000 bars (counter ms, wall time). Each
// size runs for two seconds or more, so that the ratio is over several rounds;
// first_ms and first_x_base give the size's first round in this process, which
// also takes memory for the project for the first time (run one size alone
// with --benchmark_filter for the first import or export of a process).
//   build/bin/bench_transfer
#include "bench/Baseline.h"
#include "bench/BenchProjects.h"
#include "bench/BenchSupport.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/transfer/clsTransfer.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"

#include <benchmark/benchmark.h>
#include <map>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <tuple>
#include <utility>

namespace {
// Bars of the given number of web holes, 40 mm apart: every hole passes the
// import's checks, so each is judged against all the bar's holes before it.
void makeProject(int barCount, int holesPerBar) {
    bench::transferProject(barCount, holesPerBar);
}

// A size's first round in this process: the library runs each size more than
// once, and only the first run's first round takes fresh memory.
void reportFirst(benchmark::State& state, const char* kind, const baseline::WallRatio& ratio) {
    static std::map<std::tuple<std::string, int64_t, int64_t>, std::pair<double, double>> firsts;
    const auto [it, added] =
        firsts.try_emplace({kind, state.range(0), state.range(1)}, ratio.firstWork(), ratio.firstBase());
    Q_UNUSED(added);
    const auto [work, base] = it->second;
    state.counters["first_ms"] = work * 1e3;
    state.counters["first_x_base"] = base > 0 ? work / base : 0;
}

struct Setup {
    Setup() { bench::loadCatalogues(); }
    QTemporaryDir dir;
};

Setup& setup() {
    static Setup s;
    return s;
}

bool exportTo(const QString& path) {
    ScriptedPrompts prompts;
    prompts.answer(path);
    clsTransfer t;
    t.setInstance(&t);
    return t.SaveFile();
}

// The files an export to path wrote, and names to copy them to.
struct Files {
    std::vector<QString> from, to;
    qint64 bytes = 0;
    explicit Files(const QString& path) {
        for (const QString& ext : {QStringLiteral("HQF"), QStringLiteral("PDZ")}) {
            const QString file =
                QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() + "." + ext);
            if (!QFileInfo::exists(file)) continue;
            from.push_back(file);
            to.push_back(file + ".copy");
            bytes += QFileInfo(file).size();
        }
    }
};

void BM_Export(benchmark::State& state) {
    setup();
    makeProject(int(state.range(0)), int(state.range(1)));
    const QString path = setup().dir.filePath(QStringLiteral("BENCH.HQF"));
    if (!exportTo(path)) state.SkipWithError("export failed");
    const Files files(path);
    baseline::WallRatio ratio;
    bool ok = true;
    for (auto _ : state) {
        ratio.work([&] { ok &= exportTo(path); });
        ratio.base([&] { baseline::copyFiles(files.from, files.to); });
    }
    if (!ok) state.SkipWithError("export failed");
    ratio.report(state);
    reportFirst(state, "export", ratio);
    state.counters["records"] = double(files.bytes / 1538);
}

void BM_Import(benchmark::State& state) {
    setup();
    const int bars = int(state.range(0));
    makeProject(bars, int(state.range(1)));
    const QString path = setup().dir.filePath(QStringLiteral("IMPORT.HQF"));
    if (!exportTo(path)) state.SkipWithError("export failed");
    const Files files(path);
    baseline::WallRatio ratio;
    bool ok = true;
    for (auto _ : state) {
        ratio.work([&] {
            ScriptedPrompts prompts;
            prompts.answer(path).answer(vb::vbYes);
            clsTransfer t;
            t.setInstance(&t);
            ok &= t.OpenFile() && t.importLog().isEmpty();
        });
        ratio.base([&] { baseline::copyFiles(files.from, files.to); });
    }
    if (!ok || bench::selvacCount() != bars) state.SkipWithError("import failed");
    ratio.report(state);
    reportFirst(state, "import", ratio);
    state.counters["records"] = double(files.bytes / 1538);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"bars", "holes"});
    for (int bars : {500, 1000, 2000})
        b->Args({bars, 200});
    for (int holes : {50, 100})
        b->Args({2000, holes});
    b->Unit(benchmark::kMillisecond)->MinTime(2.0);
}
} // namespace

BENCHMARK(BM_Export)->Apply(sizes);
BENCHMARK(BM_Import)->Apply(sizes);

int main(int argc, char** argv) {
    // The families the transfer files' records go to, as the program has them.
    return bench::runIn<QCoreApplication>(
        argc, argv, [] { basDetailing::RegisterFamilyModels(); }, bench::clearProject);
}

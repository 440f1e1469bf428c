// Validating a Selvac mark in the entry window's core: the whole mark with
// its hole checks, and one hole, on bars of up to 220 holes (the limit).
// The time per hole should stay flat as the bar grows.
//   build/bin/bench_sventry
#include "detailing/selvac/SVEntry.h"

#include "bench/BenchSupport.h"
#include "bench/SelvacHoles.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/SelvacProject.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
struct Setup {
    Setup() {
        bench::loadCatalogues();
        basDetailing::RegisterFamilyModels();
    }
};

// A new mark on L145/65/16, 12 m long, with single web holes 40 mm apart.
std::unique_ptr<SVEntry> makeEntry(clsDetailing& options, int holes) {
    static Setup setup;
    SetNewProject();
    auto e = std::make_unique<SVEntry>(options);
    e->setBuffer_New(true);
    e->setBuffer_SecRef(QStringLiteral("L145/65/16"));
    e->setBuffer_Mark(QStringLiteral("B1"));
    e->setBuffer_Qty(1);
    e->setBuffer_SpanType(0);
    e->setBuffer_Overhang(0);
    e->setBuffer_Datum_1t2(12000);
    for (int h = 0; h < holes; ++h)
        e->Buffer_SVHoles().Add(bench::webHole(1, 100 + 40 * h, 40 + 10 * (h % 7), QStringLiteral("12")));
    return e;
}

void BM_ValidSection(benchmark::State& state) {
    clsDetailing options;
    ScriptedPrompts prompts;
    const int holes = int(state.range(0));
    auto e = makeEntry(options, holes);
    if (!e->Valid_Section()) state.SkipWithError(prompts.messages().value(0).text.toStdString().c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(e->Valid_Section());
    state.counters["per hole"] = benchmark::Counter(
        double(holes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ValidHole(benchmark::State& state) {
    clsDetailing options;
    ScriptedPrompts prompts;
    const int holes = int(state.range(0));
    auto e = makeEntry(options, holes);
    const qint32 last = qint32(holes);
    if (!e->Valid_Hole(last)) state.SkipWithError("the hole fails");
    for (auto _ : state)
        benchmark::DoNotOptimize(e->Valid_Hole(last));
}
} // namespace

BENCHMARK(BM_ValidSection)->Arg(55)->Arg(110)->Arg(220)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValidHole)->Arg(55)->Arg(110)->Arg(220)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench::runIn<QCoreApplication>(
        argc, argv, [] {}, bench::clearProject);
}

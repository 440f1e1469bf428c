// Typing a length into the Torvane entry window's core: every keystroke of a
// five-digit span regenerates the restraint holes of a bar that carries 150
// holes of the user's, as the window does while the user types. A keystroke
// must stay well inside 16 ms (one frame), the grid and picture included.
//   build/bin/bench_secentry
#include "detailing/torvane/SecEntry.h"

#include "bench/BenchSupport.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "detailing/torvane/TorvaneProject.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFileInfo>

namespace {
struct Setup {
    Setup() {
        bench::loadCatalogues(bench::Validator::without);
        basDetailing::RegisterFamilyModels();
    }
};

// A triple-span bar with purlin tube restraints at quarter points and
// holes of the catalogue's first user type, 40 mm apart.
std::unique_ptr<SecEntry> makeEntry(clsDetailing& options, int holes) {
    static Setup setup;
    SetNewProject();
    auto e = std::make_unique<SecEntry>(options);
    e->tabArray_Click(EntryCore::tabDetails);
    e->setBuffer_Mark(QStringLiteral("B1"));
    e->setBuffer_Qty(1);
    e->setBuffer_SpanType(2);
    e->cboArray_Click(2);
    e->setBuffer_Datum_1t2(6000);
    e->setBuffer_Datum_2t3(6000);
    e->setBuffer_Datum_3t4(6000);
    e->setBuffer_Restraints(2);
    e->cboArray_Click(7);
    e->setBuffer_RestraintPos(2);
    e->cboArray_Click(5);
    const qint16 type = qint16(TorvaneCatalogues::holeTypes().DefaultTypeNumber());
    for (int h = 0; h < holes; ++h) {
        clsTVHoles::NewHole hole;
        hole.Datum = 2;
        hole.LeftOrRight = 1;
        hole.Dimension = 100 + 40 * h;
        hole.HoleType = type;
        e->Buffer_TVHoles().Add(hole);
    }
    return e;
}

void BM_TypeFiveDigitSpan(benchmark::State& state) {
    clsDetailing options;
    ScriptedPrompts prompts;
    const int holes = int(state.range(0));
    auto e = makeEntry(options, holes);
    // What the window does on each change: the grid and picture are asked for.
    qint64 fills = 0, drawings = 0;
    QObject::connect(e.get(), &SecEntry::holeGridFill, [&] { ++fills; });
    QObject::connect(e.get(), &SecEntry::previewRequested, [&] { ++drawings; });
    static const qint32 typed[] = {1, 12, 123, 1234, 12345};
    for (auto _ : state) {
        for (const qint32 value : typed) {
            e->setBuffer_Datum_1t2(value);
            e->txtArray_Change(2);
        }
    }
    if (drawings == 0) state.SkipWithError("no picture was asked for");
    state.counters["holes"] = double(e->Buffer_TVHoles().Count());
    state.counters["per keystroke"] =
        benchmark::Counter(5.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeFiveDigitSpan)->Arg(0)->Arg(150)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();

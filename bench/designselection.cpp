// Member selections on a section table of 2,000 records, tracing off, wall
// clock: a column selection in which every section fails (the whole table is
// checked), and select another after the first record passed (every later
// record checked and listed). Beside them, reading and decoding the same
// table's records (counter x_base). Targets: < 100 ms each.
//   build/bin/bench_designselection
#include "design/engine/clsSVDesign.h"
#include "DesignTable.h"

#include <QCoreApplication>

namespace {

using designbench::decodeAll;
using designbench::folder;
using designbench::report;
using designbench::wall;

void BM_ColumnSelectionEverySectionFails(benchmark::State& state) {
    const QString path = folder(int(state.range(0)));
    clsSVDesign design(path);
    ColmInpValues& v = design.ColmInp();
    v.Height = 3;
    v.Load1 = 5000; // no section carries it
    double work = 0, base = 0;
    for (auto _ : state) {
        work += wall([&] { design.ColmInp_Select(); });
        base += wall([&] { decodeAll(path); });
    }
    if (v.SectionSelected || v.Error_NoSectionFound.isEmpty()) state.SkipWithError("a section passed");
    report(state, work, base);
}

void BM_ColumnSelectAnotherAfterTheFirstRecord(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString path = folder(n);
    clsSVDesign design(path);
    ColmInpValues& v = design.ColmInp();
    v.Height = 3;
    v.Load1 = 20;
    design.ColmInp_Select();
    if (!v.SectionSelected) state.SkipWithError("nothing selected");
    design.setSelectAnother_Type("C");
    double work = 0, base = 0;
    for (auto _ : state) {
        work += wall([&] { design.ColmInp_SelectAnother(); });
        base += wall([&] { decodeAll(path); });
    }
    if (design.SelectAnother_Count() != n) state.SkipWithError("not every section listed");
    report(state, work, base);
}

void BM_FloorBeamSelectionEverySectionFails(benchmark::State& state) {
    const QString path = folder(int(state.range(0)));
    clsSVDesign design(path);
    MezzInpValues& v = design.MezzInp();
    v.Span = 6;
    v.Centres = 1.5f;
    v.UDLDeadLoad = 10;
    v.UDLSuperLoad = 20;
    double work = 0, base = 0;
    for (auto _ : state) {
        work += wall([&] { design.MezzInp_Select(); });
        base += wall([&] { decodeAll(path); });
    }
    if (v.SectionSelected) state.SkipWithError("a section passed");
    report(state, work, base);
}

} // namespace

BENCHMARK(BM_ColumnSelectionEverySectionFails)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColumnSelectAnotherAfterTheFirstRecord)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorBeamSelectionEverySectionFails)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

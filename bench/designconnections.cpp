// Beam-end connection designs with every option left open (cleat 2.4 or 3.2,
// bolts 12 or 16, grade 4.6 or 8.8, the fewest bolts that fit) on a hard case:
// double cleats both ends under pressure and suction, so
// each end searches through bolts, diameter and grade. 10,000 runs a round,
// wall clock, beside decoding the section's record as often (counter x_base).
// Target: < 1 s for the 10,000.
//   build/bin/bench_designconnections
#include "design/engine/clsSVDesign.h"
#include "design/engine/SectionRecord.h"
#include "DesignTable.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray record() {
    QByteArray r(132, '\0');
    std::memcpy(r.data(), "H300090300", 10);
    std::memcpy(r.data() + 16, "MSC     ", 8);
    r[14] = 1;
    const float values[][2] = {{10, 390},   {24, 300},  {28, 90},  {32, 3.0f}, {36, 15.3f},
                               {40, 12.2f}, {44, 2044}, {48, 158}, {52, 136},  {92, 135}};
    for (const auto& [offset, value] : values)
        std::memcpy(r.data() + int(offset), &value, 4);
    return r;
}

using designbench::wall;

void BM_BeamEndSelectionsEveryOptionOpen(benchmark::State& state) {
    const int runs = int(state.range(0));
    QTemporaryDir dir;
    const QByteArray bytes = record();
    {
        QFile file(dir.filePath("Chanprem.bin"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    clsSVDesign design(dir.path());
    design.setConninms_DesignType("S");
    ConninmsStore& in = design.Conninms();
    in.SectionReference = "H300090300";
    in.UltimateEndReactionWindPressure = 40;
    in.UltimateEndReactionWindSuction = 30;
    in.UltimateEndReactionVertical = 0;
    for (QString* type : {&in.ConnectionTypeLeft, &in.ConnectionTypeRight})
        *type = "Double cleats";
    for (QString* t : {&in.CleatThicknessLeft, &in.CleatThicknessRight})
        *t = "2.4 or 3.2";
    for (QString* d : {&in.BoltDiameterLeft, &in.BoltDiameterRight})
        *d = "12 or 16";
    for (QString* g : {&in.BoltGradeLeft, &in.BoltGradeRight})
        *g = "4.6 or 8.8";
    double work = 0, base = 0;
    for (auto _ : state) {
        work += wall([&] {
            for (int i = 0; i < runs; ++i)
                design.Conninms_Select();
        });
        base += wall([&] {
            float sum = 0;
            for (int i = 0; i < runs; ++i)
                sum += SectionRecord::decode(bytes, 1).D;
            benchmark::DoNotOptimize(sum);
        });
    }
    const ConninmsResults& o = design.Conninms_Results();
    // The case must end beyond the first configuration (2 bolts of 12 mm, grade 4.6).
    if (!o.SectionSelected ||
        o.CurrentNumberOfWebBoltsLeft + o.CurrentBoltDiameterLeft + o.CurrentBoltGradeLeft <= 18.6f)
        state.SkipWithError(qPrintable("the case did not search: " + o.Error_ConnectionFailed));
    const double it = double(state.iterations());
    state.counters["wall_ms"] = work / it * 1e3;
    state.counters["base_ms"] = base / it * 1e3;
    state.counters["x_base"] = base > 0 ? work / base : 0;
    state.counters["bolts"] = o.CurrentNumberOfWebBoltsLeft;
    state.counters["diameter"] = o.CurrentBoltDiameterLeft;
    state.counters["grade"] = o.CurrentBoltGradeLeft;
}

} // namespace

BENCHMARK(BM_BeamEndSelectionsEveryOptionOpen)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

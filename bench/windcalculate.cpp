// One Calculate of the wind engine (twelve directions, the national and the
// recommended-values variants and the direction-independent values) beside one bare
// evaluation of the peak velocity pressure qp(z) for one direction, run in batches
// interleaved in the same process, wall clock. Counter x_base: Calculate / qp(z).
//   build/bin/bench_windcalculate
#include "wind/engine/TGln2_2X.h"
#include "wind/engine/WindFormulas.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QTemporaryDir>

namespace {

constexpr int kBatch = 2000;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_WindCalculate(benchmark::State& state) {
    QTemporaryDir settings;
    TGln2_2X engine(nullptr, settings.filePath(QStringLiteral("WindEngine.ini")));
    engine.setA(20);
    // Heights change between calls, as a report's rows do.
    float heights[kBatch];
    for (int i = 0; i < kBatch; ++i)
        heights[i] = 2.0f + float(i % 100);
    double work = 0, base = 0;
    for (auto _ : state) {
        double t0 = now();
        for (int i = 0; i < kBatch; ++i) {
            engine.setH(heights[i]);
            engine.Calculate();
            benchmark::DoNotOptimize(engine.StdSpeed());
        }
        work += now() - t0;
        t0 = now();
        for (int i = 0; i < kBatch; ++i) {
            double z = heights[i];
            benchmark::DoNotOptimize(z);
            benchmark::DoNotOptimize(windformulas::peakVelocityPressure(0, z, 1.0, 25.0, 1.226));
        }
        base += now() - t0;
    }
    const double n = double(state.iterations()) * kBatch;
    state.counters["calculate_us"] = work / n * 1e6;
    state.counters["qp_us"] = base / n * 1e6;
    state.counters["x_base"] = work / base;
}
BENCHMARK(BM_WindCalculate)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();

// The channel design object on section tables of 2,000 records: made, then its
// range switched three times (each switch reads a whole table again), beside
// reading the same table files (counter x_base). Wall clock; target < 20 ms.
//   build/bin/bench_designtables
#include "bench/Baseline.h"
#include "design/engine/clsSVDesign.h"
#include "DesignTable.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

// n records, flange widths and uses in turn, ascending mass.
QByteArray table(int n) {
    static const char* flanges[] = {"066", "075", "090"};
    static const char* uses[] = {"MSC     ", " SC     ", "M C     ", "MS      "};
    QByteArray bytes(n * 132, '\0');
    for (int i = 0; i < n; ++i) {
        char* r = bytes.data() + i * 132;
        const QByteArray reference = "H" + QByteArray::number(100 + i % 900).rightJustified(3, '0') +
                                     flanges[i % 3] + QByteArray::number(i % 1000).rightJustified(3, '0');
        std::memcpy(r, reference.constData(), 10);
        std::memcpy(r + 16, uses[i % 4], 8);
        const float values[] = {390.0f, 200.0f, 75.0f, 2.0f, 7.5f, 4.0f + 0.01f * float(i), 470.0f, 57.0f};
        std::memcpy(r + 10, &values[0], 4);
        std::memcpy(r + 24, &values[1], 4 * 7);
    }
    return bytes;
}

using designbench::wall;

void BM_DesignObjectAndThreeRangeSwitches(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString folder = scratch().path();
    const QByteArray bytes = table(n);
    for (const char* base : {"Chanprem", "Channorm", "Chanfull"})
        baseline::writeFile(folder + "/" + base + ".bin", bytes);
    double work = 0, base = 0;
    qint16 count = 0;
    for (auto _ : state) {
        work += wall([&] {
            clsSVDesign design(folder);
            design.setRailInp_Range("Extended");
            design.setMezzInp_Range("Special");
            design.setColmInp_Range("Dedezar");
            count = design.SectionCount();
        });
        base += wall([&] {
            // The same files read as often: the construction's four loads and three switches.
            for (const char* b :
                 {"Chanprem", "Chanprem", "Chanprem", "Chanprem", "Channorm", "Chanfull", "Chanprem"})
                benchmark::DoNotOptimize(baseline::readFile(folder + "/" + b + ".bin"));
        });
    }
    if (count != n) state.SkipWithError("table not read");
    const double it = double(state.iterations());
    state.counters["wall_ms"] = work / it * 1e3;
    state.counters["base_ms"] = base / it * 1e3;
    state.counters["x_base"] = base > 0 ? work / base : 0;
}

} // namespace

BENCHMARK(BM_DesignObjectAndThreeRangeSwitches)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

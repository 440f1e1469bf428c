// The roughness analysis's computation for a site on the synthetic island (the near
// and far maps, both sector profiles, combining and reducing the changes of all twelve
// sectors; no drawing, no pauses) beside reading the same data files' bytes that it
// reads (the square records of both maps and the 10 km grid), run interleaved
// in the same process, wall clock. Counter x_base: analysis / reading.
//   build/bin/bench_roughness
#include "wind/maplib/MapSquares.h"
#include "wind/maplib/RoughnessAnalysis.h"
#include "wind/maplib/ZORorIdi.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QFile>

namespace {

const QString folder = QStringLiteral(ORLESK_BENCH_RESOURCES "/../../tests/data/mapdata/");

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool analyse(int square, int x, int y) {
    RoughnessAnalysis a;
    if (!maplib::CentreCKmBytes(a.AnalysisGrid, maplib::CategoryMap, square, x, y)) return false;
    RoughnessAnalysis::GridToValues(a.AnalysisGrid);
    if (!a.SectorProfiles(a.AnalysisGrid, a.NearProfile)) return false;
    if (!a.FarFieldMap(a.AnalysisGrid, square, x, y)) return false;
    RoughnessAnalysis::GridToValues(a.AnalysisGrid);
    if (!a.SectorProfiles(a.AnalysisGrid, a.FarProfile)) return false;
    for (int s = 0; s < RoughnessAnalysis::Sectors; ++s) {
        a.CombineChanges(s);
        a.ReduceChanges(s);
    }
    benchmark::DoNotOptimize(a.ChangeCount);
    return true;
}

// The bytes the analysis reads at that site: the site's square and its three
// neighbours, the 25 squares of the far field where they exist, and the 10 km grid once
// (all the near field's neighbours exist there).
qint64 readSameBytes(int square) {
    char record[maplib::RecordBytes];
    qint64 total = 0;
    QFile categories(folder + QStringLiteral("GBBCAT.QWL"));
    const auto readRecord = [&](int code) {
        if (!categories.isOpen()) categories.open(QIODevice::ReadOnly);
        categories.seek((code + 1) * maplib::RecordBytes);
        total += categories.read(record, maplib::RecordBytes);
        categories.close();
    };
    const int E = maplib::SquareIndex[square].e, N = maplib::SquareIndex[square].n;
    for (const auto& [e, n] : {std::pair{E, N}, {E, N + 1}, {E + 1, N + 1}, {E + 1, N}})
        if (maplib::squareAt(e, n) != maplib::NoSquare) readRecord(maplib::squareAt(e, n));
    for (int e = E - 2; e <= E + 2; ++e)
        for (int n = N - 2; n <= N + 2; ++n)
            if (maplib::squareAt(e, n) != maplib::NoSquare) readRecord(maplib::squareAt(e, n));
    QFile tenKm(folder + QStringLiteral("UK10CAT.QWL"));
    tenKm.open(QIODevice::ReadOnly);
    total += tenKm.readAll().size();
    return total;
}

void BM_RoughnessAnalysis(benchmark::State& state) {
    maplib::SetMapDataFolder(folder);
    const int square = maplib::squareNamed(QStringLiteral("SU"));
    if (!analyse(square, 90, 70)) state.SkipWithError("the sample map data cannot be read");
    double work = 0, base = 0;
    for (auto _ : state) {
        double t0 = now();
        benchmark::DoNotOptimize(analyse(square, 90, 70));
        work += now() - t0;
        t0 = now();
        benchmark::DoNotOptimize(readSameBytes(square));
        base += now() - t0;
    }
    const double n = double(state.iterations());
    state.counters["analysis_ms"] = work / n * 1e3;
    state.counters["read_ms"] = base / n * 1e3;
    state.counters["x_base"] = work / base;
}
BENCHMARK(BM_RoughnessAnalysis)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();

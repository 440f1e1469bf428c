// The summary report of a large project: a few thousand Selvac bars over
// eight sections, about 200 pages, recorded through the report (rows
// gathered, sorted, tables laid out, page numbers) and every page drawn once
// at screen resolution as the preview shows it at 100 %. Target: well under 2 s.
#include "bench/BenchProjects.h"
#include "bench/ReportPages.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/reports/clsReports.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/print/PrintControl.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

namespace {
constexpr int kBars = 5100;

void largeProject() {
    bench::loadReportCatalogues();
    Haldor().setClientName(QStringLiteral("Northfield Steel Frames Ltd"));
    Haldor().setClientTel(QStringLiteral("01632 960123"));
    bench::summaryProject(kBars);
}

void BM_SummaryRecord(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state) {
        PrintControl c;
        clsReports().repSummary(c);
        pages = c.PageCount();
    }
    state.counters["pages"] = pages;
    state.counters["bars"] = kBars;
}
BENCHMARK(BM_SummaryRecord)->Unit(benchmark::kMillisecond);

void BM_SummaryRenderEveryPage(benchmark::State& state) {
    PrintControl c;
    clsReports().repSummary(c);
    const double dpi = bench::screenDpi();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::renderAll(c, dpi));
    state.counters["pages"] = c.PageCount();
}
BENCHMARK(BM_SummaryRenderEveryPage)->Unit(benchmark::kMillisecond);

// The target: the report recorded and every page drawn once.
void BM_SummaryRecordAndRenderAll(benchmark::State& state) {
    const double dpi = bench::screenDpi();
    int pages = 0;
    for (auto _ : state) {
        PrintControl c;
        clsReports().repSummary(c);
        benchmark::DoNotOptimize(bench::renderAll(c, dpi));
        pages = c.PageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_SummaryRecordAndRenderAll)->Unit(benchmark::kMillisecond);

// One preview page change: a page drawn at the preview's 100 %.
void BM_PreviewPageChange(benchmark::State& state) {
    PrintControl c;
    clsReports().repSummary(c);
    const double dpi = bench::screenDpi();
    int p = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.PageImage(p, dpi).width());
        p = p % c.PageCount() + 1;
    }
}
BENCHMARK(BM_PreviewPageChange)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    bench::offscreen();
    QGuiApplication app(argc, argv);
    const bench::ReportLog log;
    // The families the report gathers its rows from.
    basDetailing::RegisterFamilyModels();
    largeProject();
    bench::runAll(argc, argv);
    return 0;
}

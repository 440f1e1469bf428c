// The summary report of a large project: a few thousand Selvac bars over
// eight sections, about 200 pages, recorded through the report (rows
// gathered, sorted, tables laid out, page numbers) and every page drawn once
// at screen resolution as the preview shows it at 100 %. Target: well under 2 s.
#include "bench/ReportPages.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/MarkFamily.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/reports/clsReports.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/SelvacProject.h"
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
    auto project = std::make_unique<clsProject>();
    project->setProjectName(QStringLiteral("Distribution Centre"));
    project->setFamily(SelvacProject::FamilyIndex, ProjectFamilies::makeFamily(SelvacProject::FamilyIndex));
    project->setAssemblies(std::make_unique<Assemblies>());
    SetProject(std::move(project));
    auto& bars = SelvacProject::selvacs();
    const char* sections[] = {"L145/65/14",   "L145/65/16", "L175/65/16", "L145/65/16x2",
                              "L175/65/16x2", "L205/65/18", "L145/65/16", "L175/65/16"};
    for (int i = 0; i < kBars; ++i) {
        clsSelvacs::NewBar v;
        v.mark = QStringLiteral("R%1").arg(i + 1);
        v.SecRef = QString::fromLatin1(sections[i % 8]);
        v.Qty = qint16(1 + i % 9);
        v.SpanType = qint16(i % 3);
        v.Datum_1t2 = 4000 + 10 * (i % 200);
        v.Datum_2t3 = i % 3 >= 1 ? 5000 : 0;
        v.Datum_3t4 = i % 3 == 2 ? 4500 : 0;
        if (i % 7 == 0) {
            v.RevCode = QStringLiteral("B");
            v.revised = QDateTime(QDate(2026, 11, 12), QTime(10, 15));
            v.ExtCode = QStringLiteral("A");
            v.extracted = QDateTime(QDate(2026, 11, 2), QTime(8, 0));
        }
        bars.Add(std::move(v));
    }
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

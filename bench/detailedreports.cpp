// The detailed reports with All Detailed Marks on a phased project: N Torvane
// bars of 10 hole groups each, N eaves beams, N Selvac bars of 10 holes, each
// mark with rows in three phases. Recorded through the report (rows, header
// table, drawing, hole and phase tables, page numbers), and every page drawn
// once at screen resolution as the preview shows it at 100 %.
#include "bench/BenchProjects.h"
#include "bench/ReportPages.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/EavesBeamReport.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/reports/clsReports.h"
#include "detailing/selvac/SelvacReport.h"
#include "detailing/torvane/TorvaneReport.h"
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
const QStringList kPhases{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")};

using Report = void (*)(PrintControl&);

void run(benchmark::State& state, Report report, bool render) {
    bench::detailedReportProject(int(state.range(0)), kPhases);
    const double dpi = bench::screenDpi();
    int pages = 0;
    for (auto _ : state) {
        PrintControl c;
        c.setOrientation(PrintControl::orLandscape);
        report(c);
        if (render) benchmark::DoNotOptimize(bench::renderAll(c, dpi));
        pages = c.PageCount();
    }
    state.counters["pages"] = pages;
    state.counters["marks"] = double(state.range(0));
}

void BM_TorvaneRecord(benchmark::State& s) {
    run(s, &TorvaneReport::repDetailing_TV, false);
}
void BM_TorvaneRecordAndRenderAll(benchmark::State& s) {
    run(s, &TorvaneReport::repDetailing_TV, true);
}
void BM_EavesBeamRecord(benchmark::State& s) {
    run(s, &EavesBeamReport::repDetailing_EB, false);
}
void BM_EavesBeamRecordAndRenderAll(benchmark::State& s) {
    run(s, &EavesBeamReport::repDetailing_EB, true);
}
// The Selvac report of the same size, the baseline on the same layout.
void BM_SelvacRecord(benchmark::State& s) {
    run(s, &SelvacReport::repDetailing_SV, false);
}
void BM_SelvacRecordAndRenderAll(benchmark::State& s) {
    run(s, &SelvacReport::repDetailing_SV, true);
}
BENCHMARK(BM_TorvaneRecord)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TorvaneRecordAndRenderAll)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EavesBeamRecord)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EavesBeamRecordAndRenderAll)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelvacRecord)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelvacRecordAndRenderAll)->Arg(200)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    bench::offscreen();
    QGuiApplication app(argc, argv);
    const bench::ReportLog log;
    bench::loadReportCatalogues();
    basDetailing::RegisterFamilyModels();
    Detailing().setSelectedPhases(kPhases + QStringList{QString()});
    Detailing().setAllDetailedMarks(true);
    bench::runAll(argc, argv);
    return 0;
}

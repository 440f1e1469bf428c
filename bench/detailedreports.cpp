// The detailed reports with All Detailed Marks on a phased project: N Torvane
// bars of 10 hole groups each, N eaves beams, N Selvac bars of 10 holes, each
// mark with rows in three phases. Recorded through the report (rows, header
// table, drawing, hole and phase tables, page numbers), and every page drawn
// once at screen resolution as the preview shows it at 100 %.
#include "bench/BenchProjects.h"
#include "bench/ReportPages.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEavesBeamsNewBeam.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/eavesbeam/EavesBeamReport.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/reports/clsReports.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacReport.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneProject.h"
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

template <class Mark> void inEveryPhase(Mark& m, int i) {
    for (const QString& ref : kPhases)
        if (clsPhaseQty* q = m.PhaseQtys().PhaseByRef(ref)) q->setQty(qint32(1 + (i % 4)));
}

// A phased project of n marks of each family.
void project(int n) {
    auto p = std::make_unique<clsProject>();
    p->setProjectName(QStringLiteral("Distribution Centre"));
    p->setIsPhased(true);
    clsPhases phases;
    for (const QString& ref : kPhases)
        phases.Add(clsPhases::NewPhase{.Ref = ref});
    p->setPhases(std::move(phases));
    SetProject(std::move(p));

    clsTorvanes& torvanes = TorvaneProject::torvanes(Project());
    clsEavesBeams& beams = EavesBeamProject::eavesBeams(Project());
    clsSelvacs& selvacs = SelvacProject::selvacs();
    for (int i = 0; i < n; ++i) {
        clsTorvanes::NewBar t;
        t.mark = QStringLiteral("T%1").arg(i + 1);
        t.SecRef = QStringLiteral("Z175/16");
        t.Qty = 1;
        t.SpanType = qint16(i % 3);
        t.Datum_1t2 = 6000;
        t.Datum_2t3 = i % 3 >= 1 ? 5500 : 0;
        t.Datum_3t4 = i % 3 == 2 ? 5000 : 0;
        t.RevCode = QStringLiteral("B");
        t.revised = QDateTime(QDate(2026, 11, 12), QTime(10, 15));
        clsTVSection& bar = torvanes.Add(std::move(t));
        for (int h = 0; h < 10; ++h)
            bar.Holes().Add(clsTVHoles::NewHole{
                .Datum = 2, .LeftOrRight = 1, .Dimension = 100 + 500 * h, .HoleType = qint16(1 + h % 6)});
        inEveryPhase(bar, i);

        clsEavesBeams::NewBeam e;
        e.Mark = QStringLiteral("E%1").arg(i + 1);
        e.Qty = 1;
        e.Span = 7200;
        e.FlangeAngle = 6;
        clsEBSection& beam = beams.Add(std::move(e));
        for (int h = 0; h < 10; ++h)
            beam.Holes().Add(clsEBHoles::NewHole{.Datum = clsEBHole::datumLeftEnd,
                                                 .LeftOrRight = 1,
                                                 .Dimension = 100 + 600 * h,
                                                 .HoleDiam = qint16(h % 5)});
        inEveryPhase(beam, i);

        clsSelvacs::NewBar s;
        s.mark = QStringLiteral("S%1").arg(i + 1);
        s.SecRef = QStringLiteral("L175/65/16");
        s.Qty = 1;
        s.Datum_1t2 = 6000;
        clsSVSection& selvac = selvacs.Add(std::move(s));
        for (int h = 0; h < 10; ++h)
            selvac.Holes().Add(bench::webHole(2, 100 + 500 * h, std::nullopt, QStringLiteral("14")));
        inEveryPhase(selvac, i);
    }
}

using Report = void (*)(PrintControl&);

void run(benchmark::State& state, Report report, bool render) {
    project(int(state.range(0)));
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

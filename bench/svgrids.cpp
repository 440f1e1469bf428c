// The Selvac entry window's Selected grid over a project of 2,000 marks:
// filling every row through the grid controller (38 columns each), and
// scrolling the filled grid from top to bottom a page at a time. Filling
// should stay well under a second.
//   build-release/bin/bench_svgrids
#include "detailing/forms/SVEntry.h"
#include "detailing/forms/SVEntryGrids.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/model/clsSelvacs.h"
#include "detailing/model/SelvacProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kMarks = 2000;

QString resources() {
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../detailing/resources"));
}

// A shown entry window's two grids over a project of kMarks marks, each
// with a few web holes, on the Selected tab.
struct Window {
    clsDetailing options;
    std::unique_ptr<SVEntry> core;
    QWidget window;
    SVEntryGrids::Controls c;
    std::unique_ptr<SVEntryGrids> grids;

    Window() {
        Catalogues::loadSections(resources());
        Catalogues::loadHoleTypes(resources());
        Catalogues::loadSelvacValidator(resources());
        SelvacProject::RegisterFamily();
        SetProject(std::make_unique<clsProject>());
        for (int i = 0; i < kMarks; ++i) {
            clsSelvacs::NewBar v;
            v.mark = QStringLiteral("M%1").arg(i + 1);
            v.assembly = QStringLiteral("A%1").arg(i / 10 + 1);
            v.Qty = 2;
            v.SecRef = QStringLiteral("L145/65/16");
            v.SpanType = 1;
            v.Overhang = 3;
            v.Datum_LOH = 300;
            v.Datum_1t2 = 4000;
            v.Datum_2t3 = 3500;
            v.Datum_ROH = 250;
            clsSVSection& bar = SelvacProject::selvacs().Add(std::move(v));
            for (int h = 0; h < 8; ++h)
                bar.Holes().Add({.Position = 0,
                                 .Datum = 2,
                                 .LeftOrRight = 1,
                                 .Dimension = 100 + 200 * h,
                                 .DimA = 50,
                                 .HQFCode = QStringLiteral("12")});
        }
        options.setSelvac_ChosenTab(2);
        core = std::make_unique<SVEntry>(options);
        window.resize(1200, 700);
        c.selGrid = new MSGrid(&window);
        c.selGrid->setGeometry(10, 10, 1180, 400);
        c.holeGrid = new MSGrid(&window);
        c.holeGrid->setGeometry(10, 420, 1180, 270);
        c.txtSel = new RQTextBox(&window);
        c.cboSel = new RQComboBox(&window);
        c.txtHole = new RQTextBox(&window);
        c.cboHole = new RQComboBox(&window);
        grids = std::make_unique<SVEntryGrids>(*core, c);
        window.show();
        QCoreApplication::processEvents();
    }
    ~Window() {
        grids.reset();
        const auto children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        qDeleteAll(children);
    }
};

Window& shared() {
    static Window w;
    return w;
}

void BM_FillSelectedGrid(benchmark::State& state) {
    Window& w = shared();
    for (auto _ : state) {
        w.grids->sGrid_SelSections_Refresh();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.c.selGrid->Rows());
    }
    if (w.c.selGrid->Rows() != kMarks + 1) state.SkipWithError("the grid does not hold every mark");
    state.counters["rows"] = kMarks;
}
BENCHMARK(BM_FillSelectedGrid)->Unit(benchmark::kMillisecond)->Iterations(5);

// A page at a time from the top to the bottom, each page painted.
void BM_ScrollSelectedGrid(benchmark::State& state) {
    Window& w = shared();
    w.grids->sGrid_SelSections_Refresh();
    const int page = 15;
    int pages = 0;
    for (auto _ : state) {
        for (int top = 1; top < kMarks; top += page) {
            w.c.selGrid->setTopRow(top);
            w.c.selGrid->viewport()->repaint();
            ++pages;
        }
    }
    state.counters["page"] =
        benchmark::Counter(double(pages), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScrollSelectedGrid)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

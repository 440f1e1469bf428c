// The Torvane entry window's Selected grid over a project of 2,000 bars:
// refreshing every row through the grid controller (19 columns each), and
// moving the grid's current row down one, which buffers the row's bar and
// sets its cells' editors up. A refresh should stay under 200 ms and a move
// under 10 ms.
//   build-release/bin/bench_tvgrids
#include "detailing/forms/SecEntry.h"
#include "detailing/forms/SecEntryGrids.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/model/clsTorvanes.h"
#include "detailing/model/clsTVHoles.h"
#include "detailing/model/clsTVSection.h"
#include "detailing/model/TorvaneProject.h"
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

constexpr int kBars = 2000;

QString resources() {
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../detailing/resources"));
}

// A shown entry window's two grids over a project of kBars bars, each with a
// few user holes, on the Selected tab.
struct Window {
    clsDetailing options;
    std::unique_ptr<SecEntry> core;
    QWidget window;
    SecEntryGrids::Controls c;
    std::unique_ptr<SecEntryGrids> grids;

    Window() {
        Catalogues::loadSections(resources());
        Catalogues::loadHoleTypes(resources());
        TorvaneProject::RegisterFamilies();
        SetProject(std::make_unique<clsProject>());
        clsTorvanes& bars = TorvaneProject::torvanes(Project());
        for (int i = 0; i < kBars; ++i) {
            clsTorvanes::NewBar v;
            v.mark = QStringLiteral("P%1").arg(i + 1);
            v.Qty = 2;
            v.SecRange = QStringLiteral("Zed");
            v.SecRef = QStringLiteral("Z175/16");
            v.SpanType = 1;
            v.Overhang = 3;
            v.Datum_LOH = 300;
            v.Datum_1t2 = 6000;
            v.Datum_2t3 = 5500;
            v.Datum_ROH = 250;
            v.RestraintPos = -1;
            clsTVSection& bar = bars.Add(std::move(v));
            for (int h = 0; h < 8; ++h)
                bar.Holes().Add(clsTVHoles::NewHole{
                    .Datum = 2, .LeftOrRight = 1, .Dimension = 100 + 200 * h, .HoleType = 2});
        }
        options.setTorvane_ChosenTab(0);
        core = std::make_unique<SecEntry>(options);
        window.resize(1200, 700);
        c.selGrid = new MSGrid(&window);
        c.selGrid->setGeometry(10, 10, 1180, 400);
        c.holeGrid = new MSGrid(&window);
        c.holeGrid->setGeometry(10, 420, 1180, 270);
        c.txtSel = new RQTextBox(&window);
        c.cboSel = new RQComboBox(&window);
        c.txtHole = new RQTextBox(&window);
        c.cboHole = new RQComboBox(&window);
        grids = std::make_unique<SecEntryGrids>(*core, c);
        core->tabArray_Click(SecEntry::tabSelected);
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

void BM_RefreshSelectedGrid(benchmark::State& state) {
    Window& w = shared();
    for (auto _ : state) {
        w.grids->sGrid_SelSections_Refresh();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.c.selGrid->Rows());
    }
    if (w.c.selGrid->Rows() != kBars + 1) state.SkipWithError("the grid does not hold every bar");
    state.counters["rows"] = kBars;
}
BENCHMARK(BM_RefreshSelectedGrid)->Unit(benchmark::kMillisecond)->Iterations(5);

// The current row moves down one: the row left (unchanged, so nothing is
// written), the next row's bar buffered and its cells enabled, the editor set up.
void BM_MoveSelectedRow(benchmark::State& state) {
    Window& w = shared();
    w.grids->sGrid_SelSections_Refresh();
    clsRQGrid& rq = w.grids->RQGrid_SelSections();
    w.c.selGrid->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    rq.SetRowCol(1, SecEntry::gfQty);
    QCoreApplication::processEvents();
    int row = 1;
    for (auto _ : state) {
        row = row % (kBars - 1) + 1;
        rq.SetRowCol(row + 1, SecEntry::gfQty);
        QCoreApplication::processEvents();
    }
    if (w.core->SelSections_CurrentIndex() != row + 1) state.SkipWithError("the row's bar was not buffered");
}
BENCHMARK(BM_MoveSelectedRow)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The Torvane entry window's Selected grid over a project of 2,000 bars:
// refreshing every row through the grid controller (19 columns each), and
// moving the grid's current row down one, which buffers the row's bar and
// sets its cells' editors up. A refresh should stay under 200 ms and a move
// under 10 ms.
//   build/bin/bench_tvgrids
#include "bench/BenchSupport.h"
#include "bench/EntryGridsWindow.h"
#include "bench/TorvaneBars.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/project/basGlobals.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/SecEntryGrids.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "detailing/torvane/TorvaneProject.h"

#include <QApplication>

namespace {

constexpr int kBars = 2000;

// A shown entry window's two grids over a project of kBars bars, each with a
// few user holes, on the Selected tab.
struct Window : bench::EntryGridsWindow<SecEntry, SecEntryGrids> {
    Window() {
        bench::loadCatalogues(bench::Validator::without);
        basDetailing::RegisterFamilyModels();
        SetNewProject();
        clsTorvanes& bars = TorvaneProject::torvanes(Project());
        for (int i = 0; i < kBars; ++i) {
            clsTVSection& bar = bars.Add(bench::torvaneBar(QStringLiteral("P%1").arg(i + 1),
                                                           QStringLiteral("Z175/16"), 300, 6000, 5500, 250));
            for (int h = 0; h < 8; ++h)
                bar.Holes().Add(clsTVHoles::NewHole{
                    .Datum = 2, .LeftOrRight = 1, .Dimension = 100 + 200 * h, .HoleType = 2});
        }
        TorvaneOptions::setChosenTab(options, 0);
        open([this] { core->tabArray_Click(SecEntry::tabSelected); });
    }
};

Window& shared() {
    return bench::Shared<Window>::get();
}

void BM_RefreshSelectedGrid(benchmark::State& state) {
    shared().refreshSelected(state, kBars, "the grid does not hold every bar");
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
    bench::offscreen();
    return bench::runIn<QApplication>(
        argc, argv, [] {}, bench::Shared<Window>::drop);
}

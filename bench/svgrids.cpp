// The Selvac entry window's Selected grid over a project of 2,000 marks:
// filling every row through the grid controller (38 columns each), and
// scrolling the filled grid from top to bottom a page at a time. Filling
// should stay well under a second.
//   build/bin/bench_svgrids
#include "bench/BenchProjects.h"
#include "bench/BenchSupport.h"
#include "bench/EntryGridsWindow.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/project/basGlobals.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SVEntry.h"
#include "detailing/selvac/SVEntryGrids.h"

#include <QApplication>

namespace {

constexpr int kMarks = 2000;

// A shown entry window's two grids over a project of kMarks marks, each
// with a few web holes, on the Selected tab.
struct Window : bench::EntryGridsWindow<SVEntry, SVEntryGrids> {
    Window() {
        bench::loadCatalogues();
        basDetailing::RegisterFamilyModels();
        SetNewProject();
        bench::addSelvacMarks(kMarks, QStringLiteral("12"));
        SelvacOptions::setChosenTab(options, 2);
        open();
    }
};

Window& shared() {
    return bench::Shared<Window>::get();
}

void BM_FillSelectedGrid(benchmark::State& state) {
    shared().refreshSelected(state, kMarks, "the grid does not hold every mark");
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
    bench::offscreen();
    return bench::runIn<QApplication>(
        argc, argv, [] {}, bench::Shared<Window>::drop);
}

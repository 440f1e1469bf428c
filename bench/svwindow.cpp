// The Selvac entry window in the main window over a project of 2,000 marks:
// opening it from View > Selvac Entry on the Details tab (the first mark
// loaded and drawn) and on the Selected tab (every mark in the grid), which
// should take well under a second; and changing the span type on the Details
// tab, which regenerates the standard holes and must redraw the bar once
// ("redraws" counts the redraws per change). Beside it the Torvane entry
// window over 2,000 bars on the Selected tab: refreshing the Selected grid
// (under 200 ms), over the rows it shows and into an emptied grid, and moving the current cell down a row,
// which leaves one bar's row and enters the next (under 10 ms).
//   build/bin/bench_svwindow
#include "bench/BenchProjects.h"
#include "bench/BenchSupport.h"
#include "bench/MainWindowWorld.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/project/basGlobals.h"
#include "detailing/selvac/frmSVEntry.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SVEntry.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/frmSecEntry.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/SecEntryGrids.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "platform/controls/RQComboBox.h"
#include "platform/grid/MSGrid.h"

#include <memory>
#include <QApplication>

namespace {

constexpr int kMarks = 2000;

using bench::settle;

// The main window over a project of kMarks marks with cleat and stay holes.
struct World : bench::MainWindowWorld {
    World() : MainWindowWorld(bench::Validator::with) {
        bench::addSelvacMarks(kMarks, QStringLiteral("14"), QStringLiteral("Standard"));
        bench::addTorvaneMarks(kMarks, QStringLiteral("Z145/16"), 300, 4000, 4500, 300);
        show();
    }
    ~World() { close(); }

    frmSVEntry* open(int tab) {
        SelvacOptions::setChosenTab(Detailing(), tab);
        main->mnuView_Click(1);
        settle();
        return frmSVEntry::instance();
    }
    // The Torvane window on its Selected tab.
    frmSecEntry* openTorvane() {
        TorvaneOptions::setChosenTab(Detailing(), 2);
        main->mnuView_Click(0);
        settle();
        return frmSecEntry::instance();
    }
    void close() {
        closeEntry<frmSVEntry>();
        closeEntry<frmSecEntry>();
    }
};

World& world() {
    return bench::Shared<World>::get();
}

void BM_OpenWindow(benchmark::State& state) {
    World& w = world();
    const int tab = int(state.range(0));
    for (auto _ : state) {
        frmSVEntry* window = w.open(tab);
        if (!window) {
            state.SkipWithError("the window did not open");
            break;
        }
        state.PauseTiming();
        w.close();
        state.ResumeTiming();
    }
    state.SetLabel(tab == 1 ? "Details tab" : "Selected tab");
}

void BM_SpanTypeChange(benchmark::State& state) {
    World& w = world();
    frmSVEntry* window = w.open(1);
    if (!window) {
        state.SkipWithError("the window did not open");
        return;
    }
    window->core().setBuffer_CleatHoles(true);
    window->core().setBuffer_StayHoles(true);
    int redraws = 0;
    QObject::connect(&window->core(), &SVEntry::previewRequested, [&redraws] { ++redraws; });
    RQComboBox* spanType = window->cboArray[2];
    int changes = 0;
    for (auto _ : state) {
        // Double and triple span in turn, as the user picks them.
        spanType->setListIndex(changes % 2 ? 1 : 2);
        QApplication::processEvents();
        ++changes;
    }
    state.counters["redraws"] = double(redraws) / std::max(1, changes);
    w.close();
}

void BM_RefreshTorvaneSelectedGrid(benchmark::State& state) {
    World& w = world();
    frmSecEntry* window = w.openTorvane();
    if (!window || window->grids().RQGrid_SelSections().Grid()->Rows() != kMarks + 1) {
        state.SkipWithError("the window did not open on every bar");
        return;
    }
    MSGrid& grid = *window->grids().RQGrid_SelSections().Grid();
    const bool fromEmpty = state.range(0) == 1;
    for (auto _ : state) {
        if (fromEmpty) {
            state.PauseTiming();
            grid.setRows(2);
            grid.Clear();
            state.ResumeTiming();
        }
        window->grids().sGrid_SelSections_Refresh();
        QApplication::processEvents();
    }
    if (grid.Rows() != kMarks + 1 ||
        grid.TextMatrix(kMarks, SecEntry::gfMark) != QStringLiteral("T%1").arg(kMarks))
        state.SkipWithError("the grid does not hold every bar");
    state.SetLabel(fromEmpty ? "into an empty grid" : "over the rows shown");
    w.close();
}

// The cursor walks down the Quantity column with the grid focused: each step
// leaves a row (its check) and enters the next (the bar buffered, its cells
// enabled, the editor set up).
void BM_MoveTorvaneSelectedRow(benchmark::State& state) {
    World& w = world();
    frmSecEntry* window = w.openTorvane();
    if (!window) {
        state.SkipWithError("the window did not open");
        return;
    }
    clsRQGrid& rq = window->grids().RQGrid_SelSections();
    rq.Grid()->setFocus(Qt::OtherFocusReason);
    settle();
    rq.SetRowCol(1, SecEntry::gfQty);
    settle();
    int row = 1;
    for (auto _ : state) {
        row = row % kMarks + 1;
        rq.SetRowCol(row, SecEntry::gfQty);
        QApplication::processEvents();
    }
    if (window->core().Buffer_Mark() != QStringLiteral("T%1").arg(row))
        state.SkipWithError("the row's bar was not buffered");
    w.close();
}

} // namespace

BENCHMARK(BM_OpenWindow)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpanTypeChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshTorvaneSelectedGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveTorvaneSelectedRow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::runIn<QApplication>(
        argc, argv, [] {}, bench::Shared<World>::drop);
}

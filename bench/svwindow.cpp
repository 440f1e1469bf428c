// The Selvac entry window in the main window over a project of 2,000 marks:
// opening it from View > Selvac Entry on the Details tab (the first mark
// loaded and drawn) and on the Selected tab (every mark in the grid), which
// should take well under a second; and changing the span type on the Details
// tab, which regenerates the standard holes and must redraw the bar once
// ("redraws" counts the redraws per change). Beside it the Torvane entry
// window over 2,000 bars on the Selected tab: refreshing the Selected grid
// (under 200 ms), over the rows it shows and into an emptied grid, and moving the current cell down a row,
// which leaves one bar's row and enters the next (under 10 ms).
//   build-release/bin/bench_svwindow
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/forms/frmSecEntry.h"
#include "detailing/forms/frmSVEntry.h"
#include "detailing/forms/SecEntry.h"
#include "detailing/forms/SecEntryGrids.h"
#include "detailing/forms/SVEntry.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/model/clsSelvacs.h"
#include "detailing/model/clsTorvanes.h"
#include "detailing/model/SelvacProject.h"
#include "detailing/model/TorvaneProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/controls/RQComboBox.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>

namespace {

constexpr int kMarks = 2000;

QString resources() {
    return QStringLiteral(ORLESK_BENCH_RESOURCES);
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The main window over a project of kMarks marks with cleat and stay holes.
struct World {
    QTemporaryDir program;
    ScriptedPrompts prompts;
    QPointer<mdiMain> main;

    World() {
        Common().overrideAppPath(program.path());
        Haldor().setApplicationTitle(basDetailing::ApplicationTitle());
        Haldor().SetProgramPaths(basDetailing::ProgramName());
        SetDetailing(std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(),
                                                    basDetailing::ApplicationTitle()));
        Catalogues::loadSections(resources());
        Catalogues::loadHoleTypes(resources());
        Catalogues::loadSelvacValidator(resources());
        basDetailing::RegisterFamilies();
        main = new mdiMain;
        SetProject(std::make_unique<clsProject>());
        clsPhases phases;
        phases.Add().setRef(QStringLiteral("P1"));
        Project().setPhases(std::move(phases));
        for (int i = 0; i < kMarks; ++i) {
            clsSelvacs::NewBar v;
            v.mark = QStringLiteral("M%1").arg(i + 1);
            v.assembly = QStringLiteral("A%1").arg(i / 10 + 1);
            v.Qty = 2;
            v.SecRange = QStringLiteral("Standard");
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
                                 .HQFCode = QStringLiteral("14")});
        }
        for (int i = 0; i < kMarks; ++i) {
            clsTorvanes::NewBar v;
            v.mark = QStringLiteral("T%1").arg(i + 1);
            v.Qty = 2;
            v.SecRange = QStringLiteral("Zed");
            v.SecRef = QStringLiteral("Z145/16");
            v.SpanType = 1;
            v.Overhang = 3;
            v.Datum_LOH = 300;
            v.Datum_1t2 = 4000;
            v.Datum_2t3 = 4500;
            v.Datum_ROH = 300;
            v.RestraintPos = -1;
            TorvaneProject::torvanes(Project()).Add(std::move(v));
        }
        mdiMain::services().Entry[0] = [] { frmSecEntry::Entry(); };
        mdiMain::services().Entry[1] = [] { frmSVEntry::Entry(); };
        main->resize(1280, 900);
        main->show();
        settle();
    }
    ~World() {
        close();
        if (main && main->SaveFile()) main->SaveFile()->setDirty(false);
        delete main.data();
        settle();
        mdiMain::services().Entry[0] = nullptr;
        mdiMain::services().Entry[1] = nullptr;
        SetProject(nullptr);
        Catalogues::clear();
        Common().overrideAppPath(QString());
    }

    frmSVEntry* open(int tab) {
        Detailing().setSelvac_ChosenTab(tab);
        main->mnuView_Click(1);
        settle();
        return frmSVEntry::instance();
    }
    // The Torvane window on its Selected tab.
    frmSecEntry* openTorvane() {
        Detailing().setTorvane_ChosenTab(2);
        main->mnuView_Click(0);
        settle();
        return frmSecEntry::instance();
    }
    void close() {
        closeWindow<frmSVEntry>();
        closeWindow<frmSecEntry>();
    }
    template <class Window> static void closeWindow() {
        if (Window* w = Window::instance()) {
            w->core().setBuffer_Dirty(false);
            if (QWidget* child = w->parentWidget()) child->close();
            settle();
        }
    }
};

std::unique_ptr<World> g_world;

World& world() {
    if (!g_world) g_world = std::make_unique<World>();
    return *g_world;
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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_world.reset(); // while the application still stands
    return 0;
}

#pragma once
// An entry window's two grids and their editors in a shown window of their
// own, over the project as it stands, without the rest of the entry window.
#include "detailing/project/clsDetailing.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <QCoreApplication>
#include <QWidget>

namespace bench {

template <class Core, class Grids> struct EntryGridsWindow {
    clsDetailing options;
    std::unique_ptr<Core> core;
    QWidget window;
    typename Grids::Controls c;
    std::unique_ptr<Grids> grids;

    // The core and grids made with the options set so far; then, before the
    // window is shown, whatever the caller still has to do.
    template <class BeforeShow> void open(BeforeShow&& beforeShow) {
        core = std::make_unique<Core>(options);
        window.resize(1200, 700);
        c.selGrid = new MSGrid(&window);
        c.selGrid->setGeometry(10, 10, 1180, 400);
        c.holeGrid = new MSGrid(&window);
        c.holeGrid->setGeometry(10, 420, 1180, 270);
        c.txtSel = new RQTextBox(&window);
        c.cboSel = new RQComboBox(&window);
        c.txtHole = new RQTextBox(&window);
        c.cboHole = new RQComboBox(&window);
        grids = std::make_unique<Grids>(*core, c);
        beforeShow();
        window.show();
        QCoreApplication::processEvents();
    }
    void open() {
        open([] {});
    }
    // The Selected grid refilled through its controller over the project's
    // marks, the window painted after each refill.
    void refreshSelected(benchmark::State& state, int marks, const char* missing) {
        for (auto _ : state) {
            grids->sGrid_SelSections_Refresh();
            QCoreApplication::processEvents();
            benchmark::DoNotOptimize(c.selGrid->Rows());
        }
        if (c.selGrid->Rows() != marks + 1) state.SkipWithError(missing);
        state.counters["rows"] = marks;
    }

    ~EntryGridsWindow() {
        // The controller goes before the controls it filters.
        grids.reset();
        const auto children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        qDeleteAll(children);
    }
};

} // namespace bench

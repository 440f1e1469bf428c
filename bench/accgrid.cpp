// The accessory window's Selected grid over 2,000 cleats of one type (nine
// fields each, among 500 accessories of other types), through the grid's
// owner and controller as the window drives them: refreshing every row,
// moving the current row down one (the row left unchanged, the next one's
// accessory buffered and its cells switched), and moving into a list cell
// (the cell left, the list prepared with its 56 references). Each beside a
// baseline on the same texts in the same round: the rows written straight
// into a plain grid, the same move on that grid with the row's accessory
// copied, the 56 items put into a plain list. Wall clock, medians of the rounds (ms,
// base_ms, x_base). Targets: refresh under 200 ms, a row move under 10 ms, a
// move into a list cell under 5 ms. Beside them, Up on the first row, which
// wraps round to the last and passes every row on the way (ms per key).
//   build/bin/bench_accgrid
#include "bench/Baseline.h"
#include "bench/BenchSupport.h"
#include "detailing/accessory/AccEntry.h"
#include "detailing/accessory/AccEntryGrids.h"
#include "detailing/accessory/AccessoryGridEditors.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace {

constexpr int kMarks = 2000;
constexpr int kOthers = 500;
constexpr int kRounds = 15;
constexpr AccessoryType kType = AccessoryType::PurlinRailCleats;
// The cleats' Section Depth and Reference columns, both lists.
constexpr int kDepthColumn = 4 + 3;
constexpr int kRefColumn = 4 + 4;

QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

// The entry core over a project of cleats and other accessories, its Selected
// grid in a shown window, open on the Selected tab; and a plain grid and list
// for the baselines.
struct World {
    clsDetailing options{scratch().path() + QStringLiteral("/Detailing.ini"),
                         QStringLiteral("Detailing Software")};
    std::unique_ptr<AccEntry> entry;
    QWidget window;
    MSGrid* grid = nullptr;
    MSGrid* plain = nullptr;
    QComboBox* plainList = nullptr;
    std::unique_ptr<AccEntryGrids> grids;

    World() {
        bench::loadCatalogues(bench::Validator::without);
        basDetailing::RegisterFamilyModels();
        SetNewProject();
        clsAccessories& list = AccessoryProject::accessories(Project());
        const char* depths[] = {"145", "175", "205", "235", "265", "300", "350"};
        for (int i = 0; i < kMarks + kOthers; ++i) {
            const bool cleat = i % 5 != 4;
            clsAccessory& a = list.Add({.AccType = cleat ? kType : AccessoryType::ApexTies,
                                        .Mark = QStringLiteral("C%1").arg(i + 1),
                                        .Qty = qint16(1 + i % 9)});
            if (!cleat) continue;
            const QString depth = QString::fromLatin1(depths[i % 7]);
            a.setField_Integer(0, depth.toInt());
            a.setField_Integer(1, depth.toInt() + 6);
            a.setField_String(2, QStringLiteral("MD ") + depth + QStringLiteral("B"));
            if (i % 3 == 0) {
                a.setRevCode(QStringLiteral("A"));
                a.setRevised(QDateTime(QDate(2026, 12, 1), QTime(10, 15, 0)));
            }
        }
        entry = std::make_unique<AccEntry>(options);
        window.resize(1200, 700);
        grid = new MSGrid(&window);
        grid->setGeometry(10, 10, 1180, 400);
        plain = new MSGrid(&window);
        plain->setGeometry(10, 420, 1180, 270);
        plainList = new QComboBox(&window);
        auto* txt = new RQTextBox(&window);
        auto* cbo = new RQComboBox(&window);
        grids = std::make_unique<AccEntryGrids>(*entry, AccEntryGrids::Controls{grid, txt, cbo});
        AccessoryOptions::setChosenTab(options, 2);
        entry->setOpeningType(kType);
        entry->OpenOnChosenTab();
        window.show();
        QCoreApplication::processEvents();
        plain->setCols(grid->Cols());
        plain->setRows(grid->Rows());
        for (int r = 1; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                plain->setTextMatrix(r, c, grid->TextMatrix(r, c));
    }
    ~World() {
        // The controller goes before the controls it filters.
        grids.reset();
        const auto children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        qDeleteAll(children);
    }
    clsRQGrid& rq() const { return *grids->RQGrid_SelAccessories(); }
    // The grid holding the focus, on a row's cell.
    void focusOn(int row, int col) {
        grid->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        rq().SetRowCol(row, col);
        QCoreApplication::processEvents();
    }
};

World& shared() {
    return bench::Shared<World>::get();
}

void BM_RefreshType(benchmark::State& state) {
    World& w = shared();
    AccessoryGrid& core = w.grids->core();
    std::vector<QStringList> rows;
    for (qint32 p : core.RowPositions())
        rows.push_back(core.RowTexts(p));
    baseline::WallRatio ratio;
    for (auto _ : state) {
        ratio.work([&] {
            w.grids->sGrid_SelAccessories_Refresh();
            QCoreApplication::processEvents();
        });
        ratio.base([&] {
            MSGrid::Batch batch(*w.plain);
            w.plain->setRows(int(rows.size()) + 1);
            for (int r = 0; r < int(rows.size()); ++r)
                for (int c = 0; c < rows[size_t(r)].size(); ++c)
                    w.plain->setTextMatrix(r + 1, c, rows[size_t(r)][c]);
            QCoreApplication::processEvents();
        });
    }
    if (w.rq().DataRows() != kMarks || w.grid->TextMatrix(kMarks, 0).isEmpty())
        state.SkipWithError("the grid does not hold every mark of the type");
    ratio.report(state);
    state.counters["rows"] = kMarks;
}
BENCHMARK(BM_RefreshType)->Unit(benchmark::kMillisecond)->Iterations(kRounds)->UseRealTime();

// The current row moves down one in the Qty column.
void BM_MoveRow(benchmark::State& state) {
    World& w = shared();
    w.grids->sGrid_SelAccessories_Refresh();
    w.focusOn(1, 1);
    int row = 1;
    baseline::WallRatio ratio;
    for (auto _ : state) {
        row = row % (kMarks - 1) + 1;
        ratio.work([&] {
            w.rq().SetRowCol(row + 1, 1);
            QCoreApplication::processEvents();
        });
        ratio.base([&] {
            // The same move on a plain grid of the same rows, the row's
            // accessory copied as the buffer takes it.
            w.plain->setCurrentCell(row, 1);
            const clsAccessories& list = w.grids->core().Accessories();
            benchmark::DoNotOptimize(list.Item(w.entry->SelAccessories_CurrentIndex()).Clone());
            QCoreApplication::processEvents();
        });
    }
    const clsAccessories& list = w.grids->core().Accessories();
    if (list.Item(w.entry->SelAccessories_CurrentIndex()).mark() != w.grid->TextMatrix(row + 1, 0))
        state.SkipWithError("the row's accessory was not buffered");
    ratio.report(state);
}
BENCHMARK(BM_MoveRow)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

// The focus moves from the Section Depth list into the Reference list (56
// items) and back, in one row.
void BM_FocusListCell(benchmark::State& state) {
    World& w = shared();
    w.grids->sGrid_SelAccessories_Refresh();
    w.focusOn(2, kDepthColumn);
    const QStringList refs = AccessoryGridEditors::CleatReferences(kType);
    int col = kDepthColumn;
    baseline::WallRatio ratio;
    for (auto _ : state) {
        col = col == kRefColumn ? kDepthColumn : kRefColumn;
        ratio.work([&] {
            w.rq().SetRowCol(2, col);
            QCoreApplication::processEvents();
        });
        ratio.base([&] {
            w.plainList->clear();
            w.plainList->addItems(refs);
            QCoreApplication::processEvents();
        });
    }
    if (w.rq().CurrentCol() != col) state.SkipWithError("the focus did not move");
    ratio.report(state);
}
BENCHMARK(BM_FocusListCell)->Unit(benchmark::kMillisecond)->Iterations(400)->UseRealTime();

// Up on the first row: the move wraps round to the last of the 2,000 rows,
// passing every row on its way to an enabled cell.
void BM_WrapUp(benchmark::State& state) {
    World& w = shared();
    w.grids->sGrid_SelAccessories_Refresh();
    for (auto _ : state) {
        w.focusOn(1, 1);
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &up);
        QCoreApplication::processEvents();
    }
    if (w.rq().CurrentRow() != kMarks) state.SkipWithError("the move did not wrap to the last row");
    state.counters["rows"] = kMarks;
}
BENCHMARK(BM_WrapUp)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    bench::offscreen();
    return bench::runIn<QApplication>(
        argc, argv, [] {}, bench::Shared<World>::drop);
}

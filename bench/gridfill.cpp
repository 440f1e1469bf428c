// The editable-grid controller over a large list: filling a 2,000 by 12 grid
// cell by cell through the controller and reading every cell back, in a shown
// window and in one not yet shown; and the CPU a shown window with a bound
// grid uses while nothing happens.
#include "bench/BenchSupport.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/IGridOwner.h"
#include "platform/grid/MSGrid.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <sys/resource.h>

namespace {

constexpr int kDataRows = 2000;
constexpr int kCols = 12;

struct QuietOwner : IGridOwner {};

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// A window with a grid bound to a controller, one editor per column, as the
// list windows set them up.
struct GridWindow {
    QWidget window;
    MSGrid* grid;
    QuietOwner owner;
    clsRQGrid rq;

    GridWindow() {
        window.resize(900, 600);
        grid = new MSGrid(&window);
        grid->setGeometry(10, 10, 880, 580);
        grid->setCols(kCols);
        grid->setRows(2);
        for (int c = 0; c < kCols; ++c) {
            grid->setColWidth(c, 70);
            grid->setTextMatrix(0, c, QStringLiteral("Heading %1").arg(c + 1));
        }
        rq.setGrid(grid);
        rq.setParent(&owner);
        for (int c = 0; c < kCols; ++c)
            rq.addColumnCell(c, new QLineEdit(&window));
    }
    ~GridWindow() {
        // The widgets go before the controller, as the windows close.
        const auto children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        qDeleteAll(children);
    }

    void fill() {
        grid->setRows(1);
        grid->setRows(1 + kDataRows);
        for (int r = 1; r <= kDataRows; ++r)
            for (int c = 0; c < kCols; ++c)
                rq.setCellText(r, c, QStringLiteral("R%1C%2").arg(r).arg(c));
        rq.setDataRows(kDataRows);
    }

    qint64 readBack() const {
        qint64 length = 0;
        for (int r = 1; r <= kDataRows; ++r)
            for (int c = 0; c < kCols; ++c)
                length += rq.CellText(r, c).size();
        return length;
    }
};

// Arg 1: the window is shown (the fill's repaint is drawn before the clock stops).
void BM_FillAndReadBack(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    GridWindow w;
    if (shown) {
        w.window.show();
        QApplication::processEvents();
    }
    qint64 length = 0;
    for (auto _ : state) {
        w.fill();
        length = w.readBack();
        if (shown) QApplication::processEvents();
        benchmark::DoNotOptimize(length);
    }
    qint64 expected = 0;
    for (int r = 1; r <= kDataRows; ++r)
        for (int c = 0; c < kCols; ++c)
            expected += QStringLiteral("R%1C%2").arg(r).arg(c).size();
    if (length != expected) state.SkipWithError("cells read back differ from those written");
    state.counters["cells"] = double(kDataRows) * kCols;
}
BENCHMARK(BM_FillAndReadBack)->ArgName("shown")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg 1: the focus is in the grid with its editor showing; 0: on another control.
void BM_IdleGridWindow(benchmark::State& state) {
    const bool editing = state.range(0) != 0;
    GridWindow w;
    auto* other = new QLineEdit(&w.window);
    other->setGeometry(10, 592, 100, 6);
    w.fill();
    w.window.show();
    QApplication::setActiveWindow(&w.window);
    w.window.activateWindow();
    if (editing) {
        w.grid->setFocus();
        w.rq.SetRowCol(5, 3);
    } else {
        other->setFocus();
    }
    runEventLoop(200);
    if (editing && !w.rq.GridCell_HasFocus()) state.SkipWithError("the grid's editor is not showing");
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        const double before = processCpuSeconds();
        clock.start();
        runEventLoop(2000);
        cpu = processCpuSeconds() - before;
        wall = clock.nsecsElapsed() / 1e9;
    }
    state.counters["cpu_ms"] = cpu * 1e3;
    state.counters["cpu_percent"] = 100 * cpu / wall;
    std::printf("idle %s: %.1f ms process CPU in %.2f s of event loop (%.2f %%)\n",
                editing ? "editing" : "unfocused grid", cpu * 1e3, wall, 100 * cpu / wall);
}
BENCHMARK(BM_IdleGridWindow)
    ->ArgName("editing")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::offscreen();
    return bench::runIn<QApplication>(argc, argv);
}

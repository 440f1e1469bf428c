// The Torvane entry window in the main window (offscreen) on a bar with 150
// user holes and restraints: typing a five-digit length into the 1-2 span,
// one key at a time, as the user does. Each key regenerates the restraint
// holes, refills the hole grid and redraws the bar; the window is then painted
// before the next key, so a keystroke is measured whole and should stay under
// 16 ms. Leaving the field (Tab) is measured on its own. With the window open
// and nothing typed the program should sleep: the idle run counts the timer
// and other events and the event loop's wake-ups over one second.
//   build/bin/bench_secwindow
#include "bench/BenchSupport.h"
#include "bench/MainWindowWorld.h"
#include "bench/TorvaneBars.h"
#include "detailing/project/basGlobals.h"
#include "detailing/torvane/clsTorvanesNewBar.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/frmSecEntry.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "detailing/torvane/TorvaneProject.h"
#include "platform/controls/RQTextBox.h"

#include <memory>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kHoles = 150;

using bench::settle;

// The main window with the Torvane entry window open on the Details tab over
// one bar with restraints and kHoles user holes.
struct World : bench::MainWindowWorld {
    World() : MainWindowWorld(bench::Validator::without) {
        clsTorvanes::NewBar v =
            bench::torvaneBar(QStringLiteral("T1"), QStringLiteral("Z175/16"), 300, 6000, 5500, 250);
        v.Restraints = 1;
        v.RestraintPos = 0;
        clsTVSection& bar = TorvaneProject::torvanes(Project()).Add(std::move(v));
        for (int h = 0; h < kHoles; ++h)
            bar.Holes().Add(clsTVHoles::NewHole{.Datum = qint16(2 + h % 2),
                                                .LeftOrRight = 1,
                                                .Dimension = 100 + 35 * (h / 2),
                                                .HoleType = 2});
        show();
        TorvaneOptions::setChosenTab(Detailing(), 1);
        main->mnuView_Click(0);
        settle();
    }
    ~World() { closeEntry<frmSecEntry>(); }
    frmSecEntry* window() const { return frmSecEntry::instance(); }
    // What the user sees after a key: every pending event handled and the
    // main window painted now.
    void shown() {
        QApplication::processEvents();
        main->repaint();
    }
};

World& world() {
    return bench::Shared<World>::get();
}

// One keystroke of a five-digit span: the restraint holes regenerated, the
// hole grid refilled and the window painted. "holes" is the grid's hole count
// after the last key, "redraws" the bar's redraws per key.
void BM_TypeSpanKeystroke(benchmark::State& state) {
    World& w = world();
    frmSecEntry* window = w.window();
    if (!window || window->core().Buffer_TVHoles().Count() < kHoles) {
        state.SkipWithError("the window did not open on the bar");
        return;
    }
    RQTextBox* span = window->txtArray[2];
    int redraws = 0;
    const auto counting =
        QObject::connect(&window->core(), &SecEntry::previewRequested, [&redraws] { ++redraws; });
    const QString lengths[] = {QStringLiteral("12345"), QStringLiteral("23456")};
    int keys = 0;
    int round = 0;
    QElapsedTimer clock;
    double total = 0;
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        span->setFocus(Qt::TabFocusReason);
        span->selectAll();
        QApplication::processEvents();
        const QString& length = lengths[round++ % 2];
        state.ResumeTiming();
        for (QChar digit : length) {
            clock.start();
            QTest::keyClick(span, digit.toLatin1());
            w.shown();
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            total += ms;
            slowest = std::max(slowest, ms);
        }
        keys += int(length.size());
        state.PauseTiming();
        if (window->core().Buffer_Datum_1t2() != length.toInt())
            state.SkipWithError("the span did not take the typed length");
        state.ResumeTiming();
    }
    QObject::disconnect(counting);
    // One iteration is five keys.
    state.counters["key_ms_mean"] = total / std::max(1, keys);
    state.counters["key_ms_max"] = slowest;
    state.counters["redraws_per_key"] = double(redraws) / std::max(1, keys);
    state.counters["holes"] = double(window->core().Buffer_TVHoles().Count());
}
BENCHMARK(BM_TypeSpanKeystroke)->Unit(benchmark::kMillisecond)->Iterations(40);

// Leaving the span field with Tab after typing a length, painted.
void BM_LeaveSpanField(benchmark::State& state) {
    World& w = world();
    frmSecEntry* window = w.window();
    if (!window) {
        state.SkipWithError("the window did not open");
        return;
    }
    RQTextBox* span = window->txtArray[2];
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        span->setFocus(Qt::TabFocusReason);
        span->selectAll();
        QTest::keyClicks(span, round++ % 2 ? QStringLiteral("12345") : QStringLiteral("23456"));
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(span, Qt::Key_Tab);
        w.shown();
    }
}
BENCHMARK(BM_LeaveSpanField)->Unit(benchmark::kMillisecond)->Iterations(40);

struct WakeCounter : QObject {
    int timers = 0;
    int events = 0;
    int wakes = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Timer) {
            ++timers;
            if (qEnvironmentVariableIsSet("ORLESK_BENCH_TRACE"))
                qInfo("timer event for %s %s", o->metaObject()->className(), qPrintable(o->objectName()));
        }
        if (e->type() == QEvent::Timer || e->type() == QEvent::MetaCall || e->type() == QEvent::UpdateRequest)
            ++events;
        return false;
    }
};

// The window open for a second with nothing typed.
void BM_IdleWindowOpen(benchmark::State& state) {
    World& w = world();
    if (!w.window()) {
        state.SkipWithError("the window did not open");
        return;
    }
    w.shown();
    settle();
    WakeCounter counter;
    const auto awake = QObject::connect(QAbstractEventDispatcher::instance(),
                                        &QAbstractEventDispatcher::awake, [&counter] { ++counter.wakes; });
    qApp->installEventFilter(&counter);
    for (auto _ : state) {
        counter.timers = counter.events = counter.wakes = 0;
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    qApp->removeEventFilter(&counter);
    QObject::disconnect(awake);
    // The one-second timer itself fires once and wakes the loop once.
    state.counters["idle_timer_events"] = std::max(0, counter.timers - 1);
    state.counters["idle_events"] = std::max(0, counter.events - 1);
    state.counters["idle_wakeups"] = std::max(0, counter.wakes - 1);
}
BENCHMARK(BM_IdleWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    bench::offscreen();
    return bench::runIn<QApplication>(
        argc, argv, [] {}, bench::Shared<World>::drop);
}

// Start-up of the detailing program to its main window, without the title
// wait: the log, the program's objects, the main window, the catalogues, the
// disclaimer (closed at once) and the client check.
//
// BM_ProcessStartup starts that start-up as a new process
// (bench_startup_child, linked like the detailing program) that runs to its
// main window's first paint and quits, and beside it a bare Qt program that
// shows a QMainWindow and quits, built on its own with Qt Widgets alone
// (bench_bare_window): counter x_base is the median over the rounds of the
// ratio of their CPU times, x_wall of their wall times (wall_ms and
// base_wall_ms beside ms and base_ms); the target is 2. For scale the bare program also shows
// a window with one menu, one tool button and a status line (x_text: detailing
// against it; text_x_base: it against the bare window), the least a main
// window that shows any text costs. The idle main window must not wake up at
// all (counter idle_wakeups, in two idle seconds).
#include "bench/Baseline.h"
#include "bench/UnattendedStartup.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "framework/RQMdiBackground.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <benchmark/benchmark.h>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/resource.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

// A user who has been here before: client details stored, no project dialog at start.
void returningUser() {
    const QString user = Common().userFolderWithSlash();
    writeFile(user + "Detailing.INI", "[Detailing Software]\r\nNewProjectDialogAtStart=False\r\n");
    writeFile(user + "Client.DAT", "Client Ltd\r\n1 High Street\r\nTown\r\n\r\n\r\n01632 960000\r\n\r\n\r\n");
}

void closeMainWindow() {
    if (mdiMain* w = mdiMain::instance()) {
        w->SaveFile()->setDirty(false);
        delete w;
    }
}

void BM_StartupToMainWindow(benchmark::State& state) {
    returningUser();
    UnattendedStartup unattended;
    baseline::Ratio ratio;
    for (auto _ : state) {
        ratio.work([] {
            basDetailing::Main();
            QApplication::processEvents();
        });
        state.PauseTiming();
        closeMainWindow();
        QApplication::processEvents();
        state.ResumeTiming();
        ratio.base([] {
            auto* bare = new QMainWindow;
            bare->show();
            QApplication::processEvents();
            delete bare;
        });
    }
    ratio.report(state);
}

// Events the idle main window receives in two seconds, and the wake-ups of
// the event loop.
struct WakeCounter : QObject {
    int events = 0;
    int wakes = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Timer || e->type() == QEvent::MetaCall || e->type() == QEvent::UpdateRequest)
            ++events;
        return false;
    }
};

void BM_IdleMainWindow(benchmark::State& state) {
    returningUser();
    // Prompts stay scripted until the window closes; dialogs are closed only
    // during start-up, as the closing timer would wake the idle loop.
    ScriptedPrompts prompts;
    {
        UnattendedStartup unattended;
        basDetailing::Main();
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents();
    }
    WakeCounter counter;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     [&counter] { ++counter.wakes; });
    qApp->installEventFilter(&counter);
    for (auto _ : state) {
        counter.events = counter.wakes = 0;
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    qApp->removeEventFilter(&counter);
    // The two-second timer itself wakes the loop once.
    state.counters["idle_events"] = counter.events - 1;
    state.counters["idle_wakeups"] = std::max(0, counter.wakes - 1);
    closeMainWindow();
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);

// The main window alone: load, first project, show.
void BM_MainWindowLoad(benchmark::State& state) {
    returningUser();
    Haldor().setApplicationTitle(basDetailing::ApplicationTitle());
    Haldor().SetProgramPaths(basDetailing::ProgramName());
    SetDetailing(
        std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(), basDetailing::ApplicationTitle()));
    basDetailing::RegisterFamilies();
    for (auto _ : state) {
        auto* w = new mdiMain;
        SetNewProject();
        w->show();
        QApplication::processEvents();
        state.PauseTiming();
        closeMainWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleMainWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// The main window's pictures decoded.
void BM_DecodePictures(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(RQMdiBackground::StandardBackImage().constBits());
        benchmark::DoNotOptimize(RQMdiBackground::StandardForeImage(1).constBits());
        benchmark::DoNotOptimize(RQMdiBackground::StandardForeImage(2).constBits());
    }
}
BENCHMARK(BM_DecodePictures)->Unit(benchmark::kMillisecond);

// ---- whole processes ----

double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Wall and CPU seconds of one run of a program beside this one.
std::pair<double, double> runProgram(const QString& name, const QStringList& arguments) {
    const QString program = QCoreApplication::applicationDirPath() + '/' + name;
    QProcess child;
    QElapsedTimer wall;
    const double cpu0 = childCpuSeconds();
    wall.start();
    child.start(program, arguments);
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        qFatal("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
               child.readAllStandardError().constData());
    return {double(wall.nsecsElapsed()) * 1e-9, childCpuSeconds() - cpu0};
}

void BM_ProcessStartup(benchmark::State& state) {
    returningUser();
    // Per round, the three programs one after another; medians of the rounds,
    // so that a round disturbed by other work on the machine does not count.
    std::vector<double> cpu, baseCpu, wall, baseWall, xBase, xWall, xText, textXBase;
    for (auto _ : state) {
        const auto [w0, c0] = runProgram(QStringLiteral("bench_startup_child"), {});
        const auto [w1, c1] = runProgram(QStringLiteral("bench_bare_window"), {});
        const auto [w2, c2] = runProgram(QStringLiteral("bench_bare_window"), {QStringLiteral("--text")});
        Q_UNUSED(w2);
        cpu.push_back(c0), baseCpu.push_back(c1), wall.push_back(w0), baseWall.push_back(w1);
        xBase.push_back(c0 / c1), xWall.push_back(w0 / w1), xText.push_back(c0 / c2),
            textXBase.push_back(c2 / c1);
    }
    using baseline::WallRatio;
    state.counters["ms"] = WallRatio::median(cpu) * 1e3;
    state.counters["base_ms"] = WallRatio::median(baseCpu) * 1e3;
    state.counters["wall_ms"] = WallRatio::median(wall) * 1e3;
    state.counters["base_wall_ms"] = WallRatio::median(baseWall) * 1e3;
    state.counters["x_base"] = WallRatio::median(xBase);
    state.counters["x_wall"] = WallRatio::median(xWall);
    state.counters["x_text"] = WallRatio::median(xText);
    state.counters["text_x_base"] = WallRatio::median(textXBase);
    state.counters["rounds"] = double(cpu.size());
}
BENCHMARK(BM_ProcessStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(basDetailing::ProgramName());
    clsCommon::setProgramVersion(1, 0, 181);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

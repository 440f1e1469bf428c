// The File menu's commands as the user waits for them: each run through the
// main window's own command (its menu item, the file dialog answered by the
// scripted prompts) on a project the generator below saved through the
// program, beside a baseline on the same bytes in the same round (wall
// clock, medians of the rounds; counters ms, base_ms, x_base):
//   Open    against a streamed read of the project file; peak_mb is the whole
//           process's peak resident memory during the command, x_file that
//           peak over the file's size. Targets at 16,000 bars: x_base 20, x_file 3.
//   Save    (after an Open, as the user saves) against a durable write of the
//           bytes the project file holds (write, fdatasync, rename).
//   Export  (after an Open; the transfer files and the project's re-save)
//           against a durable write of every byte it writes. Target at 2,000
//           bars of 200 holes: x_base 3, and ms per bar within 10 % from
//           1,000 to 16,000 bars (counter us_per_bar).
//   Import  against a streamed read of the transfer files. Target at 2,000
//           bars of 200 holes: x_base 50.
// Open and Import also count the page faults of the command (faults, median):
// memory touched for the first time, which costs wall time a profile of the
// instructions does not show.
//   Preview the Selvac detailed report of every mark, from the command to its
//           first page on screen (first_page_ms; target 100 whatever the size)
//           and to its last (ms), beside the report made on a print control
//           alone (base_ms), which is what the preview waited for before it
//           showed a page.
// Projects are Selvac bars of the given number of web holes, a third of them
// in assemblies.
//   build/bin/bench_filecommands [--benchmark_filter=Open]
#include "bench/Baseline.h"
#include "bench/BenchProjects.h"
#include "bench/BenchSupport.h"
#include "bench/MainWindowWorld.h"
#include "bench/ReportPages.h"
#include "detailing/project/basGlobals.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/frmPreview.h"
#include "framework/ReportRegistry.h"
#include "platform/files/AtomicFile.h"
#include "platform/print/PrintPreview.h"
#include "platform/vb/VbConstants.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <map>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <sys/resource.h>

namespace {

constexpr int kRounds = 5;

struct World : bench::MainWindowWorld {
    World() : MainWindowWorld(bench::Validator::with) {}
};

World& world() {
    return bench::Shared<World>::get();
}

// A new project of one phase with the transfer benchmarks' bars: an imported
// project has every bar.
void generate(int barCount, int holesPerBar) {
    bench::transferProject(barCount, holesPerBar, QStringLiteral("P1"),
                           QStringLiteral("Distribution Centre"));
}

QString folder() {
    static QTemporaryDir dir;
    return dir.path();
}

// What a fresh program holds before its first command: a new project, the
// memory of the last one given back.
// Minor page faults of this process so far: memory touched for the first time.
double pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt);
}

void freshProgram() {
    world().prompts.clear();
    world().main->SaveFile()->ResetToNew();
    SetNewProject();
    malloc_trim(0);
}

// The project file of a size, saved through Save As once per process.
QString projectFile(int bars, int holes) {
    static std::map<std::pair<int, int>, QString> made;
    QString& path = made[{bars, holes}];
    if (path.isEmpty()) {
        path = folder() + QStringLiteral("/P%1x%2.HQN").arg(bars).arg(holes);
        freshProgram();
        generate(bars, holes);
        world().prompts.answer(path);
        world().main->mnuFile_Click(4);
        if (!QFileInfo::exists(path)) qFatal("the generated project was not saved");
        world().main->SaveFile()->ResetToNew();
        SetNewProject();
    }
    return path;
}

bool openCommand(const QString& path) {
    world().prompts.clear();
    world().prompts.answer(path);
    world().main->mnuFile_Click(1);
    return world().main->SaveFile()->FileName() == path && world().prompts.messages().isEmpty();
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The transfer files an export to hqf wrote.
QStringList transferFiles(const QString& hqf) {
    QStringList out;
    for (const QString& ext : {QStringLiteral("HQF"), QStringLiteral("PDZ")}) {
        const QString file = QFileInfo(hqf).dir().filePath(QFileInfo(hqf).completeBaseName() + "." + ext);
        if (QFileInfo::exists(file)) out << file;
    }
    return out;
}

qint64 sizeOf(const QStringList& files) {
    qint64 total = 0;
    for (const QString& f : files)
        total += QFileInfo(f).size();
    return total;
}

void setSize(benchmark::State& state, qint64 bytes) {
    state.counters["bars"] = double(state.range(0));
    state.counters["file_mb"] = double(bytes) / 1e6;
}

void BM_Open(benchmark::State& state) {
    const QString path = projectFile(int(state.range(0)), int(state.range(1)));
    baseline::WallRatio ratio;
    double peak = 0;
    bool ok = true;
    std::vector<double> faults;
    for (auto _ : state) {
        freshProgram();
        bench::resetPeak();
        const double before = pageFaults();
        ratio.work([&] { ok &= openCommand(path); });
        faults.push_back(pageFaults() - before);
        peak = std::max(peak, double(bench::statusKb("VmHWM:")) * 1024);
        ok &= bench::selvacCount() == state.range(0);
        ratio.base([&] { benchmark::DoNotOptimize(baseline::streamedRead(path)); });
    }
    if (!ok) state.SkipWithError("the project did not open whole");
    ratio.report(state);
    const qint64 bytes = QFileInfo(path).size();
    setSize(state, bytes);
    state.counters["peak_mb"] = peak / 1e6;
    state.counters["x_file"] = peak / double(bytes);
    state.counters["faults"] = baseline::WallRatio::median(faults);
}

void BM_Save(benchmark::State& state) {
    const QString path = projectFile(int(state.range(0)), int(state.range(1)));
    const QString copy = folder() + QStringLiteral("/Save.HQN");
    baseline::durableWrite(copy, bytesOf(path));
    baseline::WallRatio ratio;
    bool ok = true;
    QByteArray bytes;
    for (auto _ : state) {
        freshProgram();
        ok &= openCommand(copy);
        bytes = bytesOf(copy);
        ratio.work([&] { world().main->mnuFile_Click(3); });
        files::waitForReleases();
        ok &= world().prompts.messages().isEmpty() && !world().main->SaveFile()->Dirty();
        ratio.base([&] { baseline::durableWrite(folder() + QStringLiteral("/Base.HQN"), bytes); });
    }
    if (!ok) state.SkipWithError("the project was not saved");
    ratio.report(state);
    setSize(state, bytes.size());
}

// Exports to hqf from the project opened, as the user does; the re-save of
// the project is part of the command.
bool exportCommand(const QString& hqf) {
    world().prompts.clear();
    world().prompts.answer(hqf).answer(vb::vbYes);
    world().main->mnuFile_Click(16);
    return world().prompts.messages().size() <= 1 && !world().main->SaveFile()->Dirty();
}

void BM_Export(benchmark::State& state) {
    const QString path = projectFile(int(state.range(0)), int(state.range(1)));
    // Files of their own for each size: an export over transfer files another
    // project wrote asks first.
    const QString name = QStringLiteral("/Export%1x%2.").arg(state.range(0)).arg(state.range(1));
    const QString project = folder() + name + QStringLiteral("HQN");
    const QString hqf = folder() + name + QStringLiteral("HQF");
    baseline::WallRatio ratio;
    bool ok = true;
    qint64 written = 0;
    const QByteArray generated = bytesOf(path);
    for (auto _ : state) {
        // On disk before the command, as a project the user opens is: a copy
        // still in the page cache would leave its write-back to the export.
        baseline::durableWrite(project, generated);
        freshProgram();
        ok &= openCommand(project);
        ratio.work([&] { ok &= exportCommand(hqf); });
        // The old files the command gave back are closed before the baseline
        // runs, so their disk work is charged to neither.
        files::waitForReleases();
        QStringList files = transferFiles(hqf);
        files << project;
        std::vector<QByteArray> contents;
        for (const QString& f : files)
            contents.push_back(bytesOf(f));
        written = sizeOf(files);
        ratio.base([&] {
            for (size_t i = 0; i < contents.size(); ++i)
                baseline::durableWrite(folder() + QStringLiteral("/Base%1").arg(i), contents[i]);
        });
    }
    if (!ok) state.SkipWithError("the export failed");
    ratio.report(state);
    setSize(state, written);
    state.counters["us_per_bar"] = ratio.medianWork() * 1e6 / double(state.range(0));
}

void BM_Import(benchmark::State& state) {
    const QString path = projectFile(int(state.range(0)), int(state.range(1)));
    const QString name = QStringLiteral("/Import%1x%2.").arg(state.range(0)).arg(state.range(1));
    const QString project = folder() + name + QStringLiteral("HQN");
    const QString hqf = folder() + name + QStringLiteral("HQF");
    QFile::remove(project);
    QFile::copy(path, project);
    freshProgram();
    bool ok = openCommand(project) && exportCommand(hqf);
    const QStringList files = transferFiles(hqf);
    baseline::WallRatio ratio;
    std::vector<double> faults;
    for (auto _ : state) {
        freshProgram();
        world().prompts.answer(hqf).answer(vb::vbYes);
        const double before = pageFaults();
        ratio.work([&] { world().main->mnuFile_Click(17); });
        faults.push_back(pageFaults() - before);
        ok &= world().prompts.messages().size() <= 1 && bench::selvacCount() == state.range(0);
        ratio.base([&] {
            for (const QString& f : files)
                benchmark::DoNotOptimize(baseline::streamedRead(f));
        });
    }
    if (!ok) state.SkipWithError("the import failed");
    ratio.report(state);
    setSize(state, sizeOf(files));
    state.counters["faults"] = baseline::WallRatio::median(faults);
}

// Times the preview command of a report: when the page area is first painted
// with a complete page, and when the report is complete and the window waits
// for the user (it is then closed).
struct PreviewTimes {
    double firstPage = 0;
    double lastPage = 0;
};

class FirstPagePainted : public QObject {
public:
    double at = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (at == 0 && event->type() == QEvent::Paint && watched->parent() &&
            watched->parent()->objectName() == QLatin1String("vspPreview")) {
            const PrintControl& c = static_cast<PrintPreview*>(watched->parent())->control();
            if (c.PageCount() > 1 || (c.PageCount() == 1 && !c.IsDocOpen())) at = baseline::wallNow();
        }
        return false;
    }
};

void closeWhenComplete(double& done) {
    QTimer::singleShot(0, [&done] {
        auto* preview = qobject_cast<frmPreview*>(QApplication::activeModalWidget());
        if (!preview || preview->vspPreview->control().IsDocOpen()) {
            closeWhenComplete(done);
            return;
        }
        done = baseline::wallNow();
        preview->reject();
    });
}

PreviewTimes previewCommand(const QString& report) {
    FirstPagePainted first;
    qApp->installEventFilter(&first);
    double done = 0;
    closeWhenComplete(done);
    clsRQCommonDialog dialog;
    const double start = baseline::wallNow();
    ReportRegistry::previewReport(report, world().main->vspMain(), dialog, world().main);
    qApp->removeEventFilter(&first);
    bench::settle();
    return {first.at > 0 ? first.at - start : -1, done - start};
}

void BM_Preview(benchmark::State& state) {
    const QString path = projectFile(int(state.range(0)), int(state.range(1)));
    freshProgram();
    bool ok = openCommand(path);
    if (!ReportRegistry::instance().contains(QStringLiteral("repSummary"))) clsReports::registerReports();
    Haldor().setPathToLogoBMP(bench::resources() + QStringLiteral("/Logo.BMP"));
    Detailing().setSelectedPhases({QStringLiteral("P1"), QString()});
    Detailing().setAllDetailedMarks(true);
    const QString report = QStringLiteral("repDetailing_SV");
    baseline::WallRatio ratio;
    std::vector<double> firsts;
    int pages = 0;
    for (auto _ : state) {
        PreviewTimes times;
        ratio.work([&] { times = previewCommand(report); });
        firsts.push_back(times.firstPage);
        ok &= times.firstPage > 0;
        ratio.base([&] {
            PrintControl control;
            control.setOrientation(PrintControl::orLandscape);
            control.setPreview(true);
            ReportRegistry::instance().run(report, control);
            pages = control.PageCount();
        });
    }
    if (!ok) state.SkipWithError("the preview showed no page");
    ratio.report(state);
    state.counters["first_page_ms"] = baseline::WallRatio::median(firsts) * 1e3;
    state.counters["pages"] = pages;
    state.counters["bars"] = double(state.range(0));
}

void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"bars", "holes"});
    for (int bars : {1000, 4000, 16000})
        b->Args({bars, 20});
    b->Unit(benchmark::kMillisecond)->Iterations(kRounds);
}

void withLarge(benchmark::internal::Benchmark* b) {
    sizes(b);
    b->Args({2000, 200});
}

BENCHMARK(BM_Open)->Apply(sizes);
BENCHMARK(BM_Save)->Apply(sizes);
BENCHMARK(BM_Export)->Apply(withLarge);
BENCHMARK(BM_Import)->Apply(withLarge);
BENCHMARK(BM_Preview)
    ->ArgNames({"bars", "holes"})
    ->Args({1000, 20})
    ->Args({4000, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    bench::offscreen();
    return bench::runIn<QApplication>(
        argc, argv, [] { QCoreApplication::setApplicationVersion("1.0.0"); },
        [] { bench::Shared<World>::drop(); });
}

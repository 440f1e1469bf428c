// Start-up of the detailing program to its main window, without the title
// wait: the log, the program's objects, the main window, the catalogues, the
// disclaimer (closed at once) and the client check.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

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
    basDetailing::SetTitleWaitLimit(0);
    ScriptedPrompts prompts;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(0);
    for (auto _ : state) {
        basDetailing::Main();
        state.PauseTiming();
        closeMainWindow();
        QApplication::processEvents();
        state.ResumeTiming();
    }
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
        SetProject(std::make_unique<clsProject>());
        w->show();
        QApplication::processEvents();
        state.PauseTiming();
        closeMainWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowLoad)->Unit(benchmark::kMillisecond);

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

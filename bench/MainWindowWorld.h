#pragma once
// The main window as the program starts it, with its settings in a folder of
// its own, over a new project with phase P1; for the entry windows'
// benchmarks, which open their windows from its View menu.
#include "bench/BenchProjects.h"
#include "bench/BenchSupport.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>

namespace bench {

// Posted events handled and closed windows deleted.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

struct MainWindowWorld {
    QTemporaryDir program;
    ScriptedPrompts prompts;
    QPointer<mdiMain> main;

    explicit MainWindowWorld(Validator selvac) {
        Common().overrideAppPath(program.path());
        Haldor().setApplicationTitle(basDetailing::ApplicationTitle());
        Haldor().SetProgramPaths(basDetailing::ProgramName());
        SetDetailing(std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(),
                                                    basDetailing::ApplicationTitle()));
        loadCatalogues(selvac);
        // The program's families, with their windows.
        basDetailing::RegisterFamilies();
        main = new mdiMain;
        newProject(QStringLiteral("P1"));
    }
    ~MainWindowWorld() {
        if (main && main->SaveFile()) main->SaveFile()->setDirty(false);
        delete main.data();
        settle();
        CloseProject();
        Catalogues::clear();
        Common().overrideAppPath(QString());
    }
    MainWindowWorld(const MainWindowWorld&) = delete;
    MainWindowWorld& operator=(const MainWindowWorld&) = delete;

    void show() {
        main->resize(1280, 900);
        main->show();
        settle();
    }

    // An entry window closed, if open, without asking about its changes.
    template <class Window> static void closeEntry() {
        if (Window* w = Window::instance()) {
            w->core().setBuffer_Dirty(false);
            if (QWidget* child = w->parentWidget()) child->close();
            settle();
        }
    }
};

} // namespace bench

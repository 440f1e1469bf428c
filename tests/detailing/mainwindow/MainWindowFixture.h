#pragma once
// A main window loaded as start-up loads it, in a fresh program folder and a
// fresh user folder, answering its questions from a script.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/torvane/TorvaneProject.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "TestSupport.h"
#include "UserFiles.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTimer>

inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}

namespace mainwindow {

using testsupport::forgetUserFiles;

// Closes every modal dialog as soon as it shows (the disclaimer, say).
class ModalCloser {
public:
    ModalCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && !kept) {
                m_closed << modal->objectName();
                if (seen) seen(*modal);
                modal->close();
            }
        });
        m_timer.start(10);
    }
    const QStringList& closed() const { return m_closed; }
    // Called with each dialog just before it is closed.
    std::function<void(QWidget&)> seen;
    // While set, a dialog shown stays open.
    bool kept = false;

private:
    QTimer m_timer;
    QStringList m_closed;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_programFolder = testsupport::freshFolder(QStringLiteral("program"));
        Common().overrideAppPath(m_programFolder);
        forgetUserFiles();
        m_files = testsupport::freshFolder(QStringLiteral("projects"));
        // Each test registers its families afresh (load() does, without windows).
        ProjectFamilies::Clear();
        Haldor().setApplicationTitle(basDetailing::ApplicationTitle());
        Haldor().SetProgramPaths(basDetailing::ProgramName());
        Haldor().setAllowSave(true);
        basDetailing::ErrorLog().setPathToErrorLog(m_files + "/test.LOG");
        SetDetailing(std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(),
                                                    basDetailing::ApplicationTitle()));
    }

    void TearDown() override {
        if (m_window) {
            // Leave without questions: nothing left to save.
            if (m_window->SaveFile()) m_window->SaveFile()->setDirty(false);
            OpenProject::Phases().Clear();
            m_prompts.clear();
            m_window->close();
            delete m_window.data();
        }
        QApplication::processEvents();
        deleteClosedWindows();
        Common().overrideAppPath(QString());
        Catalogues::clear();
    }

    // A closed main window deletes itself only when an event loop next runs,
    // and its going releases whatever project is current then: a later test's
    // first modal dialog would take that test's project away.
    static void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The families' models, without their windows; a family a test registered
    // itself (with a fake hook) stays as it is.
    static void registerFamilies() { basDetailing::RegisterFamilyModels(true); }

    // Loads the window and makes the first project, as start-up does, with the
    // shipped catalogues beside the program and loaded from there.
    mdiMain& load() {
        deleteClosedWindows();
        registerFamilies();
        m_window = new mdiMain();
        SetNewProject();
        for (const char* name : {"Sections.XML", "HoleTypes.XML"})
            QFile::copy(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/") + name,
                        m_programFolder + "/" + name);
        Catalogues::loadHoleTypes(Common().AppPathWithSlash());
        Catalogues::loadSections(Common().AppPathWithSlash());
        SelvacCatalogues::loadValidator(Common().AppPathWithSlash());
        return *m_window;
    }

    // File Save As, the file dialog answering with path.
    void saveAs(const QString& path) {
        m_prompts.answer(path);
        m_window->mnuFile_Click(4);
    }

    clsSaveFile& store() { return *m_window->SaveFile(); }
    QString caption() const { return m_window->windowTitle(); }

    ScriptedPrompts m_prompts;
    // Dialogs that File New and the like open (project properties) close at once.
    ModalCloser m_closer;
    QPointer<mdiMain> m_window;
    QString m_programFolder;
    QString m_files;
};

} // namespace mainwindow

/*
 * Gives a test a real main window over fresh folders and puts the shared program state back
 * afterwards. SetUp points the global paths, log and form registry at the test's own folders and
 * small windows, then load() makes the main window and the design objects it works on. Tests act
 * through menu items, with file names queued in m_prompts beforehand and modal dialogs handled by
 * a timer. TearDown removes the windows before the global design they read. A fixture that derives
 * from this one must run the base SetUp first, since the folders are made there.
 */
#pragma once
// The channel design program's main window loaded as start-up loads it, in a
// fresh program folder and user folder, answering its questions from a script.
#include "design/app/basSVDesign.h"
#include "design/app/mdiMain.h"
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignFormRegistry.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/frmDesignForm.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsErrorLog.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "TestSupport.h"
#include "UserFiles.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Lets a QString be streamed into an assertion's message. It stands in the global namespace, where
// QString is, so that argument lookup finds it from other namespaces.
inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}

using svdesign::mdiMain;

namespace designapp {

using testsupport::forgetUserFiles;

// Closes every modal dialog as soon as it shows (the disclaimer, say), unless
// answer takes it (true when it did).
class ModalCloser {
public:
    // A dialog run by exec() holds up the test's own code, but its nested event loop still fires
    // this timer, so the dialog can be dealt with from here.
    ModalCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                m_closed << modal->objectName();
                // With no answer set, or when answer returns false, the dialog is closed. A
                // callback may therefore read a dialog's contents and return false to have it
                // closed. A dialog left open after true is met again 10 ms later and listed again.
                if (!answer || !answer(modal)) modal->close();
            }
        });
        m_timer.start(10);
    }
    const QStringList& closed() const { return m_closed; }
    // A callback that captures a test's locals by reference must be cleared before the test
    // returns, because the timer lives as long as the fixture.
    std::function<bool(QWidget*)> answer;

private:
    QTimer m_timer;
    QStringList m_closed;
};

// A design window with one field kept in the column height, and a window
// opened from it: enough to see the main window drive the frame.
class ColumnCore : public DesignFormFrame {
public:
    explicit ColumnCore(QString name, QStringList dependents)
        : DesignFormFrame({.Name = std::move(name),
                           .Caption = QStringLiteral("Column Design"),
                           .DependentWindows = std::move(dependents),
                           .HasRange = true}) {}
    // Reaches the design through SaveFields alone, so a test that sets it sees no change in the
    // design until the frame saves.
    float height = 0;
    int saves = 0;
    int resets = 0;
    void SaveFields() override {
        ++saves;
        SVDesign().ColmInp().Height = height;
    }
    void ResetFields() override {
        ++resets;
        height = 0;
        Edited();
    }
};

class frmColumnLike : public frmDesignForm {
public:
    explicit frmColumnLike(const QString& name, const QStringList& dependents = {})
        : frmDesignForm(std::make_unique<ColumnCore>(name, dependents)) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(cmdSelect);
        layout->addWidget(cmdCancel);
        layout->addWidget(pnlResults);
        SetUpWindowPosition(1);
        SetUpHelpLine();
        {
            // The braces end the loading scope before FinishLoad runs, so filling the field counts
            // as loading and not as a user's edit.
            DesignFormFrame::LoadingScope loading(core());
            column().height = SVDesign().ColmInp().Height;
        }
        core().FinishLoad();
    }
    // The static cast holds because the constructor hands the base a ColumnCore.
    ColumnCore& column() { return static_cast<ColumnCore&>(core()); }
};

inline void registerTestWindows() {
    DesignFormRegistry::add(QStringLiteral("frmColmInp"), [](const QString&) {
        return new frmColumnLike(QStringLiteral("frmColmInp"), {QStringLiteral("frmConninpc")});
    });
    DesignFormRegistry::add(QStringLiteral("frmConninpc"),
                            [](const QString&) { return new frmColumnLike(QStringLiteral("frmConninpc")); });
}

class DesignAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed locale keeps number text, such as the point in 3.000, the same on any machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_programFolder = testsupport::freshFolder(QStringLiteral("program"));
        Common().overrideAppPath(m_programFolder);
        forgetUserFiles();
        clsCommon::setProgramVersion(1, 0, 0);
        m_files = testsupport::freshFolder(QStringLiteral("designs"));
        Haldor().setApplicationTitle(basSVDesign::ApplicationTitle());
        Haldor().SetProgramPaths(basSVDesign::ProgramName());
        basSVDesign::ErrorLog().setPathToErrorLog(m_files + "/test.LOG");
        registerTestWindows();
    }

    void TearDown() override {
        if (m_window) {
            // Marked as unchanged first, so that closing has no unsaved design to ask about.
            if (m_window->SaveFile()) m_window->SaveFile()->setDirty(false);
            m_prompts.clear();
            m_window->close();
            delete m_window.data();
        }
        // Deferred deletes are delivered here, while the global design that the windows read still
        // exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetSVDesign(nullptr);
        SetSVDesignMaker({});
        basSVDesign::ReleaseWordOutput();
        DesignFormRegistry::remove(QStringLiteral("frmColmInp"));
        DesignFormRegistry::remove(QStringLiteral("frmConninpc"));
        Common().overrideAppPath(QString());
    }

    // Call it once in a test: a second call would overwrite m_window, and TearDown would delete
    // just the later window.
    mdiMain& load() {
        m_window = new mdiMain();
        basSVDesign::SetUpDesignObjects(m_window.data());
        return *m_window;
    }

    frmColumnLike* openColumn() {
        m_window->mnuDesign_Click(2);
        return dynamic_cast<frmColumnLike*>(m_window->ActiveDesignForm());
    }

    void saveAs(const QString& path) {
        // The answer is queued before the click, because the file name is asked for while the
        // click is being handled.
        m_prompts.answer(path);
        m_window->mnuFile_Click(4);
    }

    // A column 5 m high designed and saved as Good.SVW: the design in hand
    // that a failed open must leave as it was. Its file's path.
    QString savedColumnDesign() {
        const QString good = m_files + "/Good.SVW";
        frmColumnLike* column = openColumn();
        column->column().height = 5;
        // Setting height directly goes past any input field, so the core has to be told of the
        // edit.
        column->core().Edited();
        saveAs(good);
        return good;
    }

    clsSaveFile& store() { return *m_window->SaveFile(); }
    QString caption() const { return m_window->windowTitle(); }
    QStringList openWindows() const {
        QStringList names;
        for (QMdiSubWindow* child : m_window->mdiArea()->subWindowList(QMdiArea::CreationOrder))
            names << child->widget()->objectName();
        return names;
    }

    ScriptedPrompts m_prompts;
    ModalCloser m_closer;
    QPointer<mdiMain> m_window;
    QString m_programFolder;
    QString m_files;
};

} // namespace designapp

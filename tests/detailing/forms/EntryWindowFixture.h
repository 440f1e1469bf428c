// What the entry-window tests share: the program's settings and the main
// window with an entry window behind its View item, opening that window as a
// user does, and the small steps a user takes in it (typing, a grid cell, a
// modal dialog). Each test's SetUp adds its own catalogues and project.
#pragma once

#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "framework/Clock.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QTest>
#include <QTimer>

namespace entrywindow {

inline void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Runs script on the modal dialog of type D once it shows.
template <typename D> void onDialog(std::function<void(D&)> script) {
    QTimer::singleShot(0, [script] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d) {
            ADD_FAILURE() << "the dialog did not open";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        script(*d);
    });
}

inline void typeInto(QWidget* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, text);
}

// Something other than white inside a picture.
inline bool drawn(const QImage& picture) {
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

// The grid takes the focus and its controller moves to the cell.
inline void go(clsRQGrid& rq, int row, int col) {
    if (!rq.HasFocus()) {
        rq.Grid()->setFocus(Qt::OtherFocusReason);
        settle();
    }
    rq.SetRowCol(row, col);
    settle();
}

// Whether the grid's current row takes input in column col.
inline bool cellEnabled(clsRQGrid& rq, int col) {
    clsRQGridCell* cell = rq.Cell_ByPosition(std::nullopt, col);
    return cell && cell->Enabled();
}

// The fixture for Window, the entry window behind the main window's View
// item Index.
template <typename Window, int Index> class EntryWindowFixture : public ::testing::Test {
protected:
    // A fresh program folder and the Detailing settings in it.
    void startProgram() {
        Common().overrideAppPath(testsupport::freshFolder(QStringLiteral("program")));
        Haldor().setApplicationTitle(basDetailing::ApplicationTitle());
        Haldor().SetProgramPaths(basDetailing::ProgramName());
        SetDetailing(std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(),
                                                    basDetailing::ApplicationTitle()));
    }

    // The main window, with the entry window behind its View item.
    void createMain() {
        basDetailing::RegisterFamilies();
        mdiMain::services().Entry[Index] = [] { Window::Entry(); };
        m_main = new mdiMain;
    }

    // A new project with the one phase P1.
    static void newProjectWithPhase() {
        SetProject(std::make_unique<clsProject>());
        clsPhases phases;
        phases.Add().setRef(QStringLiteral("P1"));
        Project().setPhases(std::move(phases));
    }

    void showMain(QSize size = QSize(1100, 760)) {
        m_main->resize(size);
        m_main->show();
        QApplication::setActiveWindow(m_main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main));
    }

    void TearDown() override {
        if (Window* w = Window::instance()) {
            w->core().setBuffer_Dirty(false);
            if (QWidget* child = w->parentWidget()) child->close();
        }
        settleEvents();
        if (m_main && m_main->SaveFile()) m_main->SaveFile()->setDirty(false);
        m_prompts.clear();
        delete m_main.data();
        mdiMain::services().Entry[Index] = nullptr;
        settleEvents();
        Clock::clearFixed();
        Common().overrideAppPath(QString());
    }

    virtual void settleEvents() { settle(); }

    // The window opened (or brought forward) from the View item.
    Window& open() {
        m_main->mnuView_Click(Index);
        settle();
        Window* w = Window::instance();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    ScriptedPrompts m_prompts;
    QPointer<mdiMain> m_main;
};

} // namespace entrywindow

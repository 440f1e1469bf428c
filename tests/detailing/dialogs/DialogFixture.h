#pragma once
// A fresh project with Selvac bars (made through SelvacTestBars.h), options in a
// private INI, scripted prompts and helpers to drive the detailing program's
// dialogs offscreen.
#include "../selvac/SelvacTestBars.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "QtPrinting.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

class clsPhases;
class clsPhaseQtys;

namespace dialogtest {

// Lets queued work (the grid editor's upkeep after focus changes) run.
inline void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

inline void showActive(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    settle();
}

// A bar with one quantity row per "ref:qty".
inline selvacbars::Bar addBar(const QString& mark, const QStringList& rows) {
    return selvacbars::addPhasedBar(mark, rows);
}

// "ref:qty" for each row, in order.
QStringList rowsOf(const clsPhaseQtys& rows);

QStringList phaseRefs(const clsPhases& phases);

// Runs f once a modal dialog is running (a dialog's exec()); gives up waiting after three seconds.
inline void whenModal(std::function<void()> f) {
    auto* timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, waited, f = std::move(f)] {
        if (!QApplication::activeModalWidget() && ++*waited < 300) return;
        timer->stop();
        timer->deleteLater();
        f();
    });
    timer->start(10);
}

template <class Dialog> Dialog* openDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

class DialogTest : public ::testing::Test {
protected:
    std::unique_ptr<ScriptedPrompts> prompts;

    void SetUp() override;

    void TearDown() override;

    // The project phased with one phase per reference.
    void phasedProject(const QStringList& refs);

public:
    QWidget* focus() const { return QApplication::focusWidget(); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = focus();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
        settle();
    }

    // A button's access key; the button clicks a moment later, as it shows itself pressed.
    void accessKey(Qt::Key key) {
        press(key, Qt::AltModifier);
        QTest::qWait(200);
        settle();
    }

    // Replaces the focused editor's text as a user would.
    void typeOver(const QString& text) {
        QWidget* target = focus();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Backspace);
        else
            QTest::keyClicks(target, text);
        settle();
    }
};

} // namespace dialogtest

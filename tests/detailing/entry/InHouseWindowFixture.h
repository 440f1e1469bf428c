// What the in-house window tests share: a program folder whose settings turn
// in-house mode on, the main window, an order database in a fresh folder, and
// closing down with the order selection let go.
#pragma once

#include "detailing/app/ProgramWiring.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "EntryWindowFixture.h"
#include "OrderDatabaseCheck.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/OrderSelection.h"

#include <QFile>

namespace entrywindow {

template <typename Window> class InHouseWindowFixture : public PromptedTest {
protected:
    // A fresh program folder, and a place for the order database.
    void startProgram() {
        enterFreshProgramFolder();
        m_database = testsupport::freshFolder(QStringLiteral("orders")) + "/Orders.db";
    }

    // The Detailing settings: in-house mode on, and the lines given.
    static void useSettings(const QByteArray& lines = {}) {
        testsupport::writeAll(Haldor().PathToApplicationINI(),
                              "[Detailing Software]\r\nInHouseDataServices=True\r\n" + lines);
        SetDetailing(std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(),
                                                    basDetailing::ApplicationTitle()));
    }

    enum class Validator { without, with };

    // The catalogues the program ships.
    static void loadShippedCatalogues(Validator selvac) {
        entrywindow::loadShippedCatalogues(selvac == Validator::with);
    }

    // The main window over a new project.
    void createMain() {
        // A family the test registered itself (with its window's hooks) stays.
        basDetailing::RegisterFamilyModels(true);
        m_main = new mdiMain;
        SetNewProject();
    }

    void showMain() {
        m_main->resize(1100, 760);
        m_main->show();
        QApplication::setActiveWindow(m_main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main));
    }

    void TearDown() override {
        if (Window* w = Window::instance()) {
            w->core().setBuffer_Dirty(false);
            OrderSelection::setCurrent(nullptr);
            if (QWidget* child = w->parentWidget()) child->close();
        }
        settle();
        delete m_main.data();
        settle();
        OrderSelection::setCurrent(nullptr);
        basDetailing::RegisterFamilyModels();
        basDetailing::Startup() = {};
        clearPrompts();
        // The next window opened outside in-house mode.
        QFile::remove(Haldor().PathToApplicationINI());
        leaveProgramFolder();
    }

    QString mainCaption() const { return m_main ? m_main->windowTitle() : QString(); }

    // Closes the window as the user would, through its frame.
    static bool closeWindow(Window& w) {
        QWidget* child = w.parentWidget();
        return child ? child->close() : w.close();
    }

    void runSql(const QString& statement) { orderdb::runSql(m_database, statement); }

    QPointer<mdiMain> m_main;
    QString m_database;
};

} // namespace entrywindow

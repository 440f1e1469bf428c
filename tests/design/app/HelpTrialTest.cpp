// Help as a user of the design program meets it: Help > Contents and Search For
// Help On, and F1 in the main window and in each design window opening its page,
// from the collection shipped beside the program.
#include "design/forms/DesignFormWidget.h"
#include "design/forms/frmColmInp.h"
#include "design/forms/frmMezzInp.h"
#include "DesignAppFixture.h"
#include "platform/help/module/HelpWindow.h"
#include "tests/design/forms/FormTables.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

using namespace designapp;

namespace {

class DesignHelpTrial : public DesignAppTest {
protected:
    void SetUp() override {
        DesignAppTest::SetUp();
        for (const char* table : {"Chanprem.bin", "Channorm.bin", "Chanfull.bin"})
            QFile::copy(m_tables.path() + "/" + table, m_programFolder + "/" + table);
        QDir(m_programFolder).mkpath("help");
        for (const char* file : {"/help/SVDesign.qhc", "/help/SVDesign.qch"})
            ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + file, m_programFolder + file));
        registerBeamDesignForms();
        registerColumnDesignForms();
    }
    void TearDown() override {
        HelpWindow::closeAll();
        DesignAppTest::TearDown();
        for (const char* name : {"frmMezzInp", "frmRailInp", "frmConninms", "frmColmInp", "frmConninpc",
                                 "frmColmTop", "frmSelAnotherSect"})
            DesignFormRegistry::remove(QString::fromLatin1(name));
    }
    static HelpWindow* help() { return HelpWindow::of(Haldor().PathToHelp()); }
    static QString shownPage() {
        HelpWindow* window = help();
        return window && window->isVisible() ? window->page()->source().fileName()
                                             : QString("(no help window)");
    }
    FormTables m_tables;
};

} // namespace

TEST_F(DesignHelpTrial, TheHelpMenuOpensTheContentsAndTheIndex) {
    mdiMain& w = load();
    w.show();
    w.mnuHelp[0]->trigger();
    EXPECT_EQ(shownPage(), "index.html");
    EXPECT_TRUE(help()->page()->toPlainText().startsWith("SVDesign help"));
    help()->hide();
    w.mnuHelp[1]->trigger();
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(help()->tabs()->currentIndex(), HelpWindow::IndexTab);
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

TEST_F(DesignHelpTrial, F1OpensThePageOfTheWindowInHand) {
    mdiMain& w = load();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(shownPage(), "mainwindow.html");
    help()->hide();
    const QList<std::tuple<QAction*, QString, QString>> windows = {
        {w.mnuDesign[0], "txtArray(0)", "mezz.html"},   {w.mnuDesign[1], "txtArray(0)", "rail.html"},
        {w.mnuDesign[2], "txtArray(0)", "column.html"}, {w.mnuConnections[0], "", "beamend.html"},
        {w.mnuConnections[2], "", "colbase.html"},      {w.mnuConnections[3], "", "coltop.html"}};
    for (const auto& [item, field, page] : windows) {
        SCOPED_TRACE(page.toStdString());
        item->trigger();
        frmDesignForm* form = w.ActiveDesignForm();
        ASSERT_NE(form, nullptr);
        auto* inputs = dynamic_cast<DesignFormWidget*>(form);
        QWidget* focus = field.isEmpty() || !inputs ? form->cmdSelect : inputs->control(field);
        ASSERT_NE(focus, nullptr);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        EXPECT_EQ(shownPage(), page);
        EXPECT_FALSE(help()->note()->isVisible());
        help()->hide();
        QTest::mouseClick(form->cmdCancel, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(m_prompts.messages().isEmpty());
}

TEST_F(DesignHelpTrial, F1OnAMessageBoxOpensThePageOfTheWindowThatShowedIt) {
    mdiMain& w = load();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.mnuDesign[2]->trigger();
    ASSERT_NE(w.ActiveDesignForm(), nullptr);
    // A box the column window's check shows, owned as every box is by the
    // active window: the main window.
    QMessageBox box(QMessageBox::Warning, "Selvac Design Software", "Height must be between 1.0 and 15.0 m",
                    QMessageBox::Ok, &w);
    box.open();
    ASSERT_TRUE(box.isVisible());
    QTest::keyClick(&box, Qt::Key_F1);
    EXPECT_EQ(shownPage(), "column.html");
    EXPECT_FALSE(help()->note()->isVisible());
}

// A box shown while no window of the program was active has no owner: F1 on it
// opens the page of the window in hand, never a note naming the box.
TEST_F(DesignHelpTrial, F1OnABoxWithoutOwnerOpensThePageOfTheWindowInHand) {
    mdiMain& w = load();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (const bool withColumn : {false, true}) {
        SCOPED_TRACE(withColumn ? "column window open" : "main window alone");
        if (withColumn) w.mnuDesign[2]->trigger();
        QMessageBox box(QMessageBox::Question, "Selvac Design Software", "Overwrite the design file?",
                        QMessageBox::Yes | QMessageBox::No);
        box.open();
        ASSERT_TRUE(box.isVisible());
        QTest::keyClick(&box, Qt::Key_F1);
        EXPECT_EQ(shownPage(), withColumn ? "column.html" : "mainwindow.html");
        EXPECT_FALSE(help()->note()->isVisible()) << help()->note()->text().toStdString();
        help()->hide();
    }
}

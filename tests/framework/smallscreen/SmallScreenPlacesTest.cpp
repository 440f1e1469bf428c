// Run on one 1024 x 768 screen: windows left on a larger screen (1600 x 1000)
// or partly off one come back wholly on the screen, at most its size.
#include "framework/clsHaldor.h"
#include "framework/frmMdiFrame.h"
#include "framework/frmPreview.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQUnits.h"
#include "platform/ini/IniFile.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace {

// The shared main window frame with its position memory and nothing else.
class BareFrame : public frmMdiFrame {
public:
    BareFrame() : frmMdiFrame(QStringLiteral("Plan")) { setUpPositionMemory(); }
    void mnuFile_Click(int) override {}
    void mnuOptions_Click(int) override {}
    void mnuHelp_Click(int) override {}
    QString TechnicalHandbookPath() const override { return {}; }
    void SaveFile_BlankUpdated(bool) override {}
    void SaveFile_DirtyUpdated(bool) override {}
    void SaveFile_FileNameUpdated(const QString&) override {}
    void SaveFile_NewFile(bool&) override {}
    void SaveFile_OpenFile(bool&, const QString&) override {}
    void SaveFile_SaveFile(bool&, const QString&) override {}
    bool QueryUnload() override { return true; }
    void logCommandFailure(const QString&) const override {}
};

// A window's place in the file, in pixels.
void remember(const QString& ini, const QString& section, QRect place, int state = 0) {
    ini::writeInt(ini, section, "Left", rqunits::toTwips(place.x()));
    ini::writeInt(ini, section, "Top", rqunits::toTwips(place.y()));
    ini::writeInt(ini, section, "Width", rqunits::toTwips(place.width()));
    ini::writeInt(ini, section, "Height", rqunits::toTwips(place.height()));
    ini::writeInt(ini, section, "WindowState", state);
}

class SmallScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString folder = testsupport::freshFolder("places");
        ini = folder + "/WindowPositions.INI";
        Haldor().setPathToApplicationINI(folder + "/Plan.INI");
        Haldor().setPathToWindowPositionsINI(ini);
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
    }
    void TearDown() override {
        Haldor().setPathToWindowPositionsINI({});
        Haldor().setPathToApplicationINI({});
    }
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    QString ini;
};

} // namespace

TEST_F(SmallScreenTest, AMainWindowLeftOnALargerScreenComesBackWhollyOnThisOne) {
    remember(ini, "mdiMain", QRect(40, 25, 1520, 950));
    BareFrame frame;
    frame.show();
    EXPECT_FALSE(frame.isMaximized());
    EXPECT_TRUE(screen().contains(frame.frameGeometry())) << frame.frameGeometry().width();
    EXPECT_LE(frame.width(), 1024);
    EXPECT_LE(frame.height(), 768);
    // Restored from maximised, it lies wholly on the screen too.
    frame.close();
    remember(ini, "mdiMain", QRect(300, 200, 1520, 950), 2);
    BareFrame again;
    again.show();
    EXPECT_TRUE(again.isMaximized());
    again.showNormal();
    EXPECT_TRUE(screen().contains(again.frameGeometry()));
}

TEST_F(SmallScreenTest, ThePreviewLeftLargerThanTheScreenTakesTheWholeScreen) {
    remember(ini, "frmPreview", QRect(100, 40, 1400, 940));
    frmPreview preview;
    preview.show();
    EXPECT_EQ(preview.frameGeometry(), screen());
}

// The window's frame moves onto the screen by as little as it takes; its
// size stays as it was left while the screen holds it.
TEST_F(SmallScreenTest, APlacePartlyOffTheScreenIsMovedOnKeepingItsSize) {
    struct Case {
        const char* what;
        QRect left;
        std::function<void(const QDialog&)> expect;
    };
    const Case cases[] = {
        {"right edge off", QRect(900, 100, 400, 300),
         [](const QDialog& d) {
             EXPECT_EQ(d.frameGeometry().right(), 1023);
             EXPECT_EQ(d.geometry().y(), 100);
             EXPECT_EQ(d.size(), QSize(400, 300));
         }},
        {"bottom edge off", QRect(100, 700, 400, 300),
         [](const QDialog& d) {
             EXPECT_EQ(d.frameGeometry().bottom(), 767);
             EXPECT_EQ(d.geometry().x(), 100);
             EXPECT_EQ(d.size(), QSize(400, 300));
         }},
        {"left and top off", QRect(-150, -60, 400, 300),
         [](const QDialog& d) {
             EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(0, 0));
             EXPECT_EQ(d.size(), QSize(400, 300));
         }},
        {"on a second screen now gone", QRect(2500, 100, 400, 300),
         [](const QDialog& d) {
             EXPECT_EQ(d.size(), QSize(400, 300));
             EXPECT_EQ(d.frameGeometry().center(), QRect(0, 0, 1024, 768).center());
         }},
        {"on the screen", QRect(10, 20, 400, 300),
         [](const QDialog& d) { EXPECT_EQ(d.geometry(), QRect(10, 20, 400, 300)); }},
        {"wider than the screen", QRect(30, 20, 1500, 300),
         [](const QDialog& d) {
             EXPECT_EQ(d.frameGeometry().left(), 0);
             EXPECT_EQ(d.frameGeometry().right(), 1023);
             EXPECT_EQ(d.geometry().y(), 20);
             EXPECT_EQ(d.height(), 300);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        remember(ini, "frmPlace", c.left);
        QDialog dialog;
        dialog.setObjectName("frmPlace");
        auto* rqfrm = new RQForm(&dialog);
        Haldor().SetUpForm(rqfrm, {.width = 6000, .height = 4500, .lastSize = true});
        dialog.show();
        EXPECT_TRUE(screen().contains(dialog.frameGeometry()));
        c.expect(dialog);
    }
}

TEST_F(SmallScreenTest, AChildWindowLeftLargerThanItsAreaComesBackWhollyInsideIt) {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    const QSize inside = area.viewport()->size();
    remember(ini, "frmChild", QRect(300, 200, 900, 700));
    auto* form = new QLabel("child");
    form->setObjectName("frmChild");
    auto* rqfrm = new RQForm(form);
    Haldor().SetUpForm(rqfrm, {.width = 6000, .height = 4500, .lastSize = true});
    QMdiSubWindow* child = area.addSubWindow(form);
    child->show();
    EXPECT_TRUE(QRect(QPoint(0, 0), inside).contains(child->geometry())) << child->geometry().x();
    EXPECT_EQ(child->size(), inside);
}

namespace {
// Whether the whole of control shows in the area's viewport.
bool showsIn(const QMdiArea& area, const QWidget& control) {
    const QRect place(control.mapTo(area.viewport(), QPoint(0, 0)), control.size());
    return QRect(QPoint(0, 0), area.viewport()->size()).contains(place);
}
} // namespace

// A child window whose least size is larger than the main window's area (a
// large scale on a small screen) is scrolled, and Tab brings the control it
// reaches into view: the buttons at its bottom right are never out of reach.
TEST_F(SmallScreenTest, TabScrollsAChildWindowLargerThanTheAreaToTheControlItReaches) {
    BareFrame frame;
    auto* form = new QWidget;
    form->setMinimumSize(1300, 1000);
    auto* first = new QLineEdit(form);
    first->setGeometry(10, 10, 120, 24);
    auto* last = new QPushButton("&Copy", form);
    last->setGeometry(1150, 950, 120, 30);
    QMdiSubWindow* child = frame.mdiArea()->addSubWindow(form);
    frame.show();
    child->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_LT(frame.mdiArea()->viewport()->height(), 1000);
    first->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->hasFocus(); }));

    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(last->hasFocus());
    EXPECT_TRUE(showsIn(*frame.mdiArea(), *last));
    EXPECT_TRUE(frame.mdiArea()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(frame.mdiArea()->horizontalScrollBar()->isVisible());

    QTest::keyClick(last, Qt::Key_Backtab);
    ASSERT_TRUE(first->hasFocus());
    EXPECT_TRUE(showsIn(*frame.mdiArea(), *first));
}

// A grid's editor is set aside outside its window while its row is out of
// sight and takes the focus before it is moved onto its cell: the area does not
// scroll to where it was set aside, and follows it to the cell.
TEST_F(SmallScreenTest, AControlSetAsideIsNotScrolledToAndIsFollowedToItsPlace) {
    BareFrame frame;
    auto* form = new QWidget;
    form->setMinimumSize(900, 1000);
    auto* first = new QLineEdit(form);
    first->setGeometry(10, 10, 120, 24);
    auto* editor = new QLineEdit(form);
    editor->setGeometry(1024, 768, 120, 24);
    QMdiSubWindow* child = frame.mdiArea()->addSubWindow(form);
    frame.show();
    child->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    first->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->hasFocus(); }));

    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(editor->hasFocus());
    EXPECT_EQ(frame.mdiArea()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(showsIn(*frame.mdiArea(), *first));

    editor->move(400, 950);
    EXPECT_TRUE(showsIn(*frame.mdiArea(), *editor));
}

// A child window left wider than the area and too tall for it even at its
// least size comes back as wide as the area leaves beside the vertical scroll
// bar it needs: its right edge, with its close button, stays in sight, and no
// horizontal bar is needed.
TEST_F(SmallScreenTest, AChildTallerThanTheAreaLeavesRoomForItsScrollBar) {
    BareFrame frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QMdiArea& area = *frame.mdiArea();
    remember(ini, "frmChild", QRect(0, 0, 1500, 700));
    auto* form = new QLabel("child");
    form->setObjectName("frmChild");
    form->setMinimumSize(400, area.maximumViewportSize().height() + 100);
    auto* rqfrm = new RQForm(form);
    Haldor().SetUpForm(rqfrm, {.width = 6000, .height = 4500, .lastSize = true});
    QMdiSubWindow* child = area.addSubWindow(form);
    child->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.verticalScrollBar()->isVisible(); }));
    QApplication::processEvents();
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    EXPECT_LE(child->geometry().right(), area.viewport()->width() - 1) << child->geometry().width();
}

/*
 * Drives RQForm and RQResize on real windows and checks what reaches the window and the INI file.
 * RQForm settings are made before show(), which applies size, place and state; closing or hiding
 * then writes them under a section that defaults to the window's object name. Units differ on the
 * two sides: the file and the default sizes are in twips, Qt's geometry in pixels, so expectations
 * pass through rqunits. Later tests cover MDI children, whose maximised state the area hands from
 * one to another, and desktops that do not report window places, simulated by a static override on
 * RQForm that must be put back afterwards.
 */
#include "platform/controls/RQForm.h"

#include "platform/controls/RQResize.h"
#include "platform/controls/RQUnits.h"
#include "platform/ini/IniFile.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {
// The caller owns the dialog, and the RQForm belongs to the dialog as its child. No section name
// is set, so the values land under "frmClient", the object name. The object name "rqfrm" is not
// set here either, so the tests that look the RQForm up by it rely on RQForm naming itself.
QDialog* makeDialog(const QString& iniPath, bool lastSize, bool lastPosition) {
    auto* dialog = new QDialog;
    dialog->setObjectName("frmClient");
    auto* rqfrm = new RQForm(dialog);
    rqfrm->setDefaultHeight(2400);
    // 5 centres the window on the screen; the MDI test below uses 1, which puts a child at 0, 0 of
    // its area.
    rqfrm->setDefaultPosition(5);
    rqfrm->setDefaultWidth(7815);
    rqfrm->setDefaultWindowState(0);
    rqfrm->setMoveCursorToDefault(true);
    rqfrm->setWindowFlag(false);
    rqfrm->setPathToWindowPositionsINI(iniPath);
    rqfrm->setStartAtLastSize(lastSize);
    rqfrm->setStartAtLastPosition(lastPosition);
    return dialog;
}
} // namespace

// Starting at the last position is on but the file does not exist yet, so the default place has to
// step in.
TEST(RQForm, DefaultSizeAndCentredPosition) {
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    std::unique_ptr<QDialog> dialog(makeDialog(ini, false, true));
    dialog->show();
    EXPECT_EQ(dialog->size(), QSize(rqunits::toPixels(7815), rqunits::toPixels(2400)));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The 2 pixels allow for rounding when odd widths and heights are halved to find a centre.
    EXPECT_NEAR(dialog->frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(dialog->frameGeometry().center().y(), screen.center().y(), 2);
    EXPECT_FALSE(QFile::exists(ini)); // nothing written until it closes
}

// One dialog writes the section, then each block reopens it with other flags, so the later blocks
// depend on the values left by the first.
TEST(RQForm, PositionAndSizeKeptInTheFileBySection) {
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    // The frame's thickness depends on the window system, so it is measured from the live dialog
    // instead of being assumed.
    QPoint dialogInner, dialogFrame;
    {
        std::unique_ptr<QDialog> dialog(makeDialog(ini, true, true));
        dialog->show();
        dialog->move(60, 45);
        dialogInner = dialog->geometry().topLeft();
        dialogFrame = dialog->frameGeometry().topLeft();
        dialog->resize(rqunits::toPixels(9000), rqunits::toPixels(3000));
        // Closing is what saves; the values read below are those at this moment, after both the
        // move and the resize.
        dialog->reject();
    }
    // The inner area's place, inside the frame moved to 60, 45.
    const QPoint inner = QPoint(60, 45) + (dialogInner - dialogFrame);
    // The fallback of -1 shows up a key that was never written, since none of the expected values
    // is negative.
    EXPECT_EQ(ini::readInt(ini, "frmClient", "Left", -1), rqunits::toTwips(inner.x()));
    EXPECT_EQ(ini::readInt(ini, "frmClient", "Top", -1), rqunits::toTwips(inner.y()));
    // The size went from twips to pixels and back, so 9000 comes out unchanged only because no
    // fraction of a pixel is lost on the way.
    EXPECT_EQ(ini::readInt(ini, "frmClient", "Width", -1), 9000);
    EXPECT_EQ(ini::readInt(ini, "frmClient", "Height", -1), 3000);
    EXPECT_EQ(ini::readString(ini, "frmClient", "WindowState"), "0");

    { // both remembered
        std::unique_ptr<QDialog> dialog(makeDialog(ini, true, true));
        dialog->show();
        EXPECT_EQ(dialog->pos(), QPoint(60, 45));
        EXPECT_EQ(dialog->size(), QSize(rqunits::toPixels(9000), rqunits::toPixels(3000)));
    }
    { // a fixed-size dialog reopens where it was, at its own size
        // The file still holds 9000 by 3000; with the last size off it must be ignored while the
        // place is still used.
        std::unique_ptr<QDialog> dialog(makeDialog(ini, false, true));
        dialog->show();
        EXPECT_EQ(dialog->pos(), QPoint(60, 45));
        EXPECT_EQ(dialog->size(), QSize(rqunits::toPixels(7815), rqunits::toPixels(2400)));
    }
    { // start at last position off: the default place
        std::unique_ptr<QDialog> dialog(makeDialog(ini, false, false));
        dialog->show();
        EXPECT_NE(dialog->pos(), QPoint(60, 45));
    }
    { // another section is not touched
        std::unique_ptr<QDialog> dialog(makeDialog(ini, true, true));
        // The name has to be changed before show(), which reads the section. "frmJobDetails" has
        // no keys, so the default size applies although both flags are on.
        dialog->findChild<RQForm*>("rqfrm")->setSectionName("frmJobDetails");
        dialog->show();
        EXPECT_EQ(dialog->size(), QSize(rqunits::toPixels(7815), rqunits::toPixels(2400)));
    }
}

// The file holds the inner area's place, so reopening puts the window back
// exactly, however often, and whatever frame the window system draws.
TEST(RQForm, ReopeningPutsTheWindowWhereItClosedWithoutCreeping) {
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    QRect frame;
    {
        std::unique_ptr<QDialog> dialog(makeDialog(ini, false, true));
        dialog->show();
        dialog->move(120, 90);
        frame = dialog->frameGeometry();
        dialog->reject();
        // reject() hides the dialog without destroying it, so its geometry can still be compared
        // with what was just saved.
        EXPECT_EQ(ini::readInt(ini, "frmClient", "Left", -1), rqunits::toTwips(dialog->geometry().x()));
        EXPECT_EQ(ini::readInt(ini, "frmClient", "Top", -1), rqunits::toTwips(dialog->geometry().y()));
    }
    // Each round both opens and closes, so an error in allowing for the frame would be saved and
    // add up: 20 pixels too low each time would make 80 after four openings.
    for (int opening = 1; opening <= 4; ++opening) {
        std::unique_ptr<QDialog> dialog(makeDialog(ini, false, true));
        dialog->show();
        EXPECT_EQ(dialog->frameGeometry(), frame) << "opening " << opening;
        dialog->reject();
    }
}

// Closing a window where it opened writes nothing: the file keeps its very
// bytes (here its LF line ends, which a save would make CR LF).
TEST(RQForm, AWindowClosedWhereItOpenedLeavesTheFileAlone) {
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    // With no point given the dialog closes where it opened. It is destroyed when the lambda
    // returns, so each call starts from the file alone.
    const auto openAndClose = [&](std::optional<QPoint> moveTo) {
        std::unique_ptr<QDialog> dialog(makeDialog(ini, true, true));
        dialog->show();
        if (moveTo) dialog->move(*moveTo);
        dialog->reject();
    };
    // The first run moves the dialog so that there is something to save, which creates the file.
    openAndClose(QPoint(80, 70));
    const QByteArray lf = testsupport::readAll(ini).replace("\r\n", "\n");
    // Without this check an empty file would pass the comparison below, having nothing in it to
    // change.
    ASSERT_TRUE(lf.contains("Left="));
    testsupport::writeAll(ini, lf);

    openAndClose(std::nullopt);
    EXPECT_EQ(testsupport::readAll(ini), lf);

    // The counterpart: a real move has to reach the file, so the unchanged bytes above cannot come
    // from saving being off altogether.
    openAndClose(QPoint(150, 110));
    EXPECT_NE(testsupport::readAll(ini), lf);
    std::unique_ptr<QDialog> dialog(makeDialog(ini, true, true));
    dialog->show();
    EXPECT_EQ(dialog->pos(), QPoint(150, 110));
}

TEST(RQForm, OneCallSetsEveryProperty) {
    QDialog dialog;
    // The dialog gets its size before the RQForm is made, because the setup below leaves width and
    // height unset and they are then taken from the form.
    dialog.resize(rqunits::toPixels(3000), rqunits::toPixels(1500));
    RQForm rqfrm(&dialog);
    RQHelpLine help;
    RQForm::Setup setup;
    setup.DefaultWindowState = 2;
    setup.MoveCursorToDefault = false;
    setup.HelpLine = &help;
    setup.WindowFlag = true;
    setup.PathToWindowPositionsINI = "/tmp/x/WindowPositions.INI";
    setup.SectionName = "frmOther";
    setup.StartAtLastSize = true;
    setup.StartAtLastPosition = true;
    rqfrm.setUp(setup);
    // A size of 0 takes the form's own.
    EXPECT_EQ(rqfrm.DefaultWidth(), 3000);
    EXPECT_EQ(rqfrm.DefaultHeight(), 1500);
    // The setup never mentions the position, so this is the value it carries by default: centred.
    EXPECT_EQ(rqfrm.DefaultPosition(), 5);
    EXPECT_EQ(rqfrm.DefaultWindowState(), 2);
    EXPECT_FALSE(rqfrm.MoveCursorToDefault());
    EXPECT_EQ(rqfrm.HelpLine(), &help);
    EXPECT_TRUE(rqfrm.WindowFlag());
    EXPECT_EQ(rqfrm.PathToWindowPositionsINI(), "/tmp/x/WindowPositions.INI");
    EXPECT_EQ(rqfrm.SectionName(), "frmOther");
    EXPECT_TRUE(rqfrm.StartAtLastSize());
    EXPECT_TRUE(rqfrm.StartAtLastPosition());
}

// Size and place are judged apart: a place off every screen is dropped while the size stored
// beside it is still used.
TEST(RQForm, OffscreenPlaceIsNotTakenAndResetReturnsToDefaults) {
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    ini::writeInt(ini, "frmClient", "Left", 9000000);
    ini::writeInt(ini, "frmClient", "Top", 9000000);
    ini::writeInt(ini, "frmClient", "Width", 6000);
    ini::writeInt(ini, "frmClient", "Height", 2000);
    std::unique_ptr<QDialog> dialog(makeDialog(ini, true, true));
    dialog->show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(dialog->frameGeometry()));
    EXPECT_EQ(dialog->size(), QSize(rqunits::toPixels(6000), rqunits::toPixels(2000)));

    // What the company object's reset does after deleting the file.
    QFile::remove(ini);
    RQForm* rqfrm = dialog->findChild<RQForm*>("rqfrm");
    // Moved to the corner first, so that ending up centred can only come from the calls below.
    dialog->move(0, 0);
    // The size comes first because centring depends on it. LoadPosition comes last and, with the
    // file gone, finds nothing stored, so the window stays where SetDefaultPosition put it.
    rqfrm->LoadSize(dialog.get());
    rqfrm->SetDefaultPosition(dialog.get());
    rqfrm->LoadPosition(dialog.get());
    EXPECT_EQ(dialog->size(), QSize(rqunits::toPixels(7815), rqunits::toPixels(2400)));
    EXPECT_NEAR(dialog->frameGeometry().center().x(), screen.center().x(), 2);
}

TEST(RQForm, MaximisedStateAndMdiChildren) {
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* form = new QWidget;
    form->setObjectName("frmSecEntry");
    auto* rqfrm = new RQForm(form);
    rqfrm->setDefaultHeight(3000);
    rqfrm->setDefaultPosition(1);
    rqfrm->setDefaultWidth(6000);
    rqfrm->setChildWindow(true);
    rqfrm->setPathToWindowPositionsINI(ini);
    rqfrm->setStartAtLastSize(true);
    rqfrm->setStartAtLastPosition(true);
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->show();
    // The stored size is that of the form inside, not of the subwindow, whose frame and title bar
    // come on top.
    EXPECT_EQ(form->size(), QSize(rqunits::toPixels(6000), rqunits::toPixels(3000)));
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    sub->move(30, 15);
    sub->close();
    // A child's place is that of its subwindow within the area, so 30 is checked directly, with no
    // frame offset as for a dialog.
    EXPECT_EQ(ini::readInt(ini, "frmSecEntry", "Left", -1), rqunits::toTwips(30));
    EXPECT_EQ(ini::readInt(ini, "frmSecEntry", "Width", -1), 6000);

    // Only the state is stored and no default state or size is set, so the window can be maximised
    // only because the file says 2.
    ini::writeInt(ini, "frmMain", "WindowState", 2);
    QWidget main;
    main.setObjectName("frmMain");
    auto* mainForm = new RQForm(&main);
    mainForm->setPathToWindowPositionsINI(ini);
    mainForm->setStartAtLastPosition(true);
    main.show();
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
}

// Margins are measured at 400 by 300 and kept as the form grows. At 500 by 400 the grid becomes
// 500 - 10 - 90 = 400 wide and 400 - 20 - 80 = 300 high, while ok keeps its size and moves to 500
// - 20 - 60 = 420 and 400 - 25 - 25 = 350.
TEST(RQResize, ControlsFollowTheWindow) {
    QWidget form;
    form.resize(400, 300);
    auto* grid = new QWidget(&form);
    grid->setGeometry(10, 20, 300, 200); // right margin 90, bottom margin 80
    auto* ok = new QWidget(&form);
    ok->setGeometry(320, 250, 60, 25); // 20 from the right, 25 from the bottom
    RQResize resize(&form);
    // These are the smallest width and height the form may take, given in twips although the
    // geometry around them is in pixels.
    resize.setWidth(rqunits::toTwips(200));
    resize.setHeight(rqunits::toTwips(150));
    // Each rule covers one direction, so a control that follows both ways is added twice.
    resize.AddControl(grid, RQResize::FollowWidth);
    resize.AddControl(grid, RQResize::FollowHeight);
    resize.AddControl(ok, RQResize::KeepRightDistance);
    // The other overload, which names the container and takes the control last; it has to work
    // together with the rule added for ok just above.
    resize.AddControl(0, &form, RQResize::KeepBottomDistance, ok);
    resize.setEnabled(true);
    QSignalSpy resized(&resize, &RQResize::Resize);
    form.show();
    form.resize(500, 400);
    EXPECT_EQ(grid->geometry(), QRect(10, 20, 400, 300));
    EXPECT_EQ(ok->geometry(), QRect(420, 350, 60, 25));
    EXPECT_GE(resized.count(), 1);
    form.resize(100, 100); // never below the design size
    EXPECT_EQ(form.size(), QSize(200, 150));
    // Held at 200 wide, the form leaves the grid 200 - 10 - 90 = 100.
    EXPECT_EQ(grid->width(), 100);

    QWidget box; // an explicit margin of 0 fills the container
    auto* text = new QWidget(&box);
    text->setGeometry(0, 0, 10, 10);
    RQResize fill(&box);
    // Without the explicit 0 the margin would be measured from the 10 by 10 text to the box's far
    // edge, and the text would stop short of it.
    fill.AddControl(text, RQResize::FollowWidth, &box, 0);
    fill.AddControl(text, RQResize::FollowHeight, &box, 0);
    fill.setEnabled(true);
    box.resize(320, 240);
    box.show();
    EXPECT_EQ(text->size(), QSize(320, 240));
}

// A child made to open maximised and one made to open restored must end up alike beside a
// maximised neighbour, and both must keep their own size for when they are restored.
TEST(RQForm, AChildOpenedBesideAMaximisedOneFillsTheArea) {
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    QMdiSubWindow* first = area.addSubWindow(new QWidget);
    first->showMaximized();
    // The area hands the maximised state on from its active child, so the maximised one has to be
    // active before another is added.
    area.setActiveSubWindow(first);

    for (const int defaultState : {2, 0}) {
        SCOPED_TRACE(defaultState);
        auto* form = new QWidget;
        // Two names give two sections, so the second child cannot pick up anything saved for the
        // first.
        form->setObjectName(defaultState == 2 ? "frmSecEntry" : "frmEBEntry");
        auto* rqfrm = new RQForm(form);
        rqfrm->setDefaultHeight(3000);
        rqfrm->setDefaultWidth(6000);
        rqfrm->setDefaultWindowState(defaultState);
        rqfrm->setChildWindow(true);
        rqfrm->setPathToWindowPositionsINI(ini);
        rqfrm->setStartAtLastSize(true);
        rqfrm->setStartAtLastPosition(true);
        QMdiSubWindow* sub = area.addSubWindow(form);
        sub->show();
        area.setActiveSubWindow(sub);
        QCoreApplication::processEvents();
        // The area maximises the child brought beside a maximised one: it
        // fills the area, never a frameless window of its own size.
        ASSERT_TRUE(sub->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(sub->geometry(), area.viewport()->rect());
        // Restored, it takes the size and place it was made for.
        sub->showNormal();
        EXPECT_EQ(form->size(), QSize(rqunits::toPixels(6000), rqunits::toPixels(3000)));
        // Maximised again so that the next round's child also opens beside a maximised one.
        sub->showMaximized();
    }
}

namespace {
// Opens a child as the program would and lets the area settle before returning. The area owns the
// subwindow, which deletes itself once closed, so the returned pointer must not be used after
// that.
QMdiSubWindow* openEntry(QMdiArea& area, const QString& name, const QString& ini, int defaultState = 0) {
    auto* form = new QWidget;
    form->setObjectName(name);
    auto* rqfrm = new RQForm(form);
    rqfrm->setDefaultWindowState(defaultState);
    rqfrm->setDefaultHeight(3000);
    rqfrm->setDefaultWidth(6000);
    rqfrm->setChildWindow(true);
    rqfrm->setPathToWindowPositionsINI(ini);
    rqfrm->setStartAtLastSize(true);
    rqfrm->setStartAtLastPosition(true);
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    area.setActiveSubWindow(sub);
    // Activation may pass the maximised state between children; the events are run so that callers
    // see the result.
    QCoreApplication::processEvents();
    return sub;
}
} // namespace

// Round 0 sets the state by hand and saves it; round 1 touches neither place nor state of the
// first window, so what it checks has come through the file and been saved a second time.
TEST(RQForm, MaximisedChildrenComeBackAsLeft) {
    // Two entry windows maximised, the active one switched, then all closed
    // (Exit): the area had restored the one left behind the other.
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    const QSize inner(rqunits::toPixels(6000), rqunits::toPixels(3000));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QMdiArea area;
        area.resize(800, 600);
        area.show();
        QMdiSubWindow* a = openEntry(area, "frmSecEntry", ini);
        if (round == 0) {
            a->move(30, 15);
            a->showMaximized();
        }
        QMdiSubWindow* b = openEntry(area, "frmEBEntry", ini);
        // Which of the two holds the state just after opening is left open; the switches below
        // then pin it down for each.
        EXPECT_TRUE(a->windowState() & Qt::WindowMaximized || b->windowState() & Qt::WindowMaximized);
        area.setActiveSubWindow(a);
        QCoreApplication::processEvents();
        ASSERT_TRUE(a->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(a->geometry(), area.viewport()->rect());
        area.setActiveSubWindow(b);
        QCoreApplication::processEvents();
        ASSERT_TRUE(b->windowState() & Qt::WindowMaximized);
        area.closeAllSubWindows();
        QCoreApplication::processEvents();
        for (const char* section : {"frmSecEntry", "frmEBEntry"}) {
            SCOPED_TRACE(section);
            // Only b is maximised when all are closed, yet both sections must say 2: a lost the
            // state to its neighbour, not to its user.
            EXPECT_EQ(ini::readInt(ini, section, "WindowState", -1), 2);
            // The size saved is the one to be restored to, not the size of the area the child was
            // filling.
            EXPECT_EQ(ini::readInt(ini, section, "Width", -1), 6000);
            EXPECT_EQ(ini::readInt(ini, section, "Height", -1), 3000);
        }
        // The place it had before it was maximised, never the area's corner.
        EXPECT_EQ(ini::readInt(ini, "frmSecEntry", "Left", -1), rqunits::toTwips(30));
        EXPECT_EQ(ini::readInt(ini, "frmSecEntry", "Top", -1), rqunits::toTwips(15));
    }
    // Reopened alone, it is maximised; restored, it takes its own place and size.
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    // No default state is passed, so it starts as 0 and the maximised state can only come from the
    // file.
    QMdiSubWindow* a = openEntry(area, "frmSecEntry", ini);
    EXPECT_TRUE(a->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(a->geometry(), area.viewport()->rect());
    a->showNormal();
    EXPECT_EQ(a->pos(), QPoint(30, 15));
    EXPECT_EQ(a->widget()->size(), inner);
    // Restored by its user, it is saved so.
    a->close();
    EXPECT_EQ(ini::readInt(ini, "frmSecEntry", "WindowState", -1), 0);
    EXPECT_EQ(ini::readInt(ini, "frmSecEntry", "Left", -1), rqunits::toTwips(30));
    EXPECT_EQ(ini::readInt(ini, "frmSecEntry", "Width", -1), 6000);
}

// The counterpart of the test above. In both, the children behind are not maximised at closing;
// what differs is the one in front. Maximised, it means the others are saved as 2; restored by its
// user, it means all are saved as 0.
TEST(RQForm, ChildrenRestoredBesideAHandedOnOneAreSavedRestored) {
    // The maximised state handed on from one child to the next, then the
    // child in front restored by its user: every child now shows restored.
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    // All three are made to open maximised, so a 0 in the file has to come from the restore and
    // not from the default.
    QMdiSubWindow* a = openEntry(area, "frmSecEntry", ini, 2);
    QMdiSubWindow* b = openEntry(area, "frmEBEntry", ini, 2);
    QMdiSubWindow* c = openEntry(area, "frmAccEntry", ini, 2);
    area.setActiveSubWindow(a);
    area.setActiveSubWindow(b);
    QCoreApplication::processEvents();
    ASSERT_TRUE(b->windowState() & Qt::WindowMaximized);
    b->showNormal();
    QCoreApplication::processEvents();
    // Confirms the starting point: the children behind already show restored, so saving them as 2
    // would contradict what the user sees.
    ASSERT_FALSE(a->windowState() & Qt::WindowMaximized);
    ASSERT_FALSE(c->windowState() & Qt::WindowMaximized);
    area.closeAllSubWindows();
    for (const char* section : {"frmSecEntry", "frmEBEntry", "frmAccEntry"}) {
        SCOPED_TRACE(section);
        EXPECT_EQ(ini::readInt(ini, section, "WindowState", -1), 0);
        EXPECT_EQ(ini::readInt(ini, section, "Width", -1), 6000);
    }
}

namespace {
// A desktop (Wayland) that neither reports where windows lie nor lets the pointer be put.
struct PlacesUnreported {
    // False stands for such a desktop whatever the tests run on; the empty value gives the
    // decision back to RQForm. The setting is shared by all RQForms, so declare this object before
    // the window: it is then destroyed after it and still holds while the window closes.
    PlacesUnreported() { RQForm::setWindowSystemPlacesForTests(false); }
    ~PlacesUnreported() { RQForm::setWindowSystemPlacesForTests(std::nullopt); }
};

// A dialog with a default button, its pointer set to go there, remembering its place.
std::unique_ptr<QDialog> dialogWithDefaultButton(const QString& ini) {
    std::unique_ptr<QDialog> dialog(makeDialog(ini, true, true));
    auto* ok = new QPushButton("OK", dialog.get());
    ok->setGeometry(20, 20, 80, 24);
    // The default button is the target that MoveCursorToDefault, switched on in makeDialog, sends
    // the pointer to.
    ok->setDefault(true);
    return dialog;
}
} // namespace

TEST(RQForm, ThePointerGoesToTheDefaultButtonOnlyWhereTheWindowSystemLetsIt) {
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    const QPoint away(3, 4);
    for (const bool places : {true, false}) {
        RQForm::setWindowSystemPlacesForTests(places);
        // Set again in each round, because the first leaves the pointer on the button and the
        // second must find it unmoved from here.
        QCursor::setPos(away);
        std::unique_ptr<QDialog> dialog = dialogWithDefaultButton(ini);
        dialog->show();
        const auto* ok = dialog->findChild<QPushButton*>();
        if (places)
            EXPECT_EQ(QCursor::pos(), ok->mapToGlobal(ok->rect().center()));
        else
            EXPECT_EQ(QCursor::pos(), away);
        dialog->reject();
    }
    // Put back by hand, since the loop sets both values itself; otherwise later tests would run
    // with the last one, false.
    RQForm::setWindowSystemPlacesForTests(std::nullopt);
}

// The file is the user's in every session: a place the window system did not
// report is not written over the one an earlier session left.
TEST(RQForm, APlaceTheWindowSystemDoesNotReportIsNotWritten) {
    // The place and the size are saved by separate rules: the old 1500 and 1200 must survive the
    // close while the new 9000 and 3000 replace what was there.
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    ini::writeInt(ini, "frmClient", "Left", 1500);
    ini::writeInt(ini, "frmClient", "Top", 1200);
    ini::writeInt(ini, "frmClient", "Width", 6000);
    ini::writeInt(ini, "frmClient", "Height", 2000);
    {
        const PlacesUnreported wayland;
        std::unique_ptr<QDialog> dialog = dialogWithDefaultButton(ini);
        dialog->show();
        dialog->move(0, 0); // all such a desktop tells of a window's place
        dialog->resize(rqunits::toPixels(9000), rqunits::toPixels(3000));
        dialog->reject();
    }
    EXPECT_EQ(ini::readInt(ini, "frmClient", "Left", -1), 1500);
    EXPECT_EQ(ini::readInt(ini, "frmClient", "Top", -1), 1200);
    EXPECT_EQ(ini::readInt(ini, "frmClient", "Width", -1), 9000); // the size is known there
    EXPECT_EQ(ini::readInt(ini, "frmClient", "Height", -1), 3000);
    EXPECT_EQ(ini::readString(ini, "frmClient", "WindowState"), "0");
    // The override ended with the block above, so places count again and the stored one is used.
    std::unique_ptr<QDialog> dialog = dialogWithDefaultButton(ini);
    dialog->show();
    // The file holds the inner area's corner, so geometry() is compared and not pos(), which would
    // include the frame.
    EXPECT_EQ(dialog->geometry().topLeft(), QPoint(rqunits::toPixels(1500), rqunits::toPixels(1200)));

    // Maximised there, its place to go back to is not known either.
    const QString maxIni = testsupport::freshFolder() + "/WindowPositions.INI";
    {
        const PlacesUnreported wayland;
        QWidget main;
        main.setObjectName("mdiMain");
        auto* rqfrm = new RQForm(&main);
        rqfrm->setDefaultWindowState(2);
        rqfrm->setPathToWindowPositionsINI(maxIni);
        rqfrm->setStartAtLastPosition(true);
        main.show();
        ASSERT_TRUE(main.windowState() & Qt::WindowMaximized);
        // A plain widget has no reject(); hiding it is enough to have its state saved.
        main.hide();
    }
    EXPECT_EQ(ini::readString(maxIni, "mdiMain", "WindowState"), "2");
    EXPECT_FALSE(ini::hasKey(maxIni, "mdiMain", "Left"));
    EXPECT_FALSE(ini::hasKey(maxIni, "mdiMain", "Top"));
}

// First opened on such a desktop, a window comes back centred on the next one
// that places windows, not in the corner of the screen.
TEST(RQForm, AWindowFirstClosedWhereItsPlaceIsUnknownOpensCentredNextTime) {
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    {
        const PlacesUnreported wayland;
        std::unique_ptr<QDialog> dialog = dialogWithDefaultButton(ini);
        dialog->show();
        // Were this 0, 0 saved, the next opening would take it for a remembered place and start in
        // the corner.
        dialog->move(0, 0);
        dialog->reject();
    }
    // Opened with places reported again. The file has a size but no place, so the default of
    // centred applies.
    std::unique_ptr<QDialog> dialog = dialogWithDefaultButton(ini);
    dialog->show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(dialog->frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(dialog->frameGeometry().center().y(), screen.center().y(), 2);
}

// A child window's place inside the program's own area is always known, and kept.
TEST(RQForm, AChildWindowsPlaceIsKeptWhereTopLevelPlacesAreUnknown) {
    // Declared first so that it outlasts the area and the child in it.
    const PlacesUnreported wayland;
    const QString ini = testsupport::freshFolder() + "/WindowPositions.INI";
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* form = new QWidget;
    form->setObjectName("frmSecEntry");
    auto* rqfrm = new RQForm(form);
    rqfrm->setDefaultHeight(3000);
    rqfrm->setDefaultPosition(1);
    rqfrm->setDefaultWidth(6000);
    // setChildWindow is not called here, unlike in openEntry, so the place has to be kept without
    // that flag.
    rqfrm->setPathToWindowPositionsINI(ini);
    rqfrm->setStartAtLastPosition(true);
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->show();
    sub->move(30, 15);
    sub->close();
    // The subwindow's place comes from the area, not from the window system, so the override must
    // not stop it from being saved.
    EXPECT_EQ(ini::readInt(ini, "frmSecEntry", "Left", -1), rqunits::toTwips(30));
    EXPECT_EQ(ini::readInt(ini, "frmSecEntry", "Top", -1), rqunits::toTwips(15));
}

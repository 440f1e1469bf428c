// What the entry-window tests share: the program's settings and the main
// window with an entry window behind its View item, opening that window as a
// user does, and the small steps a user takes in it (typing, a grid cell, a
// modal dialog). Each test's SetUp adds its own catalogues and project.
#pragma once

#include "../project/FamilyHooks.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/app/ProgramWiring.h"
#include "detailing/dialogs/frmCopyMark.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "LayoutChecks.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/grid/MSGrid.h"
#include "platform/ini/IniFile.h"
#include "platform/vb/VbConstants.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "WindowTestPrompts.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <utility>

namespace entrywindow {

// A new project with the one phase P1 (EntryFixtures.cpp).
void newProjectWithPhaseP1();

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

// Copy pressed, and the copy dialog, offering from, answered with to and OK.
inline void copyMarkThroughDialog(QPushButton* copy, const QString& from, const QString& to) {
    onDialog<frmCopyMark>([from, to](frmCopyMark& d) {
        EXPECT_EQ(d.cboArray[0]->Text(), from);
        typeInto(d.txtArray[0], to);
        QTest::mouseClick(d.cmdArray[0], Qt::LeftButton);
    });
    QTest::mouseClick(copy, Qt::LeftButton);
    settle();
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

using testsupport::waitUntil;

// A field's whole text typed over, as a user does after selecting it.
template <typename Field> void retype(Field* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Types into the grid editor that has the focus, which must be the one named.
inline void typeInEditor(const char* editorName, const QString& text) {
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->objectName(), editorName);
    if (auto* box = qobject_cast<RQTextBox*>(editor)) {
        box->selectAll();
        QTest::keyClicks(box, text);
    } else if (auto* combo = qobject_cast<RQComboBox*>(editor)) {
        combo->setText(text);
    }
    settle();
}

// A mouse click on a grid's cell where it shows.
inline void clickCell(MSGrid& grid, int row, int col) {
    const QRect cell = grid.visualRect(grid.model()->index(row - grid.FixedRows(), col - grid.FixedCols()));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    settle();
}

// While it runs, every modal dialog that opens is closed and its caption kept.
struct DialogCloser {
    QStringList opened;
    QTimer timer;
    DialogCloser() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                opened << d->windowTitle();
                d->close();
            }
        });
        timer.start(10);
    }
    void stop() { timer.stop(); }
};

// What reads wrong in an entry window on each of its tabs, with the main
// window at a small screen's size and at larger ones: captions cut short,
// running into their neighbour or crossed by a frame's border, and disabled
// boxes too narrow for their text.
inline QStringList layoutProblems(QWidget& main, QWidget& window, QTabBar& tabs) {
    QStringList problems;
    const auto check = [&](const QString& size) {
        for (int tab : {0, 1}) {
            tabs.setCurrentIndex(tab);
            settle();
            const QString where = QStringLiteral("%1, tab %2: ").arg(size).arg(tab);
            for (const QString& p :
                 testsupport::labelsTouchingOrClipped(&window) + testsupport::buttonCaptionsCut(&window) +
                     testsupport::captionsCrossedByFrames(&window) + testsupport::disabledBoxesCut(&window) +
                     testsupport::controlsCutByTheirHolders(&window) + testsupport::listEntriesCut(&window))
                problems << where + p;
        }
    };
    for (const QSize size : {QSize(800, 600), QSize(1100, 760), QSize(1600, 1000)}) {
        main.resize(size);
        settle();
        check(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
    }
    // Restored and made as small as it goes.
    if (QWidget* child = window.parentWidget(); child && child->isMaximized()) {
        child->showNormal();
        settle();
        child->resize(child->minimumSizeHint());
        settle();
        check(QStringLiteral("smallest"));
        child->showMaximized();
        settle();
    }
    return problems;
}

// The fixture for Window, the entry window behind the main window's View
// item Index.
template <typename Window, int Index> class EntryWindowFixture : public PromptedTest {
protected:
    // A fresh program folder and the Detailing settings in it.
    void startProgram() {
        enterFreshProgramFolder();
        SetDetailing(std::make_unique<clsDetailing>(Haldor().PathToApplicationINI(),
                                                    basDetailing::ApplicationTitle()));
    }

    // The main window, with the entry window behind its View item.
    void createMain() {
        // A family the test registered itself (with its window's hooks) stays.
        basDetailing::RegisterFamilyModels(true);
        const FamilyDescriptor* family = mdiMain::viewFamily(Index);
        ASSERT_NE(family, nullptr);
        familyhooks::change(family->Index,
                            [](FamilyDescriptor& f) { f.OpenWindow = [] { Window::Entry(); }; });
        m_main = new mdiMain;
    }

    // A new project with the one phase P1.
    static void newProjectWithPhase() { newProjectWithPhaseP1(); }

    void showMain(QSize size = QSize(1100, 760)) {
        m_main->resize(size);
        m_main->show();
        QApplication::setActiveWindow(m_main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main));
    }

    // The window's frame asked to close, its question answered so; whether it
    // closed.
    bool closeAnswering(Window& w, int answer) {
        answerNext(answer);
        QWidget* frame = w.parentWidget();
        EXPECT_NE(frame, nullptr);
        const bool closed = frame && frame->close();
        settle();
        return closed;
    }

    // With changes not yet accepted in w: closing it asks whether to accept
    // them and Cancel keeps it open; the main window's closing asks the same
    // and stays open on Cancel.
    void expectCancelKeepsTheWindow(Window& w, const QString& exitTitle) {
        EXPECT_FALSE(closeAnswering(w, vb::vbCancel));
        ASSERT_EQ(messageCount(), 1);
        EXPECT_EQ(messageTitle(0), exitTitle);
        EXPECT_EQ(messageText(0), "Do you want to accept the changes you've made to this mark?");
        EXPECT_EQ(Window::instance(), &w);
        clearPrompts();
        answerNext(vb::vbCancel);
        EXPECT_FALSE(m_main->QueryUnload());
        EXPECT_EQ(messageCount(), 1);
        EXPECT_EQ(Window::instance(), &w);
        clearPrompts();
    }

    // w just opened: the main window's only child, under its caption, on the
    // project's first mark.
    void expectOnlyChildOn(Window& w, const QString& caption, const QString& firstMark) {
        EXPECT_EQ(m_main->mdiArea()->subWindowList().size(), 1);
        EXPECT_EQ(m_main->ChildCount(), 1);
        EXPECT_EQ(w.windowTitle(), caption);
        EXPECT_EQ(w.cboArray[1]->Text(), firstMark);
    }

    // The window's View item (viewItem) again brings w forward, no other opened.
    // Left maximised, it stays maximised.
    void expectViewItemBringsForward(Window& w, int viewItem) {
        QWidget* frame = w.parentWidget();
        ASSERT_NE(frame, nullptr);
        if (!frame->isMaximized()) {
            frame->showMaximized();
            settle();
        }
        m_main->mnuView_Click(viewItem);
        settle();
        EXPECT_EQ(Window::instance(), &w);
        EXPECT_EQ(m_main->mdiArea()->subWindowList().size(), 1);
        EXPECT_TRUE(frame->isMaximized()) << "brought forward, it is no longer maximised";
    }

    static void clickDatumTab(Window& w, int tab) {
        QTest::mouseClick(w.datumTabs->picDatumTab[tab], Qt::LeftButton);
        settle();
    }

    // A click on datum tab `tab` shows that segment alone, a picture other
    // than the whole bar's, which is returned.
    static QImage expectDatumTabShowsItsSegment(Window& w, int tab) {
        settle();
        const QImage whole = w.SectionPicture();
        EXPECT_TRUE(w.datumTabs->picDatumTab[tab]->isVisible());
        clickDatumTab(w, tab);
        EXPECT_EQ(w.core().DisplayDatum(), tab);
        EXPECT_NE(w.SectionPicture(), whole);
        return whole;
    }

    // The bar tab brings the whole bar back.
    static void expectBarTabShowsTheWholeBar(Window& w, const QImage& whole) {
        clickDatumTab(w, 0);
        EXPECT_EQ(w.core().DisplayDatum(), 0);
        EXPECT_EQ(w.SectionPicture(), whole);
    }

    // The quantity of the mark in hand retyped as 9, so that closing asks
    // under exitTitle; Cancel keeps the window (expectCancelKeepsTheWindow).
    void retypeQtyAndExpectCancelKeeps(Window& w, const QString& exitTitle) {
        entrywindow::retype(w.txtArray[6], "9");
        ASSERT_TRUE(w.core().Buffer_Dirty());
        expectCancelKeepsTheWindow(w, exitTitle);
    }

    // The window's frame closed with that answer to its question: the window
    // is gone and no longer a child of the main window.
    void expectClosedAnswering(Window& w, int answer) {
        EXPECT_TRUE(closeAnswering(w, answer));
        EXPECT_EQ(Window::instance(), nullptr);
        EXPECT_EQ(m_main->ChildCount(), 0);
    }

    // A new mark made with F7 from the mark field and typed in, its quantity
    // and its length typed, then accepted with F8; Accept offered before it
    // and no longer after, no message shown.
    void typeAndAcceptNewMark(Window& w, const QString& typed, RQTextBox* length,
                              const QString& lengthTyped) {
        w.cboArray[1]->setFocus();
        QTest::keyClick(w.cboArray[1], Qt::Key_F7); // New
        settle();
        EXPECT_EQ(w.cboArray[1]->Text(), "");
        w.cboArray[1]->setFocus();
        QTest::keyClicks(w.cboArray[1], typed);
        EXPECT_EQ(w.cboArray[1]->Text(), typed.toUpper());
        w.txtArray[6]->setFocus();
        QTest::keyClicks(w.txtArray[6], "3");
        length->setFocus();
        QTest::keyClicks(length, lengthTyped);
        EXPECT_TRUE(w.cmdArray[1]->isEnabled());
        QTest::keyClick(length, Qt::Key_F8);
        settle();
        failOnMessages();
        EXPECT_FALSE(w.cmdArray[1]->isEnabled());
    }

    void TearDown() override {
        if (Window* w = Window::instance()) {
            w->core().setBuffer_Dirty(false);
            if (QWidget* child = w->parentWidget()) child->close();
        }
        settleEvents();
        if (m_main && m_main->SaveFile()) m_main->SaveFile()->setDirty(false);
        clearPrompts();
        delete m_main.data();
        basDetailing::RegisterFamilyModels();
        settleEvents();
        Clock::clearFixed();
        leaveProgramFolder();
    }

    virtual void settleEvents() { settle(); }

    QStringList layoutProblems(Window& w) { return entrywindow::layoutProblems(*m_main, w, *w.tabArray0); }

    // The window opened in a main window too small for it at its smallest,
    // so that no resize follows its opening: it drew the bar in hand for its
    // picture box, the same picture it draws for that size once the main
    // window has been enlarged and made small again.
    void expectTheBarInHandDrawnWhenOpenedTooSmall() {
        const QSize small(560, 470);
        m_main->resize(small);
        settle();
        Window& w = open();
        const QImage shown = w.SectionPicture();
        m_main->resize(1100, 760);
        settle();
        m_main->resize(small);
        settle();
        EXPECT_EQ(shown.size(), w.picArray[4]->size()) << "the picture drawn for its box";
        EXPECT_TRUE(drawn(shown));
        EXPECT_TRUE(shown == w.SectionPicture()) << "the picture at opening is not the bar in hand";
    }

    // The window comes back where the user left it: opened first maximised,
    // then restored, moved and resized, it comes back at that place and size,
    // not maximised; left maximised, it comes back maximised, and restoring it
    // gives that place and size again.
    void expectPlaceAndSizeRemembered(const QString& section) {
        const QString ini = Haldor().PathToWindowPositionsINI();
        QFile::remove(ini);
        QPoint place;
        QSize size;
        {
            Window& w = open();
            QWidget* frame = w.parentWidget();
            ASSERT_NE(frame, nullptr);
            EXPECT_TRUE(frame->isMaximized()) << "a first opening is maximised";
            frame->showNormal();
            settle();
            // A place and size of the user's (as far as the window's smallest
            // size allows), wholly inside the main window.
            size = QSize(700, 470).expandedTo(frame->minimumSizeHint());
            frame->resize(size);
            settle();
            ASSERT_EQ(frame->size(), size);
            const QSize area = m_main->mdiArea()->viewport()->size();
            place = QPoint(qMin(40, area.width() - size.width()), qMin(30, area.height() - size.height()));
            ASSERT_GE(place.x(), 0);
            ASSERT_GE(place.y(), 0);
            frame->move(place);
            settle();
            frame->close();
            settle();
            ASSERT_EQ(Window::instance(), nullptr);
        }
        EXPECT_EQ(ini::readString(ini, section, "WindowState"), "0");
        EXPECT_EQ(ini::readInt(ini, section, "Left", -1), rqunits::toTwips(place.x()));
        EXPECT_EQ(ini::readInt(ini, section, "Top", -1), rqunits::toTwips(place.y()));
        QSize inner;
        {
            Window& w = open();
            QWidget* frame = w.parentWidget();
            EXPECT_FALSE(frame->isMaximized());
            EXPECT_EQ(frame->pos(), place);
            EXPECT_EQ(frame->size(), size);
            inner = w.size();
            EXPECT_EQ(ini::readInt(ini, section, "Width", -1), rqunits::toTwips(inner.width()));
            EXPECT_EQ(ini::readInt(ini, section, "Height", -1), rqunits::toTwips(inner.height()));
            frame->showMaximized();
            settle();
            frame->close();
            settle();
            ASSERT_EQ(Window::instance(), nullptr);
        }
        EXPECT_EQ(ini::readString(ini, section, "WindowState"), "2");
        {
            Window& w = open();
            QWidget* frame = w.parentWidget();
            EXPECT_TRUE(frame->isMaximized());
            frame->showNormal();
            settle();
            EXPECT_EQ(frame->pos(), place);
            EXPECT_EQ(w.size(), inner);
        }
    }

    // The window opened (or brought forward) from the View item.
    Window& open() {
        m_main->mnuView_Click(Index);
        settle();
        Window* w = Window::instance();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    QPointer<mdiMain> m_main;
};

} // namespace entrywindow

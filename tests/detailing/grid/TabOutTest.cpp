// Tabbing out of the grid when the window leaves the editors' Tab key to the
// focus chain: the focus goes on to the grid window's own next (or previous)
// control, even when another window has become the active one meanwhile.
#include "GridFixture.h"

#include <initializer_list>

namespace {

enum class Order { EditorsBeforeGrid, EditorsAfterGrid };

struct TabOutCase {
    const char* name;
    Order order;
    int row, col;  // the cell tabbed out of
    bool backward; // Shift+Tab
};

class TabOut : public GridWindow, public ::testing::WithParamInterface<std::tuple<TabOutCase, bool>> {
protected:
    QLineEdit* next = nullptr;
    std::unique_ptr<QWidget> other;
    QLineEdit* otherFirst = nullptr;
    QLineEdit* otherSecond = nullptr;

    void SetUp() override {
        GridWindow::SetUp();
        if (HasFatalFailure()) return;
        next = new QLineEdit(window.get());
        next->setGeometry(100, 300, 120, 24);
        next->show();
        rq.setEditorTabKeys(false);

        // A second top-level window, active before the grid's window came back.
        other = std::make_unique<QWidget>();
        other->resize(200, 100);
        otherFirst = new QLineEdit(other.get());
        otherFirst->setGeometry(5, 5, 150, 24);
        otherSecond = new QLineEdit(other.get());
        otherSecond->setGeometry(5, 40, 150, 24);
        other->show();
        QApplication::setActiveWindow(other.get());
        other->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
        otherFirst->setFocus();
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        settle();
        ASSERT_EQ(other->focusWidget(), otherFirst);
    }

    void TearDown() override {
        other.reset();
        GridWindow::TearDown();
    }

    void setTabOrder(std::initializer_list<QWidget*> chain) {
        QWidget* previous = nullptr;
        for (QWidget* w : chain) {
            if (previous) QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
};

TEST_P(TabOut, LeavesToTheGridWindowsNeighbour) {
    const auto& [t, otherActivatedMeanwhile] = GetParam();
    if (t.order == Order::EditorsBeforeGrid)
        setTabOrder({before, ed0, ed1, ed2, grid, next, after});
    else
        setTabOrder({before, grid, ed0, ed1, ed2, next, after});
    QWidget* const editors[] = {ed0, ed1, ed2};
    QWidget* const editor = editors[t.col];
    QWidget* const expected = t.backward ? static_cast<QWidget*>(before) : next;

    clickCell(t.row, t.col);
    ASSERT_EQ(focus(), editor);
    owner.log.clear();

    QTest::keyClick(editor, t.backward ? Qt::Key_Backtab : Qt::Key_Tab,
                    t.backward ? Qt::ShiftModifier : Qt::NoModifier);
    // The user switches windows before the queued focus work has run.
    if (otherActivatedMeanwhile) QApplication::setActiveWindow(other.get());
    settle();

    const QString at = QStringLiteral("%1,%2").arg(t.row).arg(t.col);
    EXPECT_EQ(owner.take(), QStringList({"CellLost " + at, "RowLost " + at, "GridLost " + at}));
    EXPECT_EQ(window->focusWidget(), expected);
    EXPECT_FALSE(rq.HasFocus());
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(grid->Row(), 0);
    // The other window's focus is not moved on.
    EXPECT_EQ(other->focusWidget(), otherFirst);
    if (otherActivatedMeanwhile) {
        EXPECT_EQ(focus(), otherFirst);
    }

    // Back in the grid's window nothing pulls the focus into the grid again.
    QApplication::setActiveWindow(window.get());
    settle();
    rq.Event_Timer();
    settle();
    EXPECT_EQ(focus(), expected);
    EXPECT_TRUE(editor->isHidden());
    EXPECT_TRUE(owner.log.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Grid, TabOut,
    ::testing::Combine(::testing::Values(
                           // Onto the grid control from its editor: the focus moves on past the grid.
                           TabOutCase{"TabFromLastCellOverTheGrid", Order::EditorsBeforeGrid, 3, 2, false},
                           TabOutCase{"BacktabFromFirstCellOverTheGrid", Order::EditorsAfterGrid, 1, 0, true},
                           // Straight to the neighbouring control.
                           TabOutCase{"TabFromLastCell", Order::EditorsAfterGrid, 3, 2, false},
                           TabOutCase{"BacktabFromFirstCell", Order::EditorsBeforeGrid, 1, 0, true}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<TabOutCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_OtherWindowActivatedMeanwhile" : "_OtherWindowBehind");
    });

} // namespace

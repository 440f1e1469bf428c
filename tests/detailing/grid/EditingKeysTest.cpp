// The desktop's editing keys inside a cell's editor.
#include "GridFixture.h"

namespace {

using EditingKeys = GridWindow;

// A cell is entered with its whole text selected, the caret at an edge:
// Shift with Left or Right then changes the selection, and the cell stays.
TEST_F(EditingKeys, ShiftWithAnArrowSelectsInTheCellAndStaysThere) {
    for (int col : {1, 2}) {
        SCOPED_TRACE(col);
        clickCell(1, col);
        QLineEdit* edit = col == 1 ? ed1 : ed2->lineEdit();
        ASSERT_NE(edit, nullptr);
        edit->setText("abc");
        edit->selectAll();
        owner.log.clear();

        press(Qt::Key_Left, Qt::ShiftModifier);
        EXPECT_EQ(rq.CurrentCol(), col);
        EXPECT_EQ(edit->selectedText(), "ab");
        press(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(edit->selectedText(), "");
        EXPECT_EQ(edit->cursorPosition(), 0);
        press(Qt::Key_Left, Qt::ShiftModifier); // at the start: nothing more to select
        press(Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_EQ(edit->selectedText(), "a");
        edit->end(false);
        press(Qt::Key_Right, Qt::ShiftModifier); // at the end
        EXPECT_EQ(rq.CurrentRow(), 1);
        EXPECT_EQ(rq.CurrentCol(), col);
        EXPECT_TRUE(owner.log.isEmpty()) << owner.log.join(", ").toStdString();
        EXPECT_EQ(focus(), col == 1 ? static_cast<QWidget*>(ed1) : ed2);
        EXPECT_EQ(edit->text(), "abc");
    }
    // Without Shift the arrow at the edge still moves on.
    press(Qt::Key_Right);
    EXPECT_EQ(rq.CurrentRow(), 2);
    EXPECT_EQ(rq.CurrentCol(), 0);
}

} // namespace

// The grid controller: moving the current cell and placing its editor over it.
#include "detailing/grid/basGrid.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGrid_shared.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/grid/GridEditor.h"
#include "detailing/grid/IGridOwner.h"
#include "platform/grid/MSGrid.h"
#include "platform/vb/VbError.h"

#include <algorithm>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>

using namespace gridcontroller;

void clsRQGrid::SetRowCol(int lngRow, int lngCol, std::optional<bool> vntSkip_Change,
                          std::optional<bool> vntForce_Change) {
    MSGrid* grid = m_grid;
    if (!grid) return;
    const int r = lngRow;
    const int c = lngCol;
    const bool skip = vntSkip_Change.value_or(SetRowCol_SkipChange);
    const bool force = vntForce_Change.value_or(false);
    // Coming back to the cell in hand (the window reactivated) keeps its caret.
    const bool moves = r != m_currentRow || c != m_currentCol;
    Keep keepTimer(m_skipTimer), keepChange(m_skipRowColChange), keepVisible(m_skipCellVisible);
    m_skipTimer = true;
    const bool quietMoves = skip || force;
    m_skipRowColChange = quietMoves;
    m_skipCellVisible = true;

    if (!m_hasFocus) m_hasFocus = true;
    if (grid->Row() != r) {
        // The position with the new row and the old column raises no change.
        if (grid->Col() != c) m_skipRowColChange = true;
        grid->setRow(r);
        if (grid->Col() != c) m_skipRowColChange = quietMoves;
    }
    if (grid->Col() != c) grid->setCol(c);
    if (force) {
        m_skipRowColChange = false;
        Event_RowColChange(true);
        m_skipRowColChange = quietMoves;
    }
    if (!skip) {
        ensureCurrentVisible();
        QWidget* editor = Control_Current();
        clsRQGridCell* cell = Cell_Current();
        if (Enabled() && editor && cell && cell->Enabled()) {
            ControlPositionAndResize();
            if (editor->isHidden()) showEditor(editor);
            if (!editor->isHidden()) {
                focusEditor(editor);
                if (moves) GridEditor::selectAll(editor);
            }
        } else if (editor && cell && !cell->Enabled()) {
            // An editor shared with the cell left must not stay over it.
            hideEditor(editor);
        }
    }
    requestTick();
}

void clsRQGrid::Event_RowColChange(std::optional<bool> vntForce_Change) {
    MSGrid* grid = m_grid;
    if (!grid) return;
    Keep keepTimer(m_skipTimer);
    m_skipTimer = true;
    if (!Enabled() || m_skipRowColChange) return;
    const bool force = vntForce_Change.value_or(false);
    bool cancel = false;
    bool previousKnown = false;
    bool entered = false; // the cursor came to a cell, or back to the one that refused
    QPointer<QWidget> previousEditor;

    if (grid->Row() != m_currentRow || force || grid->Col() != m_currentCol) {
        if (m_hasFocus) {
            if (GridCell_HasFocus()) callCellLost(&cancel);
            if (!cancel && grid->Row() != m_currentRow) callRowLost(&cancel);
        }
        entered = true;
        if (cancel) {
            SetRowCol(m_currentRow, m_currentCol, true);
            QWidget* editor = Control_Current();
            if (editor && !editor->isHidden()) focusEditor(editor);
        } else {
            m_previousRow = m_currentRow;
            m_previousCol = m_currentCol;
            previousEditor = Control_Previous();
            previousKnown = true;
            m_currentRow = grid->Row();
            m_currentCol = grid->Col();
            if (force || m_currentRow != m_previousRow) callRowGot();
            // A forced change places the cell; it is not the user's move from the one before.
            callCellGot(force ? -1 : m_previousCol);
        }
    }

    if (!cancel && m_hasFocus) {
        // The editor keeps the focus when it serves the new cell as well.
        if (grid->isVisible() && !isEditor(QApplication::focusWidget(), Control_Current())) focusGrid();
        if (!m_skipCellVisible) {
            ensureCurrentVisible();
            if (QWidget* editor = Control_Current()) {
                clsRQGridCell* cell = Cell_Current();
                if (cell && cell->Enabled()) {
                    ControlPositionAndResize();
                    if (editor->isHidden()) showEditor(editor);
                    focusEditor(editor);
                    // A cell is entered with its text selected: typing replaces it,
                    // as the Right-key rule and F2 (caret to the start) expect.
                    if (entered) GridEditor::selectAll(editor);
                } else {
                    hideEditor(editor);
                }
            }
        }
        // An editor shared by several columns stays.
        if (previousKnown && previousEditor && previousEditor != Control_Current())
            hideEditor(previousEditor);
    }
    requestTick();
}

void clsRQGrid::Event_MouseDown() {
    Keep keepTimer(m_skipTimer);
    m_skipTimer = true;
    QWidget* editor = Control_Current();
    if (editor && !editor->isHidden()) focusEditor(editor);
}

void clsRQGrid::ControlPositionAndResize() {
    MSGrid* grid = m_grid;
    QWidget* editor = Control_Current();
    if (!grid || !editor) return;
    const int row = m_currentRow;
    const int col = m_currentCol;
    const GridEditor::Kind kind = GridEditor::kindOf(editor);
    const bool check = kind == GridEditor::Kind::CheckBox;
    const bool combo = kind == GridEditor::Kind::ComboBox;

    int left = basGrid::GridBorderTwipsX(*grid) + grid->ColPos(col);
    if (check) left += (grid->ColWidth(col) - editor->width()) / 2;
    const int top = basGrid::GridBorderTwipsY(*grid) + grid->RowPos(row);
    const int height = combo ? editor->height() : grid->RowHeight(row);
    // A check box keeps its own width, centred in the column.
    const int width = check ? editor->width() : grid->ColWidth(col);

    QPoint at(grid->Left() + left, grid->Top() + top);
    if (editor->parentWidget() != grid->parentWidget() && editor->parentWidget())
        at = editor->parentWidget()->mapFromGlobal(grid->mapToGlobal(QPoint(left, top)));
    const QRect wanted(at, QSize(width, height));
    if (editor->geometry() != wanted) editor->setGeometry(wanted);
    if (grid->RowHeight(row) != height) grid->setRowHeight(row, editor->height());
    if (grid->ColWidth(col) != width) grid->setColWidth(col, editor->width());
}

void clsRQGrid::Event_Timer() {
    if (m_skipTimer) return;
    MSGrid* grid = m_grid;
    if (!grid || !ownerWindowActive() || !Enabled() || !m_hasFocus) return;
    QWidget* editor = Control_Current();
    clsRQGridCell* cell = Cell_Current();
    if (!editor || !cell || !cell->Enabled()) return;
    // No editor over a heading row or column.
    if (m_currentRow < grid->FixedRows() || m_currentCol < grid->FixedCols()) return;
    Keep keepTimer(m_skipTimer);
    m_skipTimer = true;

    QWidget* active = activeControl();
    // The menu bar holds the keys until the user leaves it; it gives them back itself.
    if (qobject_cast<QMenuBar*>(active)) return;
    if (!isEditor(active, editor) && !isGridControl(active)) {
        // The grid holds the logical focus, so it takes the real one back.
        if (!editor->isHidden()) focusEditor(editor);
    } else if (basGrid::IsGridRowVisible(*grid, m_currentRow)) {
        ControlPositionAndResize();
        if (editor->isHidden()) {
            showEditor(editor);
            if (isGridControl(active)) focusEditor(editor);
        }
    } else if (!editor->isHidden()) {
        // Out of sight while its row is scrolled away; it comes back with the row.
        const QSize screen = grid->screen() ? grid->screen()->size() : QSize(4096, 4096);
        editor->move(screen.width(), screen.height());
    }
}

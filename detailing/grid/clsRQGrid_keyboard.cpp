// The grid controller: keys pressed in the grid and its editors.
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
#include <QScreen>
#include <QScrollBar>

using namespace gridcontroller;

// ---------------------------------------------------------------- keyboard

void clsRQGrid::Event_KeyDown(int& KeyCode) {
    MSGrid* grid = m_grid;
    if (!grid) return;
    // Event_Timer returns at once while m_skipTimer is set, so it cannot place an editor while
    // m_currentRow and m_currentCol hold rows the search is only passing through. Keep puts the
    // old value back on every return.
    Keep keepTimer(m_skipTimer);
    m_skipTimer = true;

    const int key = KeyCode;
    const int startRow = m_currentRow;
    const int startCol = m_currentCol;
    const int firstRow = grid->FixedRows();
    const int lastRow = grid->Rows() - 1;
    const int firstCol = grid->FixedCols();
    const int lastCol = grid->Cols() - 1;
    clsRQGridCell* cell = Cell_Current();
    QWidget* editor = Control_Current();

    if (key == vbKeyF2) {
        if (editor && cell->AllowKeyF2()) GridEditor::setSelStart(editor, 0);
        return;
    }
    // With no editor on the current cell the key is free to move the cursor; otherwise the cell's
    // own AllowKey rule decides. A refused key returns with KeyCode unchanged; one that gets
    // through is set to 0 at the end, even when a callback cancels the move.
    bool gate = true;
    switch (key) {
    case vbKeyUp:
        gate = !editor || cell->AllowKeyUp();
        break;
    case vbKeyDown:
        gate = !editor || cell->AllowKeyDown();
        break;
    case vbKeyLeft:
        gate = !editor || cell->AllowKeyLeft();
        break;
    case vbKeyRight:
        gate = !editor || cell->AllowKeyRight();
        break;
    case vbKeyReturn:
        gate = !editor || cell->AllowKeyReturn();
        break;
    default:
        return;
    }
    if (!gate || lastRow < firstRow || lastCol < firstCol) return;

    bool cancel = false;
    bool moved = false;
    int row = startRow;
    int col = startCol;
    int addedRow = -1;
    // The cell is asked once, before the search. If it cancels, no row events are sent and the
    // cursor stays put.
    if (GridCell_HasFocus()) callCellLost(&cancel);
    if (!cancel) {
        Keep keepSearching(m_searching);
        // Holds for the search only: the flag is back to its old value before SetRowCol makes the
        // real move.
        m_searching = true;
        bool stopSet = false;
        int stopRow = -1;
        int stopCol = -1;
        int lastAnnounced = -1;
        // A backstop on the step count: with last row 9 and last column 4 it is 4 * 11 * 6 + 16 =
        // 280.
        const long limit = 4L * (lastRow + 2) * (lastCol + 2) + 16;
        for (long steps = 0;; ++steps) {
            // Remembers the first position away from the start. Coming round to it again means the
            // whole circuit held no enabled cell.
            if (!stopSet && (row != startRow || col != startCol)) {
                stopSet = true;
                stopRow = row;
                stopCol = col;
            }
            bool rowStep = false;
            int nextRow = row;
            int nextCol = col;
            switch (key) {
            case vbKeyUp:
                rowStep = true;
                // With first row and column 1, last row 9 and last column 4, Up from (1, 3) goes
                // to (9, 2), and from (1, 1) to (9, 4).
                if (row <= firstRow) {
                    nextRow = lastRow;
                    nextCol = col <= firstCol ? lastCol : col - 1;
                } else {
                    nextRow = row - 1;
                }
                break;
            case vbKeyDown:
                rowStep = true;
                if (row >= lastRow) {
                    nextRow = startRow;
                    nextCol = col >= lastCol ? startCol : col + 1;
                } else {
                    nextRow = row + 1;
                }
                break;
            case vbKeyLeft:
                if (col <= firstCol) {
                    rowStep = true;
                    nextCol = lastCol;
                    nextRow = row <= firstRow ? lastRow : row - 1;
                } else {
                    nextCol = col - 1;
                }
                break;
            case vbKeyRight:
                if (col >= lastCol) {
                    rowStep = true;
                    nextCol = firstCol;
                    nextRow = row >= lastRow ? firstRow : row + 1;
                } else {
                    nextCol = col + 1;
                }
                break;
            default: // Return
                if (col >= lastCol) {
                    rowStep = true;
                    nextCol = firstCol;
                    // Return does not wrap here: nextRow may become lastRow + 1, which is what
                    // asks for a new row below.
                    nextRow = row + 1;
                } else {
                    nextCol = col + 1;
                }
                break;
            }

            if (rowStep) {
                // A row added by this key press that offers no enabled cell ends the
                // search in it rather than asking for row after row.
                if (addedRow >= 0 && row == addedRow) {
                    col = firstCol;
                    break;
                }
                moved = true;
                // The search keeps its place in row and col, so the members are brought up to the
                // row being left before its callback runs.
                m_currentRow = row;
                m_currentCol = col;
                callRowLost(&cancel);
                if (cancel) {
                    m_currentRow = startRow;
                    m_currentCol = startCol;
                    // The window was last told of another row; it must hold the start row again.
                    if (lastAnnounced >= 0 && lastAnnounced != startRow) callRowGot();
                    row = startRow;
                    col = startCol;
                    break;
                }
                // lastRow was read before any row was added. A callback that throws also sets
                // refused, and the search then goes on from the first row.
                if (key == vbKeyReturn && nextRow > lastRow) {
                    bool refused = false;
                    callOwner("GridRow_AddNew", &refused,
                              [this](bool& c) { m_parent->GridRow_AddNew(m_grid, true, c); });
                    if (refused) {
                        nextRow = firstRow;
                    } else {
                        setDataRows(m_dataRows + 1);
                        addedRow = nextRow;
                    }
                }
                row = nextRow;
                col = nextCol;
                m_currentRow = row;
                m_currentCol = col;
                callRowGot();
                lastAnnounced = row;
            } else {
                row = nextRow;
                col = nextCol;
            }

            // A position without a cell object is passed over like a disabled one.
            clsRQGridCell* candidate = Cell_ByPosition(row, col);
            if (candidate && candidate->Enabled()) break;
            if (stopSet && row == stopRow && col == stopCol) break;
            // Down from the last row and column lands on its own start, so stopSet is never set
            // and only this test ends the search promptly.
            if (key == vbKeyDown && row == startRow && col == startCol) break;
            if (steps > limit) break;
        }
        // The window was told of each row the search entered. Leaving the last one and announcing
        // the start row again lets SetRowCol report one real move from there. This loss cannot be
        // refused, as no cancel flag is passed.
        if (moved && !cancel) {
            m_currentRow = row;
            m_currentCol = col;
            callRowLost(nullptr);
            m_currentRow = startRow;
            m_currentCol = startCol;
            callRowGot();
        }
    }
    KeyCode = 0;
    if (!cancel) {
        if (row != startRow || col != startCol) {
            // The members hold the start position again, so this is the editor being left; its
            // open list is closed before the cursor moves.
            QWidget* current = Control_Current();
            if (GridEditor::kindOf(current) == GridEditor::Kind::ComboBox &&
                GridEditor::dropDownVisible(current))
                GridEditor::closeDropDown(current);
            SetRowCol(row, col);
        }
        if (addedRow >= 0 && row == addedRow) m_rowDirty = true;
    }
    requestTick();
}

/*
 * Ties the Selected grid and the hole grid to a controller each and sorts the controllers'
 * callbacks by grid. A callback compares the grid pointer it is given with the two held in m_c and
 * passes the event to the matching sel_ or holes_ handler; for another grid it does nothing. Each
 * grid has one text box and one list, shared by its columns, so what an editor holds belongs to
 * the cell being edited.
 */
#include "detailing/entry/EntryGridOwner.h"

#include "detailing/grid/clsRQGrid.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <QKeyEvent>

// The two controllers are owned here and go with this object; the grids and editors are only
// pointed to. Each controller gets its grid and this object as its parent.
EntryGridOwner::EntryGridOwner(const Controls& controls, QObject* parent)
    : QObject(parent), m_c(controls), m_sel(std::make_unique<clsRQGrid>()),
      m_holes(std::make_unique<clsRQGrid>()) {
    m_sel->setGrid(m_c.selGrid);
    m_sel->setParent(this);
    m_holes->setGrid(m_c.holeGrid);
    m_holes->setParent(this);
    // Return in an editor is the controller's (it moves on), never a character.
    for (RQTextBox* t : {m_c.txtSel, m_c.txtHole})
        t->setEnableReturn(false);
    for (RQComboBox* b : {m_c.cboSel, m_c.cboHole})
        b->setEnableReturn(false);
}

// Qt ignores the removal of a filter that was not installed, so no record of that is needed here.
EntryGridOwner::~EntryGridOwner() {
    if (m_c.txtSel) m_c.txtSel->removeEventFilter(this);
    if (m_c.selGrid) m_c.selGrid->removeEventFilter(this);
}

// A column's place in the vector is its grid column. A column whose editor is neither Text nor
// List gets no cell.
void EntryGridOwner::addEditorCells(clsRQGrid& rq, const std::vector<GridCells::Column>& columns,
                                    RQTextBox* text, RQComboBox* list) {
    for (int c = 0; c < int(columns.size()); ++c) {
        if (columns[size_t(c)].editor == GridCells::EditorKind::Text) rq.addColumnCell(c, text);
        if (columns[size_t(c)].editor == GridCells::EditorKind::List) rq.addColumnCell(c, list);
    }
}

// True for a key press that would type something other than one capital A to Z: "B" passes, "b"
// and "7" are refused.
bool EntryGridOwner::refusedRevisionKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Ctrl and Alt keys type nothing: Ctrl+V, Ctrl+C and the rest still edit.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    // Keys without text, such as the arrows, are let through.
    const QString typed = key->text();
    return !typed.isEmpty() && key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Return &&
           key->key() != Qt::Key_Enter && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
           !(typed.size() == 1 && typed[0] >= QLatin1Char('A') && typed[0] <= QLatin1Char('Z'));
}

// Asking also stores the text, so a second call with the same text answers false: with "12"
// remembered, "125" gives true once.
bool EntryGridOwner::holeEditorChanged(const QString& text) {
    if (text == m_holeMemo) return false;
    m_holeMemo = text;
    return true;
}

// ---- the callbacks, by grid

void EntryGridOwner::guarded(const char*, const std::function<void()>& action) {
    action();
}

void EntryGridOwner::GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int& lngCol) {
    guarded("GridCell_GotFocus", [&] {
        if (grdGrid == m_c.selGrid)
            sel_CellGotFocus(lngRow, lngCol);
        else if (grdGrid == m_c.holeGrid)
            holes_CellGotFocus(lngRow, lngCol);
    });
}

void EntryGridOwner::GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int& lngCol, bool&) {
    guarded("GridCell_LostFocus", [&] {
        if (grdGrid == m_c.selGrid)
            sel_CellLostFocus(lngRow, lngCol);
        else if (grdGrid == m_c.holeGrid)
            holes_CellLostFocus(lngRow, lngCol);
    });
}

void EntryGridOwner::GridRow_GotFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int&) {
    guarded("GridRow_GotFocus", [&] {
        if (grdGrid == m_c.selGrid)
            sel_RowGotFocus(lngRow);
        else if (grdGrid == m_c.holeGrid)
            holes_RowGotFocus(lngRow);
    });
}

// Both grids' handlers receive blnCancel here, unlike in GridCell_LostFocus.
void EntryGridOwner::GridRow_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int&, bool& blnCancel) {
    guarded("GridRow_LostFocus", [&] {
        if (grdGrid == m_c.selGrid)
            sel_RowLostFocus(lngRow, blnCancel);
        else if (grdGrid == m_c.holeGrid)
            holes_RowLostFocus(lngRow, blnCancel);
    });
}

void EntryGridOwner::Grid_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int&, int&, bool&) {
    guarded("Grid_LostFocus", [&] {
        if (grdGrid == m_c.selGrid)
            sel_GridLeft();
        else if (grdGrid == m_c.holeGrid)
            holes_GridLeft();
    });
}

// AllocateNewID reaches only the hole grid's handler.
void EntryGridOwner::GridRow_AddNew(MSGrid* grdGrid, bool AllocateNewID, bool&) {
    guarded("GridRow_AddNew", [&] {
        if (grdGrid == m_c.selGrid)
            sel_AddNew();
        else if (grdGrid == m_c.holeGrid)
            holes_AddNew(AllocateNewID);
    });
}

// Only the Selected grid's handler is given blnCancel; for a hole row it stays as the caller set
// it.
void EntryGridOwner::GridRow_Delete(MSGrid* grdGrid, int& lngRow, bool& blnCancel) {
    guarded("GridRow_Delete", [&] {
        if (grdGrid == m_c.selGrid)
            sel_Delete(lngRow, blnCancel);
        else if (grdGrid == m_c.holeGrid)
            holes_Delete(lngRow);
    });
}

// Reads the live editor, not the grid's cell. A col outside columns, negative included, makes at()
// throw std::out_of_range.
QString EntryGridOwner::editorText(const std::vector<GridCells::Column>& columns, bool hole, int col) const {
    if (columns.at(size_t(col)).editor == GridCells::EditorKind::List)
        return (hole ? m_c.cboHole : m_c.cboSel)->Text();
    return (hole ? m_c.txtHole : m_c.txtSel)->Text();
}

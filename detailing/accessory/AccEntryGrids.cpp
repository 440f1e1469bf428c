#include "detailing/accessory/AccEntryGrids.h"

#include "detailing/accessory/AccEntry.h"
#include "detailing/accessory/AccEntryGridHost.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/entry/EntryCore.h"
#include "detailing/entry/EntryGrids.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/project/OpenProject.h"
#include "framework/Clock.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QSignalBlocker>

using EntryGrids::ControllerRow;

AccEntryGrids::AccEntryGrids(AccessoryGrid& core, const Controls& controls, QObject* parent)
    : QObject(parent), m_core(core), m_c(controls) {
    init();
}

AccEntryGrids::AccEntryGrids(AccEntry& entry, const Controls& controls, QObject* parent)
    : QObject(parent), m_ownHost(std::make_unique<AccEntryGridHost>(entry)),
      m_ownCore(std::make_unique<AccessoryGrid>(*m_ownHost)), m_core(*m_ownCore), m_c(controls),
      m_entry(&entry) {
    init();
    connect(&entry, &AccEntry::typeChanged, this, [this] {
        SelAccessoriesGrid_Setup();
        sGrid_SelAccessories_Refresh();
    });
    connect(&entry, &EntryCore::selGridRefresh, this, &AccEntryGrids::sGrid_SelAccessories_Refresh);
    connect(&entry, &EntryCore::selGridFillRow, this, &AccEntryGrids::SelAccessoriesGrid_FillRow);
    connect(&entry, &EntryCore::selGridGotoIndex, this, &AccEntryGrids::GotoIndex);
    connect(&entry, &AccEntry::selGridTypeShown, this, &AccEntryGrids::CurrentCellRenewed);
    // The quantity is typed only in an unphased project.
    connect(&entry, &EntryCore::enabledChanged, this, [this, &entry](int control) {
        if (control != AccEntry::enPhaseQtys || !m_rq) return;
        if (clsRQGridCell* qty = m_rq->Cell_ByPosition(std::nullopt, AccessoryGrid::ccQty))
            qty->setEnabled(!entry.Enabled(AccEntry::enPhaseQtys));
    });
}

void AccEntryGrids::init() {
    // Return in an editor is the controller's (it moves on), never a character.
    m_c.txt->setEnableReturn(false);
    m_c.cbo->setEnableReturn(false);
    // A letter or two typed into a list cell is completed from its list.
    m_c.cbo->setAutoComplete(true);
    m_c.txt->installEventFilter(this);
    // A paste into the revision cell meets the rule typing meets there.
    connect(m_c.txt, &RQTextBox::KeyPress, this, [this](int& ascii) {
        if (!m_rq || m_core.Field_FromGridColumn(qint16(m_rq->CurrentCol())) != AccessoryGrid::ccRevCode)
            return;
        qint16 k = qint16(ascii);
        EntryCore::txtArray_KeyPress(7, k);
        ascii = k;
    });
    m_c.cbo->installEventFilter(this);
    m_c.grid->viewport()->installEventFilter(this);
    // A controller from the start, so the window always has one to ask.
    SelAccessoriesGrid_Setup();
}

AccEntryGrids::~AccEntryGrids() {
    if (m_c.txt) m_c.txt->removeEventFilter(this);
    if (m_c.cbo) m_c.cbo->removeEventFilter(this);
    if (m_c.grid) m_c.grid->viewport()->removeEventFilter(this);
}

void AccEntryGrids::run(const char* procedure, const std::function<void()>& action) {
    if (m_guard)
        m_guard(procedure, action);
    else
        action();
}

QString AccEntryGrids::keyOf(int row) const {
    return m_rq->KeyFromGridRow(row);
}

QString AccEntryGrids::editorText(int column) const {
    if (column < 0 || size_t(column) >= m_columns.size()) return {};
    const GridCells::EditorKind kind = m_columns[size_t(column)].editor;
    if (kind == GridCells::EditorKind::List) return m_c.cbo->Text();
    if (kind == GridCells::EditorKind::Text) return m_c.txt->Text();
    return {};
}

// ---- layout and fill

void AccEntryGrids::SelAccessoriesGrid_Setup() {
    // Each type has its own columns and editors: a new controller over the same grid.
    m_rq.reset();
    m_prepared = {-1, -1};
    m_rq = std::make_unique<clsRQGrid>();
    m_rq->setGrid(m_c.grid);
    m_rq->setParent(this);
    m_rq->setTimer(m_c.timer);
    m_columns = m_core.Columns();
    for (int c = 0; c < int(m_columns.size()); ++c) {
        if (m_columns[size_t(c)].editor == GridCells::EditorKind::Text) m_rq->addColumnCell(c, m_c.txt);
        if (m_columns[size_t(c)].editor == GridCells::EditorKind::List) m_rq->addColumnCell(c, m_c.cbo);
    }
    EntryGrids::setupGrid(*m_c.grid, *m_rq, m_columns,
                          Clock::now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
}

void AccEntryGrids::sGrid_SelAccessories_Refresh() {
    if (!m_rq) return;
    const std::vector<qint32> rows = m_core.Refresh();
    const clsAccessories& list = m_core.Accessories();
    for (size_t i = 0; i < rows.size(); ++i)
        m_rq->setRowKey(int(i), list.Item(rows[i]).ID());
    EntryGrids::fill(*m_c.grid, *m_rq, int(rows.size()),
                     [&](int i) { return m_core.RowTexts(rows[size_t(i - 1)]); });
}

void AccEntryGrids::SelAccessoriesGrid_FillRow(qint32 position) {
    if (!m_rq) return;
    const clsAccessories& list = m_core.Accessories();
    if (position < 1 || position > list.Count()) return;
    if (GridRowOf(position) < 1) {
        // An accessory of the type added since the grid was filled: a row more at the end.
        if (list.Item(position).AccType() != m_core.Type()) return;
        m_rq->setRowKey(m_rq->DataRows(), list.Item(position).ID());
        m_rq->setDataRows(m_rq->DataRows() + 1);
    }
    EntryGrids::writeRow(*m_c.grid, *m_rq, GridRowOf(position), m_core.RowTexts(position));
}

int AccEntryGrids::GridRowOf(qint32 position) const {
    const clsAccessories& list = m_core.Accessories();
    if (!m_rq || position < 1 || position > list.Count()) return 0;
    // Keys past the rows holding data are left from an earlier fill.
    const int row = m_rq->GridRowFromKey(list.Item(position).ID());
    return row > 0 && m_rq->IndexFromGridRow(row) <= m_rq->DataRows() ? row : 0;
}

void AccEntryGrids::GotoIndex(qint32 position) {
    const int row = GridRowOf(position);
    if (row < 1) return;
    m_rq->SetRowCol(row, std::max(m_rq->CurrentCol(), 0), std::nullopt, true);
}

void AccEntryGrids::CurrentCellRenewed() {
    if (!m_rq) return;
    // The new type's controller stands where the old one left the grid; coming
    // back to that cell moves nothing, so it is entered now: its row's cells are
    // switched for its accessory and the editor takes the new column's list.
    int row = m_rq->CurrentRow(), col = m_rq->CurrentCol();
    if (row < m_c.grid->FixedRows() || row >= m_c.grid->Rows() || col < 0 || col >= m_c.grid->Cols()) return;
    if (m_core.PositionOf(keyOf(row)) < 1) return;
    GridRow_GotFocus(m_c.grid, nullptr, row, col);
    GridCell_GotFocus(m_c.grid, nullptr, row, col);
}

void AccEntryGrids::EnterNewRow(qint32 position) {
    SelAccessoriesGrid_FillRow(position);
    if (!m_rq || !m_c.grid->isVisible() || GridRowOf(position) < 1) return;
    const int row = GridRowOf(position);
    // The row is announced first: its callbacks decide which of its cells can be edited.
    m_rq->SetRowCol(row, 0, true, true);
    int col = 0;
    for (int c = 0; c < m_c.grid->Cols(); ++c) {
        const clsRQGridCell* cell = m_rq->Cell_ByPosition(std::nullopt, c);
        if (cell && cell->Enabled() && cell->Control()) {
            col = c;
            break;
        }
    }
    m_rq->SetRowCol(row, col, false);
    // A new row is left only once it passes the whole-mark check (or by Delete).
    m_rq->setRow_Dirty(true);
}

// ---- the editors' keys

bool AccEntryGrids::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_c.txt || watched == m_c.cbo) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
            !QApplication::activePopupWidget() && UndoRowEdit())
            return true;
    }
    if (watched == m_c.grid->viewport() && event->type() == QEvent::MouseButtonPress)
        selMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
    // The revision letters take capitals and Backspace only.
    if (watched == m_c.txt && m_rq && event->type() == QEvent::KeyPress &&
        m_core.Field_FromGridColumn(qint16(m_rq->CurrentCol())) == AccessoryGrid::ccRevCode) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Ctrl and Alt keys type nothing: Ctrl+V, Ctrl+C and the rest still edit.
        const bool chord = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        qint16 ascii = typed.size() == 1 && !chord ? qint16(typed[0].unicode()) : 0;
        if (ascii >= 32) {
            EntryCore::txtArray_KeyPress(7, ascii);
            if (ascii == 0) return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void AccEntryGrids::selMouseDown(QPoint at) {
    if (!m_entry || !m_rq || !OpenProject::IsPhased()) return;
    // The cell is the click's own; the dialog opens once the controller has
    // dealt with the click, and only when the click reached that row.
    const QModelIndex cell = m_c.grid->indexAt(at);
    if (!cell.isValid()) return;
    const int row = cell.row() + m_c.grid->FixedRows(), col = cell.column() + m_c.grid->FixedCols();
    if (m_core.Field_FromGridColumn(qint16(col)) != AccessoryGrid::ccQty) return;
    QMetaObject::invokeMethod(
        this,
        [this, row, col] {
            if (!m_rq || m_rq->CurrentRow() != row) return;
            const qint32 position = m_core.PositionOf(keyOf(row));
            if (position < 1) return;
            run("SelAccessories_MouseDown", [&] {
                if (m_entry->SelAccessories_PhaseQtyCell(position)) m_rq->setRow_Dirty(true);
            });
            // The click put the controller on the locked cell, which has no
            // editor: the cell it came from takes the keys that follow (and
            // shows its help) again.
            if (!m_rq || m_rq->CurrentRow() != row) return;
            int back = m_rq->PreviousCol();
            const clsRQGridCell* from = m_rq->Cell_ByPosition(std::nullopt, back);
            if (back == col || !from || !from->Enabled() || !from->Control()) back = 0;
            m_rq->SetRowCol(row, back);
        },
        Qt::QueuedConnection);
}

bool AccEntryGrids::UndoRowEdit() {
    if (!m_entry || !m_rq) return false;
    const int row = m_rq->CurrentRow();
    const qint32 position = m_core.PositionOf(keyOf(row));
    if (position < 1) return false;
    // The row shows its accessory as it was when the row was entered, and the
    // details follow.
    run("SelAccessories_Undo", [&] {
        if (m_entered && m_enteredKey == keyOf(row)) {
            clsAccessory& held = m_core.Accessories().Item(position);
            if (held.AccType() == m_entered->AccType()) {
                for (int i = 0; i < held.FieldCount_Boolean(); ++i)
                    held.setField_Boolean(i, m_entered->Field_Boolean(i));
                for (int i = 0; i < held.FieldCount_Integer(); ++i)
                    held.setField_Integer(i, m_entered->Field_Integer(i));
                for (int i = 0; i < held.FieldCount_String(); ++i)
                    held.setField_String(i, m_entered->Field_String(i));
            }
        }
        EntryGrids::writeRow(*m_c.grid, *m_rq, row, m_core.RowTexts(position));
        m_entry->SelAccessories_RowEntered(position);
        // A row never accepted stays one to check when it is left.
        m_rq->setRow_Dirty(m_core.Accessories().Item(position).mark().trimmed().isEmpty());
        const QString shown = m_rq->Current_CellText();
        const int col = m_rq->CurrentCol();
        if (col >= 0 && size_t(col) < m_columns.size()) {
            // Put back as stored: a mark "b2" read from a file is another mark than B2.
            if (m_columns[size_t(col)].editor == GridCells::EditorKind::Text) m_c.txt->setStoredText(shown);
            if (m_columns[size_t(col)].editor == GridCells::EditorKind::List) m_c.cbo->setText(shown);
        }
    });
    return true;
}

// ---- callbacks

void AccEntryGrids::GridRow_GotFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int&) {
    if (grdGrid != m_c.grid || !m_rq) return;
    // A row the keys pass over on their way to an enabled cell is loaded for
    // its cells' enabling only; the window shows the row the move lands on.
    const QSignalBlocker quiet(m_rq->Searching() ? m_entry : nullptr);
    run("GridRow_GotFocus", [&] {
        m_rq->setRow_Dirty(false);
        ControllerRow row(*m_rq, lngRow);
        m_core.RowEntered(keyOf(lngRow), row);
        m_enteredKey = keyOf(lngRow);
        const qint32 position = m_core.PositionOf(m_enteredKey);
        m_entered = position >= 1 ? m_core.Accessories().Item(position).Clone() : nullptr;
    });
}

void AccEntryGrids::GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int& lngCol) {
    if (grdGrid != m_c.grid || !m_rq) return;
    run("GridCell_GotFocus", [&] {
        const QString shown = m_rq->Current_CellText();
        ControllerRow row(*m_rq, lngRow);
        bool dirtied = false;
        // The column moved from; none when the cell is announced again, which asks nothing.
        const GridCells::Editor e =
            m_core.CellEntered(keyOf(lngRow), qint16(lngCol), qint16(m_rq->EnteredFromCol()), row, dirtied);
        if (dirtied) m_rq->setRow_Dirty(true);
        EntryGrids::applyEditor(e, shown, m_c.txt, m_c.cbo);
        m_prepared = {lngRow, lngCol};
    });
}

// A cell is never refused: the row's check judges what the row then holds.
void AccEntryGrids::GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int& lngCol, bool&) {
    if (grdGrid != m_c.grid || !m_rq) return;
    run("GridCell_LostFocus", [&] {
        // Only an editor set up for this cell holds its text: one left over
        // from another cell or another type's grid writes nothing. The editor
        // stays set up for the cell once left: when the row's check refuses the
        // move, the controller keeps the cell and gives the same editor the
        // focus again, without entering the cell anew.
        if (m_prepared != std::pair{lngRow, lngCol}) return;
        ControllerRow row(*m_rq, lngRow);
        if (m_core.CellLeft(keyOf(lngRow), qint16(lngCol), editorText(lngCol), row)) m_rq->setRow_Dirty(true);
    });
}

void AccEntryGrids::GridRow_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int&, bool& blnCancel) {
    if (grdGrid != m_c.grid || !m_rq) return;
    run("GridRow_LostFocus", [&] {
        ControllerRow row(*m_rq, lngRow);
        switch (m_core.RowLeft(keyOf(lngRow), m_rq->Row_Dirty(), EntryGrids::skipCommit(*m_rq, false), row)) {
        case GridCells::RowCommit::Refused:
            blnCancel = true;
            break;
        case GridCells::RowCommit::Written:
            m_rq->setRow_Dirty(false);
            break;
        case GridCells::RowCommit::Nothing:
        case GridCells::RowCommit::Skipped:
            break;
        }
    });
}

void AccEntryGrids::Grid_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int&, int&, bool&) {
    if (grdGrid != m_c.grid || !m_rq) return;
    run("Grid_LostFocus", [&] { m_core.GridLeft(keyOf(m_rq->CurrentRow())); });
}

void AccEntryGrids::GridRow_AddNew(MSGrid* grdGrid, bool, bool&) {
    if (grdGrid != m_c.grid || !m_rq) return;
    run("GridRow_AddNew", [&] {
        // The controller counts the row once this returns.
        const QString id = m_core.AddNew();
        const qint32 position = m_core.Accessories().Count();
        m_rq->setRowKey(m_rq->DataRows(), id);
        EntryGrids::writeRow(*m_c.grid, *m_rq, m_rq->GridRowFromIndex(m_rq->DataRows() + 1),
                             m_core.RowTexts(position));
    });
}

void AccEntryGrids::GridRow_Delete(MSGrid* grdGrid, int& lngRow, bool& blnCancel) {
    if (grdGrid != m_c.grid || !m_rq) return;
    run("GridRow_Delete", [&] {
        if (!m_core.Delete(keyOf(lngRow))) {
            blnCancel = true;
            return;
        }
        sGrid_SelAccessories_Refresh();
    });
}

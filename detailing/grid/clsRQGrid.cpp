/*
 * Turns the focus, key and mouse events of a grid and of the editors floating over it into cell,
 * row and grid callbacks to the owning window. Events arrive through the hub's filter, which
 * setGrid puts on the grid and Add on each editor; the cell for a position, and so its editor, is
 * looked up in m_table. The count of data rows also decides whether the grid is enabled, unless
 * that is handled manually. Set the grid before adding cells, because setGrid forgets those
 * already listed.
 */
#include "detailing/grid/clsRQGrid.h"

#include "detailing/grid/basGrid.h"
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
#include <utility>

using namespace gridcontroller;

// The hub is the context object of the connection, so Qt drops the connection when the hub is
// destroyed and the captured this is not used afterwards. The table starts with one slot, the one
// for row -1 and column -1.
clsRQGrid::clsRQGrid() : m_hub(std::make_unique<Hub>(this)) {
    m_table.assign(1, std::vector<clsRQGridCell*>(1, nullptr));
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        QObject::connect(app, &QApplication::focusChanged, m_hub.get(), [this](QWidget*, QWidget* now) {
            frameFocused(now);
            requestTick();
        });
}

clsRQGrid::~clsRQGrid() {
    detachGrid();
}

// ---------------------------------------------------------------- wiring

void clsRQGrid::detachGrid() {
    // Only the connections made for this grid are cut; the one to focusChanged belongs to the
    // controller and stays across a change of grid.
    for (auto& c : m_hub->gridConnections)
        QObject::disconnect(c);
    m_hub->gridConnections.clear();
    if (m_grid) {
        m_grid->removeEventFilter(m_hub.get());
        m_grid->viewport()->removeEventFilter(m_hub.get());
    }
    for (auto& editor : m_watchedEditors)
        if (editor) editor->removeEventFilter(m_hub.get());
    m_watchedEditors.clear();
}

// Starts afresh on another grid: listed cells, table and previous position are dropped, and the
// current position is taken from the new grid. Null only detaches the old one.
void clsRQGrid::setGrid(MSGrid* grid) {
    detachGrid();
    m_grid = grid;
    m_gridObject = grid;
    m_cells.clear();
    m_table.assign(1, std::vector<clsRQGridCell*>(1, nullptr));
    m_previousRow = -1;
    m_previousCol = -1;
    m_currentRow = grid ? grid->Row() : 0;
    m_currentCol = grid ? grid->Col() : 0;
    if (grid) {
        grid->installEventFilter(m_hub.get());
        grid->viewport()->installEventFilter(m_hub.get());
        auto& cs = m_hub->gridConnections;
        cs.push_back(
            QObject::connect(grid, &MSGrid::RowColChange, m_hub.get(), [this] { Event_RowColChange(); }));
        // Scrolling or resizing a row or column shifts the current cell beneath its editor, so
        // each of these asks for a tick.
        auto tick = [this] { requestTick(); };
        cs.push_back(
            QObject::connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, m_hub.get(), tick));
        cs.push_back(
            QObject::connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, m_hub.get(), tick));
        cs.push_back(
            QObject::connect(grid->verticalHeader(), &QHeaderView::sectionResized, m_hub.get(), tick));
        cs.push_back(
            QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, m_hub.get(), tick));
    }
    // With no data rows yet the new grid is disabled, unless m_manualEnable is set.
    setDataRows(0);
}

// An editor may serve several cells, yet it is listed only once.
void clsRQGrid::watchEditor(QWidget* editor) {
    for (auto& e : m_watchedEditors)
        if (e == editor) return;
    editor->installEventFilter(m_hub.get());
    m_watchedEditors.emplace_back(editor);
}

// ---------------------------------------------------------------- cells

clsRQGridCell* clsRQGrid::Add(std::optional<QString> vntID, QWidget* vntControl, IGridOwner* vntParent,
                              std::optional<int> vntCol, std::optional<int> vntRow, clsRQGrid* vntParentClass,
                              std::optional<bool> vntEnabled) {
    // A cell added without an ID gets the next free number after "GC".
    const QString id = vntID ? *vntID : NextID(QStringLiteral("GC"));
    // Keys are compared without regard to case. The check comes before the cell is made, so a
    // duplicate leaves the list and the table as they were.
    if (ItemAlreadyExists(id))
        throw vb::Error(457,
                        QStringLiteral("This key is already associated with an element of this collection"));
    auto made = std::make_unique<clsRQGridCell>();
    clsRQGridCell* cell = made.get();
    cell->setID(id);
    // The control is optional; a cell without one has no editor to show or watch.
    if (vntControl) cell->setControl(vntControl);
    // The window passed here becomes the owner for the whole controller, not just for this cell,
    // and a later Add that names another replaces it.
    if (vntParent)
        m_parent = vntParent;
    else
        cell->setParent(m_grid);
    if (vntCol) cell->setCol(*vntCol);
    if (vntRow) cell->setRow(*vntRow);
    if (vntEnabled) cell->setEnabled(*vntEnabled);
    if (vntParentClass) cell->setParentClass(vntParentClass);
    // m_allCells owns the cell, while m_cells and m_table only borrow it. Remove and Clear erase
    // just the borrowed list entries, so pointers handed out earlier do not dangle because of
    // them.
    m_allCells.push_back(std::move(made));
    m_cells.push_back(cell);

    // Row or column -1 stands for any, so both are shifted by one to index the table. A cell for
    // column 2 with row -1 goes to m_table[0][3].
    const int r = cell->Row() + 1;
    const int c = cell->Col() + 1;
    if (r >= 0 && c >= 0) {
        const size_t rows = std::max(m_table.size(), size_t(r) + 1);
        const size_t cols = std::max(m_table.front().size(), size_t(c) + 1);
        m_table.resize(rows);
        // Every line is widened to the same length, because the next Add takes the first line's
        // length as the width of the table.
        for (auto& line : m_table)
            line.resize(cols, nullptr);
        // A later cell for the same position takes over the slot.
        m_table[r][c] = cell;
    }
    if (vntControl) {
        // Editors float over the grid only while it holds the focus.
        if (vntControl != Control_Current() || !m_hasFocus) vntControl->hide();
        watchEditor(vntControl);
    }
    return cell;
}

// Row -1 makes the cell stand for its column in every row that has no cell of its own;
// Cell_ByPosition falls back on it.
clsRQGridCell* clsRQGrid::addColumnCell(int col, QWidget* editor) {
    return Add(std::nullopt, editor, nullptr, col, -1, this);
}

int clsRQGrid::indexOfKey(const QString& key) const {
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i]->ID().compare(key, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

clsRQGridCell* clsRQGrid::Item(const QString& key) const {
    const int i = indexOfKey(key);
    if (i < 0) throw vb::Error::invalidCall();
    return m_cells[size_t(i)];
}

clsRQGridCell* clsRQGrid::Item(int index) const {
    // Indexes count from 1, so Item(1) is the first entry of m_cells.
    if (index < 1 || index > Count()) throw vb::Error(9, QStringLiteral("Subscript out of range"));
    return m_cells[size_t(index - 1)];
}

bool clsRQGrid::ItemAlreadyExists(const QString& key) const {
    return indexOfKey(key) >= 0;
}
bool clsRQGrid::ItemAlreadyExists(int index) const {
    return index >= 1 && index <= Count();
}

// The counter is shared by all prefixes. With m_nextID at 3 and "GC3" already taken, "GC4" is
// returned and the counter moves to 5.
QString clsRQGrid::NextID(const QString& strIDPrefix) {
    int n = m_nextID;
    while (ItemAlreadyExists(strIDPrefix + QString::number(n)))
        ++n;
    m_nextID = n + 1;
    return strIDPrefix + QString::number(n);
}

void clsRQGrid::setNextID(const QString& strIDPrefix, const QString& id) {
    bool ok = false;
    // Only the length of the prefix matters, its letters are not compared. Prefix "GC" and id
    // "GC12" give 12, the first number NextID will try; a rest that is not a whole number raises a
    // type mismatch.
    const int n = id.mid(strIDPrefix.size()).trimmed().toInt(&ok);
    if (!ok) throw vb::Error::typeMismatch();
    m_nextID = n;
}

void clsRQGrid::Remove(const QString& key) {
    const int i = indexOfKey(key);
    if (i < 0) throw vb::Error::invalidCall();
    m_cells.erase(m_cells.begin() + i);
}

void clsRQGrid::Remove(int index) {
    if (index < 1 || index > Count()) throw vb::Error(9, QStringLiteral("Subscript out of range"));
    m_cells.erase(m_cells.begin() + (index - 1));
}

void clsRQGrid::Clear() {
    m_cells.clear();
}

clsRQGridCell* clsRQGrid::cellAt(int row, int col) const {
    // Index -1 is valid and leads to the slots for any row or any column; anything lower or beyond
    // the table gives null.
    if (row < -1 || col < -1) return nullptr;
    const size_t r = size_t(row + 1);
    const size_t c = size_t(col + 1);
    if (r >= m_table.size() || c >= m_table[r].size()) return nullptr;
    return m_table[r][c];
}

// The most specific cell wins: first the one at the exact position, then the one for the whole
// column, then the one for the whole row. For row 4, column 2 the slots tried are [5][3], [0][3]
// and [5][0]. A missing argument counts as -1.
clsRQGridCell* clsRQGrid::Cell_ByPosition(std::optional<int> vntRow, std::optional<int> vntCol) const {
    const int row = vntRow.value_or(-1);
    const int col = vntCol.value_or(-1);
    if (clsRQGridCell* cell = cellAt(row, col)) return cell;
    if (clsRQGridCell* cell = cellAt(-1, col)) return cell;
    return cellAt(row, -1);
}

QWidget* clsRQGrid::Control_Current() const {
    clsRQGridCell* cell = Cell_Current();
    return cell ? cell->Control() : nullptr;
}

QWidget* clsRQGrid::Control_Previous() const {
    clsRQGridCell* cell = Cell_Previous();
    return cell ? cell->Control() : nullptr;
}

// Cells without an editor are passed over; the result is 0 when there is no editor at all.
int clsRQGrid::MaxControlHeight() const {
    int h = 0;
    for (clsRQGridCell* cell : m_cells)
        if (cell->Control()) h = std::max(h, cell->Control()->height());
    return h;
}

// ---------------------------------------------------------------- rows and text

void clsRQGrid::setDataRows(int rows) {
    m_dataRows = rows;
    // An empty grid cannot be entered: it is enabled with its first row and disabled with the loss
    // of its last.
    if (!m_manualEnable) setEnabled(rows > 0);
}

QString clsRQGrid::RowKey(int lngRow) const {
    return m_rowKeys.value(lngRow);
}

// Rows count from 0 here, without the fixed rows. A gap is filled with empty keys: setting row 3
// in a list of one key adds three entries first. Negative rows are ignored.
void clsRQGrid::setRowKey(int lngRow, const QString& strNewValue) {
    if (lngRow < 0) return;
    while (m_rowKeys.size() <= lngRow)
        m_rowKeys.append(QString());
    m_rowKeys[lngRow] = strNewValue;
}

// The index counts data rows from 1, whereas RowKey counts from 0. With two fixed rows, grid row 2
// is index 1, and GridRowFromIndex(1) leads back to grid row 2.
int clsRQGrid::IndexFromGridRow(int lngGridRow) const {
    return lngGridRow - (m_grid ? m_grid->FixedRows() : 0) + 1;
}

int clsRQGrid::GridRowFromIndex(int lngIndex) const {
    return (m_grid ? m_grid->FixedRows() : 0) + lngIndex - 1;
}

QString clsRQGrid::KeyFromGridRow(int lngGridRow) const {
    const int j = lngGridRow - (m_grid ? m_grid->FixedRows() : 0);
    // The limit is the count of data rows, not the length of the key list, so keys left beyond the
    // last row are not returned.
    if (j < 0 || j > m_dataRows - 1) return QString();
    return RowKey(j);
}

int clsRQGrid::GridRowFromKey(const QString& strKey) const {
    for (int j = 0; j < m_rowKeys.size(); ++j)
        if (m_rowKeys[j] == strKey) return (m_grid ? m_grid->FixedRows() : 0) + j;
    // 0 means not found; with at least one fixed row it cannot be mistaken for a data row.
    return 0;
}

QString clsRQGrid::CellText(int lngRow, int lngCol) const {
    return m_grid ? rightTrimmed(m_grid->TextMatrix(lngRow, lngCol)) : QString();
}

void clsRQGrid::setCellText(int lngRow, int lngCol, const QString& text) {
    // With m_allowSelection set, writing is silently skipped.
    if (m_allowSelection || !m_grid) return;
    m_grid->setTextMatrix(lngRow, lngCol, text);
}

bool clsRQGrid::Enabled() const {
    return m_grid && m_grid->Enabled();
}

void clsRQGrid::setEnabled(bool enabled) {
    MSGrid* grid = m_grid;
    if (!grid) return;
    // Read before the flag is cleared below; it tells whether the last disabling took the focus
    // from the grid or its current editor.
    const bool restoreFocus = enabled && m_disabledWithFocus;
    if (!enabled) {
        // Qt moves the focus away from a disabled grid; it comes back when the grid is enabled again.
        QWidget* focus = QApplication::focusWidget();
        m_disabledWithFocus =
            m_hasFocus && focus && (isGridControl(focus) || isEditor(focus, Control_Current()));
    } else {
        m_disabledWithFocus = false;
    }
    {
        // Qt sends focus events while the grid changes state. filterEvent passes over them as long
        // as m_quietFocus is above zero, so they are not taken for the user leaving a cell.
        Quiet quiet(m_quietFocus);
        grid->setEnabled(enabled);
    }
    if (m_caption) m_caption->setEnabled(enabled);
    if (restoreFocus && m_hasFocus) focusGrid();
    requestTick();

    QWidget* editor = Control_Current();
    if (!editor) return;
    // With the current row out of view there is no place for the editor, and the row and cell
    // callbacks below are skipped too.
    if (!basGrid::IsGridRowVisible(*grid, grid->Row())) return;
    if (enabled) {
        if (!m_hasFocus || !isGridControl(activeControl())) return;
        // The row is announced before its editor is shown, so that the owner can still lock or
        // unlock the cells of the row.
        callRowGot();
        ControlPositionAndResize();
        // The row just entered may have locked its cells: their editor stays hidden.
        clsRQGridCell* cell = Cell_Current();
        if (editor->isHidden() && cell && cell->Enabled()) {
            showEditor(editor);
            callCellGot();
            focusEditor(editor);
        }
    } else if (m_hasFocus) {
        // The cell is left before its row, as everywhere here. No cancel flag is passed, because
        // the grid is already disabled and a refusal would come too late.
        if (GridCell_HasFocus()) {
            callCellLost(nullptr);
            hideEditor(editor);
        }
        callRowLost(nullptr);
    }
}

void clsRQGrid::cellEnabledChanged(clsRQGridCell* cell, bool enabled) {
    Keep keepTimer(m_skipTimer);
    m_skipTimer = true;
    // Only the current cell has its editor on show, so a change to another cell needs no action
    // now.
    if (!cell->CurrentCell()) return;
    QWidget* editor = cell->Control();
    if (!enabled) {
        hideEditor(editor);
    } else if (m_hasFocus && m_grid && basGrid::IsGridRowVisible(*m_grid, m_grid->Row())) {
        // Outside the grid the editor stays hidden; it shows when the grid is entered.
        ControlPositionAndResize();
        if (editor) {
            if (editor->isHidden()) showEditor(editor);
            focusEditor(editor);
        }
    }
    requestTick();
}

// ---------------------------------------------------------------- callbacks

void clsRQGrid::callCellGot(int enteredFrom) {
    // Put back afterwards: a cell announced again from inside a move's callback
    // leaves the move as it was.
    const int outer = std::exchange(m_enteredFromCol, enteredFrom);
    // Entering cannot be refused, hence the unused flag. The current row and column go to the
    // owner by reference, so a value it assigns to them changes the controller's own position.
    callOwner("GridCell_GotFocus", nullptr, [this](bool&) {
        m_parent->GridCell_GotFocus(m_grid, Cell_Current(), m_currentRow, m_currentCol);
    });
    m_enteredFromCol = outer;
}

void clsRQGrid::callCellLost(bool* cancel) {
    // A caller that can still stop passes its flag and checks it afterwards, as Row_AddNew does;
    // one that cannot passes null.
    callOwner("GridCell_LostFocus", cancel, [this](bool& c) {
        m_parent->GridCell_LostFocus(m_grid, Cell_Current(), m_currentRow, m_currentCol, c);
    });
}

void clsRQGrid::callRowGot() {
    callOwner("GridRow_GotFocus", nullptr, [this](bool&) {
        m_parent->GridRow_GotFocus(m_grid, Cell_Current(), m_currentRow, m_currentCol);
    });
}

void clsRQGrid::callRowLost(bool* cancel) {
    callOwner("GridRow_LostFocus", cancel, [this](bool& c) {
        m_parent->GridRow_LostFocus(m_grid, Cell_Current(), m_currentRow, m_currentCol, c);
    });
}

void clsRQGrid::callGridGot() {
    callOwner("Grid_GotFocus", nullptr,
              [this](bool&) { m_parent->Grid_GotFocus(m_grid, Cell_Current(), m_currentRow, m_currentCol); });
}

void clsRQGrid::callGridLost(bool* cancel) {
    callOwner("Grid_LostFocus", cancel, [this](bool& c) {
        m_parent->Grid_LostFocus(m_grid, Cell_Current(), m_currentRow, m_currentCol, c);
    });
}

// ---------------------------------------------------------------- events

bool clsRQGrid::filterEvent(QObject* watched, QEvent* event) {
    // A grid part way through its destruction no longer casts to MSGrid.
    MSGrid* grid = qobject_cast<MSGrid*>(m_gridObject.data());
    if (!grid) return false;
    const bool onGrid = watched == grid;
    const bool onViewport = watched == grid->viewport();
    QWidget* editor = nullptr;
    if (!onGrid && !onViewport) {
        // Events from widgets other than the grid, its viewport and the watched editors are not
        // handled.
        for (auto& e : m_watchedEditors)
            if (e == watched) editor = e;
        if (!editor) return false;
    }

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Focus changes made under m_quietFocus are the controller's own doing and must not reach
        // the owner as cell or row changes.
        if (onViewport || m_quietFocus > 0) return false;
        Cause cause;
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
            cause = Cause::Tab;
            break;
        case Qt::BacktabFocusReason:
            cause = Cause::Backtab;
            break;
        case Qt::MouseFocusReason:
            cause = Cause::Mouse;
            break;
        case Qt::ShortcutFocusReason:
            cause = Cause::Alt;
            break;
        // The window lost or regained activation, a list or menu dropped down,
        // or the menu bar took the keys for a while: the focus did not move
        // within the window, and comes back to where it was.
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            return false;
        default:
            cause = Cause::Program;
            break;
        }
        // The cause holds only while the handler runs and then falls back to Program, so a later
        // move made by code is not taken for a Tab or a click.
        m_cause = cause;
        if (event->type() == QEvent::FocusIn)
            onGrid ? Event_GotFocus_Grid() : Event_GotFocus_Cell();
        else
            onGrid ? Event_LostFocus_Grid() : Event_LostFocus_Cell();
        m_cause = Cause::Program;
        return false;
    }
    case QEvent::MouseButtonPress:
        // Qt delivers clicks on the cells to the viewport, not to the grid widget itself.
        if (onViewport) Event_MouseDown();
        return false;
    case QEvent::KeyPress: {
        if (onViewport) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab is consumed here, otherwise Qt would use it to move the focus to the next widget. Qt
        // usually reports Shift+Tab as Key_Backtab, but Tab with the Shift modifier is accepted as
        // well.
        if (editor && m_editorTabKeys && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            handleEditorTab(editor, key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        int code = keyCodeOf(key->key());
        if (code == 0) return false;
        // Shift+Left and Shift+Right select within the editor's text: with the
        // caret at an edge (a cell is entered all selected) they left the cell.
        if (editor && GridEditor::lineEditOf(editor) && (key->modifiers() & Qt::ShiftModifier) &&
            (code == vbKeyLeft || code == vbKeyRight))
            return false;
        // The handler takes the code by reference and sets it to 0 when it has used the key.
        // Returning true then keeps the key from the widget; any other key goes on to the grid or
        // editor as usual.
        Event_KeyDown(code);
        return code == 0;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        // The editor is placed relative to the grid, so only the grid's own moves count, not those
        // of the editors.
        if (onGrid) requestTick();
        return false;
    default:
        return false;
    }
}

// Tab leaves the caret at the end of the text and moves right; Shift+Tab at the start and moves left.
void clsRQGrid::handleEditorTab(QWidget* editor, bool backward) {
    // The move is made as an arrow key, which leaves the cell from the edge of the text, so the
    // caret goes to that edge first. Passing false also drops the selection.
    if (QLineEdit* edit = GridEditor::lineEditOf(editor)) backward ? edit->home(false) : edit->end(false);
    int code = backward ? vbKeyLeft : vbKeyRight;
    Event_KeyDown(code);
}

// ---------------------------------------------------------------- adding and deleting rows

void clsRQGrid::Row_AddNew(std::optional<bool> vntSkip_SetFocus, bool AllocateNewID) {
    if (!m_grid) return;
    bool cancel = false;
    // The owner may refuse to leave the cell or the row being edited. The row is asked only after
    // the cell has agreed, and one refusal stops the whole operation before anything is added.
    if (m_hasFocus) {
        if (GridCell_HasFocus()) callCellLost(&cancel);
        if (!cancel) callRowLost(&cancel);
    }
    if (cancel) return;
    const int rowsBefore = m_dataRows;
    callOwner("GridRow_AddNew", &cancel,
              [this, AllocateNewID](bool& c) { m_parent->GridRow_AddNew(m_grid, AllocateNewID, c); });
    if (cancel) return;
    // The count moves by exactly one whatever the window set meanwhile.
    setDataRows(rowsBefore + 1);
    // The grid must be enabled by setDataRows before the new row can be entered. With one fixed
    // row and three data rows, the added one is index 4 and grid row 4; the move goes to its first
    // column.
    if (!vntSkip_SetFocus.value_or(false)) SetRowCol(GridRowFromIndex(m_dataRows), 0, std::nullopt, true);
    // A row just added counts as changed even before anything is typed in it.
    m_rowDirty = true;
}

void clsRQGrid::Row_Delete(std::optional<int> vntRow, std::optional<bool> vntSkip_SetFocus) {
    if (!m_grid) return;
    bool cancel = false;
    if (m_hasFocus) {
        if (GridCell_HasFocus()) callCellLost(&cancel);
        if (!cancel) callRowLost(&cancel);
    }
    // Without data rows there is nothing to delete, so the owner is not asked.
    if (cancel || m_dataRows < 1) return;
    // This is a grid row, fixed rows included, and not a data index.
    int row = vntRow.value_or(m_currentRow);
    const bool wasEnabled = Enabled();
    // The grid stays disabled while the owner removes the row, so the user cannot edit a row that
    // is about to go.
    setEnabled(false);
    const int rowsBefore = m_dataRows;
    callOwner("GridRow_Delete", &cancel, [this, &row](bool& c) { m_parent->GridRow_Delete(m_grid, row, c); });
    // The count moves by exactly one whatever the window set meanwhile.
    m_dataRows = rowsBefore;
    // Done before the refusal is checked, so that a refused deletion does not leave the grid
    // disabled.
    setEnabled(wasEnabled);
    if (cancel) return;
    setDataRows(m_dataRows - 1);
    // The position stays where it was, which now shows the following row, unless the last row
    // went. With one fixed row and five data rows, deleting grid row 5 leaves four, and the
    // smaller of 5 and 4 selects row 4.
    if (!vntSkip_SetFocus.value_or(false))
        SetRowCol(std::min(m_currentRow, GridRowFromIndex(m_dataRows)), m_currentCol, std::nullopt, true);
}

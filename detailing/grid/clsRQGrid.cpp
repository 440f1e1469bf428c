#include "detailing/grid/clsRQGrid.h"

#include "detailing/grid/basGrid.h"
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

namespace {

// Puts a flag back to the value it had when the scope began.
struct Keep {
    bool& v;
    bool old;
    explicit Keep(bool& value) : v(value), old(value) {}
    ~Keep() { v = old; }
};

struct Quiet {
    int& v;
    explicit Quiet(int& value) : v(value) { ++v; }
    ~Quiet() { --v; }
};

int keyCodeOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return clsRQGrid::vbKeyReturn;
    case Qt::Key_Left:
        return clsRQGrid::vbKeyLeft;
    case Qt::Key_Up:
        return clsRQGrid::vbKeyUp;
    case Qt::Key_Right:
        return clsRQGrid::vbKeyRight;
    case Qt::Key_Down:
        return clsRQGrid::vbKeyDown;
    case Qt::Key_F2:
        return clsRQGrid::vbKeyF2;
    default:
        return 0;
    }
}

QString rightTrimmed(QString text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    text.truncate(n);
    return text;
}

} // namespace

// Receives the grid's and the editors' events for the controller.
class clsRQGrid::Hub : public QObject {
public:
    explicit Hub(clsRQGrid* grid) : q(grid) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return q->filterEvent(watched, event); }

    clsRQGrid* q;
    std::vector<QMetaObject::Connection> gridConnections;
};

clsRQGrid::clsRQGrid() : m_hub(std::make_unique<Hub>(this)) {
    m_table.assign(1, std::vector<clsRQGridCell*>(1, nullptr));
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        QObject::connect(app, &QApplication::focusChanged, m_hub.get(), [this] { requestTick(); });
}

clsRQGrid::~clsRQGrid() {
    detachGrid();
}

// ---------------------------------------------------------------- wiring

void clsRQGrid::detachGrid() {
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
    setDataRows(0);
}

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
    const QString id = vntID ? *vntID : NextID(QStringLiteral("GC"));
    if (ItemAlreadyExists(id))
        throw vb::Error(457,
                        QStringLiteral("This key is already associated with an element of this collection"));
    auto made = std::make_unique<clsRQGridCell>();
    clsRQGridCell* cell = made.get();
    cell->setID(id);
    if (vntControl) cell->setControl(vntControl);
    if (vntParent)
        m_parent = vntParent;
    else
        cell->setParent(m_grid);
    if (vntCol) cell->setCol(*vntCol);
    if (vntRow) cell->setRow(*vntRow);
    if (vntEnabled) cell->setEnabled(*vntEnabled);
    if (vntParentClass) cell->setParentClass(vntParentClass);
    m_allCells.push_back(std::move(made));
    m_cells.push_back(cell);

    const int r = cell->Row() + 1;
    const int c = cell->Col() + 1;
    if (r >= 0 && c >= 0) {
        const size_t rows = std::max(m_table.size(), size_t(r) + 1);
        const size_t cols = std::max(m_table.front().size(), size_t(c) + 1);
        m_table.resize(rows);
        for (auto& line : m_table)
            line.resize(cols, nullptr);
        m_table[r][c] = cell;
    }
    if (vntControl) {
        // Editors float over the grid only while it holds the focus.
        if (vntControl != Control_Current() || !m_hasFocus) vntControl->hide();
        watchEditor(vntControl);
    }
    return cell;
}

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
    if (index < 1 || index > Count()) throw vb::Error(9, QStringLiteral("Subscript out of range"));
    return m_cells[size_t(index - 1)];
}

bool clsRQGrid::ItemAlreadyExists(const QString& key) const {
    return indexOfKey(key) >= 0;
}
bool clsRQGrid::ItemAlreadyExists(int index) const {
    return index >= 1 && index <= Count();
}

QString clsRQGrid::NextID(const QString& strIDPrefix) {
    int n = m_nextID;
    while (ItemAlreadyExists(strIDPrefix + QString::number(n)))
        ++n;
    m_nextID = n + 1;
    return strIDPrefix + QString::number(n);
}

void clsRQGrid::setNextID(const QString& strIDPrefix, const QString& id) {
    bool ok = false;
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
    if (row < -1 || col < -1) return nullptr;
    const size_t r = size_t(row + 1);
    const size_t c = size_t(col + 1);
    if (r >= m_table.size() || c >= m_table[r].size()) return nullptr;
    return m_table[r][c];
}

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

int clsRQGrid::MaxControlHeight() const {
    int h = 0;
    for (clsRQGridCell* cell : m_cells)
        if (cell->Control()) h = std::max(h, cell->Control()->height());
    return h;
}

// ---------------------------------------------------------------- rows and text

void clsRQGrid::setDataRows(int rows) {
    m_dataRows = rows;
    if (!m_manualEnable) setEnabled(rows > 0);
}

QString clsRQGrid::RowKey(int lngRow) const {
    return m_rowKeys.value(lngRow);
}

void clsRQGrid::setRowKey(int lngRow, const QString& strNewValue) {
    if (lngRow < 0) return;
    while (m_rowKeys.size() <= lngRow)
        m_rowKeys.append(QString());
    m_rowKeys[lngRow] = strNewValue;
}

int clsRQGrid::IndexFromGridRow(int lngGridRow) const {
    return lngGridRow - (m_grid ? m_grid->FixedRows() : 0) + 1;
}

int clsRQGrid::GridRowFromIndex(int lngIndex) const {
    return (m_grid ? m_grid->FixedRows() : 0) + lngIndex - 1;
}

QString clsRQGrid::KeyFromGridRow(int lngGridRow) const {
    const int j = lngGridRow - (m_grid ? m_grid->FixedRows() : 0);
    if (j < 0 || j > m_dataRows - 1) return QString();
    return RowKey(j);
}

int clsRQGrid::GridRowFromKey(const QString& strKey) const {
    for (int j = 0; j < m_rowKeys.size(); ++j)
        if (m_rowKeys[j] == strKey) return (m_grid ? m_grid->FixedRows() : 0) + j;
    return 0;
}

QString clsRQGrid::CellText(int lngRow, int lngCol) const {
    return m_grid ? rightTrimmed(m_grid->TextMatrix(lngRow, lngCol)) : QString();
}

void clsRQGrid::setCellText(int lngRow, int lngCol, const QString& text) {
    if (m_allowSelection || !m_grid) return;
    m_grid->setTextMatrix(lngRow, lngCol, text);
}

bool clsRQGrid::Enabled() const {
    return m_grid && m_grid->Enabled();
}

void clsRQGrid::setEnabled(bool enabled) {
    MSGrid* grid = m_grid;
    if (!grid) return;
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
        Quiet quiet(m_quietFocus);
        grid->setEnabled(enabled);
    }
    if (m_caption) m_caption->setEnabled(enabled);
    if (restoreFocus && m_hasFocus) focusGrid();
    requestTick();

    QWidget* editor = Control_Current();
    if (!editor) return;
    if (!basGrid::IsGridRowVisible(*grid, grid->Row())) return;
    if (enabled) {
        if (!m_hasFocus || !isGridControl(activeControl())) return;
        callRowGot();
        ControlPositionAndResize();
        if (editor->isHidden()) {
            showEditor(editor);
            clsRQGridCell* cell = Cell_Current();
            if (cell && cell->Enabled()) {
                callCellGot();
                focusEditor(editor);
            }
        }
    } else if (m_hasFocus) {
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

template <typename F> void clsRQGrid::callOwner(const char* name, bool* cancel, F&& call) {
    if (!m_parent) return;
    bool told = false;
    try {
        call(cancel ? *cancel : told);
    } catch (const std::exception& e) {
        qWarning("Grid callback %s failed: %s", name, e.what());
        if (cancel) *cancel = true;
    } catch (...) {
        qWarning("Grid callback %s failed", name);
        if (cancel) *cancel = true;
    }
}

void clsRQGrid::callCellGot() {
    callOwner("GridCell_GotFocus", nullptr, [this](bool&) {
        m_parent->GridCell_GotFocus(m_grid, Cell_Current(), m_currentRow, m_currentCol);
    });
}

void clsRQGrid::callCellLost(bool* cancel) {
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

// ---------------------------------------------------------------- focus helpers

QWidget* clsRQGrid::activeControl() const {
    if (!m_grid) return nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == m_grid->window()) return focus;
    return m_grid->window()->focusWidget();
}

bool clsRQGrid::isEditor(const QWidget* w, const QWidget* editor) const {
    return w && editor && (w == editor || editor->isAncestorOf(w));
}

bool clsRQGrid::isGridControl(const QWidget* w) const {
    return w && m_grid && (w == m_grid || w == m_grid->viewport());
}

bool clsRQGrid::ownerWindowActive() const {
    if (!m_grid || QApplication::activeWindow() != m_grid->window()) return false;
    for (QWidget* p = m_grid->parentWidget(); p; p = p->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p))
            return !sub->mdiArea() || sub->mdiArea()->activeSubWindow() == sub;
    return true;
}

bool clsRQGrid::userEntered() const {
    return m_cause != Cause::Program || (QGuiApplication::mouseButtons() & Qt::LeftButton);
}

void clsRQGrid::ensureCurrentVisible() {
    if (!m_grid) return;
    basGrid::EnsureGridRowVisible(*m_grid, m_currentRow);
    basGrid::EnsureGridColVisible(*m_grid, m_currentCol);
}

// Focus moves the controller makes itself are not taken for the user's.
void clsRQGrid::focusEditor(QWidget* editor) {
    if (!editor) return;
    Quiet quiet(m_quietFocus);
    editor->setFocus(Qt::OtherFocusReason);
}

void clsRQGrid::focusGrid() {
    if (!m_grid) return;
    Quiet quiet(m_quietFocus);
    m_grid->setFocus(Qt::OtherFocusReason);
}

void clsRQGrid::showEditor(QWidget* editor) {
    if (!editor) return;
    editor->show();
    editor->raise();
}

void clsRQGrid::hideEditor(QWidget* editor) {
    if (!editor || editor->isHidden()) return;
    Quiet quiet(m_quietFocus);
    // Hiding the focused editor would throw the focus at the next control; the grid keeps it.
    QWidget* focus = QApplication::focusWidget();
    if (m_hasFocus && isEditor(focus, editor) && m_grid && m_grid->isVisible() && m_grid->isEnabled())
        m_grid->setFocus(Qt::OtherFocusReason);
    editor->hide();
}

bool clsRQGrid::GridCell_HasFocus() const {
    QWidget* editor = Control_Current();
    return editor && !editor->isHidden();
}

void clsRQGrid::requestTick() {
    if (m_tickPending) return;
    m_tickPending = true;
    QMetaObject::invokeMethod(
        m_hub.get(),
        [this] {
            m_tickPending = false;
            Event_Timer();
        },
        Qt::QueuedConnection);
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
        for (auto& e : m_watchedEditors)
            if (e == watched) editor = e;
        if (!editor) return false;
    }

    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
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
        // The window lost or regained activation, or a list dropped down: the
        // focus did not move within the window.
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            return false;
        default:
            cause = Cause::Program;
            break;
        }
        m_cause = cause;
        if (event->type() == QEvent::FocusIn)
            onGrid ? Event_GotFocus_Grid() : Event_GotFocus_Cell();
        else
            onGrid ? Event_LostFocus_Grid() : Event_LostFocus_Cell();
        m_cause = Cause::Program;
        return false;
    }
    case QEvent::MouseButtonPress:
        if (onViewport) Event_MouseDown();
        return false;
    case QEvent::KeyPress: {
        if (onViewport) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (editor && m_editorTabKeys && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            handleEditorTab(editor, key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        int code = keyCodeOf(key->key());
        if (code == 0) return false;
        Event_KeyDown(code);
        return code == 0;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        if (onGrid) requestTick();
        return false;
    default:
        return false;
    }
}

// Tab leaves the caret at the end of the text and moves right; Shift+Tab at the start and moves left.
void clsRQGrid::handleEditorTab(QWidget* editor, bool backward) {
    if (QLineEdit* edit = GridEditor::lineEditOf(editor)) backward ? edit->home(false) : edit->end(false);
    int code = backward ? vbKeyLeft : vbKeyRight;
    Event_KeyDown(code);
}

void clsRQGrid::SetRowCol(int lngRow, int lngCol, std::optional<bool> vntSkip_Change,
                          std::optional<bool> vntForce_Change) {
    MSGrid* grid = m_grid;
    if (!grid) return;
    const int r = lngRow;
    const int c = lngCol;
    const bool skip = vntSkip_Change.value_or(SetRowCol_SkipChange);
    const bool force = vntForce_Change.value_or(false);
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
            if (!editor->isHidden()) focusEditor(editor);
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
    QPointer<QWidget> previousEditor;

    if (grid->Row() != m_currentRow || force || grid->Col() != m_currentCol) {
        if (m_hasFocus) {
            if (GridCell_HasFocus()) callCellLost(&cancel);
            if (!cancel && grid->Row() != m_currentRow) callRowLost(&cancel);
        }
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
            callCellGot();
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

void clsRQGrid::Event_GotFocus_Grid() {
    MSGrid* grid = m_grid;
    if (!grid) return;
    Keep keepTimer(m_skipTimer);
    m_skipTimer = true;
    if (!Enabled()) return;
    if (isEditor(activeControl(), Control_Current())) {
        if (!basGrid::IsGridRowVisible(*grid, m_currentRow))
            basGrid::EnsureGridRowVisible(*grid, m_currentRow);
        if (!basGrid::IsGridColVisible(*grid, m_currentCol))
            basGrid::EnsureGridColVisible(*grid, m_currentCol);
    }
    if (m_hasFocus) return;
    if (userEntered()) {
        m_hasFocus = true;
        if (m_currentRow < GridRowFromIndex(1)) m_currentRow = GridRowFromIndex(1);
        if (m_currentRow > GridRowFromIndex(m_dataRows)) m_currentRow = GridRowFromIndex(m_dataRows);
        callGridGot();
        SetRowCol(m_currentRow, m_currentCol, std::nullopt, true);
    } else {
        // Focus set by the program: the editor follows on the next tick.
        m_hasFocus = true;
        requestTick();
    }
}

void clsRQGrid::Event_GotFocus_Cell() {
    Event_GotFocus_Grid();
}

void clsRQGrid::Event_LostFocus_Grid() {
    MSGrid* grid = m_grid;
    if (!grid) return;
    Keep keepTimer(m_skipTimer);
    m_skipTimer = true;
    if (!Enabled() || !m_hasFocus) return;
    const bool tab = m_cause == Cause::Tab || m_cause == Cause::Backtab;
    const bool alt = m_cause == Cause::Alt;
    const bool mouse = m_cause == Cause::Mouse || (QGuiApplication::mouseButtons() & Qt::LeftButton);
    m_destination = activeControl();
    QWidget* destination = m_destination;
    QWidget* editor = Control_Current();
    clsRQGridCell* cell = Cell_Current();

    if (tab || alt || mouse) {
        if (editor && isEditor(destination, editor)) {
            // From the grid control to its own editor.
        } else if (isGridControl(destination)) {
            if (alt) {
                if (editor && cell && cell->Enabled()) focusEditor(editor);
            } else if (editor && cell && cell->Enabled()) {
                // Tabbed onto the grid control from its editor: the focus moves on past
                // the grid. A click stays; the editor comes back over the clicked cell.
                if (tab) {
                    const bool forward = m_cause == Cause::Tab;
                    QPointer<MSGrid> target = grid;
                    QMetaObject::invokeMethod(
                        m_hub.get(),
                        [this, target, forward] {
                            // The grid's own window, though another may have become active meanwhile.
                            if (!target || target->window()->focusWidget() != target) return;
                            target->moveFocusOn(forward);
                            // An inactive window moves its focus without focus events: leave here.
                            if (target == m_grid && !target->window()->isActiveWindow() &&
                                target->window()->focusWidget() != target) {
                                m_cause = forward ? Cause::Tab : Cause::Backtab;
                                Event_LostFocus_Grid();
                                m_cause = Cause::Program;
                            }
                        },
                        Qt::QueuedConnection);
                }
                if (GridCell_HasFocus()) {
                    callCellLost(nullptr);
                    hideEditor(editor);
                }
            }
        } else {
            Grid_LostFocus();
        }
    } else if (!(editor && isEditor(destination, editor)) && !isGridControl(destination)) {
        Grid_LostFocus();
    }
    requestTick();
}

void clsRQGrid::Event_LostFocus_Cell() {
    Event_LostFocus_Grid();
}

bool clsRQGrid::Grid_LostFocus() {
    if (!m_hasFocus) return true;
    bool cancel = false;
    if (GridCell_HasFocus()) callCellLost(&cancel);
    if (!cancel) {
        callRowLost(&cancel);
        if (!cancel) {
            callGridLost(&cancel);
            if (!cancel) setHasFocus(false);
        }
    }
    if (cancel) {
        clsRQGridCell* cell = Cell_Current();
        if (cell && cell->Enabled() && cell->Control()) {
            if (cell->Control()->isHidden()) showEditor(cell->Control());
            focusEditor(cell->Control());
        }
    }
    requestTick();
    return !cancel;
}

void clsRQGrid::setHasFocus(bool focus) {
    if (focus) {
        m_hasFocus = true;
        requestTick();
        return;
    }
    SetRowCol(0, 0, true);
    if (GridCell_HasFocus()) {
        Quiet quiet(m_quietFocus);
        Control_Current()->hide();
    }
    m_hasFocus = false;
}

bool clsRQGrid::Cell_LostFocus() {
    if (!GridCell_HasFocus()) return false;
    bool cancel = false;
    callCellLost(&cancel);
    if (cancel) return false;
    hideEditor(Control_Current());
    return true;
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
    Keep keepTimer(m_skipTimer);
    m_skipTimer = true;

    QWidget* active = activeControl();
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

// ---------------------------------------------------------------- keyboard

void clsRQGrid::Event_KeyDown(int& KeyCode) {
    MSGrid* grid = m_grid;
    if (!grid) return;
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
    if (GridCell_HasFocus()) callCellLost(&cancel);
    if (!cancel) {
        bool stopSet = false;
        int stopRow = -1;
        int stopCol = -1;
        int lastAnnounced = -1;
        const long limit = 4L * (lastRow + 2) * (lastCol + 2) + 16;
        for (long steps = 0;; ++steps) {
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

            clsRQGridCell* candidate = Cell_ByPosition(row, col);
            if (candidate && candidate->Enabled()) break;
            if (stopSet && row == stopRow && col == stopCol) break;
            if (key == vbKeyDown && row == startRow && col == startCol) break;
            if (steps > limit) break;
        }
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

// ---------------------------------------------------------------- adding and deleting rows

void clsRQGrid::Row_AddNew(std::optional<bool> vntSkip_SetFocus, bool AllocateNewID) {
    if (!m_grid) return;
    bool cancel = false;
    if (m_hasFocus) {
        if (GridCell_HasFocus()) callCellLost(&cancel);
        if (!cancel) callRowLost(&cancel);
    }
    if (cancel) return;
    callOwner("GridRow_AddNew", &cancel,
              [this, AllocateNewID](bool& c) { m_parent->GridRow_AddNew(m_grid, AllocateNewID, c); });
    if (cancel) return;
    setDataRows(m_dataRows + 1);
    if (!vntSkip_SetFocus.value_or(false)) SetRowCol(GridRowFromIndex(m_dataRows), 0, std::nullopt, true);
    m_rowDirty = true;
}

void clsRQGrid::Row_Delete(std::optional<int> vntRow, std::optional<bool> vntSkip_SetFocus) {
    if (!m_grid) return;
    bool cancel = false;
    if (m_hasFocus) {
        if (GridCell_HasFocus()) callCellLost(&cancel);
        if (!cancel) callRowLost(&cancel);
    }
    if (cancel || m_dataRows < 1) return;
    int row = vntRow.value_or(m_currentRow);
    const bool wasEnabled = Enabled();
    setEnabled(false);
    const int rowsBefore = m_dataRows;
    callOwner("GridRow_Delete", &cancel, [this, &row](bool& c) { m_parent->GridRow_Delete(m_grid, row, c); });
    // The count moves by exactly one whatever the window set meanwhile.
    m_dataRows = rowsBefore;
    setEnabled(wasEnabled);
    if (cancel) return;
    setDataRows(m_dataRows - 1);
    if (!vntSkip_SetFocus.value_or(false))
        SetRowCol(std::min(m_currentRow, GridRowFromIndex(m_dataRows)), m_currentCol, std::nullopt, true);
}

#pragma once
// The editable-grid controller. It turns a read-only MSGrid into an editable
// list: editor controls registered as cells float over the current cell, the
// keyboard and mouse move between cells, and the owning window is told of
// every cell, row and grid focus change through IGridOwner.
//
// Use: make one controller per grid for the window's life; setGrid, setParent
// (the window), setCaption; Add one cell per editable column (row -1, parent
// class the controller); fill the grid and set DataRows.
//
// The controller watches the grid's and the editors' focus, mouse and key
// events itself and keeps the editor in place whenever the focus moves, the
// grid scrolls or a row or column is resized. A window does not pass those
// events on; the Event_ members stay public for code that raises them itself.
// Tab and Shift+Tab in an editor move to the next and previous enabled cell
// (setEditorTabKeys(false) leaves them to the window).
//
// Row and column numbers are the grid's, heading rows included. Lengths are pixels.
#include <memory>
#include <optional>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class IGridOwner;
class QMdiSubWindow;
class MSGrid;
class clsRQGridCell;

class clsRQGrid {
public:
    // Key codes of the keys Event_KeyDown acts on.
    static constexpr int vbKeyReturn = 13;
    static constexpr int vbKeyLeft = 37;
    static constexpr int vbKeyUp = 38;
    static constexpr int vbKeyRight = 39;
    static constexpr int vbKeyDown = 40;
    static constexpr int vbKeyF2 = 113;

    clsRQGrid();
    ~clsRQGrid();
    clsRQGrid(const clsRQGrid&) = delete;
    clsRQGrid& operator=(const clsRQGrid&) = delete;

    // The skip argument SetRowCol uses when its caller gives none.
    bool SetRowCol_SkipChange = false;

    // --- Wiring
    MSGrid* Grid() const { return m_grid; }
    // Binds a grid: a new empty cell collection and cell table, the current
    // cell from the grid's cursor, no previous cell, DataRows 0.
    void setGrid(MSGrid* grid);
    IGridOwner* Parent() const { return m_parent; }
    void setParent(IGridOwner* owner) { m_parent = owner; }
    // A label enabled and disabled with the grid.
    QWidget* Caption() const { return m_caption; }
    void setCaption(QWidget* caption) { m_caption = caption; }
    // Kept for the window; the controller needs no timer.
    QObject* Timer() const { return m_timer; }
    void setTimer(QObject* timer) { m_timer = timer; }
    // The control that took the focus when the grid last lost it.
    QWidget* Destination() const { return m_destination; }
    void setDestination(QWidget* control) { m_destination = control; }
    bool EditorTabKeys() const { return m_editorTabKeys; }
    void setEditorTabKeys(bool on) { m_editorTabKeys = on; }

    // --- Editor cells
    // Missing ID: NextID("GC"). Missing vntParent: the cell's parent is the
    // grid; a given one becomes the controller's Parent instead. Row or column
    // -1 serves every row or column. Fails with error 457 on a duplicate ID.
    clsRQGridCell* Add(std::optional<QString> vntID = std::nullopt, QWidget* vntControl = nullptr,
                       IGridOwner* vntParent = nullptr, std::optional<int> vntCol = std::nullopt,
                       std::optional<int> vntRow = std::nullopt, clsRQGrid* vntParentClass = nullptr,
                       std::optional<bool> vntEnabled = std::nullopt);
    // A column cell for an editor, as the windows register them.
    clsRQGridCell* addColumnCell(int col, QWidget* editor);
    // By ID (without case) or 1-based place; fails with error 5 or 9 when there is none.
    clsRQGridCell* Item(const QString& key) const;
    clsRQGridCell* Item(int index) const;
    int Count() const { return int(m_cells.size()); }
    bool ItemAlreadyExists(const QString& key) const;
    bool ItemAlreadyExists(int index) const;
    QString NextID(const QString& strIDPrefix);
    // Sets the counter to the number after the prefix; error 13 when it is no number.
    void setNextID(const QString& strIDPrefix, const QString& id);
    // Leaves the cell findable by position.
    void Remove(const QString& key);
    void Remove(int index);
    void Clear();
    // The exact cell, else the column's cell, else the row's; nullptr when none.
    clsRQGridCell* Cell_ByPosition(std::optional<int> vntRow = std::nullopt,
                                   std::optional<int> vntCol = std::nullopt) const;
    clsRQGridCell* Cell_Current() const { return Cell_ByPosition(m_currentRow, m_currentCol); }
    clsRQGridCell* Cell_Previous() const { return Cell_ByPosition(m_previousRow, m_previousCol); }
    QWidget* Control_Current() const;
    QWidget* Control_Previous() const;
    // The tallest editor; windows use it as the data rows' height.
    int MaxControlHeight() const;

    // --- Position and rows (plain values: setting them moves nothing)
    int CurrentRow() const { return m_currentRow; }
    void setCurrentRow(int row) { m_currentRow = row; }
    int CurrentCol() const { return m_currentCol; }
    void setCurrentCol(int col) { m_currentCol = col; }
    int PreviousRow() const { return m_previousRow; }
    void setPreviousRow(int row) { m_previousRow = row; }
    int PreviousCol() const { return m_previousCol; }
    void setPreviousCol(int col) { m_previousCol = col; }
    // While GridCell_GotFocus runs for a move of the current cell (a click, a
    // movement key, SetRowCol without force): the column the move came from.
    // -1 when the cell is announced with no move of its own: the grid enabled
    // again, a row committed, a forced SetRowCol, and outside the callback.
    int EnteredFromCol() const { return m_enteredFromCol; }
    int DataRows() const { return m_dataRows; }
    // Unless ManualEnable, enables the grid exactly when there are data rows.
    void setDataRows(int rows);
    bool ManualEnable() const { return m_manualEnable; }
    void setManualEnable(bool on) { m_manualEnable = on; }
    bool Row_Dirty() const { return m_rowDirty; }
    void setRow_Dirty(bool dirty) { m_rowDirty = dirty; }
    bool AllowSelection() const { return m_allowSelection; }
    void setAllowSelection(bool on) { m_allowSelection = on; }
    bool Skip_CellVisible() const { return m_skipCellVisible; }
    void setSkip_CellVisible(bool on) { m_skipCellVisible = on; }
    bool Skip_RowColChange() const { return m_skipRowColChange; }
    void setSkip_RowColChange(bool on) { m_skipRowColChange = on; }
    bool Skip_Timer() const { return m_skipTimer; }
    void setSkip_Timer(bool on) { m_skipTimer = on; }
    // While a movement key looks for the next enabled cell: the rows it passes
    // are announced for their cells' enabling, not to be shown.
    bool Searching() const { return m_searching; }

    // Row keys, data rows counted from 0.
    QString RowKey(int lngRow) const;
    void setRowKey(int lngRow, const QString& strNewValue);
    int IndexFromGridRow(int lngGridRow) const;
    int GridRowFromIndex(int lngIndex) const;
    // "" for a heading row or a row beyond DataRows.
    QString KeyFromGridRow(int lngGridRow) const;
    // 0 when no row holds the key (exact comparison).
    int GridRowFromKey(const QString& strKey) const;

    // --- Text and enabling
    // Right-trimmed on reading; writing is ignored while AllowSelection. The
    // grid's cursor, the focus state and the current cell stay as they are.
    QString CellText(int lngRow, int lngCol) const;
    void setCellText(int lngRow, int lngCol, const QString& text);
    QString Current_CellText() const { return CellText(m_currentRow, m_currentCol); }
    void setCurrent_CellText(const QString& text) { setCellText(m_currentRow, m_currentCol, text); }
    bool Enabled() const;
    void setEnabled(bool enabled);

    // --- Focus, cell changes and the editor
    bool HasFocus() const { return m_hasFocus; }
    // False parks the grid's cursor on (0, 0) without callbacks and hides the editor.
    void setHasFocus(bool focus);
    // The current editor is showing.
    bool GridCell_HasFocus() const;
    // Skip: move the grid's cursor silently. Force: run the change cycle even
    // when the target is the current cell.
    void SetRowCol(int lngRow, int lngCol, std::optional<bool> vntSkip_Change = std::nullopt,
                   std::optional<bool> vntForce_Change = std::nullopt);
    void Event_RowColChange(std::optional<bool> vntForce_Change = std::nullopt);
    void Event_MouseDown();
    void Event_GotFocus_Cell();
    void Event_LostFocus_Cell();
    void Event_GotFocus_Grid();
    void Event_LostFocus_Grid();
    // True when the grid was left (or did not hold the focus); false when the window refused.
    bool Grid_LostFocus();
    bool Cell_LostFocus();
    // The open cell and row committed as leaving them would commit them, the
    // grid staying on them (a save takes what is typed); false when the
    // window refused the row.
    bool Row_Commit();
    // Keeps the editor over the current cell, or pulls the focus back to it.
    void Event_Timer();
    // F2, arrows and Return; sets KeyCode to 0 when it handled a movement key.
    void Event_KeyDown(int& KeyCode);
    void ControlPositionAndResize();

    // --- Rows
    void Row_AddNew(std::optional<bool> vntSkip_SetFocus = std::nullopt, bool AllocateNewID = false);
    void Row_Delete(std::optional<int> vntRow = std::nullopt,
                    std::optional<bool> vntSkip_SetFocus = std::nullopt);

private:
    friend class clsRQGridCell;
    class Hub;

    // Why the focus is moving, standing in for the keyboard and mouse state.
    // Window: the child window the grid stands on was brought back to it.
    enum class Cause { Program, Tab, Backtab, Mouse, Alt, Window };

    void cellEnabledChanged(clsRQGridCell* cell, bool enabled);
    bool filterEvent(QObject* watched, QEvent* event);
    void watchEditor(QWidget* editor);
    void detachGrid();
    void requestTick();
    void frameFocused(QWidget* now);
    // The child window of the main window the grid stands in, if any.
    QMdiSubWindow* childFrame() const;
    QWidget* activeControl() const;
    bool isEditor(const QWidget* w, const QWidget* editor) const;
    bool isGridControl(const QWidget* w) const;
    bool ownerWindowActive() const;
    bool userEntered() const;
    void ensureCurrentVisible();
    void focusEditor(QWidget* editor);
    void focusGrid();
    void showEditor(QWidget* editor);
    void hideEditor(QWidget* editor);
    void handleEditorTab(QWidget* editor, bool backward);
    clsRQGridCell* cellAt(int row, int col) const;
    int indexOfKey(const QString& key) const;

    // Callbacks. cancel == nullptr: the window is told, not asked.
    void callCellGot(int enteredFrom = -1);
    void callCellLost(bool* cancel);
    void callRowGot();
    void callRowLost(bool* cancel);
    void callGridGot();
    void callGridLost(bool* cancel);
    template <typename F> void callOwner(const char* name, bool* cancel, F&& call);

    std::unique_ptr<Hub> m_hub;
    // Every cell ever made lives as long as the controller, so a cell that was
    // removed from the collection stays valid in the table and in the windows.
    std::vector<std::unique_ptr<clsRQGridCell>> m_allCells;
    std::vector<clsRQGridCell*> m_cells;
    // Slot (r + 1, c + 1) holds the cell of row r, column c.
    std::vector<std::vector<clsRQGridCell*>> m_table;
    std::vector<QPointer<QWidget>> m_watchedEditors;
    QStringList m_rowKeys;

    QPointer<MSGrid> m_grid;
    // The same grid as a plain object: the event filter sees it while it is being
    // destroyed, when it is no longer an MSGrid and m_grid must not be read.
    QPointer<QObject> m_gridObject;
    IGridOwner* m_parent = nullptr;
    QPointer<QWidget> m_caption;
    QPointer<QObject> m_timer;
    QPointer<QWidget> m_destination;

    bool m_allowSelection = false;
    bool m_hasFocus = false;
    // The grid was the control in hand when the focus left its child window.
    bool m_leftWithWindow = false;
    bool m_manualEnable = false;
    bool m_rowDirty = false;
    bool m_skipCellVisible = false;
    bool m_skipRowColChange = false;
    bool m_skipTimer = false;
    bool m_searching = false;
    bool m_editorTabKeys = true;
    bool m_tickPending = false;
    bool m_disabledWithFocus = false;
    int m_quietFocus = 0;
    Cause m_cause = Cause::Program;

    int m_dataRows = 0;
    int m_currentCol = 0;
    int m_currentRow = 0;
    int m_nextID = 0;
    int m_previousCol = -1;
    int m_previousRow = -1;
    int m_enteredFromCol = -1;
};

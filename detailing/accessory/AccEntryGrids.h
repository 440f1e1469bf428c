#pragma once
// The accessory window's Selected grid on screen: one grid of every accessory
// of the chosen type, driven by its controller with a text box and a list as
// floating editors. This object is the grid's owner: it sets the grid up for
// the type (a new controller each time), fills it, and answers the
// controller's callbacks through the grid's core (AccessoryGrid).
#include "detailing/accessory/AccessoryGrid.h"
#include "detailing/grid/IGridOwner.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QPoint>
#include <utility>
#include <vector>

class AccEntry;
class MSGrid;
class RQComboBox;
class RQTextBox;
class clsRQGrid;

class AccEntryGrids : public QObject, public IGridOwner {
    Q_OBJECT
public:
    // The grid and its editors belong to the window.
    struct Controls {
        MSGrid* grid = nullptr;
        RQTextBox* txt = nullptr;
        RQComboBox* cbo = nullptr;
        QObject* timer = nullptr;
    };
    AccEntryGrids(AccessoryGrid& core, const Controls& controls, QObject* parent = nullptr);
    // The Selected grid of the accessory entry core: set up again when the
    // type changes, filled, written row by row and moved as the core asks.
    AccEntryGrids(AccEntry& entry, const Controls& controls, QObject* parent = nullptr);
    ~AccEntryGrids() override;

    AccessoryGrid& core() const { return m_core; }

    // The controller: a new one after every set-up, so never kept.
    clsRQGrid* RQGrid_SelAccessories() const { return m_rq.get(); }
    // A new controller with its editors and the columns of the chosen type; no rows.
    void SelAccessoriesGrid_Setup();
    // Every row of the chosen type again.
    void sGrid_SelAccessories_Refresh();
    // The row of the accessory at that 1-based place.
    void SelAccessoriesGrid_FillRow(qint32 position);
    // The grid row of the accessory at that place; 0 when it has none.
    int GridRowOf(qint32 position) const;
    // The controller moved to the accessory's row (announced, so its cells
    // are switched for it), in the column it stood in.
    void GotoIndex(qint32 position);
    // The cell the grid stands on, entered again for the type now shown.
    void CurrentCellRenewed();
    // Escape in an editor: the current row's edits dropped, its cells and the
    // details showing its accessory as stored. False when the row has none.
    bool UndoRowEdit();
    // A row just added for the accessory: entered, its first editable cell's editor open.
    void EnterNewRow(qint32 position);

    // Runs a callback's work; the window reports errors under the procedure's name.
    using Guard = std::function<void(const char* procedure, const std::function<void()>& action)>;
    void setGuard(Guard guard) { m_guard = std::move(guard); }

    // ---- the controller's callbacks
    void GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) override;
    void GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                            bool& blnCancel) override;
    void GridRow_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) override;
    void GridRow_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                           bool& blnCancel) override;
    void Grid_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                        bool& blnCancel) override;
    void GridRow_AddNew(MSGrid* grdGrid, bool AllocateNewID, bool& blnCancel) override;
    void GridRow_Delete(MSGrid* grdGrid, int& lngRow, bool& blnCancel) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void init();
    // A press on the grid: in a phased project the locked quantity of the
    // current row opens its quantities by phase.
    void selMouseDown(QPoint at);
    void run(const char* procedure, const std::function<void()>& action);
    QString keyOf(int row) const;
    QString editorText(int column) const;

    // Owned when the grid is made over an entry core.
    std::unique_ptr<AccessoryGridHost> m_ownHost;
    std::unique_ptr<AccessoryGrid> m_ownCore;
    AccessoryGrid& m_core;
    Controls m_c;
    // The entry core whose buffer the phase quantities are edited in; null
    // for a grid made over a grid core alone.
    AccEntry* m_entry = nullptr;
    std::unique_ptr<clsRQGrid> m_rq;
    std::vector<GridCells::Column> m_columns;
    // The cell the editors were last set up for.
    std::pair<int, int> m_prepared{-1, -1};
    // The current row's accessory as it was when the row was entered: the
    // fields a cell derives (a reference) reach the accessory at once, and
    // Escape puts them back too.
    QString m_enteredKey;
    std::unique_ptr<clsAccessory> m_entered;
    Guard m_guard;
};

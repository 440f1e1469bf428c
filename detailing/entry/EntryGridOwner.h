#pragma once
// The base of the entry windows' grid owners: each window has a Selected grid
// (every bar of the project) and a hole grid (the buffered bar's holes), each
// driven through its own controller with a text box and a list as editors.
// The owner of both lays them out, fills them and answers their callbacks.
#include "detailing/entry/EntryGrids.h"
#include "detailing/entry/GridCells.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/IGridOwner.h"
#include "platform/grid/MSGrid.h"

#include <functional>
#include <memory>
#include <QObject>
#include <QSignalBlocker>
#include <QString>
#include <vector>

class MSGrid;
class QEvent;
class RQComboBox;
class RQTextBox;

class EntryGridOwner : public QObject, public IGridOwner {
    Q_OBJECT
public:
    // The grids and their editors belong to the window; the controllers to this object.
    struct Controls {
        MSGrid* selGrid = nullptr;
        RQTextBox* txtSel = nullptr;
        RQComboBox* cboSel = nullptr;
        MSGrid* holeGrid = nullptr;
        RQTextBox* txtHole = nullptr;
        RQComboBox* cboHole = nullptr;
    };
    ~EntryGridOwner() override;

    clsRQGrid& RQGrid_SelSections() const { return *m_sel; }
    clsRQGrid& RQGrid_HoleGroups() const { return *m_holes; }

    // ---- the controllers' callbacks, each passed to its grid's branch
    void GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) override;
    void GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                            bool& blnCancel) override;
    void GridRow_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) override;
    void GridRow_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                           bool& blnCancel) override;
    void Grid_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                        bool& blnCancel) override;
    // A new mark or hole at the end; the mark or hole of a grid row deleted.
    void GridRow_AddNew(MSGrid* grdGrid, bool AllocateNewID, bool& blnCancel) override;
    void GridRow_Delete(MSGrid* grdGrid, int& lngRow, bool& blnCancel) override;

protected:
    EntryGridOwner(const Controls& controls, QObject* parent);

    // Runs a callback's work. An owner that reports errors under the
    // procedure's name overrides it; the others let it run.
    virtual void guarded(const char* procedure, const std::function<void()>& action);

    // ---- each grid's branch of the callbacks
    virtual void sel_CellGotFocus(int row, int col) = 0;
    virtual void sel_CellLostFocus(int row, int col) = 0;
    virtual void sel_RowGotFocus(int row) = 0;
    virtual void sel_RowLostFocus(int row, bool& cancel) = 0;
    virtual void sel_GridLeft() = 0;
    virtual void sel_AddNew() = 0;
    virtual void sel_Delete(int row, bool& cancel) = 0;
    virtual void holes_CellGotFocus(int row, int col) = 0;
    virtual void holes_CellLostFocus(int row, int col) = 0;
    virtual void holes_RowGotFocus(int row) = 0;
    virtual void holes_RowLostFocus(int row, bool& cancel) = 0;
    virtual void holes_GridLeft() = 0;
    virtual void holes_AddNew(bool allocateNewID) = 0;
    virtual void holes_Delete(int row) = 0;

    // A row left with the core's answer: refused keeps the controller on the
    // row (the other grid no longer counts as focused), written leaves it
    // unchanged. False when refused.
    template <class Commit>
    static bool rowLeft(Commit commit, clsRQGrid& rq, clsRQGrid& other, bool& cancel) {
        if (commit == Commit::Refused) {
            cancel = true;
            if (other.HasFocus()) other.setHasFocus(false);
            return false;
        }
        if (commit == Commit::Written) rq.setRow_Dirty(false);
        return true;
    }
    // The text of the editor the column uses (its list, else its text box).
    QString editorText(const std::vector<GridCells::Column>& columns, bool hole, int col) const;

    // Each column's editor: the text box or the list its description names.
    static void addEditorCells(clsRQGrid& rq, const std::vector<GridCells::Column>& columns, RQTextBox* text,
                               RQComboBox* list);
    // A key the Selected grid's revision-letter cell refuses: it takes
    // capitals, Backspace and the keys that move on only.
    static bool refusedRevisionKey(const QEvent* event);
    // The same rule for a character reaching the editor's KeyPress (a paste):
    // anything but a capital letter is dropped.
    static void revisionKeyPress(int& ascii) {
        if (ascii < 'A' || ascii > 'Z') ascii = 0;
    }
    // The hole-grid editor's text differs from the one it took its cell with
    // (which it then becomes).
    bool holeEditorChanged(const QString& text);

    Controls m_c;
    std::unique_ptr<clsRQGrid> m_sel;
    std::unique_ptr<clsRQGrid> m_holes;
    // The hole-grid editor's text when it took its cell.
    QString m_holeMemo;
};

// The grid owner over its entry core: the branches every core answers alike.
template <class Core> class EntryGridsOf : public EntryGridOwner {
public:
    // Every row of the Selected grid from the project's bars (Delete and Add
    // Hole only with one to act on), or one bar's row; one hole's row of the
    // hole grid.
    void sGrid_SelSections_Refresh() {
        const auto& list = m_core.SelSections_List();
        m_core.setEnabled(Core::enDelete, list.Count() > 0);
        m_core.setEnabled(Core::enAddHole, list.Count() > 0);
        EntryGrids::fill(*m_c.selGrid, *m_sel, list.Count(),
                         [&](int i) { return m_core.SelSections_RowTexts(list.Item(i)); });
    }
    void SelSectionsGrid_FillRow(qint32 index) {
        const auto& list = m_core.SelSections_List();
        if (index < 1 || index > list.Count()) return;
        EntryGrids::writeRow(*m_c.selGrid, *m_sel, m_sel->GridRowFromIndex(index),
                             m_core.SelSections_RowTexts(list.Item(index)));
        // A row added at the end holds data as well.
        if (m_sel->DataRows() < index) m_sel->setDataRows(index);
    }
    void HoleGroupsGrid_FillRow(qint32 index) { fillHoleRow(m_core.HoleGroups_Count(), index); }

    // A row the keys pass over on their way to an enabled cell is loaded for
    // its cells' enabling only: the window goes on showing what it showed
    // until the move lands, and the row landed on is shown then. Showing
    // every row passed (its fields, lists and holes) made a key press that
    // wraps round a long grid take seconds.
    void GridRow_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) override {
        const QSignalBlocker quiet(grdGrid == m_c.selGrid && m_sel->Searching() ? &m_core : nullptr);
        EntryGridOwner::GridRow_GotFocus(grdGrid, iclsCell, lngRow, lngCol);
    }

protected:
    // The core's requests to fill the Selected grid or a hole's row are answered here.
    EntryGridsOf(Core& core, const Controls& controls, QObject* parent)
        : EntryGridOwner(controls, parent), m_core(core) {
        connect(&m_core, &Core::holeGridFillRow, this, &EntryGridsOf::HoleGroupsGrid_FillRow);
        connect(&m_core, &Core::selGridRefresh, this, &EntryGridsOf::sGrid_SelSections_Refresh);
        connect(&m_core, &Core::selGridFillRow, this, &EntryGridsOf::SelSectionsGrid_FillRow);
    }

    void sel_GridLeft() override { m_core.SelSections_GridLeft(); }
    void sel_AddNew() override { m_core.SelSections_AddNew(); }
    void holes_GridLeft() override { m_core.HoleGroups_GridLeft(); }
    void holes_AddNew(bool allocateNewID) override { m_core.HoleGroups_AddNew(allocateNewID); }
    void holes_Delete(int row) override { m_core.HoleGroups_Delete(m_holes->IndexFromGridRow(row)); }
    // The hole grid filled from the buffered mark's count holes, or one hole's row.
    void fillHoles(int count) {
        EntryGrids::fill(*m_c.holeGrid, *m_holes, count,
                         [this](int i) { return m_core.HoleGroups_RowTexts(i); });
    }
    void fillHoleRow(int count, qint32 index) {
        if (index < 1 || index > count) return;
        EntryGrids::writeRow(*m_c.holeGrid, *m_holes, m_holes->GridRowFromIndex(index),
                             m_core.HoleGroups_RowTexts(index));
        if (m_holes->DataRows() < index) m_holes->setDataRows(index);
    }

    // A mouse-down on the Selected grid's Qty column of a phased project asks
    // for the row's phase quantities once the controller has dealt with the
    // click. The controller never stands on that locked column, so the
    // clicked cell is read from the click, and only a row the controller
    // reached is asked.
    void selMouseDown(QPoint at) {
        const QModelIndex cell = m_c.selGrid->indexAt(at);
        if (!cell.isValid()) return;
        const int r = cell.row() + m_c.selGrid->FixedRows(), col = cell.column() + m_c.selGrid->FixedCols();
        QMetaObject::invokeMethod(
            this,
            [this, r, col] {
                if (m_sel->CurrentRow() != r) return;
                EntryGrids::ControllerRow row(*m_sel, r);
                guarded("grdArray_MouseDown", [&] {
                    if (m_core.SelSections_MouseDown(m_sel->IndexFromGridRow(r), qint16(col), row))
                        m_sel->setRow_Dirty(true);
                });
            },
            Qt::QueuedConnection);
    }
    // The Selected grid's cell entered: a phased quantity asks for the row's
    // phases, the row then counting as changed. Only a move to the cell asks;
    // the cell announced again (the grid refilled, a row committed, the cursor
    // placed by a command) has come from nowhere.
    void selPhaseQtyEntry(int row, int col) {
        EntryGrids::ControllerRow cells(*m_sel, row);
        if (m_core.SelSections_PhaseQtyEntry(m_sel->IndexFromGridRow(row), qint16(col),
                                             qint16(m_sel->EnteredFromCol()), cells))
            m_sel->setRow_Dirty(true);
    }
    QString editorText(bool hole, int col) const {
        return EntryGridOwner::editorText(hole ? Core::HoleGroups_Columns() : m_core.SelSections_Columns(),
                                          hole, col);
    }

    Core& m_core;
};

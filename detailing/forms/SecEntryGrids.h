#pragma once
// The Torvane entry window's two editable grids, driven by their controllers
// from the entry core: the Selected grid (every bar of the project) and the
// hole grid (the buffered bar's holes). This object is the grids' owner.
#include "detailing/forms/EntryGridOwner.h"

#include <memory>
#include <QObject>
#include <QPoint>

class MSGrid;
class RQComboBox;
class RQTextBox;
class SecEntry;
class clsRQGrid;
class clsRQGridCell;

class SecEntryGrids : public EntryGridOwner {
    Q_OBJECT
public:
    SecEntryGrids(SecEntry& core, const Controls& controls, QObject* parent = nullptr);

    // Every row of the Selected grid from the project's bars; one bar's row.
    void sGrid_SelSections_Refresh();
    void SelSectionsGrid_FillRow(qint32 index);
    // Every row of the hole grid from the buffered holes; one hole's row.
    void HoleGroupsGrid_Fill();
    void HoleGroupsGrid_FillRow(qint32 index);

    // ---- the controllers' callbacks: each grid has its own branch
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
    // The Selected grid's branch (SecEntryGrids_selected.cpp).
    void sel_Setup();
    void sel_MouseDown(QPoint at);
    void sel_CellGotFocus(int row, int col);
    void sel_CellLostFocus(int row, int col);
    void sel_RowGotFocus(int row);
    void sel_RowLostFocus(int row, bool& cancel);

    // The hole grid's branch (SecEntryGrids_holes.cpp).
    void holes_Setup();
    void holes_CellGotFocus(int row, int col);
    void holes_CellLostFocus(int row, int col);
    void holes_RowGotFocus(int row);
    void holes_RowLostFocus(int row, bool& cancel);
    void holes_EditorChanged(const QString& text);
    void holes_GroupPicked(const QString& text);

    SecEntry& m_core;
};

#pragma once
// What a window that owns an editable grid is told by its grid controller.
//
// Every member does nothing unless the window overrides it, so a window
// implements only the events it cares about. A window with two grids tells
// them apart by grdGrid. lngRow and lngCol refer to the controller's own
// current row and column. Setting blnCancel refuses: the cell, row or grid is
// not left, no row is added or deleted. One flag serves all the callbacks of
// one operation. An exception thrown from a callback whose refusal counts is
// taken as a refusal; from any other callback it is logged and ignored.
class MSGrid;
class clsRQGridCell;

class IGridOwner {
public:
    virtual ~IGridOwner() = default;

    virtual void GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) {
        (void)grdGrid, (void)iclsCell, (void)lngRow, (void)lngCol;
    }
    virtual void GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                                    bool& blnCancel) {
        (void)grdGrid, (void)iclsCell, (void)lngRow, (void)lngCol, (void)blnCancel;
    }
    virtual void GridRow_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) {
        (void)grdGrid, (void)iclsCell, (void)lngRow, (void)lngCol;
    }
    virtual void GridRow_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                                   bool& blnCancel) {
        (void)grdGrid, (void)iclsCell, (void)lngRow, (void)lngCol, (void)blnCancel;
    }
    virtual void Grid_GotFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol) {
        (void)grdGrid, (void)iclsCell, (void)lngRow, (void)lngCol;
    }
    virtual void Grid_LostFocus(MSGrid* grdGrid, clsRQGridCell* iclsCell, int& lngRow, int& lngCol,
                                bool& blnCancel) {
        (void)grdGrid, (void)iclsCell, (void)lngRow, (void)lngCol, (void)blnCancel;
    }
    // AllocateNewID: give the new item a fresh ID rather than one prepared in the buffer.
    virtual void GridRow_AddNew(MSGrid* grdGrid, bool AllocateNewID, bool& blnCancel) {
        (void)grdGrid, (void)AllocateNewID, (void)blnCancel;
    }
    // lngRow: the grid row to delete.
    virtual void GridRow_Delete(MSGrid* grdGrid, int& lngRow, bool& blnCancel) {
        (void)grdGrid, (void)lngRow, (void)blnCancel;
    }
};

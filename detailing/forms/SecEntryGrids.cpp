#include "detailing/forms/SecEntryGrids.h"

#include "detailing/forms/SecEntry.h"
#include "detailing/grid/clsRQGrid.h"
#include "platform/controls/RQTextBox.h"
#include "platform/grid/MSGrid.h"

SecEntryGrids::SecEntryGrids(SecEntry& core, const Controls& controls, QObject* parent)
    : EntryGridOwner(controls, parent), m_core(core) {
    sel_Setup();
    holes_Setup();
}

// ---- the callbacks, by grid

void SecEntryGrids::GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int& lngCol) {
    if (grdGrid == m_c.selGrid) sel_CellGotFocus(lngRow, lngCol);
    if (grdGrid == m_c.holeGrid) holes_CellGotFocus(lngRow, lngCol);
}

void SecEntryGrids::GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int& lngCol, bool&) {
    if (grdGrid == m_c.selGrid) sel_CellLostFocus(lngRow, lngCol);
    if (grdGrid == m_c.holeGrid) holes_CellLostFocus(lngRow, lngCol);
}

void SecEntryGrids::GridRow_GotFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int&) {
    if (grdGrid == m_c.selGrid) sel_RowGotFocus(lngRow);
    if (grdGrid == m_c.holeGrid) holes_RowGotFocus(lngRow);
}

void SecEntryGrids::GridRow_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int&, bool& blnCancel) {
    if (grdGrid == m_c.selGrid) sel_RowLostFocus(lngRow, blnCancel);
    if (grdGrid == m_c.holeGrid) holes_RowLostFocus(lngRow, blnCancel);
}

void SecEntryGrids::Grid_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int&, int&, bool&) {
    if (grdGrid == m_c.selGrid) m_core.SelSections_GridLeft();
    if (grdGrid == m_c.holeGrid) m_core.HoleGroups_GridLeft();
}

void SecEntryGrids::GridRow_AddNew(MSGrid* grdGrid, bool AllocateNewID, bool&) {
    if (grdGrid == m_c.selGrid) m_core.SelSections_AddNew();
    if (grdGrid == m_c.holeGrid) m_core.HoleGroups_AddNew(AllocateNewID);
}

void SecEntryGrids::GridRow_Delete(MSGrid* grdGrid, int& lngRow, bool& blnCancel) {
    if (grdGrid == m_c.selGrid) blnCancel = !m_core.SelSections_Delete(m_sel->IndexFromGridRow(lngRow));
    if (grdGrid == m_c.holeGrid) m_core.HoleGroups_Delete(m_holes->IndexFromGridRow(lngRow));
}

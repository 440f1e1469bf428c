/*
 * Both grids are set up at construction, and a deletion in the Selected grid is cancelled whenever
 * the core declines it.
 */
#include "detailing/torvane/SecEntryGrids.h"

#include "detailing/torvane/clsTorvanes.h"

SecEntryGrids::SecEntryGrids(SecEntry& core, const Controls& controls, QObject* parent)
    : EntryGridsOf(core, controls, parent) {
    sel_Setup();
    holes_Setup();
}

void SecEntryGrids::sel_Delete(int row, bool& cancel) {
    cancel = !m_core.SelSections_Delete(m_sel->IndexFromGridRow(row));
}

/*
 * Passes the quantity dialog's reads and writes of phase rows on to the entry core, keeping none
 * itself.
 */
#include "detailing/entry/EntryQtyOwner.h"

#include "detailing/entry/EntryCore.h"
#include "detailing/project/clsPhaseQtys.h"

clsPhaseQtys* EntryQtyOwner::QtyEntry_Buffer_PhaseQtys() {
    return m_core.BufferedPhaseQtys();
}

void EntryQtyOwner::QtyEntry_setBuffer_PhaseQtys(clsPhaseQtys rows) {
    m_core.setBufferedPhaseQtys(std::move(rows));
}

#include "detailing/forms/EntryQtyOwner.h"

#include "detailing/forms/EntryCore.h"

clsPhaseQtys* EntryQtyOwner::QtyEntry_Buffer_PhaseQtys() {
    return m_core.BufferedPhaseQtys();
}

void EntryQtyOwner::QtyEntry_setBuffer_PhaseQtys(clsPhaseQtys rows) {
    m_core.setBufferedPhaseQtys(std::move(rows));
}

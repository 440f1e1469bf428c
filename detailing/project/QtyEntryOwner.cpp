/*
 * The body stands here because taking clsPhaseQtys by value needs its full definition.
 */
#include "detailing/project/QtyEntryOwner.h"

#include "detailing/project/clsPhaseQtys.h"

void QtyEntryOwner::QtyEntry_setBuffer_PhaseQtys(clsPhaseQtys rows) {
    (void)rows;
}

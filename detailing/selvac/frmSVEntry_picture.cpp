// The bar's picture and the datum tabs under it.
#include "detailing/selvac/frmSVEntry.h"
#include "detailing/selvac/SelvacBarDrawing.h"

void frmSVEntry::fillDrawing(SectionDrawing& drawing) {
    drawing = SelvacBarDrawing(core().Buffer_SVSection());
    drawing.ShownDatum = core().DisplayDatum();
}

EntryDatumTabs::Look frmSVEntry::datumLook(qint16 shown) const {
    return core().DatumTabs(shown);
}

// The bar's picture and the datum tabs under it.
#include "detailing/forms/frmSVEntry.h"
#include "detailing/model/clsSVSection.h"
#include "detailing/model/SelvacBarDrawing.h"

void frmSVEntry::fillDrawing(SectionDrawing& drawing) {
    drawing = SelvacBarDrawing(core().Buffer_SVSection());
    drawing.ShownDatum = core().DisplayDatum();
}

EntryDatumTabs::Look frmSVEntry::datumLook() const {
    return core().DatumTabs();
}

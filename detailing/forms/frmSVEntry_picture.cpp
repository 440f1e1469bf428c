// The bar's picture and the datum tabs under it.
#include "detailing/forms/DatumTabStrip.h"
#include "detailing/forms/EntryFormParts.h"
#include "detailing/forms/frmSVEntry.h"
#include "detailing/model/clsSVSection.h"
#include "detailing/model/SelvacBarDrawing.h"
#include "platform/controls/RQUnits.h"

#include <cmath>
#include <QLabel>
#include <QPainter>

void frmSVEntry::drawPreview() {
    QWidget* pic = picArray[4];
    if (!entryform::paintBarPicture(m_picture, pic->size(), [this](SectionDrawing& drawing) {
            drawing = SelvacBarDrawing(core().Buffer_SVSection());
            drawing.ShownDatum = core().DisplayDatum();
        }))
        return;
    showDatumTabs();
    pic->update();
}

void frmSVEntry::showDatumTabs() {
    const SVEntry& e = core();
    if (!picArray[0]->isVisible() && isVisible()) return;
    datumTabs->showLook(e.DatumTabs(), e.DisplayDatum());
    placeDatumTabs();
}

void frmSVEntry::placeDatumTabs() {
    const int right = picArray[0]->x() + picArray[4]->x() + picArray[4]->width();
    datumTabs->place(core().DatumTabs(), right, picArray[0]->y() + picArray[0]->height() - 2);
}

void frmSVEntry::Form_Resize() {
    // The picture spans the Details panel; the bar is drawn again to its new width.
    core().sDisplayPreview();
    if (picArray[0]->isVisible()) placeDatumTabs();
}

// The bar's picture and the datum tabs under it.
#include "detailing/forms/DatumTabStrip.h"
#include "detailing/forms/frmSVEntry.h"
#include "detailing/model/clsSVSection.h"
#include "detailing/model/SelvacBarDrawing.h"
#include "platform/controls/RQUnits.h"

#include <cmath>
#include <QLabel>
#include <QPainter>

void frmSVEntry::drawPreview() {
    QWidget* pic = picArray[4];
    const QSize size = pic->size();
    if (size.width() < 140 || size.height() < 40) return;
    if (m_picture.size() != size) m_picture = QImage(size, QImage::Format_RGB32);
    m_picture.fill(Qt::white);
    SectionDrawing drawing = SelvacBarDrawing(core().Buffer_SVSection());
    // Inside the limits the window always gave: 66 from the left, 67 short of
    // the right edge, 16 from the top.
    drawing.Left = 66;
    drawing.Right = size.width() - 67;
    drawing.Top = 16;
    drawing.Bottom = size.height() - 8;
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.draw(painter);
    painter.end();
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

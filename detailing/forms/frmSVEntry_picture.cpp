// The bar's picture and the datum tabs under it.
#include "detailing/forms/frmSVEntry.h"
#include "detailing/model/clsSVSection.h"
#include "detailing/model/SelvacBarDrawing.h"
#include "platform/controls/RQUnits.h"

#include <cmath>
#include <QLabel>
#include <QPainter>

namespace {
// The datum-tab pictures: border and caption drawn here, by their keys.
QPixmap borderPicture(const QString& key, int width, int height) {
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // "W" marks the white (shown) side, "G" a grey neighbour.
    const bool shown = key.contains(QLatin1String("W")) &&
                       (key == QLatin1String("M_W") || key.startsWith(QLatin1String("L_W")) ||
                        key == QLatin1String("R_GW") || key == QLatin1String("M_GWG"));
    p.setBrush(shown ? QColor(Qt::white) : QColor(0xd4, 0xd0, 0xc8));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, width - 1, height - 1);
    if (shown) {
        p.setPen(Qt::white);
        p.drawLine(1, 0, width - 2, 0);
    }
    return pm;
}

const char* const kCaptions[] = {"Bar", "L/O", "1-2", "2-3", "3-4", "R/O"};
} // namespace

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
    const SVEntry::DatumTabLook look = e.DatumTabs();
    const qint16 shown = e.DisplayDatum();
    for (int i = 0; i < 6; ++i) {
        QLabel* tab = picDatumTab[i];
        if (e.Buffer_Compound()) {
            tab->hide();
            continue;
        }
        tab->setVisible(look.visible[size_t(i)]);
        const QString& key = look.border[size_t(i)];
        if (!key.isEmpty()) tab->setPixmap(borderPicture(key, tab->width(), tab->height()));
        QLabel* caption = imgDatumTab[i];
        caption->setText(QLatin1String(kCaptions[i]));
        QFont f = caption->font();
        f.setBold(i == shown);
        caption->setFont(f);
        caption->setGeometry(i == 0 ? 10 : 4, 2, tab->width() - 8, tab->height() - 4);
        caption->setAlignment(Qt::AlignCenter);
        tab->setToolTip(SVEntry::DatumTabPicture(qint16(i), i == shown));
    }
    placeDatumTabs();
}

void frmSVEntry::placeDatumTabs() {
    const SVEntry::DatumTabLook look = core().DatumTabs();
    std::array<int, 6> widths{};
    for (int i = 0; i < 6; ++i)
        widths[size_t(i)] = picDatumTab[i]->width();
    const int right = picArray[0]->x() + picArray[4]->x() + picArray[4]->width();
    const std::array<int, 6> lefts = SVEntry::DatumTabLefts(look, right, widths);
    const int top = picArray[0]->y() + picArray[0]->height() - 2;
    for (int i = 0; i < 6; ++i) {
        if (lefts[size_t(i)] >= 0) picDatumTab[i]->move(lefts[size_t(i)], top);
        picDatumTab[i]->raise();
    }
}

void frmSVEntry::Form_Resize() {
    // The picture spans the Details panel; the bar is drawn again to its new width.
    core().sDisplayPreview();
    if (picArray[0]->isVisible()) placeDatumTabs();
}

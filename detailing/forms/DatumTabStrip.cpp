/*
 * Builds six datum tabs as labels, each with a caption label inside, and reports a press on one by
 * its index through clicked. The strip keeps no selection of its own: a press changes nothing on
 * screen until showLook is called with a new look and shown index. Tabs start hidden; showLook
 * decides which are visible, and place sets them out from the right edge using their current
 * widths.
 */
#include "detailing/forms/DatumTabStrip.h"

#include "platform/controls/RQUnits.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {
// A tab's border picture by its key: white for the shown tab ("W" in its own
// place), grey for the others, framed so that neighbours join.
QPixmap borderPicture(const QString& key, int width, int height) {
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const bool shown = key == QLatin1String("M_W") || key.startsWith(QLatin1String("L_W")) ||
                       key == QLatin1String("R_GW") || key == QLatin1String("M_GWG");
    p.setBrush(shown ? QColor(Qt::white) : QColor(0xd4, 0xd0, 0xc8));
    p.setPen(QColor(0x80, 0x80, 0x80));
    // One less each way, because a one-pixel pen draws the right and bottom edges at x + width and
    // y + height.
    p.drawRect(0, 0, width - 1, height - 1);
    if (shown) {
        p.setPen(Qt::white);
        // Paints over the top edge between the corner pixels, so the shown tab is open at the top.
        p.drawLine(1, 0, width - 2, 0);
    }
    return pm;
}

// What each caption picture says.
const char* const kCaptions[] = {"Bar", "L/O", "1-2", "2-3", "3-4", "R/O"};
} // namespace

DatumTabStrip::DatumTabStrip(QWidget* parent, int topTwips, int widthTwips, int heightTwips)
    : QObject(parent) {
    for (int i = 0; i < 6; ++i) {
        auto* tab = new QLabel(parent);
        tab->setObjectName(QStringLiteral("picDatumTab_%1").arg(i));
        rqunits::place(tab, 0, topTwips, widthTwips, heightTwips);
        tab->installEventFilter(this);
        tab->hide();
        auto* caption = new QLabel(tab);
        caption->setObjectName(QStringLiteral("imgDatumTab_%1").arg(i));
        caption->setGeometry(i == 0 ? 10 : 4, 4, 65, 12);
        // Lets a press on the caption fall through to the tab, which is what the event filter
        // watches.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        caption->setText(QLatin1String(kCaptions[i]));
        caption->setAlignment(Qt::AlignCenter);
        picDatumTab << tab;
        imgDatumTab << caption;
    }
}

void DatumTabStrip::showLook(const EntryDatumTabs::Look& look, qint16 shown) {
    for (int i = 0; i < 6; ++i) {
        QLabel* tab = picDatumTab[i];
        tab->setVisible(look.visible[size_t(i)]);
        const QString& key = look.border[size_t(i)];
        // An empty key leaves the tab with the picture it had.
        if (!key.isEmpty()) tab->setPixmap(borderPicture(key, tab->width(), tab->height()));
        QLabel* caption = imgDatumTab[i];
        QFont f = caption->font();
        f.setBold(i == shown);
        caption->setFont(f);
        // Replaces the constructor's fixed size with one fitted to the tab, such as 62 by 14 for a
        // tab of 70 by 18.
        caption->setGeometry(i == 0 ? 10 : 4, 2, tab->width() - 8, tab->height() - 4);
        tab->setToolTip(EntryDatumTabs::Picture(qint16(i), i == shown));
    }
}

void DatumTabStrip::hideAll() {
    for (QLabel* tab : std::as_const(picDatumTab))
        tab->hide();
}

void DatumTabStrip::place(const EntryDatumTabs::Look& look, int rightEdge, int top) {
    std::array<int, 6> widths{};
    for (int i = 0; i < 6; ++i)
        widths[size_t(i)] = picDatumTab[i]->width();
    const std::array<int, 6> lefts = EntryDatumTabs::Lefts(look, rightEdge, widths);
    for (int i = 0; i < 6; ++i) {
        // A negative left means the tab has no place in the row, so it stays where it was.
        if (lefts[size_t(i)] >= 0) picDatumTab[i]->move(lefts[size_t(i)], top);
        picDatumTab[i]->raise();
    }
}

bool DatumTabStrip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const int tab = picDatumTab.indexOf(qobject_cast<QLabel*>(watched));
        // A watched object that is not one of the tabs gives -1 and takes the default path. A
        // press on a tab is consumed here.
        if (tab >= 0) {
            Q_EMIT clicked(qint16(tab));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

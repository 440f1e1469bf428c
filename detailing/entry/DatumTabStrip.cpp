/*
 * Builds six picture labels, each with a child label for its caption, and keeps them in two
 * parallel lists whose index is the tab number. showLook sets visibility, border and caption, and
 * with the border the tab's size; place reads those widths, so it has to run after showLook. A
 * mouse press on a tab goes through eventFilter and leaves as the clicked signal.
 */
#include "detailing/entry/DatumTabStrip.h"

#include "platform/controls/RQUnits.h"
#include "platform/drawing/ProgramPictures.h"

#include <QEvent>
#include <QLabel>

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
        // A press on the caption falls through to the tab beneath it, which is the label that has
        // the event filter.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        picDatumTab << tab;
        imgDatumTab << caption;
    }
}

void DatumTabStrip::showLook(const EntryDatumTabs::Look& look, qint16 shown) {
    m_shown = shown;
    for (int i = 0; i < 6; ++i) {
        QLabel* tab = picDatumTab[i];
        tab->setVisible(look.visible[size_t(i)]);
        // The tab takes the size of its border picture; its caption sits in the middle.
        const QString& key = look.border[size_t(i)];
        if (!key.isEmpty()) {
            const QPixmap border = QPixmap::fromImage(ProgramPictures::Picture(key));
            tab->setPixmap(border);
            if (!border.isNull()) tab->resize(border.size());
        }
        QLabel* caption = imgDatumTab[i];
        const QPixmap text =
            QPixmap::fromImage(ProgramPictures::Picture(EntryDatumTabs::Picture(qint16(i), i == shown)));
        caption->setPixmap(text);
        // Centred, then one pixel up: a 40 by 12 text on a 60 by 20 tab goes to (10, 3).
        caption->setGeometry((tab->width() - text.width()) / 2, (tab->height() - text.height()) / 2 - 1,
                             text.width(), text.height());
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
        // A negative left means the tab has no place in the row, and it stays where it was.
        if (lefts[size_t(i)] >= 0) picDatumTab[i]->move(lefts[size_t(i)], top);
        picDatumTab[i]->raise();
    }
}

bool DatumTabStrip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const int tab = picDatumTab.indexOf(qobject_cast<QLabel*>(watched));
        if (tab >= 0) {
            Q_EMIT clicked(qint16(tab));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

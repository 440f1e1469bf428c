#include "platform/controls/RQScrollBody.h"

#include <QBoxLayout>
#include <QScreen>
#include <QStyle>

RQScrollBody::RQScrollBody(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // Tab goes from field to field, and brings the one it reaches into view.
    setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    m_fields = new QVBoxLayout(content);
    m_fields->setContentsMargins(0, 0, 0, 0);
    setWidget(content);
}

QSize RQScrollBody::sizeHint() const {
    // All the fields want, without the bound a scroll area puts on its hint.
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
}

namespace {
// The room the other items of the layout that holds body take beside it. Read
// from their own hints, not from the layout's, which asks the body for its least size.
QSize besideIn(const QWidget* body) {
    const QWidget* parent = body->parentWidget();
    const QLayout* layout = parent ? parent->layout() : nullptr;
    if (!layout) return QSize(0, 0);
    const QMargins m = layout->contentsMargins();
    QSize beside(m.left() + m.right(), m.top() + m.bottom());
    const auto* box = qobject_cast<const QBoxLayout*>(layout);
    if (!box) return beside;
    const bool across =
        box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
    for (int i = 0; i < box->count(); ++i) {
        QLayoutItem* item = box->itemAt(i);
        if (item->widget() == body || item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        const int gap = qMax(0, box->spacing());
        if (across)
            beside.rwidth() += hint.width() + gap;
        else
            beside.rheight() += hint.height() + gap;
    }
    return beside;
}
} // namespace

QSize RQScrollBody::minimumSizeHint() const {
    const int frame = 2 * frameWidth();
    const QSize least = widget()->minimumSizeHint().expandedTo(widget()->minimumSize()) + QSize(frame, frame);
    const QScreen* screen = this->screen();
    if (!screen) return least;
    // The window's frame: the window system's once shown, a title bar's worth before.
    const QWidget* window = this->window();
    QSize others = besideIn(this);
    const QSize frameExtra = window->frameGeometry().size() - window->geometry().size();
    if (frameExtra.height() > 0)
        others += frameExtra;
    else
        others.rheight() += style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize room = (screen->availableGeometry().size() - others).expandedTo(QSize(4 * bar, 4 * bar));
    // Scrolled one way, the body keeps room for that scroll bar the other way.
    QSize fit = least.boundedTo(room);
    if (least.height() > room.height()) fit.setWidth(qMin(room.width(), least.width() + bar));
    if (least.width() > room.width()) fit.setHeight(qMin(room.height(), least.height() + bar));
    return fit;
}

/*
 * Draws the button in two passes: the style paints an empty push button, then the triangle from
 * arrowFor goes over it in the button's text colour.
 */
#include "platform/controls/RQArrowButton.h"

#include <algorithm>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionButton>
#include <QStylePainter>

RQArrowButton::RQArrowButton(QWidget* parent) : QPushButton(parent) {}

QPolygonF RQArrowButton::arrowFor(const QRectF& face) {
    // Half as high as the face's shorter side, and half as wide as it is high.
    const double height = std::max(3.0, std::min(face.width(), face.height()) / 2.0);
    // A face 40 by 20 gives a height of 10 and a width of 5; one whose shorter side is under 6
    // gets the floor of 3.
    const double width = height / 2.0;
    const QPointF centre = face.center();
    const double left = centre.x() - width / 2.0;
    return QPolygonF({QPointF(left, centre.y() - height / 2.0), QPointF(left + width, centre.y()),
                      QPointF(left, centre.y() + height / 2.0)});
}

void RQArrowButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared in the option alone: the button keeps its own text, and the style draws none under
    // the triangle.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRectF face = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // The triangle shifts with a pressed or checked face, as a caption would.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        face.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawPolygon(arrowFor(face));
}

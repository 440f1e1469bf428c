#include "wind/maplib/MapImage.h"

#include <QMouseEvent>
#include <QPainter>

MapImage::MapImage(QSize size, QWidget* parent) : QWidget(parent), m_picture(size, QImage::Format_RGB32) {
    setFixedSize(size);
    setMouseTracking(true);
    m_picture.fill(palette().color(QPalette::Button));
}

void MapImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void MapImage::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    Q_EMIT mouseDown(event->position().toPoint());
}

void MapImage::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT mouseMove(event->position().toPoint());
}

void MapImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) Q_EMIT clicked();
}

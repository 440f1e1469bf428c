#pragma once
// Drags as the window system hands them to the widget under the mouse.
#include <memory>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace testsupport {

inline QMimeData* textDrag(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// Drags data (taken over) onto target and lets it go at `at` (by default near
// the right end of the widget, after its text): enter, move, drop. True when
// the drop was taken; a drag refused leaves its source's text where it was.
inline bool drop(QWidget* target, QMimeData* data, QPoint at = {-1, -1}) {
    std::unique_ptr<QMimeData> owned(data);
    if (at == QPoint(-1, -1)) at = QPoint(target->width() - 4, target->height() / 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted()) return false;
    QDropEvent dropped(QPointF(at), actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted() && dropped.dropAction() != Qt::IgnoreAction;
}

inline bool dropText(QWidget* target, const QString& text, QPoint at = {-1, -1}) {
    return drop(target, textDrag(text), at);
}

} // namespace testsupport

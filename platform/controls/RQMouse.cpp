#include "platform/controls/RQMouse.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPushButton>
#include <QRect>
#include <QStyleHints>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

class WheelOnlyWhenFocused final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus()) {
            // Ignored, the wheel goes on to the parents: the scroll area scrolls.
            event->ignore();
            return true;
        }
        return false;
    }
};

// Sees a window's mouse before any widget does: the second press of a double
// click would otherwise give the focus to what lies under it (a field or grid
// row the first click went into checks itself and complains) or click what
// the first click uncovered, before any widget could refuse it.
class SecondPressGuard final : public QObject {
public:
    explicit SecondPressGuard(QWindow* window) : QObject(window) { window->installEventFilter(this); }

    static SecondPressGuard* of(QWindow* window) {
        if (auto* guard = window->findChild<SecondPressGuard*>(QString(), Qt::FindDirectChildrenOnly)) return guard;
        return new SecondPressGuard(window);
    }
    void arm(quint64 pressedAt, const QRect& area) {
        m_armed = true;
        m_pressedAt = pressedAt;
        m_area = area;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            if (m_swallowing) return true;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!m_armed || mouse->button() != Qt::LeftButton) return false;
            m_armed = false;
            const quint64 interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
            const bool soon = mouse->timestamp() >= m_pressedAt && mouse->timestamp() - m_pressedAt < interval;
            if (!soon || !m_area.contains(mouse->globalPosition().toPoint())) return false;
            m_swallowing = true;
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!m_swallowing) return false;
            m_swallowing = false;
            return true;
        default:
            return false;
        }
    }

private:
    QRect m_area;
    quint64 m_pressedAt = 0;
    bool m_armed = false;
    bool m_swallowing = false;
};

class OneClickPerDoubleClick final : public QObject {
public:
    explicit OneClickPerDoubleClick(QAbstractButton* button) : QObject(button), m_button(button) {}

protected:
    // The button is taken from the filter's own pointer, not from the object
    // watched: a button being destroyed still sends events through its filters
    // once it is no longer a button.
    bool eventFilter(QObject*, QEvent* event) override {
        QAbstractButton* const button = m_button;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                m_pressedAt = static_cast<QMouseEvent*>(event)->timestamp();
            return false;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The release clicks: a press that follows soon is the same command.
            if (mouse->button() == Qt::LeftButton && button->isDown() &&
                button->rect().contains(mouse->position().toPoint()))
                rqmouse::swallowSecondPress(button, m_pressedAt,
                                            QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
            return false;
        }
        case QEvent::MouseButtonDblClick:
            // Never a press of its own; let up, the release that follows clicks nothing.
            button->setDown(false);
            event->accept();
            return true;
        default:
            return false;
        }
    }

private:
    QAbstractButton* m_button;
    quint64 m_pressedAt = 0;
};

} // namespace

namespace rqmouse {

void wheelOnlyWhenFocused(QWidget* control) {
    // Wheel focus would let the wheel take the focus (and the value) in passing.
    if (control->focusPolicy() == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(new WheelOnlyWhenFocused(control));
}

void swallowSecondPress(QWidget* widget, quint64 pressedAt, const QRect& area) {
    if (QWindow* window = widget->window()->windowHandle()) SecondPressGuard::of(window)->arm(pressedAt, area);
    // The click may close its window (OK, a list's entry): the second press
    // then lands on the window that was under it.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->type() != Qt::ToolTip) SecondPressGuard::of(window)->arm(pressedAt, area);
}

void oneClickPerDoubleClick(QAbstractButton* button) {
    static const char* const kGuarded = "rqOneClickPerDoubleClick";
    if (button->property(kGuarded).toBool()) return;
    button->setProperty(kGuarded, true);
    button->installEventFilter(new OneClickPerDoubleClick(button));
}

void oneClickPerDoubleClickIn(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (!button->autoRepeat()) oneClickPerDoubleClick(button);
}

} // namespace rqmouse

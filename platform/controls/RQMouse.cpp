#include "platform/controls/RQMouse.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QVariant>
#include <QStyleHints>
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

// Sees the window's mouse before any widget does: the second press of a
// double click on the button would otherwise give the focus to the button,
// and a field or grid row the first click went into would check itself and
// complain, before the button could refuse the press.
class SecondPressGuard final : public QObject {
public:
    SecondPressGuard(QAbstractButton* button) : QObject(button), m_button(button) {}

    // The press that began a click of the button, at this time.
    void clickedFrom(quint64 pressedAt) {
        m_armed = true;
        m_pressedAt = pressedAt;
    }
    void watch(QWindow* window) {
        if (window == m_window) return;
        if (m_window) m_window->removeEventFilter(this);
        m_window = window;
        if (window) window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (m_swallowing) return true;
            if (!m_armed || mouse->button() != Qt::LeftButton) return false;
            const quint64 interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
            const bool soon = mouse->timestamp() >= m_pressedAt && mouse->timestamp() - m_pressedAt < interval;
            m_armed = false;
            if (!soon || !m_button->isVisible() ||
                !m_button->rect().contains(m_button->mapFromGlobal(mouse->globalPosition().toPoint())))
                return false;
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
    QAbstractButton* m_button;
    QPointer<QWindow> m_window;
    quint64 m_pressedAt = 0;
    bool m_armed = false;
    bool m_swallowing = false;
};

class OneClickPerDoubleClick final : public QObject {
public:
    OneClickPerDoubleClick(QAbstractButton* button) : QObject(button), m_guard(new SecondPressGuard(button)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = static_cast<QAbstractButton*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                m_pressedAt = static_cast<QMouseEvent*>(event)->timestamp();
                m_guard->watch(button->window()->windowHandle());
            }
            return false;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The release clicks: a press that follows soon is the same command.
            if (mouse->button() == Qt::LeftButton && button->isDown() &&
                button->rect().contains(mouse->position().toPoint()))
                m_guard->clickedFrom(m_pressedAt);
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
    SecondPressGuard* m_guard;
    quint64 m_pressedAt = 0;
};

} // namespace

namespace rqmouse {

void wheelOnlyWhenFocused(QWidget* control) {
    // Wheel focus would let the wheel take the focus (and the value) in passing.
    if (control->focusPolicy() == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(new WheelOnlyWhenFocused(control));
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

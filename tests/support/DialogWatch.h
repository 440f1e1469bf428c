#pragma once
// A walk's watch on modal dialogs: every 5 ms, a modal dialog not seen before
// is handed to seen, once; given stuck, one still open 400 ticks (2 s) after it
// was seen is handed to stuck and closed.
#include <functional>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace testsupport {

class DialogWatch {
public:
    explicit DialogWatch(std::function<void(QWidget&)> seen, std::function<void(QWidget&)> stuck = {})
        : m_seen(std::move(seen)), m_stuck(std::move(stuck)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start() { m_timer.start(5); }
    void stop() { m_timer.stop(); }
    // No dialog is open between steps; one shown again is seen afresh.
    void forget() { m_handled = nullptr; }

private:
    void tick() {
        QWidget* d = QApplication::activeModalWidget();
        if (d && d == m_handled && m_stuck && ++m_stillOpen == 400) {
            m_stuck(*d);
            d->close();
        }
        if (!d || d == m_handled) return;
        m_stillOpen = 0;
        m_handled = d;
        m_seen(*d);
    }

    std::function<void(QWidget&)> m_seen, m_stuck;
    QTimer m_timer;
    QPointer<QWidget> m_handled;
    int m_stillOpen = 0;
};

} // namespace testsupport

#pragma once
// What every walk through a program's windows shares: events let run between
// actions, texts chosen at random, and the watch on modal dialogs.
#include <functional>
#include <initializer_list>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <random>
#include <utility>

namespace testsupport {

// Posted events, deferred deletes among them, run until the windows are still.
inline void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

template <typename T> const T& choose(std::mt19937& rng, std::initializer_list<T> from) {
    return *(from.begin() + rng() % from.size());
}

inline QString chooseText(std::mt19937& rng, std::initializer_list<const char*> from) {
    return QString::fromLatin1(choose(rng, from));
}

// Every 5 ms, a modal dialog not seen before is handed to seen, once; given
// stuck, one still open 400 ticks (2 s) after it was seen is handed to stuck
// and closed.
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

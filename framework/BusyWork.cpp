/*
 * Counts the work in progress on each window, so that a close asked for meanwhile is put off
 * rather than lost. A BusyWork raises its window's count while it lives; holdClose refuses the
 * event and notes it, and the last destructor queues the close. A separate counter marks time
 * spent inside letEventsThrough.
 */
#include "framework/BusyWork.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace {
struct AtWork {
    QPointer<QObject> window;
    int depth = 0;
    bool closeAsked = false;
};

int g_lettingThrough = 0;

QList<AtWork>& atWork() {
    static QList<AtWork> windows;
    return windows;
}

AtWork* find(const QObject* window) {
    for (AtWork& w : atWork())
        if (w.window == window) return &w;
    return nullptr;
}
} // namespace

BusyWork::BusyWork(QObject* window) : m_window(window) {
    if (AtWork* w = find(window))
        ++w->depth;
    else
        atWork().append({QPointer<QObject>(window), 1, false});
}

BusyWork::~BusyWork() {
    AtWork* w = find(m_window);
    // Two nested holders take depth from 2 to 1, returning here, then to 0, where the entry goes.
    if (!w || --w->depth > 0) return;
    // Copied out first, as removeIf destroys the entry w points to.
    const QPointer<QObject> window = w->window;
    const bool closeAsked = w->closeAsked;
    atWork().removeIf([this](const AtWork& each) { return each.window == m_window || each.window.isNull(); });
    // Queued: the close runs from the event loop, after the work's caller is done with the window.
    if (closeAsked && window) QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
}

bool BusyWork::closeAsked() const {
    const AtWork* w = find(m_window);
    return w && w->closeAsked;
}

bool BusyWork::holdClose(QObject* window, QEvent* event) {
    AtWork* w = find(window);
    if (!w) return false;
    w->closeAsked = true;
    event->ignore();
    return true;
}

bool BusyWork::any() {
    if (g_lettingThrough > 0) return true;
    for (const AtWork& w : atWork())
        if (!w.window.isNull()) return true;
    return false;
}

bool BusyWork::lettingEventsThrough() {
    return g_lettingThrough > 0;
}

void BusyWork::letEventsThrough(QEventLoop::ProcessEventsFlags flags) {
    // A count, not a flag: a handler run by processEvents may call this again, and its return must
    // not end the outer call's mark.
    ++g_lettingThrough;
    QCoreApplication::processEvents(flags);
    --g_lettingThrough;
}

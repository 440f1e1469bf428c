#include "framework/SessionEnd.h"

#include "framework/BusyWork.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Written by the signal handler, read on the main thread's event loop.
int g_stopPipe[2] = {-1, -1};

extern "C" void noteStopSignal(int number) {
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(g_stopPipe[1], &byte, 1);
    errno = saved;
}

class SignalledStop final : public SessionEnd {
public:
    bool allowsInteraction() override { return true; }
    void cancel() override { m_cancelled = true; }
    void release() override {}
    bool cancelled() const { return m_cancelled; }

private:
    bool m_cancelled = false;
};

// The stop signals, caught for as long as the application lives.
class StopSignals final : public QObject {
public:
    static StopSignals* instance(QCoreApplication* app) {
        if (!s_instance && ::pipe2(g_stopPipe, O_CLOEXEC | O_NONBLOCK) == 0)
            s_instance = new StopSignals(app);
        return s_instance;
    }

    void add(QObject* context, std::function<void(SessionEnd&)> handler) {
        m_handlers.append({QPointer<QObject>(context), std::move(handler)});
    }

    ~StopSignals() override {
        delete m_notifier;
        for (int number : kStopSignals)
            std::signal(number, SIG_DFL);
        ::close(g_stopPipe[0]);
        ::close(g_stopPipe[1]);
        g_stopPipe[0] = g_stopPipe[1] = -1;
        s_instance = nullptr;
    }

private:
    explicit StopSignals(QCoreApplication* app) : QObject(app) {
        m_notifier = new QSocketNotifier(g_stopPipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { received(); });
        m_retry.setSingleShot(true);
        m_retry.setInterval(200);
        connect(&m_retry, &QTimer::timeout, this, [this] { stop(); });
        struct sigaction action {};
        action.sa_handler = noteStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int number : kStopSignals)
            ::sigaction(number, &action, nullptr);
    }

    void received() {
        char bytes[16];
        ssize_t got = 0;
        while ((got = ::read(g_stopPipe[0], bytes, sizeof bytes)) > 0)
            m_signal = static_cast<unsigned char>(bytes[got - 1]);
        // Signals that come while the closing questions are open are the
        // same stop, not another.
        if (m_stopping) return;
        stop();
    }

    void stop() {
        m_handlers.removeIf([](const auto& entry) { return entry.first.isNull(); });
        if (m_handlers.isEmpty()) {
            std::signal(m_signal, SIG_DFL);
            ::raise(m_signal);
            return;
        }
        // The closing questions wait for the question the program is asking,
        // and for its start-up, any menu it has open and any work it lets
        // events through while it does: closing a window from under an event
        // loop of its own would destroy what that loop's caller still holds,
        // and before the program's own loop runs its end could not be asked for.
        if (QWindow* modal = QGuiApplication::modalWindow()) {
            modal->raise();
            modal->requestActivate();
            m_retry.start();
            return;
        }
        if (thread()->loopLevel() != 1 || BusyWork::any()) {
            m_retry.start();
            return;
        }
        m_stopping = true;
        bool cancelled = false;
        const auto handlers = m_handlers;
        for (const auto& [context, handler] : handlers) {
            if (context.isNull()) continue;
            SignalledStop session;
            handler(session);
            cancelled = cancelled || session.cancelled();
        }
        m_stopping = false;
        // Windows the handlers do not answer for (a help window) end with it; a
        // program not yet in its event loop is left to its caller.
        if (!cancelled) QCoreApplication::quit();
    }

    static inline StopSignals* s_instance = nullptr;
    QList<std::pair<QPointer<QObject>, std::function<void(SessionEnd&)>>> m_handlers;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_retry;
    int m_signal = SIGTERM;
    bool m_stopping = false;
};

#ifndef QT_NO_SESSIONMANAGER
class ManagedSessionEnd final : public SessionEnd {
public:
    explicit ManagedSessionEnd(QSessionManager& manager) : m_manager(manager) {}
    bool allowsInteraction() override { return m_manager.allowsInteraction(); }
    void cancel() override { m_manager.cancel(); }
    void release() override { m_manager.release(); }

private:
    QSessionManager& m_manager;
};
#endif

} // namespace

void SessionEnd::OnCommitData(QObject* context, std::function<void(SessionEnd&)> handler) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || !handler) return;
    if (StopSignals* stops = StopSignals::instance(app)) stops->add(context, handler);
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(app, &QGuiApplication::commitDataRequest, context,
                     [handler = std::move(handler)](QSessionManager& manager) {
                         ManagedSessionEnd session(manager);
                         handler(session);
                     });
#else
    (void)context;
#endif
}

void SessionEnd::CloseForSessionEnd(SessionEnd& session, bool unsavedWork,
                                    const std::function<bool()>& close) {
    if (!session.allowsInteraction()) {
        if (unsavedWork) session.cancel();
        return;
    }
    if (!close()) {
        session.cancel();
        return;
    }
    session.release();
}

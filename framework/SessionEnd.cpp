#include "framework/SessionEnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QSessionManager>

namespace {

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
#ifndef QT_NO_SESSIONMANAGER
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || !handler) return;
    QObject::connect(app, &QGuiApplication::commitDataRequest, context,
                     [handler = std::move(handler)](QSessionManager& manager) {
                         ManagedSessionEnd session(manager);
                         handler(session);
                     });
#else
    (void)context;
    (void)handler;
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

#include "platform/prompts/SafeApplication.h"

#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <exception>
#include <QDebug>
#include <QList>
#include <QPointer>

namespace {
// Events the program raises again by itself, the user doing nothing: a handler
// that fails on one fails on the next, and its box, told again after every OK,
// came straight back, the program left with no way on but to be killed.
bool comesAgain(QEvent::Type type) {
    switch (type) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::LayoutRequest:
    case QEvent::Timer:
        return true;
    default:
        return false;
    }
}

// Whether a failure of receiver on an event of that type was told already; the
// first time it is noted. An object gone is forgotten, so one made in its place is told.
bool toldBefore(QObject* receiver, int type) {
    struct Told {
        QPointer<QObject> receiver;
        int type;
    };
    static QList<Told> told;
    told.removeIf([](const Told& t) { return t.receiver.isNull(); });
    for (const Told& t : std::as_const(told))
        if (t.receiver == receiver && t.type == type) return true;
    told.append({QPointer<QObject>(receiver), type});
    return false;
}
} // namespace

SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool SafeApplication::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    return deliverSafely([&] { return QApplication::notify(receiver, event); }, applicationName(),
                         comesAgain(type) ? receiver : nullptr, type);
}

bool SafeApplication::deliverSafely(const std::function<bool()>& deliver, const QString& title,
                                    QObject* repeating, int type) {
    QString reason;
    try {
        return deliver();
    } catch (const std::exception& e) {
        reason = FailureReason(e);
    } catch (...) {
        reason = QStringLiteral("An unexpected error occurred.");
    }
    qWarning().noquote() << title + QStringLiteral(": command failed: ") + reason;
    // A handler that fails again while the box is up is only logged.
    static bool telling = false;
    if (telling || (repeating && toldBefore(repeating, type))) return false;
    telling = true;
    Prompts::current().msgBox(QStringLiteral("The command could not be completed.\r\r") + reason,
                              vb::vbExclamation | vb::vbOKOnly, title);
    telling = false;
    return false;
}

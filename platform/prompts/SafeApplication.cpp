#include "platform/prompts/SafeApplication.h"

#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <exception>
#include <new>
#include <QDebug>

SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool SafeApplication::notify(QObject* receiver, QEvent* event) {
    return deliverSafely([&] { return QApplication::notify(receiver, event); }, applicationName());
}

bool SafeApplication::deliverSafely(const std::function<bool()>& deliver, const QString& title) {
    QString reason;
    try {
        return deliver();
    } catch (const std::bad_alloc&) {
        reason = QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
        reason = QStringLiteral("An unexpected error occurred.");
    }
    qWarning().noquote() << title + QStringLiteral(": command failed: ") + reason;
    // A handler that fails again while the box is up (a paint, a timer) is only logged.
    static bool telling = false;
    if (!telling) {
        telling = true;
        Prompts::current().msgBox(QStringLiteral("The command could not be completed.\r\r") + reason,
                                  vb::vbExclamation | vb::vbOKOnly, title);
        telling = false;
    }
    return false;
}

#include "framework/clsWinAPI.h"
#include "platform/shell/ActivationEndpoint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QWidget>

namespace {

std::optional<bool> takesTokenForTests;

// Qt's Wayland plugins (all named "wayland...") take the token of a window's
// activation from the environment, and bring nothing forward without one.
bool activationTakesToken() {
    if (takesTokenForTests) return *takesTokenForTests;
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

// The windows on the level of hwnd: the program's top-level windows, or hwnd's siblings.
QList<QWidget*> levelOf(QWidget* hwnd) {
    QList<QWidget*> level;
    QWidget* parent = hwnd && !hwnd->isWindow() ? hwnd->parentWidget() : nullptr;
    if (!parent) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isWindow()) level.append(w);
        return level;
    }
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) level.append(w);
    return level;
}

QList<QWidget*> childrenOf(QWidget* hwnd) {
    if (!hwnd) return levelOf(nullptr);
    QList<QWidget*> kids;
    for (QObject* o : hwnd->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) kids.append(w);
    return kids;
}

QWidget* findByCaption(const clsWinAPI& api, const QString& caption, bool ignoreCase) {
    const QString wanted = ignoreCase ? caption.toUpper() : caption;
    for (QWidget* w = api.Window(clsWinAPI::GW_CHILD, nullptr); w;
         w = api.Window(clsWinAPI::GW_HWNDNEXT, w)) {
        const QString title = ignoreCase ? api.WindowText(w).toUpper() : api.WindowText(w);
        if (title.contains(wanted)) return w;
    }
    return nullptr;
}

} // namespace

QWidget* clsWinAPI::API_Parent(QWidget* hwnd) const {
    return hwnd ? hwnd->parentWidget() : nullptr;
}

QWidget* clsWinAPI::Window(qint32 Relationship, QWidget* hwnd) const {
    if (Relationship == GW_CHILD) {
        const QList<QWidget*> kids = childrenOf(hwnd);
        return kids.isEmpty() ? nullptr : kids.first();
    }
    if (!hwnd) return nullptr;
    if (Relationship == GW_OWNER) return hwnd->isWindow() ? hwnd->parentWidget() : nullptr;
    const QList<QWidget*> level = levelOf(hwnd);
    const qsizetype at = level.indexOf(hwnd);
    if (at < 0 || level.isEmpty()) return nullptr;
    switch (Relationship) {
    case GW_HWNDFIRST:
        return level.first();
    case GW_HWNDLAST:
        return level.last();
    case GW_HWNDNEXT:
        return at + 1 < level.size() ? level.at(at + 1) : nullptr;
    case GW_HWNDPREV:
        return at > 0 ? level.at(at - 1) : nullptr;
    default:
        return nullptr;
    }
}

QString clsWinAPI::WindowText(QWidget* hwnd) const {
    return hwnd ? hwnd->windowTitle() : QString();
}

bool clsWinAPI::IsWindowOpen(const QString& FullOrPartialCaption, bool IgnoreCase) const {
    return findByCaption(*this, FullOrPartialCaption, IgnoreCase) != nullptr ||
           shell::ActivationEndpoint::answers(FullOrPartialCaption);
}

void clsWinAPI::AppActivate(const QString& FullOrPartialCaption, bool IgnoreCase) const {
    if (QWidget* w = findByCaption(*this, FullOrPartialCaption, IgnoreCase)) {
        BringWindowToFront(w);
        return;
    }
    shell::ActivationEndpoint::requestActivation(FullOrPartialCaption);
}

bool clsWinAPI::OpenActivationEndpoint(const QString& captionPart) {
    // Only this program's own windows answer, never another endpoint.
    auto* endpoint = new shell::ActivationEndpoint(
        [captionPart](const QByteArray& token) {
            const clsWinAPI api;
            QWidget* w = findByCaption(api, captionPart, true);
            if (!w) return false;
            // The token of the user's action that started the caller lets the
            // window come forward; it is not left for programs started later.
            const bool handOn = !token.isEmpty() && activationTakesToken();
            if (handOn) qputenv("XDG_ACTIVATION_TOKEN", token);
            api.BringWindowToFront(w);
            // A question the program is asking stays in front of its window.
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != w) {
                modal->raise();
                modal->activateWindow();
            }
            if (handOn) qunsetenv("XDG_ACTIVATION_TOKEN");
            return true;
        },
        QCoreApplication::instance());
    if (endpoint->openOrStandBy(captionPart)) return true;
    // Another copy of the program listens: this one takes over once that one has ended.
    if (endpoint->isStandingBy()) return false;
    delete endpoint;
    return false;
}

void clsWinAPI::setActivationTakesTokenForTests(std::optional<bool> takes) {
    takesTokenForTests = takes;
}

void clsWinAPI::BringWindowToFront(QWidget* hwnd) const {
    // Restored to the state it had before it was minimised: a maximised window
    // comes back maximised.
    if (hwnd->isMinimized()) hwnd->setWindowState(hwnd->windowState() & ~Qt::WindowMinimized);
    hwnd->show();
    if (QApplication::activeWindow() == hwnd) return;
    hwnd->raise();
    hwnd->activateWindow();
}

void clsWinAPI::API_ChkToCmd(QWidget* hwnd) const {
    auto* button = qobject_cast<QAbstractButton*>(hwnd);
    if (!button) return;
    button->setProperty("pushLike", true);
    button->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator, QRadioButton::indicator { width: 0px; height: 0px; }"
        "QCheckBox, QRadioButton { border: 2px outset palette(mid); background: palette(button);"
        " padding: 2px 6px; }"
        "QCheckBox:checked, QRadioButton:checked { border-style: inset; background: palette(midlight); }"));
}

QWidget* clsWinAPI::API_MdiClientWindowHandle(QWidget* MdiWindowHandle) const {
    if (!MdiWindowHandle) return nullptr;
    return MdiWindowHandle->findChild<QMdiArea*>();
}

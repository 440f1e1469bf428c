/*
 * Forwards each request for help to a service held in a separately loaded module, and turns the
 * outcome into a bool for the caller. The four ways of asking meet in one helper, which fetches
 * the service, passes the request on and tells the user of a failure. A filter on the application
 * object catches F1 and hands the widget concerned to whatever handler the program installed.
 */
#include "platform/help/Help.h"

#include "platform/files/ProgramModule.h"
#include "platform/help/HelpService.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace help {

namespace {

// Kept apart from the service pointer so that closing help can ask whether the module is there
// without loading it.
bool& moduleLoaded() {
    static bool loaded = false;
    return loaded;
}

void tell(const QString& text) {
    Prompts::current().msgBox(text, vb::vbExclamation, QStringLiteral("Help"));
}

// The module's service, loaded now if need be; null, the user told why, when
// it cannot be loaded.
HelpService* service() {
    // Only a successful load sticks: after a failure this stays null, so the next request tries
    // again and tells the user again.
    static HelpService* loaded = nullptr;
    if (loaded) return loaded;
    QString error;
    loaded = static_cast<HelpService*>(
        ProgramModule::load(ProgramModule::file(QStringLiteral("orlesk_help")), "orlesk_help_service",
                            HelpService::kInterfaceVersion, QStringLiteral("help"), &error));
    if (!loaded) tell(error);
    moduleLoaded() = loaded != nullptr;
    return loaded;
}

bool show(const QString& collection, HelpService::Way way, const QString& text, const QWidget* inHand) {
    HelpService* help = service();
    if (!help) return false;
    QString problem;
    const HelpService::Shown shown = help->show(collection, way, text, inHand, problem);
    // NoPage also returns false but raises no message here, since the help window shows its own
    // note.
    if (shown == HelpService::Unusable) tell(problem);
    return shown == HelpService::Page;
}

} // namespace

QString collectionBeside(const QString& programFolder, const QString& name) {
    QString folder = programFolder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("help/") + name + QStringLiteral(".qhc");
}

bool showContents(const QString& collection) {
    return show(collection, HelpService::Contents, {}, nullptr);
}
bool showSearch(const QString& collection, const QString& key) {
    return show(collection, HelpService::Search, key, nullptr);
}
bool showTopic(const QString& collection, const QString& topic) {
    return show(collection, HelpService::Topic, topic, nullptr);
}
bool showPageOf(const QString& collection, const QWidget* inHand) {
    return show(collection, HelpService::PageOf, {}, inHand);
}

void closeAll() {
    if (moduleLoaded()) service()->closeAll();
}

bool isHelpKey(const QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // The keypad flag is masked out, so it does not matter; Shift+F1 leaves the Shift bit set and
    // is refused.
    return key->key() == Qt::Key_F1 && !(key->modifiers() & ~Qt::KeypadModifier);
}

namespace {
class HelpKeyFilter : public QObject {
public:
    std::function<void(QWidget*)> handler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isHelpKey(event)) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The override keeps the menus' F1 from firing; the press itself is then ours.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        // Holding F1 down calls the handler once; the repeats are swallowed.
        if (key->isAutoRepeat()) return true;
        handler(widget);
        return true;
    }
};

// The application owns the filter as its parent, so this pointer turns null when the application
// deletes it, and a later delete does nothing.
QPointer<HelpKeyFilter>& keyFilter() {
    static QPointer<HelpKeyFilter> filter;
    return filter;
}
} // namespace

void installHelpKey(std::function<void(QWidget* inHand)> handler) {
    // The old filter goes first, so one press never reaches two handlers.
    delete keyFilter().data();
    if (!handler || !qApp) return;
    auto* filter = new HelpKeyFilter;
    filter->setParent(qApp);
    filter->handler = std::move(handler);
    keyFilter() = filter;
    qApp->installEventFilter(filter);
}

} // namespace help

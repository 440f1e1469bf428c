#include "wind/maplib/MapLibHelp.h"

#include <QShortcut>
#include <QWidget>

namespace MapLibHelp {

namespace {
std::function<void(int)>& handler() {
    static std::function<void(int)> h;
    return h;
}
} // namespace

void setHandler(std::function<void(int)> h) {
    handler() = std::move(h);
}

void show(int context) {
    if (handler()) handler()(context);
}

void install(QWidget* window, int context) {
    // Read by the program's help for F1 on a box this window shows.
    window->setProperty("helpContext", context);
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [context] { show(context); });
}

} // namespace MapLibHelp

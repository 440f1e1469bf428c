// A launcher on the product CD; built once per product (LAUNCHER_NAME).
#include "launcher/frmProgress.h"
#include "platform/prompts/QtPrompts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <QApplication>

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Whether the window system has a display to offer. Without one Qt aborts with
// a core dump and advice to reinstall, which is no help to a user who started
// the launcher from a text console or a remote shell.
bool hasDisplay(int argc, char** argv) {
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (!hasDisplay(argc, argv)) {
        std::fprintf(stderr,
                     "%s: there is no desktop to show its window on (neither DISPLAY nor WAYLAND_DISPLAY "
                     "is set); start it from the desktop.\n",
                     LAUNCHER_NAME);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(LAUNCHER_NAME));
    QApplication::setOrganizationName(QStringLiteral("Orlesk"));
    QtPrompts prompts;
    Prompts::install(&prompts);
    const LauncherBuild* build = LauncherBuild::named(QStringLiteral(LAUNCHER_NAME));
    if (!build) return 2;
    frmProgress form(*build);
    form.Load();
    return 0;
}

// A launcher on the product CD; built once per product (LAUNCHER_NAME).
#include "launcher/frmProgress.h"
#include "platform/prompts/QtPrompts.h"
#include "platform/shell/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (!shell::prepareRun(argc, argv, LAUNCHER_NAME)) return 1;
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

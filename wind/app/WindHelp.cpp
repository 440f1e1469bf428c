#include "wind/app/WindHelp.h"

#include "platform/help/HelpWindow.h"

#include <QCoreApplication>

namespace WindHelp {

QString collectionFile() {
    return help::collectionBeside(QCoreApplication::applicationDirPath(), QStringLiteral("Galern2_2"));
}

void ShowHelpContents() {
    if (HelpWindow* window = HelpWindow::of(collectionFile())) window->showContents();
}

void ShowHelpContext(int context) {
    if (HelpWindow* window = HelpWindow::of(collectionFile())) window->showTopic(QString::number(context));
}

} // namespace WindHelp

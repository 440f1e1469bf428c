#include "pressure/app/CorvellCp2Help.h"

#include "platform/help/HelpWindow.h"

#include <QCoreApplication>

namespace CorvellCp2Help {

QString collectionFile() {
    return help::collectionBeside(QCoreApplication::applicationDirPath(), QStringLiteral("CorvellCp2"));
}

void ShowHelpContents() {
    if (HelpWindow* window = HelpWindow::of(collectionFile())) window->showContents();
}

void install() {
    help::installHelpKey([](QWidget* inHand) {
        if (HelpWindow* window = HelpWindow::of(collectionFile())) window->showPageOf(inHand);
    });
}

} // namespace CorvellCp2Help

#include "pressure/app/CorvellCp2Help.h"

#include "platform/help/Help.h"

#include <QCoreApplication>

namespace CorvellCp2Help {

QString collectionFile() {
    return help::collectionBeside(QCoreApplication::applicationDirPath(), QStringLiteral("CorvellCp2"));
}

void ShowHelpContents() {
    help::showContents(collectionFile());
}

void install() {
    help::installHelpKey([](QWidget* inHand) {
        help::showPageOf(collectionFile(), inHand);
    });
}

} // namespace CorvellCp2Help

#include "wind/app/WindHelp.h"

#include "platform/help/Help.h"

#include <QCoreApplication>

namespace WindHelp {

QString collectionFile() {
    return help::collectionBeside(QCoreApplication::applicationDirPath(), QStringLiteral("Galern2_2"));
}

void ShowHelpContents() {
    help::showContents(collectionFile());
}

void ShowHelpContext(int context) {
    help::showTopic(collectionFile(), QString::number(context));
}

} // namespace WindHelp

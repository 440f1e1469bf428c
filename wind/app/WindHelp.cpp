#include "wind/app/WindHelp.h"

#include "platform/help/Help.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>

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

namespace {
// A box's keys never reach the window that showed it, so its F1 is handed on here.
class BoxHelpKey : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!help::isHelpKey(event)) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* box = widget ? widget->window() : nullptr;
        if (!qobject_cast<QMessageBox*>(box) && !qobject_cast<QFileDialog*>(box)) return false;
        event->accept();
        if (event->type() == QEvent::ShortcutOverride || key->isAutoRepeat()) return true;
        QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        if (!owner) {
            ShowHelpContents();
            return true;
        }
        if (const QVariant context = owner->property("helpContext"); context.isValid()) {
            ShowHelpContext(context.toInt());
            return true;
        }
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(owner, &f1);
        if (!f1.isAccepted()) ShowHelpContents();
        return true;
    }
};
} // namespace

void install() {
    static QPointer<BoxHelpKey> filter;
    if (filter || !qApp) return;
    filter = new BoxHelpKey;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

} // namespace WindHelp

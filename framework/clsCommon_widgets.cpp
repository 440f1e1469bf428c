#include "framework/clsCommon.h"
#include "framework/LoadedForms.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

QList<QWidget*> loadedForms() {
    QList<QWidget*> forms;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        forms << w;
        for (QMdiArea* area : w->findChildren<QMdiArea*>())
            for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
                if (sub->widget()) forms << sub->widget();
    }
    return forms;
}

namespace {

bool hasName(const QWidget* form, const QString& name) {
    return form->objectName().compare(name, Qt::CaseInsensitive) == 0 ||
           QString::fromLatin1(form->metaObject()->className()).compare(name, Qt::CaseInsensitive) == 0;
}

int twipsPerPixel(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi =
        screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
    return dpi > 0 ? qRound(1440.0 / dpi) : 15;
}

int scrollBarExtent() {
    return QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 16;
}

} // namespace

bool clsCommon::FormLoaded(const QString& FormName) const {
    for (const QWidget* form : loadedForms())
        if (hasName(form, FormName)) return true;
    return false;
}

bool clsCommon::FormVisible(const QString& FormName) const {
    for (const QWidget* form : loadedForms())
        if (hasName(form, FormName)) return form->isVisible();
    return false;
}

QWidget* clsCommon::MDIActiveForm(QWidget* MDIForm) const {
    if (MDIForm) {
        if (auto* area = MDIForm->findChild<QMdiArea*>())
            if (QMdiSubWindow* sub = area->activeSubWindow())
                if (sub->widget()) return sub->widget();
    }
    if (QWidget* active = QApplication::activeWindow()) return active;
    return MDIForm;
}

bool clsCommon::HasVerticalScrollBar(const QWidget* Window) const {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(Window);
    return area && area->verticalScrollBar() && area->verticalScrollBar()->isVisibleTo(area);
}

bool clsCommon::HasHorizontalScrollBar(const QWidget* Window) const {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(Window);
    return area && area->horizontalScrollBar() && area->horizontalScrollBar()->isVisibleTo(area);
}

qint32 clsCommon::HorizontalScrollBarHeight() const {
    return scrollBarExtent() * twipsPerPixel(false);
}

qint32 clsCommon::VerticalScrollBarWidth() const {
    return scrollBarExtent() * twipsPerPixel(true);
}

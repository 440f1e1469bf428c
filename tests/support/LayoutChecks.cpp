#include "LayoutChecks.h"

#include <QFontMetrics>
#include <QLabel>

namespace testsupport {

QStringList labelsTouchingOrClipped(const QWidget* window) {
    QStringList problems;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty() ||
            label->textFormat() == Qt::RichText)
            continue;
        QString shown = label->text();
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
        const QFontMetrics fm(label->font());
        const QRect inner = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
        const int width = fm.horizontalAdvance(shown);
        const QString name = label->objectName().isEmpty() ? shown : label->objectName();
        if (!label->wordWrap() && width > inner.width())
            problems << QStringLiteral("%1: text %2 px in %3 px").arg(name).arg(width).arg(inner.width());
        const bool right = label->alignment() & Qt::AlignRight;
        const int textEnd =
            label->x() +
            (right || label->wordWrap() ? inner.right() + 1 : inner.left() + qMin(width, inner.width()));
        const QWidget* parent = label->parentWidget();
        for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == label || qobject_cast<const QLabel*>(other) || !other->isVisibleTo(window)) continue;
            const QRect g = other->geometry();
            const bool sameLine =
                g.top() < label->geometry().bottom() && g.bottom() > label->geometry().top();
            if (!sameLine || g.left() < label->x() || g.left() >= textEnd + 2) continue;
            problems << QStringLiteral("%1: text ends at %2, %3 starts at %4")
                            .arg(name)
                            .arg(textEnd)
                            .arg(other->objectName())
                            .arg(g.left());
        }
    }
    return problems;
}

} // namespace testsupport

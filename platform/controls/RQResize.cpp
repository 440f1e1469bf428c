/*
 * Keeps a list of rules, each tying a control to a container, and reapplies them when that
 * container is resized. Registering a rule fixes its margin in pixels; from then on the event
 * filter on the form and on the other containers calls applyFor, which recomputes geometry from
 * the container's current size. Rules are applied only while switched on, except through a direct
 * call to apply().
 */
#include "platform/controls/RQResize.h"

#include "platform/controls/RQUnits.h"

#include <QDialog>
#include <QEvent>

RQResize::RQResize(QWidget* form) : QObject(form), m_form(form) {
    setObjectName(QStringLiteral("rqResize"));
    form->installEventFilter(this);
}

void RQResize::setWidth(int twips) {
    m_width = twips;
    updateMinimum();
}

void RQResize::setHeight(int twips) {
    m_height = twips;
    updateMinimum();
}

void RQResize::updateMinimum() {
    // A size of 0 or less sets no minimum in that direction.
    m_form->setMinimumSize(m_width > 0 ? rqunits::toPixels(m_width) : 0,
                           m_height > 0 ? rqunits::toPixels(m_height) : 0);
}

void RQResize::setEnabled(bool on) {
    m_enabled = on;
    if (auto* dialog = qobject_cast<QDialog*>(m_form)) dialog->setSizeGripEnabled(on);
    // Resizes that came while switched off were not followed, so the rules catch up here.
    if (on) apply();
}

void RQResize::AddControl(QWidget* control, int mode, QWidget* container, int marginTwips) {
    if (!control) return;
    if (!container) container = control->parentWidget();
    if (!container) return;
    int margin = 0;
    if (marginTwips >= 0) {
        margin = rqunits::toPixels(marginTwips);
    } else if (mode == FollowWidth || mode == KeepRightDistance) {
        // QRect::right() is left + width - 1, hence the extra 1: in a container 400 wide, a
        // control at 300 with width 80 has right() 379 and a margin of 20.
        margin = container->width() - control->geometry().right() - 1;
    } else {
        margin = container->height() - control->geometry().bottom() - 1;
    }
    m_rules.append({control, container, mode, margin});
    // The form has had this filter since construction. Containers shared by several rules are no
    // problem, as Qt keeps a filter object only once per watched object.
    if (container != m_form) container->installEventFilter(this);
    if (m_enabled) applyFor(container);
}

void RQResize::AddControl(int, QWidget* container, int mode, QWidget* control) {
    AddControl(control, mode, container, -1);
}

void RQResize::apply() {
    QList<const QWidget*> done;
    for (const Rule& rule : m_rules) {
        // The pointers turn null when a widget is deleted, so its rules stay in the list and are
        // skipped.
        if (!rule.container || done.contains(rule.container.data())) continue;
        done.append(rule.container.data());
        applyFor(rule.container);
    }
}

void RQResize::applyFor(const QWidget* container) {
    for (const Rule& rule : m_rules) {
        if (rule.container != container || !rule.control) continue;
        QRect g = rule.control->geometry();
        switch (rule.mode) {
        case FollowWidth:
            g.setWidth(qMax(0, container->width() - g.left() - rule.marginPixels));
            break;
        case FollowHeight:
            g.setHeight(qMax(0, container->height() - g.top() - rule.marginPixels));
            break;
        case KeepRightDistance:
            // With margin 20 and width 80, a container grown to 500 puts the left edge at 400.
            g.moveLeft(container->width() - rule.marginPixels - g.width());
            break;
        case KeepBottomDistance:
            g.moveTop(container->height() - rule.marginPixels - g.height());
            break;
        default:
            break;
        }
        rule.control->setGeometry(g);
    }
}

bool RQResize::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (m_enabled) applyFor(static_cast<QWidget*>(watched));
        // Raised after the rules have run, so a slot sees the form's own controls already in
        // place.
        if (watched == m_form) Q_EMIT Resize();
    }
    return QObject::eventFilter(watched, event);
}

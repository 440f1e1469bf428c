/*
 * Keeps the caption as given and derives from it what QLabel shows, which field the access key
 * leads to and, with AutoSize, the label's size. Caption, value and format changes all run through
 * showCaption, which ends in fitToText. Colours take a separate path through showColours, which
 * works from the colours given and not from those last shown. Both paths run again when the label
 * is shown, because the focus order and the background may have changed since it was built.
 */
#include "platform/controls/RQ2Label.h"

#include "platform/controls/RQColors.h"
#include "platform/controls/RQNumberText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QShowEvent>

RQ2Label::RQ2Label(QWidget* parent) : RQ2Label(QString(), parent) {}

RQ2Label::RQ2Label(const QString& caption, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

void RQ2Label::setCaption(const QString& caption) {
    m_caption = caption;
    showCaption();
}

void RQ2Label::setValue(double value) {
    m_value = float(value);
    // The formatted number replaces the caption, so Caption() then returns that text.
    setCaption(rqnumbertext::formatNumber(m_value, m_valueFormat));
}

void RQ2Label::setValueFormat(const QString& format) {
    m_valueFormat = format;
    setCaption(rqnumbertext::formatNumber(m_value, m_valueFormat));
}

void RQ2Label::setAutoSize(bool on) {
    m_autoSize = on;
    fitToText();
}

void RQ2Label::setWordWrapOn(bool on) {
    setWordWrap(on);
    fitToText();
}

void RQ2Label::setBackStyle(int style) {
    m_backStyle = style;
    setAutoFillBackground(style != 0);
    showColours();
}

int RQ2Label::Alignment() const {
    const Qt::Alignment a = QLabel::alignment();
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    return 0;
}

void RQ2Label::setAlignment(int alignment) {
    const Qt::Alignment h = alignment == 1   ? Qt::AlignRight
                            : alignment == 2 ? Qt::AlignHCenter
                                             : Qt::AlignLeft;
    // Numbers other than 1 and 2 fall back to left, and the text stays at the top whichever is
    // chosen.
    QLabel::setAlignment(h | Qt::AlignTop);
}

void RQ2Label::setBorderStyle(int style) {
    setFrameStyle(style ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

QColor RQ2Label::ForeColor() const {
    return m_foreColor.value_or(palette().color(QPalette::WindowText));
}

void RQ2Label::setForeColor(const QColor& colour) {
    m_foreColor = colour;
    showColours();
}

QColor RQ2Label::BackColor() const {
    return m_backColor.value_or(palette().color(QPalette::Window));
}

void RQ2Label::setBackColor(const QColor& colour) {
    m_backColor = colour;
    showColours();
}

void RQ2Label::showColours() {
    // A label given no colour is the palette's throughout and left to it.
    if ((!m_foreColor && !m_backColor) || m_showingColours) return;
    // setPalette below raises a PaletteChange, which changeEvent sends back here; the flag ends
    // that loop.
    m_showingColours = true;
    QPalette p = palette();
    if (m_backColor) p.setColor(QPalette::Window, *m_backColor);
    // An opaque label is read against its own window colour, a transparent one against what its
    // parent shows behind it.
    const QColor behind = autoFillBackground() ? p.color(QPalette::Active, QPalette::Window)
                          : parentWidget()     ? rqcolors::backgroundBehind(parentWidget())
                                               : p.color(QPalette::Active, QPalette::Window);
    const QWidget* from = parentWidget();
    // Without a colour of its own the label starts from the parent's text colour. Its own palette
    // may hold a colour adjusted by an earlier call, and starting there would carry that
    // adjustment on to a new background.
    const QColor fore = m_foreColor.value_or(
        (from ? from->palette() : QGuiApplication::palette()).color(QPalette::WindowText));
    if (m_foreColor) p.setColor(QPalette::WindowText, *m_foreColor);
    // Disabled text is left out, so it does not get the readable colour.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::WindowText, rqcolors::readableOn(fore, behind));
    setPalette(p);
    m_showingColours = false;
}

void RQ2Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) showColours();
}

void RQ2Label::setBuddyControl(QWidget* buddy) {
    m_explicitBuddy = buddy;
    showCaption();
}

namespace {
// A doubled ampersand is a literal one and is skipped as a pair: "R&&D" has no key, "&Name:" has
// one, and an ampersand at the very end counts for nothing.
bool hasAccessKey(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return true;
        ++i;
    }
    return false;
}

// Drops the first ampersand of each pair and keeps the character after it: "&Name:" gives "Name:",
// "R&&D" gives "R&D", and a last lone ampersand stays.
QString withoutAccessKey(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}
} // namespace

QWidget* RQ2Label::nextField() const {
    if (m_explicitBuddy) return m_explicitBuddy;
    const QWidget* start = this;
    // The focus chain is a ring, so the walk ends when it is back at the label. Widgets that pass
    // their focus on to a proxy are passed over.
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (w->window() != window()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) return w;
    }
    return nullptr;
}

void RQ2Label::showCaption() {
    // A buddy given through QLabel::setBuddy holds like one given here; only a
    // buddy the label found for itself follows the focus order.
    if (!m_explicitBuddy && buddy() && buddy() != m_foundBuddy) m_explicitBuddy = buddy();
    if (hasAccessKey(m_caption)) {
        QWidget* buddy = nextField();
        // Remembered so that the next call does not take the label's own find for a buddy set from
        // outside, which would stop it following the focus order.
        if (buddy != m_explicitBuddy) m_foundBuddy = buddy;
        setBuddy(buddy);
        // QLabel treats the ampersand as a key mark only while it has a buddy; without one it
        // would be drawn, so it is taken out.
        QLabel::setText(buddy ? m_caption : withoutAccessKey(m_caption));
    } else {
        QLabel::setText(withoutAccessKey(m_caption));
    }
    fitToText();
}

void RQ2Label::fitToText() {
    if (!m_autoSize) return;
    // The width counts only with word wrap, where it decides the height; otherwise -1 stands in,
    // so that a change of width alone does not alter the key.
    FitFor fitFor{text(),   font(),   wordWrap() ? width() : -1, wordWrap(),  margin(),
                  indent(), frameWidth(), contentsMargins(),     alignment()};
    // The size is compared as well, since a resize from outside leaves the key equal but the label
    // no longer fitted.
    if (fitFor == m_fitFor && size() == m_fitted) return;
    if (wordWrap())
        resize(width(), heightForWidth(width()));
    else
        resize(sizeHint());
    m_fitFor = std::move(fitFor);
    // Read back after the resize, because minimum and maximum sizes may have limited what was
    // asked for.
    m_fitted = size();
}

namespace {
// The option of button's group that is chosen, or button itself.
QAbstractButton* chosenOf(QAbstractButton* button) {
    // A button group's checked button comes first. Without one, the siblings under the same parent
    // are searched, and a chosen one that is hidden or disabled is passed over because it could
    // not take the focus.
    if (QButtonGroup* group = button->group(); group && group->checkedButton()) return group->checkedButton();
    if (!button->autoExclusive() || !button->parentWidget()) return button;
    for (QAbstractButton* other :
         button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (other->autoExclusive() && other->isChecked() && other->isVisible() && other->isEnabled())
            return other;
    return button;
}
} // namespace

bool RQ2Label::event(QEvent* event) {
    // A caption's key leads to the choices it names and makes none of them: a
    // label before option buttons gives the focus to the one chosen (Alt+W
    // chose the first report of the list), one before a check box leaves it
    // as it is. The buttons' own keys still choose.
    if (event->type() == QEvent::Shortcut) {
        auto* button = qobject_cast<QAbstractButton*>(buddy());
        if (button && button->isCheckable()) {
            QAbstractButton* target = chosenOf(button);
            if (target->focusPolicy() != Qt::NoFocus) target->setFocus(Qt::ShortcutFocusReason);
            // Marks the focus change as made by keyboard, so that styles which show focus only
            // then draw it. Returning true keeps the event from QLabel, which would click the
            // button.
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            return true;
        }
    }
    return QLabel::event(event);
}

void RQ2Label::showEvent(QShowEvent* event) {
    // Fields made after the label are known by now, and what lies behind it.
    showCaption();
    showColours();
    QLabel::showEvent(event);
}

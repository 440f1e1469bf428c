/*
 * Measures a laid-out window against its own fonts and styles and gives back one line of text per
 * problem found, so an empty list means the check passed. The public functions share no state and
 * can run in any order: each collects widgets with findChildren, drops those not visible within
 * window, works out the room a text has and the width it needs, and reports where the need is
 * greater. Helpers in the unnamed namespace strip mnemonics, name the widget in a report and find
 * neighbours or covering widgets. The geometry must be final before a call, since sizes and
 * positions are read as they stand.
 */
#include "LayoutChecks.h"

#include <algorithm>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>

namespace testsupport {

namespace {

// Turns a caption into what is painted: a single & only marks the shortcut letter, a doubled one
// shows as one. The pairs are parked as \x01 first, or the removal would take them too: "Save &&
// &Close" becomes "Save & Close".
QString shownText(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

// An unnamed widget is reported by its text, so that the line still tells which one it is.
QString nameOf(const QWidget* w, const QString& text) {
    return w->objectName().isEmpty() ? text : w->objectName();
}

// The controls (not plain labels) beside w on its line that start before textEnd + 2.
QStringList touching(const QWidget* w, int textEnd, const QWidget* window, const QString& name) {
    QStringList problems;
    // w comes from findChildren on window, so it has a parent. Only that parent's direct children
    // are looked at: their geometry is in the same coordinates as w's, and textEnd must be given
    // in those too.
    const QWidget* parent = w->parentWidget();
    for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A label with a border shows a value, as a box does.
        const auto* label = qobject_cast<const QLabel*>(other);
        // isVisibleTo asks whether the widget would show if window did, so window itself need not
        // be on the screen.
        if (other == w || (label && label->frameWidth() == 0) || !other->isVisibleTo(window)) continue;
        const QRect g = other->geometry();
        // Strict on both sides, so two boxes that share a single pixel row are not on one line:
        // with w on rows 10 to 29, a neighbour starting at row 28 counts and one starting at 29
        // does not.
        const bool sameLine = g.top() < w->geometry().bottom() && g.bottom() > w->geometry().top();
        // textEnd is the first pixel after the text. With 100, a control starting at 100 or 101 is
        // reported and one at 102 is clear; one that starts under the text, from w's left edge on,
        // is reported as well.
        if (!sameLine || g.left() < w->x() || g.left() >= textEnd + 2) continue;
        problems << QStringLiteral("%1: text ends at %2, %3 starts at %4")
                        .arg(name)
                        .arg(textEnd)
                        .arg(other->objectName())
                        .arg(g.left());
    }
    return problems;
}

// Where a label's text lies, in the label's own pixels.
QRect textRect(const QLabel* label) {
    // The label's alignment places the text inside the room left by frame and margin, and the wrap
    // flag breaks it at that room's width. The result can be larger than the room, which is how a
    // wrapped text that is too high shows up.
    const QFontMetrics fm(label->font());
    const QRect inner =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QString shown = shownText(label->text());
    int flags = int(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    return fm.boundingRect(inner, flags, shown);
}

// Whether an opaque widget on the way from label up to (not including) the
// frame's and label's common parent covers line (in window's pixels) and
// stands in front of frame.
bool hiddenInFront(const QLabel* label, const QFrame* frame, const QRect& line, const QWidget* window) {
    // Climbs from the label until a widget also holds the frame. Stacking order exists only
    // between children of one parent, so both sides have to be brought to children of this one.
    const QWidget* common = label->parentWidget();
    while (common && !common->isAncestorOf(frame))
        common = common->parentWidget();
    if (!common) return false;
    const QWidget* branch = label;
    bool opaque = false;
    // Any widget on the way, the label included, can do the covering, but it must fill its own
    // background and contain the whole of line; a partial cover does not count. branch ends as the
    // child of common on the label's side.
    for (const QWidget* w = label; w && w != common; w = w->parentWidget()) {
        const QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
        if (w->autoFillBackground() && area.contains(line)) opaque = true;
        branch = w;
    }
    if (!opaque) return false;
    const QWidget* frameBranch = frame;
    while (frameBranch->parentWidget() != common)
        frameBranch = frameBranch->parentWidget();
    // Later children paint over earlier ones.
    const QObjectList& order = common->children();
    // With common's children in the order frame, panel, a label in the panel gives 1 > 0 and the
    // border is hidden; in the reverse order it is painted over the panel.
    return order.indexOf(branch) > order.indexOf(frameBranch);
}

} // namespace

// Unwrapped text is judged by its width and wrapped text by its height, since wrapping fits the
// lines to the width. Rich text is left out because its markup would be measured as if it were
// shown.
QStringList labelsTouchingOrClipped(const QWidget* window) {
    QStringList problems;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty() ||
            label->textFormat() == Qt::RichText)
            continue;
        const QString shown = shownText(label->text());
        const QFontMetrics fm(label->font());
        const QRect inner = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
        // A text of several lines is as wide as its widest line.
        int width = 0;
        for (const QString& line : shown.split(QLatin1Char('\n')))
            width = std::max(width, fm.horizontalAdvance(line));
        const QString name = nameOf(label, shown);
        if (!label->wordWrap() && width > inner.width())
            problems << QStringLiteral("%1: text %2 px in %3 px").arg(name).arg(width).arg(inner.width());
        if (label->wordWrap()) {
            const int height = textRect(label).height();
            if (height > inner.height())
                problems << QStringLiteral("%1: text %2 px high in %3 px")
                                .arg(name)
                                .arg(height)
                                .arg(inner.height());
        }
        // A right-aligned or wrapped text is taken to reach the right edge of the room; right() is
        // the last pixel inside, hence the + 1. Otherwise the end follows the text, but no further
        // than the room, where painting stops: x 20, left 0 and width 60 in a room of 50 give 70.
        const bool right = label->alignment() & Qt::AlignRight;
        const int textEnd =
            label->x() +
            (right || label->wordWrap() ? inner.right() + 1 : inner.left() + qMin(width, inner.width()));
        problems << touching(label, textEnd, window, name);
    }
    return problems;
}

// The style decides how much of a button is left for its caption, so each kind asks for its own
// sub-element. Other kinds, such as tool buttons, are passed over.
QStringList buttonCaptionsCut(const QWidget* window) {
    QStringList problems;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().trimmed().isEmpty()) continue;
        QStyle::SubElement contents;
        if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QPushButton*>(button))
            contents = QStyle::SE_PushButtonContents;
        else
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The rectangle is in the button's own pixels; for a check box or radio button it starts
        // after the indicator, which is why room.left() goes into the text's end below.
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const QString shown = shownText(button->text());
        const int width = QFontMetrics(button->font()).horizontalAdvance(shown);
        const QString name = nameOf(button, shown);
        if (width > room.width())
            problems << QStringLiteral("%1: caption %2 px in %3 px").arg(name).arg(width).arg(room.width());
        // A push button's caption lies inside its own frame, so only the other two can run into a
        // neighbour. With the button at 10, room from 20 and a caption of 50, the text ends at 80.
        if (!qobject_cast<const QPushButton*>(button))
            problems << touching(button, button->x() + room.left() + qMin(width, room.width()), window, name);
    }
    return problems;
}

// Labels and frames may have different parents, so both are mapped to window's pixels before they
// are compared.
QStringList captionsCrossedByFrames(const QWidget* window) {
    QStringList problems;
    const QList<QFrame*> frames = window->findChildren<QFrame*>();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty()) continue;
        const QRect text = textRect(label).translated(label->mapTo(window, QPoint(0, 0)));
        for (const QFrame* frame : frames) {
            // QLabel is itself a QFrame, so labels are taken out of the list here. A frame that
            // holds the label surrounds it and is not a crossing.
            if (qobject_cast<const QLabel*>(frame) || frame->frameShape() == QFrame::NoFrame ||
                frame->frameWidth() == 0 || !frame->isVisibleTo(window) || frame->isAncestorOf(label))
                continue;
            const QRect box(frame->mapTo(window, QPoint(0, 0)), frame->size());
            // Only the outermost pixel row at top and foot is tested, not the sides. For text on
            // rows 10 to 23, a border on rows 12 to 21 is reported.
            for (int y : {box.top(), box.bottom()}) {
                // A border only grazing the glyphs' top or foot leaves them readable.
                if (y <= text.top() + 1 || y >= text.bottom() - 1) continue;
                // The stretch of border that lies over the text: a box from 0 to 99 and text from
                // 90 to 150 share 99 - 90 + 1 = 10 pixels. Where they lie apart the width is zero
                // or negative, and the frame is skipped.
                const QRect line(qMax(box.left(), text.left()), y,
                                 qMin(box.right(), text.right()) - qMax(box.left(), text.left()) + 1, 1);
                if (line.width() <= 0) continue;
                if (hiddenInFront(label, frame, line, window)) continue;
                problems << QStringLiteral("%1: the border of %2 runs through it at y %3")
                                .arg(nameOf(label, shownText(label->text())), frame->objectName())
                                .arg(y);
            }
        }
    }
    return problems;
}

QStringList disabledBoxesCut(const QWidget* window) {
    QStringList problems;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->isEnabled() || !box->isVisibleTo(window) || box->text().isEmpty()) continue;
        QStyleOptionFrame option;
        option.initFrom(box);
        // initFrom fills only what all widgets have in common. The line width must be set by hand,
        // because the style takes it off the box to find the contents.
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect room = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
        // The line edit keeps two pixels each side for its cursor.
        const int width = QFontMetrics(box->font()).horizontalAdvance(box->text()) + 4;
        if (width > room.width())
            problems << QStringLiteral("%1: text %2 px in %3 px")
                            .arg(box->objectName())
                            .arg(width)
                            .arg(room.width());
    }
    return problems;
}

// Compares each control with its direct parent only; geometry() is already in that parent's
// pixels. A button at x 90 and 20 wide ends at 109 and reaches out of a holder 100 wide.
QStringList controlsCutByTheirHolders(const QWidget* window) {
    QStringList problems;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
                             qobject_cast<const QComboBox*>(w);
        const QWidget* holder = w->parentWidget();
        // A combo box's own line edit, a grid's floating editors and the like are not laid out by us.
        if (!control || !holder || !w->isVisibleTo(window) || w->objectName().isEmpty() ||
            qobject_cast<const QComboBox*>(holder))
            continue;
        if (!holder->rect().contains(w->geometry()))
            problems << QStringLiteral("%1 at %2,%3 %4x%5 reaches out of %6 (%7x%8)")
                            .arg(w->objectName())
                            .arg(w->x())
                            .arg(w->y())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(holder->objectName())
                            .arg(holder->width())
                            .arg(holder->height());
    }
    return problems;
}

QStringList listEntriesCut(const QWidget* window) {
    QStringList problems;
    for (const QComboBox* c : window->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(window) || c->objectName().isEmpty() || c->isEditable()) continue;
        QStyleOptionComboBox option;
        option.initFrom(c);
        // The style works out the edit field from these two values, which initFrom does not set.
        option.editable = false;
        option.frame = c->hasFrame();
        const QRect room =
            c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        const QFontMetrics fm(c->font());
        // Every entry is measured, not only the current one, since picking any of them puts it in
        // the same field.
        for (int i = 0; i < c->count(); ++i) {
            const int width = fm.horizontalAdvance(c->itemText(i));
            if (width > room.width())
                problems << QStringLiteral("%1: \"%2\" is %3 wide, the list shows %4")
                                .arg(c->objectName(), c->itemText(i))
                                .arg(width)
                                .arg(room.width());
        }
    }
    return problems;
}

QStringList gridCellsCut(const QWidget* window) {
    QStringList problems;
    for (const QTableView* t : window->findChildren<QTableView*>()) {
        if (!t->isVisibleTo(window)) continue;
        // The table must have its model set by now, as the loops below ask it for rows and
        // columns.
        const QAbstractItemModel* model = t->model();
        // The item view leaves a text margin on either side and the grid line takes a pixel.
        const int margins = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
        for (int c = 0; c < model->columnCount(); ++c) {
            if (t->isColumnHidden(c) || t->columnWidth(c) == 0) continue;
            // The first pixel after the column, counted from the viewport's left edge and so
            // dependent on the scroll position. A column at 200 and 100 wide needs a viewport of
            // at least 300.
            const int end = t->columnViewportPosition(c) + t->columnWidth(c);
            if (end > t->viewport()->width())
                problems << QStringLiteral("%1: column %2 ends at %3, past the grid's edge at %4")
                                .arg(nameOf(t, QStringLiteral("grid")))
                                .arg(c)
                                .arg(end)
                                .arg(t->viewport()->width());
        }
        // Goes through all the model's rows, including those scrolled out of view.
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                if (t->isColumnHidden(c) || t->columnWidth(c) == 0) continue;
                const QModelIndex index = model->index(r, c);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                // A font the model gives for the cell, such as a bold one, takes the place of the
                // table's.
                const QVariant font = index.data(Qt::FontRole);
                // Measured as the view measures it when it elides, to the fraction of a pixel.
                const QFontMetricsF fm(font.isValid() ? font.value<QFont>() : t->font());
                // With a column of 80, a grid line and a focus margin of 2, margins is 2 * (2 + 1)
                // = 6 and the room 80 - 1 - 6 = 73. A text of 73.4 is then reported, which
                // whole-pixel widths could miss.
                const int room = t->columnWidth(c) - (t->showGrid() ? 1 : 0) - margins;
                const qreal width = fm.horizontalAdvance(text);
                if (width > room)
                    problems << QStringLiteral("%1: cell %2,%3 \"%4\" is %5 wide, the cell shows %6")
                                    .arg(nameOf(t, QStringLiteral("grid")))
                                    .arg(r)
                                    .arg(c)
                                    .arg(text)
                                    .arg(width)
                                    .arg(room);
            }
        }
    }
    return problems;
}

QStringList charactersWithoutGlyphs(const QWidget* window) {
    QStringList problems;
    // The visibility test sits in here so that it holds for all three kinds of caption below.
    const auto check = [&](const QWidget* w, const QString& text) {
        if (!w->isVisibleTo(window)) return;
        // The font itself, without the fallbacks the system would find for it.
        const QRawFont font = QRawFont::fromFont(w->font());
        QString missing;
        // Whole code points are tested, because a character outside the basic plane would
        // otherwise arrive as two surrogate halves. Spaces and control characters such as line
        // breaks need no glyph and are skipped.
        for (const char32_t c : shownText(text).toUcs4())
            if (c > U' ' && !font.supportsCharacter(c)) missing += QString::fromUcs4(&c, 1);
        if (!missing.isEmpty())
            problems
                << QStringLiteral("%1: \"%2\" not in %3").arg(nameOf(w, text), missing, font.familyName());
    };
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->textFormat() != Qt::RichText) check(label, label->text());
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        check(button, button->text());
    for (const QGroupBox* box : window->findChildren<QGroupBox*>())
        check(box, box->title());
    return problems;
}

} // namespace testsupport

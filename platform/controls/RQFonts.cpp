#include "platform/controls/RQFonts.h"

#include "platform/fonts/StandInFonts.h"

#include <algorithm>
#include <functional>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QSize>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace rqfonts {

QFont msSansSerif(double pointSize, bool bold) {
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                               QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    // The stand-in may be on the machine without the system's font list
    // naming it; the reports load it from its folder then, and so do the
    // windows, which would otherwise show the system's default font until
    // the first report and the stand-in after it.
    StandInFonts::ensureLoaded();
    // Asked for by the design's name, which no system has, the font database
    // has the system sort every installed font as its fallbacks (for each
    // weight) before it comes to the substitutes; the stand-in is asked for by
    // its own name instead. Where it is missing, the system's aliases lead on
    // to Arial or the usual sans serif, as the substitutes would.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

namespace {
constexpr int kNarrowest = 80;

// The font condensed until fits holds, no further than kNarrowest; with
// smaller too, no smaller than the given share of its size.
QFont condensed(const QFont& font, const std::function<bool(const QFontMetrics&)>& fits,
                double smallest = 1.0) {
    QFont plain = font;
    plain.setStretch(QFont::AnyStretch);
    const double size = plain.pointSizeF();
    if (fits(QFontMetrics(plain))) return plain;
    QFont narrow = plain;
    for (int stretch = 98; stretch >= kNarrowest; stretch -= 2) {
        narrow.setStretch(stretch);
        if (fits(QFontMetrics(narrow))) return narrow;
    }
    for (double share = 0.95; share >= smallest - 1e-9 && size > 0; share -= 0.05) {
        narrow.setPointSizeF(size * share);
        if (fits(QFontMetrics(narrow))) break;
    }
    return narrow;
}

// The left of the nearest control beside w on its line, or limit.
int nextControlLeft(const QWidget* w, const QWidget* window, int limit) {
    for (const QWidget* other : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A label with a border shows a value, as a box does; a plain one is another caption.
        const auto* label = qobject_cast<const QLabel*>(other);
        if (other == w || (label && label->frameWidth() == 0) || !other->isVisibleTo(window)) continue;
        const QRect g = other->geometry();
        const bool sameLine = g.top() < w->geometry().bottom() && g.bottom() > w->geometry().top();
        if (sameLine && g.left() >= w->x()) limit = std::min(limit, g.left());
    }
    return limit;
}
} // namespace

QFont condensedToFit(const QFont& font, const QString& text, int width) {
    return condensed(font, [&](const QFontMetrics& fm) { return fm.horizontalAdvance(text) <= width; });
}

QFont condensedToFit(const QFont& font, const QString& text, const QSize& box) {
    // A note may also run smaller: it has no neighbour to line up with.
    return condensed(
        font,
        [&](const QFontMetrics& fm) {
            return fm.boundingRect(QRect(QPoint(0, 0), box), Qt::TextWordWrap, text).height() <= box.height();
        },
        0.8);
}

QString shownCaption(const QString& caption) {
    QString text = caption;
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

void fitCaptions(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText ||
            !label->pixmap().isNull())
            continue;
        const QRect inner = label->contentsRect();
        const int room =
            nextControlLeft(label, window, label->x() + inner.right() + 1) - label->x() - inner.left() - 2;
        label->setFont(condensedToFit(label->font(), shownCaption(label->text()), room));
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        QStyle::SubElement contents;
        if (qobject_cast<QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect text = button->style()->subElementRect(contents, &option, button);
        const int room =
            nextControlLeft(button, window, button->x() + text.right() + 1) - button->x() - text.left() - 2;
        button->setFont(condensedToFit(button->font(), shownCaption(button->text()), room));
    }
    // A list shows its longest entry whole in its text field, the arrow beside it.
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        if (list->count() == 0) continue;
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        QString longest;
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < list->count(); ++i)
            if (metrics.horizontalAdvance(list->itemText(i)) > metrics.horizontalAdvance(longest))
                longest = list->itemText(i);
        list->setFont(condensedToFit(list->font(), longest, field.width() - 2));
    }
}

} // namespace rqfonts

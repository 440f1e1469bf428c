#include "platform/controls/RQFonts.h"

#include <functional>
#include <QFontMetrics>
#include <QSize>
#include <QStringList>

namespace rqfonts {

QFont msSansSerif(double pointSize, bool bold) {
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                               QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

namespace {
constexpr int kNarrowest = 80;

QFont condensed(const QFont& font, const std::function<bool(const QFontMetrics&)>& fits) {
    QFont plain = font;
    plain.setStretch(QFont::AnyStretch);
    if (fits(QFontMetrics(plain))) return plain;
    QFont narrow = plain;
    for (int stretch = 98; stretch >= kNarrowest; stretch -= 2) {
        narrow.setStretch(stretch);
        if (fits(QFontMetrics(narrow))) break;
    }
    return narrow;
}
} // namespace

QFont condensedToFit(const QFont& font, const QString& text, int width) {
    return condensed(font, [&](const QFontMetrics& fm) { return fm.horizontalAdvance(text) <= width; });
}

QFont condensedToFit(const QFont& font, const QString& text, const QSize& box) {
    return condensed(font, [&](const QFontMetrics& fm) {
        return fm.boundingRect(QRect(QPoint(0, 0), box), Qt::TextWordWrap, text).height() <= box.height();
    });
}

} // namespace rqfonts

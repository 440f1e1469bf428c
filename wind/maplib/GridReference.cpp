#include "wind/maplib/GridReference.h"

#include "wind/maplib/MapSquares.h"

#include <QRegularExpression>

namespace maplib {

GridReference::GridReference(int square, int easting, int northing)
    : m_square(square), m_easting(easting), m_northing(northing) {}

namespace {
QRegularExpressionMatch matchForm(const QString& text) {
    // Blanks only around and between the letters, the easting and the northing.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("[ \\t]*([A-Za-z]{2})[ \\t]*([0-9]{3})[ \\t]*([0-9]{3})[ \\t]*")));
    return form.match(text);
}
} // namespace

QString GridReference::squareLetters(const QString& text) {
    const QRegularExpressionMatch match = matchForm(text);
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

std::optional<GridReference> GridReference::parse(const QString& text) {
    const QRegularExpressionMatch match = matchForm(text);
    if (!match.hasMatch()) return std::nullopt;
    const int square = squareNamed(match.captured(1));
    if (square == NoSquare) return std::nullopt;
    return GridReference(square, match.captured(2).toInt(), match.captured(3).toInt());
}

int GridReference::eastingMetres() const {
    return SquareIndex[m_square].e * 100000 + m_easting * 100;
}

int GridReference::northingMetres() const {
    return SquareIndex[m_square].n * 100000 + m_northing * 100;
}

QString GridReference::text() const {
    return squareName(m_square) + QStringLiteral("%1%2")
                                      .arg(m_easting, 3, 10, QLatin1Char('0'))
                                      .arg(m_northing, 3, 10, QLatin1Char('0'));
}

} // namespace maplib

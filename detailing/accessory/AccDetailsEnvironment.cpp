/*
 * Works out a label's size in pixels from its caption, measuring text with textWidthPx and
 * counting 13 pixels for each line.
 */
#include "detailing/accessory/AccDetailsEnvironment.h"

#include <cmath>
#include <QStringList>

QSizeF AccDetailsEnvironment::labelSizePx(const QString& caption, bool wordWrap, double width) const {
    const double lineHeight = 13.0;
    // An empty caption still splits into one line, so its height is 13.
    const QStringList lines = caption.split(QLatin1Char('\r'));
    if (!wordWrap) {
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, textWidthPx(line));
        return {widest, lineHeight * double(lines.size())};
    }
    // Words fill each line up to the width; a word wider than it takes a line of its own.
    int count = 0;
    for (const QString& line : lines) {
        double used = 0;
        int inLine = 1;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const double w = textWidthPx(word);
            // The first word on a line has no space before it.
            const double next = used == 0 ? w : used + textWidthPx(QStringLiteral(" ")) + w;
            if (used > 0 && next > width) {
                ++inLine;
                used = w;
            } else {
                used = next;
            }
        }
        count += inLine;
    }
    // Wrapping changes only the height; three lines give 39.
    return {width, lineHeight * double(count)};
}

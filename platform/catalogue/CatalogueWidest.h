#pragma once
// The text of a list that a font draws widest: the catalogues' width samples.
#include <QFontMetrics>
#include <QStringList>

inline QString catalogueWidest(const QFontMetrics& metrics, const QStringList& texts) {
    QString best;
    int bestWidth = -1;
    for (const QString& t : texts) {
        const int w = metrics.horizontalAdvance(t);
        if (w > bestWidth) {
            bestWidth = w;
            best = t;
        }
    }
    return best;
}

/*
 * Works out the look, places, caption keys and Alt keys of the six datum tabs as plain values,
 * touching no widget and keeping no state between calls. Borders turns the segments in use and the
 * shown tab into a Look, whose visible flags Lefts then needs to place the tabs. Picture and
 * AltKeyTab stand alone, sharing only the tab numbering 0 to 5.
 */
#include "detailing/entry/EntryDatumTabs.h"

#include <cmath>
#include <Qt>

namespace EntryDatumTabs {

Look Borders(const std::array<bool, 6>& used, qint16 shownTab) {
    Look look;
    look.visible = used;
    // The range test comes first so that used is never indexed outside 0-5. The fallback to 0 does
    // not make tab 0 visible: that still follows used[0].
    const int shown = shownTab >= 0 && shownTab <= 5 && used[size_t(shownTab)] ? shownTab : 0;

    // The groups left and right of the shown tab: tabs in use, first and last.
    auto group = [&](int from, int to, int& first, int& last) {
        int count = 0;
        // An empty group leaves both at -1, so the count must be checked before either is used as
        // an index.
        first = last = -1;
        for (int n = from; n <= to; ++n) {
            if (!look.visible[size_t(n)]) continue;
            if (count++ == 0) first = n;
            last = n;
        }
        return count;
    };
    int leftFirst = -1, leftLast = -1, rightFirst = -1, rightLast = -1;
    const int left = group(0, shown - 1, leftFirst, leftLast);
    const int right = group(shown + 1, 5, rightFirst, rightLast);

    // Every index strictly between a group's first and last takes the middle
    // picture, a hidden one too: it keeps the right picture for when it shows.
    if (left == 1) {
        look.border[size_t(leftFirst)] = QStringLiteral("L_GW");
    } else if (left > 1) {
        look.border[size_t(leftFirst)] = QStringLiteral("L_GG");
        for (int n = leftFirst + 1; n < leftLast; ++n)
            look.border[size_t(n)] = QStringLiteral("M_GGG");
        look.border[size_t(leftLast)] = QStringLiteral("M_GGW");
    }
    // With tabs 0, 2 and 3 in use and 2 shown, left and right are both 1: tab 0 gets L_GW, tab 2
    // M_GWG and tab 3 R_WG.
    if (right == 0)
        look.border[size_t(shown)] = left == 0 ? QStringLiteral("M_W") : QStringLiteral("R_GW");
    else
        look.border[size_t(shown)] = left == 0 ? QStringLiteral("L_WG") : QStringLiteral("M_GWG");
    if (right == 1) {
        look.border[size_t(rightFirst)] = QStringLiteral("R_WG");
    } else if (right > 1) {
        look.border[size_t(rightFirst)] = QStringLiteral("M_WGG");
        for (int n = rightFirst + 1; n < rightLast; ++n)
            look.border[size_t(n)] = QStringLiteral("M_GGG");
        look.border[size_t(rightLast)] = QStringLiteral("R_GG");
    }
    return look;
}

std::array<int, 6> Lefts(const Look& look, int rightEdge, const std::array<int, 6>& widths) {
    std::array<int, 6> lefts;
    lefts.fill(-1);
    double edge = rightEdge;
    // Runs from the right because only the right edge is known: with edge 600, widths of 100 and
    // tabs 0, 2 and 3 visible, the lefts are 300, 400 and 500.
    for (int n = 5; n >= 0; --n) {
        if (!look.visible[size_t(n)]) continue;
        edge = std::nearbyint(edge - widths[size_t(n)]);
        lefts[size_t(n)] = int(edge);
    }
    return lefts;
}

QString Picture(qint16 tab, bool bold) {
    static const char* const keys[] = {"Datum_L", "Datum_O", "Datum_1", "Datum_2", "Datum_3", "Datum_O"};
    if (tab < 0 || tab > 5) return QString();
    return QLatin1String(keys[tab]) + (bold ? QStringLiteral("B") : QString());
}

qint16 AltKeyTab(int key, qint16 overhang, qint16 shown, const std::array<bool, 6>& used) {
    const auto inUse = [&](qint16 tab) { return used[size_t(tab)] ? tab : qint16(-1); };
    switch (key) {
    case Qt::Key_L:
        return inUse(0);
    case Qt::Key_O:
        switch (overhang) {
        case 1:
            return inUse(1);
        case 2:
            return inUse(5);
        case 3:
            // Tab 1 counts as a span here, so repeated Alt+O goes from 1 to 5 and back to 1.
            return inUse(shown >= 1 && shown <= 4 ? 5 : 1);
        default:
            return -1;
        }
    case Qt::Key_1:
        return inUse(2);
    case Qt::Key_2:
        return inUse(3);
    case Qt::Key_3:
        return inUse(4);
    default:
        return -1;
    }
}

} // namespace EntryDatumTabs

// The datum tabs under the section picture: which show, their border
// pictures, and the fallback to the whole bar when the shown segment goes.
#include "detailing/forms/SVEntry.h"

#include <cmath>

SVEntry::DatumTabLook SVEntry::DatumTabs() const {
    DatumTabLook look;
    if (Buffer_Compound()) return look;
    for (qint16 n = 0; n < 6; ++n)
        look.visible[size_t(n)] = DatumUsed(n);
    const int shown = m_DisplayDatum >= 0 && m_DisplayDatum <= 5 && look.visible[size_t(m_DisplayDatum)]
                          ? m_DisplayDatum
                          : 0;

    // The groups left and right of the shown tab: tabs in use, first and last.
    auto group = [&](int from, int to, int& first, int& last) {
        int count = 0;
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

void SVEntry::DatumTabs_Refresh() {
    if (Buffer_Compound()) return;
    if (!DatumUsed(m_DisplayDatum)) setDisplayDatum(0);
}

std::array<int, 6> SVEntry::DatumTabLefts(const DatumTabLook& look, int rightEdge,
                                          const std::array<int, 6>& widths) {
    std::array<int, 6> lefts;
    lefts.fill(-1);
    double edge = rightEdge;
    for (int n = 5; n >= 0; --n) {
        if (!look.visible[size_t(n)]) continue;
        edge = std::nearbyint(edge - widths[size_t(n)]);
        lefts[size_t(n)] = int(edge);
    }
    return lefts;
}

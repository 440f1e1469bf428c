/*
 * Computes where the standard hole groups sit on a bar, as lists of spots given by datum, side and
 * distance. Each generator first checks its option codes and returns an empty list for an unknown
 * one, then walks the supports or spans from left to right. The order of the spots matters,
 * because a group's holes are kept in key order. ReplaceGroup, in the header, later swaps such a
 * group into a bar's hole list and calls throwKeyHeld on a key clash.
 */
#include "detailing/model/StandardHoleLayout.h"

#include "framework/KeyedCollection.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>

namespace {

enum : qint16 { sideMinus = 0, sidePlus = 1 };
enum : qint16 { overhangNone = 0, overhangLeft = 1, overhangRight = 2, overhangBoth = 3 };

bool knownSpanType(qint16 spanType) {
    return spanType >= 0 && spanType <= 2;
}
bool knownOverhang(qint16 overhang) {
    return overhang >= overhangNone && overhang <= overhangBoth;
}

// Support 1 has datum code 2, and a bar has one more span than its span type says: type 0 ends at
// datum 3, type 2 at datum 5.
constexpr qint16 firstSupport = 2;
qint16 lastSupport(qint16 spanType) {
    return qint16(firstSupport + spanType + 1);
}

} // namespace

void StandardHoleLayout::throwKeyHeld() {
    throw CollectionError("Key is already associated with an element of this collection");
}

QStringList StandardHoleLayout::Keys(const QString& prefix, int count) {
    QStringList keys;
    for (int n = 1; n <= count; ++n)
        keys << prefix + QLatin1Char('_') + QString::number(n);
    return keys;
}

// Only the first two characters count, case included, so "CH_1" matches and "ch_1" does not.
bool StandardHoleLayout::IsGeneratedKey(const QString& key) {
    const QString prefix = key.left(2);
    return prefix == QLatin1String("CH") || prefix == QLatin1String("SL") || prefix == QLatin1String("RS") ||
           prefix == QLatin1String("ST");
}

// A double span (1) with a left overhang (1) and fire slots runs over datums 2 to 4: slots at 30
// mm "-" and 70 mm "+" on 2, plain holes at 50 mm both ways on 3, and a slot at 70 mm "-" on 4.
// Four supports with both overhangs give 8 spots, which is cleatKeys.
QList<StandardHoleSpot> StandardHoleLayout::Cleat(qint16 spanType, qint16 overhang, bool fireSlots) {
    QList<StandardHoleSpot> spots;
    if (!knownSpanType(spanType) || !knownOverhang(overhang)) return spots;

    const qint16 last = lastSupport(spanType);
    const bool leftOverhang = overhang == overhangLeft || overhang == overhangBoth;
    const bool rightOverhang = overhang == overhangRight || overhang == overhangBoth;
    for (qint16 support = firstSupport; support <= last; ++support) {
        const bool slot = fireSlots && (support == firstSupport || support == last);
        // An inner support has bar on both sides, so only the end supports depend on the overhang.
        if (support != firstSupport || leftOverhang) {
            // The span side of the right end support, the overhang side of the left one.
            const qint32 distance = !slot ? 50 : (support == last ? 70 : 30);
            spots.append({support, sideMinus, distance, slot});
        }
        if (support != last || rightOverhang) {
            const qint32 distance = !slot ? 50 : (support == firstSupport ? 70 : 30);
            spots.append({support, sidePlus, distance, slot});
        }
    }
    return spots;
}

QList<StandardHoleSpot> StandardHoleLayout::Stay(qint16 spanType, bool fireSlots) {
    QList<StandardHoleSpot> spots;
    if (!knownSpanType(spanType)) return spots;

    const qint16 last = lastSupport(spanType);
    // Each pass handles one span through its two supports, so an inner support is visited twice,
    // once for each side. A double span with fire slots gives 495 on datum 2, 475 and 475 on datum
    // 3, and 495 on datum 4.
    for (qint16 left = firstSupport; left < last; ++left) {
        const qint16 right = qint16(left + 1);
        const bool leftSlot = fireSlots && left == firstSupport;
        const bool rightSlot = fireSlots && right == last;
        spots.append({left, sidePlus, leftSlot ? 495 : 475, leftSlot});
        spots.append({right, sideMinus, rightSlot ? 495 : 475, rightSlot});
    }
    return spots;
}

QList<StandardHoleSpot> StandardHoleLayout::Sleeve(qint16 sleevedEnds, qint16 spanType, qint16 overhang,
                                                   bool fireSlots) {
    QList<StandardHoleSpot> spots;
    if (sleevedEnds < 1 || sleevedEnds > 3 || !knownSpanType(spanType) || !knownOverhang(overhang))
        return spots;

    // An end is sleeved only where it has no overhang.
    const bool left =
        (sleevedEnds == 1 || sleevedEnds == 3) && (overhang == overhangNone || overhang == overhangRight);
    // With both ends asked for (3) and a left overhang (1), left is false and right is true, so
    // only the three right-hand spots come out.
    const bool right =
        (sleevedEnds == 2 || sleevedEnds == 3) && (overhang == overhangNone || overhang == overhangLeft);
    static const qint32 plain[3] = {475, 375, 50};
    static const qint32 slotted[3] = {495, 395, 70};
    // Going by distance first and end second is what makes the two ends alternate; swapping the
    // loops would change the spot order and with it the keys.
    for (int n = 0; n < 3; ++n) {
        const qint32 distance = fireSlots ? slotted[n] : plain[n];
        if (left) spots.append({firstSupport, sidePlus, distance, fireSlots});
        if (right) spots.append({lastSupport(spanType), sideMinus, distance, fireSlots});
    }
    return spots;
}

QList<StandardHoleSpot> StandardHoleLayout::Restraints(qint16 position, qint16 spanType, qint16 overhang,
                                                       qint32 span1, qint32 span2, qint32 span3) {
    QList<StandardHoleSpot> spots;
    if (position < 0 || position > 2 || !knownSpanType(spanType) || !knownOverhang(overhang)) return spots;

    const qint32 lengths[3] = {span1, span2, span3};
    // The span type is the number of spans less one, hence the <=. Lengths of spans beyond it are
    // ignored.
    for (qint16 span = 0; span <= spanType; ++span) {
        // A span of no length still has its holes, at its supports, so the
        // next span's holes keep their keys.
        const double length = std::max(lengths[span], 0);
        const qint16 left = qint16(firstSupport + span);
        const qint16 right = qint16(left + 1);
        switch (position) {
        case 0:
            spots.append({left, sidePlus, vb::CLng(length / 2), false});
            break;
        case 1: {
            // Rounded once and used from both supports, so the pair stays symmetric: a span of
            // 1000 gives 333 from each end.
            const qint32 third = vb::CLng(length / 3);
            spots.append({left, sidePlus, third, false});
            spots.append({right, sideMinus, third, false});
            break;
        }
        default: {
            const qint32 quarter = vb::CLng(length / 4);
            spots.append({left, sidePlus, quarter, false});
            // Rounded from the exact length, not doubled from the rounded quarter: a span of 6
            // gives a quarter of 2 (from 1.5) and a middle of 3, not 4.
            spots.append({left, sidePlus, vb::CLng(length / 4 * 2), false});
            spots.append({right, sideMinus, quarter, false});
            break;
        }
        }
    }
    return spots;
}

// The field checks and the whole-mark and hole validation of the buffered bar.
#include "detailing/project/OpenProject.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneHoleTypeList.h"
#include "platform/vb/VbNumbers.h"

namespace {
// The hole's type; none for a number the catalogue does not hold.
const TorvaneHoleType* typeOf(const clsTVHole& hole) {
    // The catalogue has to be present before its list is requested, and Exists has to come before
    // Item. Callers must allow for null: such a hole adds nothing to the punched count, is
    // excluded from no depth and has end distances of 0.
    if (!TorvaneCatalogues::hasHoleTypes()) return nullptr;
    const TorvaneHoleTypeList& list = TorvaneCatalogues::holeTypes();
    return list.Exists(qint32(hole.HoleType())) ? &list.Item(hole.HoleType()) : nullptr;
}
// A Torvane bar's least lengths and longest bar, whatever its section.
constexpr EntryLengthLimits kLengthLimits{80, 100, 100, 100, 80, 20000};
} // namespace

// ---- field checks

bool SecEntry::ValOK_Buffer_Mark(QString& message) const {
    const QString mark = Buffer_Mark();
    if (mark.isEmpty()) {
        EntryMessage::Append(message, QStringLiteral("The mark you've entered is blank"));
        return false;
    }
    const clsTorvanes& list = Buffer_Torvanes();
    bool ok = true;
    switch (ChosenTab()) {
    case tabDetails: {
        // On this tab a mark already in the list is accepted only when an existing bar is being
        // edited and the match is that same bar. A new bar may not share a mark at all.
        const qint32 found = list.IndexByMark(mark);
        if (found > 0) ok = !Buffer_New() && list.Item(found).ID() == m_buffer->ID();
        break;
    }
    case tabSelected: {
        const QString rowID =
            m_selIndex >= 1 && m_selIndex <= list.Count() ? list.Item(m_selIndex).ID() : QString();
        // The whole list is walked because IndexByMark gives a single position, which could be the
        // row's own bar while another one carries the same mark.
        for (const clsTVSection& bar : list)
            if (bar.mark() == mark && bar.ID() != rowID) {
                ok = false;
                break;
            }
        break;
    }
    default:
        break;
    }
    if (!ok) EntryMessage::Append(message, QStringLiteral("The mark you've entered already exists"));
    return ok;
}

bool SecEntry::ValOK_Buffer_Datum_LOH() const {
    // The limit itself is accepted, here and in the four checks that follow.
    return Buffer_Datum_LOH() >= kLengthLimits.leftOverhang;
}
bool SecEntry::ValOK_Buffer_Datum_1t2() const {
    return Buffer_Datum_1t2() >= kLengthLimits.datum1t2;
}
bool SecEntry::ValOK_Buffer_Datum_2t3() const {
    return Buffer_Datum_2t3() >= kLengthLimits.datum2t3;
}
bool SecEntry::ValOK_Buffer_Datum_3t4() const {
    return Buffer_Datum_3t4() >= kLengthLimits.datum3t4;
}
bool SecEntry::ValOK_Buffer_Datum_ROH() const {
    return Buffer_Datum_ROH() >= kLengthLimits.rightOverhang;
}
bool SecEntry::ValOK_Buffer_Span() const {
    // Added up wide: five large lengths must fail the check, not overflow.
    const qint64 span = qint64(Buffer_Datum_LOH()) + Buffer_Datum_1t2() + Buffer_Datum_2t3() +
                        Buffer_Datum_3t4() + Buffer_Datum_ROH();
    return span <= kLengthLimits.overall;
}

// ---- whole-mark validation

const QList<EntryMessage::Warning>& SecEntry::Warnings() {
    // The order matters: Valid_Hole takes the duplicate-hole warning by its position, 1, so a new
    // entry belongs after it.
    static const QList<EntryMessage::Warning> warnings{
        {QStringLiteral("You may wish to enter a quantity less than 99"),
         QStringLiteral("Entered quantity is greater than 99")},
        {QStringLiteral("You may wish to delete any duplicate holes"),
         QStringLiteral("Duplicate hole details entered"), QStringLiteral("duplicate hole details entered")},
    };
    return warnings;
}

// No failure ends the run: every check adds to the same message, so the user sees all the problems
// together. Each failed check also names its control, except the quantity of a phased project,
// which has none to name.
bool SecEntry::Valid_Section() {
    MarkChecks checks(*this);
    if (!ValOK_Buffer_Mark(checks.message)) checks.failed(cboArray_1);
    if (!ValOK_Buffer_Qty(checks.message)) checks.failed(OpenProject::IsPhased() ? ctlNone : txtArray_6);
    lengthChecks(kLengthLimits, checks);
    checks.holeChecks();
    return checks.passed();
}

// ---- hole validation

bool SecEntry::ValOK_HoleGroups(bool& ok, QString& message) {
    // Sub-holes that punch are counted, not rows: three holes of a type with two punching
    // sub-holes count as 6. The ok flag is only ever cleared here, so the caller must set it
    // beforehand, and a failure it already holds survives.
    qint32 punched = 0;
    for (const clsTVHole& hole : Buffer_TVHoles()) {
        if (const TorvaneHoleType* type = typeOf(hole))
            for (const TorvaneSubHole& sub : type->Holes())
                if (sub.Punches()) ++punched;
        if (!ValOK_ExcludeFromSectionDepths(message, hole)) ok = false;
        if (!ValOK_Dimension(message, hole)) ok = false;
        if (!ValOK_Duplicate(message, hole)) ok = false;
    }
    if (punched > HoleCountLimit) {
        EntryMessage::Append(message,
                             QStringLiteral("The number of holes in this bar exceeds the Torvane global "
                                            "limit - reduce the number of holes to 150"));
        ok = false;
    }
    return ok;
}

bool SecEntry::ValOK_ExcludeFromSectionDepths(QString& message, const clsTVHole& hole) const {
    const TorvaneHoleType* type = typeOf(hole);
    // Whole depths are compared: 45 is not excluded by "145".
    if (!type || !type->ExcludesDepth(Buffer_SecDepth())) return true;
    EntryMessage::AppendOnce(message, type->GroupName() + QStringLiteral(" holes are not available for this "
                                                                         "section depth"));
    return false;
}

bool SecEntry::ValOK_Dimension(QString& message, const clsTVHole& hole) const {
    qint32 loh = Buffer_Datum_LOH(), s12 = Buffer_Datum_1t2(), s23 = Buffer_Datum_2t3(),
           s34 = Buffer_Datum_3t4(), roh = Buffer_Datum_ROH();
    const qint16 spanType = Buffer_SpanType(), overhang = Buffer_Overhang();
    // Example: span type 1 with overhang 2 gives 1000 for 1t2, 2t3 and the right overhang, a bar
    // of 3000. An unknown span type or overhang leaves every segment at 0, and then no position
    // can pass unless an end distance is negative.
    if (qint64(loh) + s12 + s23 + s34 + roh == 0) {
        // A bar without lengths is judged as 1000 mm for every segment in use.
        const bool known = spanType >= 0 && spanType <= 2 && overhang >= 0 && overhang <= 3;
        s12 = known ? 1000 : 0;
        s23 = known && spanType >= 1 ? 1000 : 0;
        s34 = known && spanType == 2 ? 1000 : 0;
        loh = known && (overhang == 1 || overhang == 3) ? 1000 : 0;
        roh = known && (overhang == 2 || overhang == 3) ? 1000 : 0;
    }
    const qint64 length = qint64(loh) + s12 + s23 + s34 + roh;

    // Clearance is 5 at each end. With fire slots it rises to 20 at an end that has no overhang,
    // so overhang 1, on the left only, gives 5 on the left and 20 on the right.
    qint32 leftClear = 5, rightClear = 5;
    if (Buffer_FireSlots()) {
        switch (overhang) {
        case 0:
            leftClear = rightClear = 20;
            break;
        case 1:
            rightClear = 20;
            break;
        case 2:
            leftClear = 20;
            break;
        case 3:
            break;
        default:
            leftClear = rightClear = 0;
            break;
        }
    }

    // Each datum is the sum of the segments to its left, and any number outside 2 to 6 measures
    // from the bar's left end. With a left overhang of 500 and a 1t2 of 2000, datum 3 lies at
    // 2500, and a shift of 100 puts the hole at 2600.
    qint64 datum = 0;
    switch (hole.Datum()) {
    case 2:
        datum = loh;
        break;
    case 3:
        datum = qint64(loh) + s12;
        break;
    case 4:
        datum = qint64(loh) + s12 + s23;
        break;
    case 5:
        datum = qint64(loh) + s12 + s23 + s34;
        break;
    case 6:
        datum = length;
        break;
    default:
        break;
    }
    const qint64 position = datum + hole.DimShift();

    const TorvaneHoleType* type = typeOf(hole);
    const double leftEnd = type ? double(type->LeftEndDistance()) : 0.0;
    const double rightEnd = type ? double(type->RightEndDistance()) : 0.0;
    // Both bounds are inclusive and halves round to the even number. On a 3000 bar with end
    // distances of 12.5 and clearances of 5, 18.5 becomes 18 and 2981.5 becomes 2982, and the
    // message quotes the same two figures.
    const qint64 lowest = qint64(vb::roundHalfEven(leftEnd + leftClear + 1));
    const qint64 highest = qint64(vb::roundHalfEven(double(length) - (rightEnd + rightClear + 1)));
    if (position >= lowest && position <= highest) return true;
    EntryMessage::AppendOnce(message, QStringLiteral("Holes must be placed at least 1 mm within the bar (") +
                                          QString::number(lowest) + QStringLiteral(" - ") +
                                          QString::number(highest) + QStringLiteral(" mm)"));
    return false;
}

bool SecEntry::ValOK_Duplicate(QString& message, const clsTVHole& hole) const {
    for (const clsTVHole& other : Buffer_TVHoles()) {
        // The hole under test is itself in the buffered list, so without the ID test it would
        // always match itself.
        if (other.ID() == hole.ID()) continue;
        // The entered values are compared, not the resulting position: two holes that land on the
        // same point from different datums are not duplicates. Both holes of a matching pair fail,
        // each when its own turn comes.
        if (other.Datum() == hole.Datum() && other.LeftOrRight() == hole.LeftOrRight() &&
            other.Dimension() == hole.Dimension() && other.HoleType() == hole.HoleType()) {
            EntryMessage::AppendOnce(message, QStringLiteral("You may wish to delete any duplicate holes"));
            return false;
        }
    }
    return true;
}

bool SecEntry::Valid_Hole(qint32 index) {
    const clsTVHoles& holes = Buffer_TVHoles();
    // An index without a hole behind it, such as a blank row's, has nothing to check and passes.
    if (index < 1 || index > holes.Count()) return true;
    const clsTVHole& hole = holes.Item(index);
    QString message = EntryMessage::Start();
    bool ok = ValOK_ExcludeFromSectionDepths(message, hole);
    // The call stands before "&& ok" so that it runs even after a failure; the other way round,
    // short-circuiting would drop its message.
    ok = ValOK_Dimension(message, hole) && ok;
    ok = ValOK_Duplicate(message, hole) && ok;
    if (ok) return true;
    static const QList<EntryMessage::Warning> duplicateOnly{Warnings().at(1)};
    // After a failed check the answer is whatever Report returns. It is given the duplicate
    // warning alone, since the quantity warning does not concern a single hole.
    return EntryMessage::Report(message, duplicateOnly, Buffer_Mark());
}

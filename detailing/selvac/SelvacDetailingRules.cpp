/*
 * Judges Selvac bars and their holes by the limits in the section and hole-type catalogues. A rule
 * returns whether it passed and adds its complaint to the caller's text, so several rules can be
 * run in a row and their messages gathered. Bars can be judged singly or through BarVerdicts,
 * which reuses the verdicts of like bars. Holes can be judged singly on a bar, or through
 * HoleSequence, which takes them one after another and keeps the records, bounds and count
 * verdicts it has worked out; its answers depend on the codes accepted so far.
 */
#include "detailing/selvac/SelvacDetailingRules.h"

#include "detailing/model/BarDatum.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleChecks.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <QSet>

namespace basDetailing {

namespace {

const SelvacSectionRecord& section(const QString& SecRef) {
    return SelvacCatalogues::sections().Item(SecRef);
}

const SelvacHoleTypeRecord& holeType(const QString& code) {
    return SelvacCatalogues::holeTypes().Item(code);
}

// A message starts with a carriage return and a dash, so the text reads as a list. appendOnce
// splits on this same separator to find a message again, so the two must be changed together.
void append(QString& messages, const QString& text) {
    messages += QStringLiteral("\r- ") + text;
}

void appendOnce(QString& messages, const QString& text) {
    // Whole messages are compared: one may begin another ("... to this section").
    if (!messages.split(QStringLiteral("\r- ")).contains(text)) append(messages, text);
}

// Halves go to the even number: 72.5 becomes 72 and 73.5 becomes 74. Bounds and centres are both
// rounded this way before they are compared.
qint64 whole(double mm) {
    return qint64(vb::roundHalfEven(mm));
}

QString between(const char* what, qint64 min, qint64 max) {
    return QStringLiteral("The %1 must be between %2 mm and %3 mm")
        .arg(QLatin1String(what))
        .arg(min)
        .arg(max);
}

// A crimpend at the end decides first: its own limits then apply even where no notch is set, so a
// length of 0 passes only if the crimpend minimum allows it. Without a crimpend, a notch type or
// depth of 0 means there is no notch, and the length is not looked at. Both limits are themselves
// allowed.
bool notchLength(const char* corner, int n, qint32 crimpend, qint32 notchType, qint32 depth, qint32 length,
                 const QString& SecRef, QString& messages) {
    const SelvacNotchCorner& c = section(SecRef).NotchCorner(n);
    qint32 min, max;
    if (crimpend != 0) {
        min = c.CrimpendNotchLengthMin;
        max = c.CrimpendNotchLengthMax;
    } else if (notchType == 0 || depth == 0) {
        return true;
    } else {
        min = c.NotchLengthMin;
        max = c.NotchLengthMax;
    }
    if (length >= min && length <= max) return true;
    append(messages, between(corner, min, max));
    return false;
}

bool notchDepth(const char* corner, int n, qint32 length, qint32 depth, const QString& SecRef,
                QString& messages) {
    // A length of 0 means no notch here, whatever the depth. A half-entered notch is left to the
    // other rule: with a type set, depth 30 and length 0, this passes and notchLength holds the 0
    // against its minimum.
    if (length == 0) return true;
    const SelvacNotchCorner& c = section(SecRef).NotchCorner(n);
    if (depth >= c.NotchDepthMin && depth <= c.NotchDepthMax) return true;
    append(messages, between(corner, c.NotchDepthMin, c.NotchDepthMax));
    return false;
}

} // namespace

bool ValidateCrimpendConfiguration(qint32 CrimpendLeft, qint32 CrimpendRight, const QString& SecRef,
                                   QString& messages) {
    // Counts the ends that have a crimpend, 0 to 2. The section is asked about the number alone,
    // so neither the end nor the kind of crimpend matters here.
    const qint32 n = (CrimpendLeft != 0) + (CrimpendRight != 0);
    if (section(SecRef).CrimpendEndCountAllowed(n)) return true;
    append(messages, QStringLiteral("Please select a different crimpend configuration"));
    return false;
}

bool ValidateNotchConfiguration(qint32 NotchLeft_Type, qint32 NotchRight_Type, const QString& SecRef,
                                QString& messages) {
    // As with crimpends, just the number of notched ends counts: a notch on the left alone and one
    // on the right alone both give 1.
    const qint32 n = (NotchLeft_Type != 0) + (NotchRight_Type != 0);
    if (section(SecRef).NotchEndCountAllowed(n)) return true;
    append(messages, QStringLiteral("Please select a different notch configuration"));
    return false;
}

// Corners are numbered 1 top left, 2 top right, 3 bottom left and 4 bottom right. The odd ones go
// with the left end's crimpend and notch type, the even ones with the right end's; the number also
// picks the limits in the section record.
bool ValidateTopLeftNotchLength(qint32 CrimpendLeft, qint32 NotchLeft_Type, qint32 Notch_Depth_1,
                                qint32 Notch_Length_1, const QString& SecRef, QString& messages) {
    return notchLength("top left notch length", 1, CrimpendLeft, NotchLeft_Type, Notch_Depth_1,
                       Notch_Length_1, SecRef, messages);
}

bool ValidateTopRightNotchLength(qint32 CrimpendRight, qint32 NotchRight_Type, qint32 Notch_Depth_2,
                                 qint32 Notch_Length_2, const QString& SecRef, QString& messages) {
    return notchLength("top right notch length", 2, CrimpendRight, NotchRight_Type, Notch_Depth_2,
                       Notch_Length_2, SecRef, messages);
}

bool ValidateBottomLeftNotchLength(qint32 CrimpendLeft, qint32 NotchLeft_Type, qint32 Notch_Depth_3,
                                   qint32 Notch_Length_3, const QString& SecRef, QString& messages) {
    return notchLength("bottom left notch length", 3, CrimpendLeft, NotchLeft_Type, Notch_Depth_3,
                       Notch_Length_3, SecRef, messages);
}

bool ValidateBottomRightNotchLength(qint32 CrimpendRight, qint32 NotchRight_Type, qint32 Notch_Depth_4,
                                    qint32 Notch_Length_4, const QString& SecRef, QString& messages) {
    return notchLength("bottom right notch length", 4, CrimpendRight, NotchRight_Type, Notch_Depth_4,
                       Notch_Length_4, SecRef, messages);
}

bool ValidateTopLeftNotchDepth(qint32 Notch_Length_1, qint32 Notch_Depth_1, const QString& SecRef,
                               QString& messages) {
    return notchDepth("top left notch depth", 1, Notch_Length_1, Notch_Depth_1, SecRef, messages);
}

// The top right corner also has to match the top left. With depths of 30 on the left and 40 on the
// right the match fails even if both are within the limits, and a depth out of range can bring
// both messages. A left depth of 0 means there is nothing to match.
bool ValidateTopRightNotchDepth(qint32 Notch_Length_2, qint32 Notch_Depth_2, qint32 Notch_Depth_1,
                                const QString& SecRef, QString& messages) {
    if (Notch_Length_2 == 0) return true;
    bool ok = notchDepth("top right notch depth", 2, Notch_Length_2, Notch_Depth_2, SecRef, messages);
    if (Notch_Depth_1 != 0 && Notch_Depth_2 != Notch_Depth_1) {
        append(messages, QStringLiteral("The depth of the top notches must match"));
        ok = false;
    }
    return ok;
}

bool ValidateBottomLeftNotchDepth(qint32 Notch_Length_3, qint32 Notch_Depth_3, const QString& SecRef,
                                  QString& messages) {
    return notchDepth("bottom left notch depth", 3, Notch_Length_3, Notch_Depth_3, SecRef, messages);
}

// The same pairing for the bottom corners, 4 against 3. The depth to match comes after SecRef
// here, unlike in the top right rule.
bool ValidateBottomRightNotchDepth(qint32 Notch_Length_4, qint32 Notch_Depth_4, const QString& SecRef,
                                   qint32 Notch_Depth_3, QString& messages) {
    if (Notch_Length_4 == 0) return true;
    bool ok = notchDepth("bottom right notch depth", 4, Notch_Length_4, Notch_Depth_4, SecRef, messages);
    if (Notch_Depth_3 != 0 && Notch_Depth_4 != Notch_Depth_3) {
        append(messages, QStringLiteral("The depth of the bottom notches must match"));
        ok = false;
    }
    return ok;
}

namespace {
bool crimpendLength(bool valid, const char* end, QString& messages) {
    if (valid) return true;
    append(messages, QStringLiteral("The length of the %1 crimpend is invalid").arg(QLatin1String(end)));
    return false;
}
} // namespace

// An end without the NS flag passes without a look at the catalogue. This form passes no bar to
// the section record; the overload taking a bar does.
bool ValidateLeftCrimpendLength(bool CrimpendLeft_NS, const QString& SecRef, QString& messages) {
    return crimpendLength(!CrimpendLeft_NS || section(SecRef).LeftCrimpendLengthValid(), "left", messages);
}

bool ValidateRightCrimpendLength(bool CrimpendRight_NS, const QString& SecRef, QString& messages) {
    return crimpendLength(!CrimpendRight_NS || section(SecRef).RightCrimpendLengthValid(), "right", messages);
}

bool ValidateLeftCrimpendLength(bool CrimpendLeft_NS, const QString& SecRef, const SelvacBarInterface& bar,
                                QString& messages) {
    return crimpendLength(!CrimpendLeft_NS || section(SecRef).LeftCrimpendLengthValid(bar), "left", messages);
}

bool ValidateRightCrimpendLength(bool CrimpendRight_NS, const QString& SecRef, const SelvacBarInterface& bar,
                                 QString& messages) {
    return crimpendLength(!CrimpendRight_NS || section(SecRef).RightCrimpendLengthValid(bar), "right",
                          messages);
}

bool ValidateBar(const clsSVSection& b, QString& messages) {
    // Both catalogues are given the bar before any rule runs, because the crimpend length rules
    // called below pass none themselves.
    SelvacCatalogues::sections().SelvacBar(&b);
    SelvacCatalogues::holeTypes().SelvacBar(&b);
    const QString& s = b.SecRef();
    // The results are joined with &= and not &&, so a failure does not stop the later rules and
    // the user sees the bar's complaints together, in the order of the calls.
    bool ok = true;
    ok &= ValidateCrimpendConfiguration(b.CrimpendLeft(), b.CrimpendRight(), s, messages);
    ok &= ValidateNotchConfiguration(b.NotchLeft_Type(), b.NotchRight_Type(), s, messages);
    ok &= ValidateTopLeftNotchLength(b.CrimpendLeft(), b.NotchLeft_Type(), b.Notch_Depth_1(),
                                     b.Notch_Length_1(), s, messages);
    ok &= ValidateTopRightNotchLength(b.CrimpendRight(), b.NotchRight_Type(), b.Notch_Depth_2(),
                                      b.Notch_Length_2(), s, messages);
    ok &= ValidateBottomLeftNotchLength(b.CrimpendLeft(), b.NotchLeft_Type(), b.Notch_Depth_3(),
                                        b.Notch_Length_3(), s, messages);
    ok &= ValidateBottomRightNotchLength(b.CrimpendRight(), b.NotchRight_Type(), b.Notch_Depth_4(),
                                         b.Notch_Length_4(), s, messages);
    ok &= ValidateTopLeftNotchDepth(b.Notch_Length_1(), b.Notch_Depth_1(), s, messages);
    ok &= ValidateTopRightNotchDepth(b.Notch_Length_2(), b.Notch_Depth_2(), b.Notch_Depth_1(), s, messages);
    ok &= ValidateBottomLeftNotchDepth(b.Notch_Length_3(), b.Notch_Depth_3(), s, messages);
    ok &=
        ValidateBottomRightNotchDepth(b.Notch_Length_4(), b.Notch_Depth_4(), s, b.Notch_Depth_3(), messages);
    ok &= ValidateLeftCrimpendLength(b.CrimpendLeft_NS(), s, messages);
    ok &= ValidateRightCrimpendLength(b.CrimpendRight_NS(), s, messages);
    return ok;
}

// A verdict is shared by bars with the same section and the same twelve values, which are what
// ValidateBar reads once the NS ends are set aside. A rule added there that reads another value of
// the bar needs that value here too, or bars differing only in it would get each other's verdict.
bool BarVerdicts::ValidateBar(const clsSVSection& b, QString& messages) {
    // A crimpend length judged on the bar's span and depths (an NS end) is judged afresh.
    if (b.CrimpendLeft_NS() || b.CrimpendRight_NS()) return basDetailing::ValidateBar(b, messages);
    const qint32 values[12] = {b.CrimpendLeft(),    b.CrimpendRight(),  b.NotchLeft_Type(),
                               b.NotchRight_Type(), b.Notch_Depth_1(),  b.Notch_Depth_2(),
                               b.Notch_Depth_3(),   b.Notch_Depth_4(),  b.Notch_Length_1(),
                               b.Notch_Length_2(),  b.Notch_Length_3(), b.Notch_Length_4()};
    // Searched from the newest back, since a bar is likeliest to resemble those just read. The
    // numbers are compared before the section's text.
    for (auto it = m_verdicts.rbegin(); it != m_verdicts.rend(); ++it)
        if (std::equal(std::begin(values), std::end(values), it->values) && it->secRef == b.SecRef()) {
            // ValidateBar is skipped on a match, but the catalogues must still end up holding this
            // bar and not an earlier one.
            SelvacCatalogues::sections().SelvacBar(&b);
            SelvacCatalogues::holeTypes().SelvacBar(&b);
            messages += it->messages;
            return it->ok;
        }
    Verdict v;
    v.secRef = b.SecRef();
    std::copy(std::begin(values), std::end(values), v.values);
    // Judged into the verdict's own empty text, so that what is kept holds this bar's messages and
    // nothing the caller had gathered before.
    v.ok = basDetailing::ValidateBar(b, v.messages);
    messages += v.messages;
    const bool ok = v.ok;
    // At most 32 verdicts are kept. The 33rd pushes out the one added first; being matched does
    // not renew a verdict's place.
    if (m_verdicts.size() >= 32) m_verdicts.erase(m_verdicts.begin());
    m_verdicts.push_back(std::move(v));
    return ok;
}

// Copies what the position rule needs of the bar and the hole. Being a copy, it does not follow
// later changes to the bar; the sleeve holes are reduced to whether there are any.
HolePlacement HolePlacement::of(const clsSVSection& bar, const clsSVHole& hole) {
    HolePlacement p;
    p.SecRef = bar.SecRef();
    p.CrimpendLeft_Depth = bar.CrimpendLeft_Depth();
    p.CrimpendRight_Depth = bar.CrimpendRight_Depth();
    p.Span_0To1K = bar.Span_0To1K();
    p.Datum_LOH_0To1K = bar.Datum_LOH_0To1K();
    p.Datum_1t2_0To1K = bar.Datum_1t2_0To1K();
    p.Datum_2t3_0To1K = bar.Datum_2t3_0To1K();
    p.Datum_3t4_0To1K = bar.Datum_3t4_0To1K();
    p.Datum_ROH_0To1K = bar.Datum_ROH_0To1K();
    p.Compound = bar.Compound();
    p.CrimpendLeft = bar.CrimpendLeft();
    p.CrimpendRight = bar.CrimpendRight();
    p.NotchLeft_Type = bar.NotchLeft_Type();
    p.NotchRight_Type = bar.NotchRight_Type();
    p.CleatHoles = bar.CleatHoles();
    p.SleeveHoles = bar.SleeveHoles() != 0;
    p.FireSlots = bar.FireSlots();
    p.Overhang = bar.Overhang();
    p.setHole(hole);
    return p;
}

// Replaces the hole's values and leaves the bar's, so one placement can be used for hole after
// hole.
void HolePlacement::setHole(const clsSVHole& hole) {
    HQFCode = hole.HQFCode();
    Position = hole.Position();
    Dimension = hole.Dimension();
    Datum = hole.Datum();
    DimShift = hole.DimShift();
    HoleType = hole.HoleType();
}

namespace {
// The hole rules on records already looked up.
bool holeTypeRule(qint32 Position, const SelvacSectionRecord& rec, const SelvacHoleTypeRecord& type,
                  QString& messages) {
    // Only the first failure is named: a type that is not enabled is not also reported as wrong
    // for the position. A section line without a name, or a type that lists no lines, skips the
    // line test.
    const char* failure = nullptr;
    const QString& line = SelvacSectionRecord::LineNames().value(rec.SectionLine());
    if (!type.Enabled())
        failure = "The selected hole type isn't enabled";
    else if (!line.isEmpty() && !type.SectionLines().isEmpty() && !type.SectionLines().contains(line))
        failure = "The selected hole type isn't available to this sections line";
    else if (!type.AvailableToSection(rec.HoleTypeKey()))
        failure = "The selected hole type isn't available to this section";
    else if (!type.AvailableInPosition(Position))
        failure = "The selected hole type isn't available in this position";
    if (!failure) return true;
    // Several holes failing for the same reason leave one message between them.
    appendOnce(messages, QString::fromLatin1(failure));
    return false;
}
} // namespace

bool ValidateHoleType(qint32 Position, const QString& HQFCode, const QString& SecRef, QString& messages) {
    const SelvacSectionRecord& rec = section(SecRef);
    return holeTypeRule(Position, rec, holeType(HQFCode), messages);
}

namespace {
// A hole type's clearances on a line and at a position, in whole mm.
struct Clearances {
    // HoleSequence stores these four in an array and builds the struct back from it by place, so a
    // change to the fields or their order has to be made there as well.
    qint64 start, end, edgeStart, edgeEnd;
    static Clearances of(const SelvacHoleTypeRecord& type, qint32 line, qint32 position) {
        return {whole(type.StartClearance(line, position)), whole(type.EndClearance(line, position)),
                whole(type.EdgeClearanceStart(line, position)), whole(type.EdgeClearanceEnd(line, position))};
    }
};

// What the position rule holds a hole to: its distance from the left end (or,
// in a formed end, from that end) within these bounds. They depend on the bar,
// the hole's position and group, not on where along the bar it lies.
struct PositionBounds {
    bool formedEnd;
    qint64 lower, upper;
    static PositionBounds of(const HolePlacement& p, const Clearances& c) {
        // Positions 1 and 2 are the left and right formed ends, measured from that end. With
        // clearances of 30 and 25 and a crimpend depth of 100, the hole may lie from 30 to 75.
        if (p.Position == 1 || p.Position == 2) {
            const bool left = p.Position == 1;
            return {true, c.start, qint64(left ? p.CrimpendLeft_Depth : p.CrimpendRight_Depth) - c.end};
        }
        const clsSVSection::EndAllowances allowance = clsSVSection::AllowancesFor(
            p.Compound, p.CrimpendLeft, p.CrimpendRight, p.NotchLeft_Type, p.NotchRight_Type, p.CleatHoles,
            p.SleeveHoles, p.FireSlots, p.Overhang);
        // Group 8 keeps another 80 mm from both ends. On a span of 6000 with clearances of 20 and
        // allowances of 10 left and 0 right, its bounds are 20 + 10 + 80 = 110 and 6000 - (20 + 0
        // + 80) = 5900; for other groups they are 30 and 5980. On a bar too short for its
        // allowances the upper bound falls below the lower and no position passes.
        const qint64 x = p.HoleType == 8 ? 80 : 0;
        return {false, c.start + allowance.left + x, qint64(p.Span_0To1K) - (c.end + allowance.right + x)};
    }
};

// The hole's own shift is left out, so that HoleSequence can keep this value for a run of holes on
// the same datum.
qint64 datumAlong(const HolePlacement& p) {
    return BarDatum::Position(p.Datum, p.Datum_LOH_0To1K, p.Datum_1t2_0To1K, p.Datum_2t3_0To1K,
                              p.Datum_3t4_0To1K, p.Datum_ROH_0To1K);
}

// In a formed end the dimension is compared as it stands, without datum or shift. Elsewhere the
// datum's place and the shift are added first: a datum at 3000 with a shift of 450 stands at 3450.
// The bounds are part of the message, so holes with different bounds get separate messages.
bool holePositionRule(const HolePlacement& p, const Clearances& c, QString& messages) {
    const PositionBounds b = PositionBounds::of(p, c);
    if (b.formedEnd) {
        if (p.Dimension >= b.lower && p.Dimension <= b.upper) return true;
        appendOnce(messages, QStringLiteral("Holes must be placed within the %1 crimpend (i.e. Dist must be "
                                            "between %2 - %3 mm)")
                                 .arg(p.Position == 1 ? QStringLiteral("left") : QStringLiteral("right"))
                                 .arg(b.lower)
                                 .arg(b.upper));
        return false;
    }
    const qint64 position = datumAlong(p) + p.DimShift;
    if (position >= b.lower && position <= b.upper) return true;
    appendOnce(messages,
               QStringLiteral("Holes must be placed within the bar (i.e. Dist must be between %1 - %2 mm)")
                   .arg(b.lower)
                   .arg(b.upper));
    return false;
}
} // namespace

// The section is needed for its line, on which the hole type's clearances depend.
bool ValidateHolePosition(const HolePlacement& p, QString& messages) {
    const SelvacSectionRecord& rec = section(p.SecRef);
    return holePositionRule(p, Clearances::of(holeType(p.HQFCode), rec.SectionLine(), p.Position), messages);
}

bool ValidateHolePosition(const clsSVSection& bar, const clsSVHole& hole, QString& messages) {
    return ValidateHolePosition(HolePlacement::of(bar, hole), messages);
}

// Groups 2 and 3 are pairs of centres DimB apart, as the edge rule works them out; with 0 both
// would fall on one point. Other groups pass whatever DimB holds.
bool ValidateHoleDimB(QString& messages, const clsSVHole& hole) {
    if ((hole.HoleType() != 2 && hole.HoleType() != 3) || hole.DimB() != 0) return true;
    appendOnce(messages, QStringLiteral("Dim B must be entered"));
    return false;
}

namespace {
// Whether a corner notch cuts into the web at either end.
bool webNotched(const clsSVSection& bar) {
    // A corner counts only when its end has a notch type and both length and depth are above 0.
    // HoleSequence asks this to know whether the edge bounds of a web hole change along the bar.
    for (int n = 1; n <= 4; ++n)
        if ((n == 1 || n == 3 ? bar.NotchLeft_Type() : bar.NotchRight_Type()) != 0 &&
            bar.Notch_Length(n) > 0 && bar.Notch_Depth(n) > 0)
            return true;
    return false;
}

// Where a hole outside the formed ends stands along the bar, from its left end.
qint64 alongBar(const clsSVSection& bar, const clsSVHole& hole) {
    // The same sum the position rule makes from a placement, read straight from the bar. The two
    // must agree, or a hole would be held to a notch that is not where it stands.
    return BarDatum::Position(hole.Datum(), bar.Datum_LOH_0To1K(), bar.Datum_1t2_0To1K(),
                              bar.Datum_2t3_0To1K(), bar.Datum_3t4_0To1K(), bar.Datum_ROH_0To1K()) +
           hole.DimShift();
}

// What the edge rule holds a hole's centres to across the section, at a
// position of the bar; a flange hole of the Traditional line on a deep web
// also stays within the backmark.
struct EdgeBounds {
    qint64 lower, upper;
    bool backmark;
    static EdgeBounds of(const clsSVSection& bar, const clsSVHole& hole, const SelvacSectionRecord& rec,
                         const Clearances& c) {
        const qint32 position = hole.Position();
        const qint64 a = c.edgeStart;
        const qint64 b = c.edgeEnd;
        const qint64 d = rec.WebDepth();
        const bool flange = position != 0 && position != 1 && position != 2;
        const bool backmark = flange && rec.SectionLine() == 2 && d > 340;
        if (position == 0) {
            // Where a corner notch has cut the web away, the centres keep their
            // clearance from the notch's edge, as in a formed end.
            const qint64 along = alongBar(bar, hole);
            const qint64 fromRight = qint64(bar.Span_0To1K()) - along;
            // The depth corner n takes from the web at a distance from its own end, or 0 when the
            // hole lies past the notch. The far edge of the notch still counts as notched.
            const auto cut = [&bar](int n, qint64 at) -> qint64 {
                const bool notched = (n == 1 || n == 3 ? bar.NotchLeft_Type() : bar.NotchRight_Type()) != 0;
                // A hole beyond the end is the position rule's to report.
                return notched && bar.Notch_Length(n) > 0 && at >= 0 && at <= bar.Notch_Length(n)
                           ? bar.Notch_Depth(n)
                           : 0;
            };
            // Corners 1 and 2 raise the lower bound, 3 and 4 bring down the upper. With a web of
            // 200, clearances of 35 and a top left notch 100 long and 40 deep, a hole 60 from the
            // left end has 75 to 165; one at 150 has 35 to 165. Where notches from both ends reach
            // the hole, the deeper counts.
            return {a + std::max(cut(1, along), cut(2, fromRight)),
                    d - b - std::max(cut(3, along), cut(4, fromRight)), backmark};
        }
        // In a formed end the notch depths count along the whole end, wherever in it the hole
        // lies.
        if (position == 1) return {a + bar.Notch_Depth_1(), d - b - bar.Notch_Depth_3(), backmark};
        if (position == 2) return {a + bar.Notch_Depth_2(), d - b - bar.Notch_Depth_4(), backmark};
        qint64 f;
        // Odd flange positions 3, 5 and 7 are measured on the top flange and 4, 6 and 8 on the
        // bottom. For any other position the shallower flange is taken, so the bounds fit both.
        if (position == 3 || position == 5 || position == 7)
            f = rec.TopFlangeDepth();
        else if (position == 4 || position == 6 || position == 8)
            f = rec.BottomFlangeDepth();
        else
            f = std::min(rec.TopFlangeDepth(), rec.BottomFlangeDepth());
        // The clearances change sides compared with the web: with 20 at the start, 30 at the end
        // and a flange of 65, the bounds are 30 and 45.
        return {b, f - a, backmark};
    }
    // The messages in edgeDistanceRule spell out 45 as text, so they have to change with this
    // value.
    static constexpr qint64 kBackmark = 45;
};

bool edgeDistanceRule(QString& messages, const clsSVSection& bar, const clsSVHole& hole,
                      const SelvacSectionRecord& rec, const Clearances& c) {
    const qint16 group = hole.HoleType();
    const qint64 d = rec.WebDepth();

    // The outermost centres of the hole or pair. Callers let only groups 0 to 3 through; another
    // group would be judged as if its centre were at 0.
    qint64 first = 0, last = 0;
    switch (group) {
    case 0:
        first = last = hole.DimA();
        break;
    case 1:
        first = last = whole(d / 2.0);
        break;
    case 2:
        first = hole.DimA();
        last = qint64(hole.DimA()) + hole.DimB();
        break;
    case 3:
        // A pair centred on the web. The half is rounded once, in the first centre, and the second
        // is set from it, so the spacing stays exact: a web of 200 with DimB 61 gives 69.5,
        // rounded to 70, and 131.
        first = whole((d - hole.DimB()) / 2.0);
        last = hole.DimB() + first;
        break;
    }

    const qint32 position = hole.Position();
    const EdgeBounds e = EdgeBounds::of(bar, hole, rec, c);
    const char* text =
        position == 0   ? "Hole position(s) too close to the edge of the web (i.e. centres must be "
        : position == 1 ? "Hole position(s) too close to the edge of the left crimpend (i.e. centres must be "
        : position == 2
            ? "Hole position(s) too close to the edge of the right crimpend (i.e. centres must be "
            : "Hole position(s) too close to the edge of the flange (i.e. centres must be ";

    bool ok = true;
    // The first centre is held to both bounds through the last: the first must not fall below the
    // lower, nor the last above the upper.
    if (!(first >= e.lower && last <= e.upper)) {
        appendOnce(messages,
                   QString::fromLatin1(text) + QStringLiteral("%1 - %2 mm)").arg(e.lower).arg(e.upper));
        ok = false;
    }
    // A separate test, so a hole can get this message as well as the one above. A centre at
    // exactly 45 passes.
    if (e.backmark && last > EdgeBounds::kBackmark) {
        appendOnce(messages,
                   QStringLiteral("Hole position(s) exceed the maximum flange hole backmark of 45 mm "
                                  "(i.e. centres must be %1 - 45 mm)")
                       .arg(e.lower));
        ok = false;
    }
    return ok;
}
} // namespace

bool ValidateHoleEdgeDistances(QString& messages, const clsSVSection& bar, const clsSVHole& hole) {
    const qint16 group = hole.HoleType();
    // Groups outside 0 to 3 have no edge rule here and pass before any catalogue is asked.
    if (group < 0 || group > 3) return true;
    const SelvacSectionRecord& rec = section(bar.SecRef());
    return edgeDistanceRule(messages, bar, hole, rec,
                            Clearances::of(holeType(hole.HQFCode()), rec.SectionLine(), hole.Position()));
}

// The rule is about the codes on the whole bar, so the hole itself is not read. Its code counts
// only if it is already among the bar's holes.
bool ValidateHoleTypeCount(QString& messages, const clsSVSection& bar, const clsSVHole& /*hole*/) {
    const SelvacSectionRecord& rec = section(bar.SecRef());
    switch (rec.SectionLine()) {
    case 2:
        return ValidateHoleTypeLimit(messages, bar);
    case 0:
    case 1:
    case 3:
        return rec.CheckHoleTypeCount(bar, messages);
    default:
        return false;
    }
}

namespace {

// A hole code that counts against the Traditional line's limit, or none.
// Whole codes are compared: a code that is part of another is still a code of its own.
std::optional<QString> extraCode(const QString& holeCode) {
    // These codes are free and never count towards the limit.
    static const QStringList kStandard{QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("8I"),
                                       QStringLiteral("8O")};
    QString code = holeCode.trimmed();
    if (code.isEmpty()) return std::nullopt; // no code is no type of its own
    // 4I and 4O count as 09, so a bar with 4I, 4O and 09 uses one extra type, not three.
    if (code == QLatin1String("4I") || code == QLatin1String("4O")) code = QStringLiteral("09");
    if (kStandard.contains(code)) return std::nullopt;
    return code;
}

bool holeTypeLimit(const QSet<QString>& extra, QString& messages) {
    // Five extra types pass and the sixth fails.
    if (extra.size() <= 5) return true;
    appendOnce(messages,
               QStringLiteral("The selected hole types exceeds the limit of five hole types in addition "
                              "to the standard 14 mm holes (including 18 mm counterform in and out), "
                              "18 mm holes and corner notching"));
    return false;
}

bool holeTypesAndPlace(const clsSVSection& bar, const clsSVHole& hole, QString& messages) {
    // As in ValidateBar, a failed rule does not keep the next from adding its message.
    bool ok = true;
    ok &= ValidateHoleType(hole.Position(), hole.HQFCode(), bar.SecRef(), messages);
    ok &= ValidateHolePosition(bar, hole, messages);
    ok &= ValidateHoleDimB(messages, hole);
    ok &= ValidateHoleEdgeDistances(messages, bar, hole);
    return ok;
}

} // namespace

bool ValidateHoleTypeLimit(QString& messages, const clsSVSection& bar) {
    return ValidateHoleTypeLimit(messages, {&bar.Holes()});
}

bool ValidateHoleTypeLimit(QString& messages, const QList<const clsSVHoles*>& holes) {
    // One set for all the lists, so a code used on several of them counts once. The pointers are
    // followed without a test and must not be null.
    QSet<QString> extra;
    for (const clsSVHoles* list : holes)
        for (const clsSVHole& hole : *list)
            if (const auto code = extraCode(hole.HQFCode())) extra.insert(*code);
    return holeTypeLimit(extra, messages);
}

// The place rules judge the hole given, while the count rule judges the bar's own list. To have
// the hole's code counted, add it to the bar first, or use HoleSequence, which counts it as if
// added.
bool ValidateHole(const clsSVSection& bar, const clsSVHole& hole, QString& messages) {
    bool ok = holeTypesAndPlace(bar, hole, messages);
    ok &= ValidateHoleTypeCount(messages, bar, hole);
    return ok;
}

// Gathers the bar values the hole rules rest on: those a HolePlacement copies, and the notch
// depths and lengths the edge rule reads. A bar value newly read by a hole rule belongs here too.
HoleSequence::BarValues HoleSequence::BarValues::of(const clsSVSection& bar) {
    BarValues v;
    v.secRef = bar.SecRef();
    const qint32 spans[6] = {bar.Span_0To1K(),      bar.Datum_LOH_0To1K(), bar.Datum_1t2_0To1K(),
                             bar.Datum_2t3_0To1K(), bar.Datum_3t4_0To1K(), bar.Datum_ROH_0To1K()};
    std::copy(std::begin(spans), std::end(spans), v.spans);
    v.crimpendDepths[0] = bar.CrimpendLeft_Depth();
    v.crimpendDepths[1] = bar.CrimpendRight_Depth();
    v.crimpends[0] = bar.CrimpendLeft();
    v.crimpends[1] = bar.CrimpendRight();
    v.notchTypes[0] = bar.NotchLeft_Type();
    v.notchTypes[1] = bar.NotchRight_Type();
    for (int n = 1; n <= 4; ++n) {
        v.notchDepths[n - 1] = bar.Notch_Depth(n);
        v.notchLengths[n - 1] = bar.Notch_Length(n);
    }
    v.overhang = bar.Overhang();
    v.compound = bar.Compound();
    v.cleatHoles = bar.CleatHoles();
    v.sleeveHoles = bar.SleeveHoles() != 0;
    v.fireSlots = bar.FireSlots();
    return v;
}

// Keeps a pointer to the bar, which must outlive the sequence. Holes already on the bar are
// accepted without being judged, so that their codes count for those that follow.
HoleSequence::HoleSequence(const clsSVSection& bar) : m_bar(&bar) {
    for (const clsSVHole& hole : bar.Holes())
        Accept(hole);
}

void HoleSequence::acceptCode(const QString& code) {
    // This points into the text m_lastCode holds, so it is cleared before that text is replaced.
    m_runCode = nullptr;
    m_anyAccepted = true;
    m_lastCode = code;
    const qsizetype before = m_codes.size();
    const QString trimmed = code.trimmed();
    m_codes.insert(trimmed);
    // A code already in the set changes nothing, and the verdict on the set stands.
    if (m_codes.size() != before) {
        // The rule was asked already of the set this code makes.
        const bool known = before == m_passesFrom && trimmed == m_passesWith;
        // If ValidateHole has just tried this code and it passed, that verdict is carried over;
        // otherwise it is unknown and asked again. With 14 and 18 accepted, a passing trial of 22
        // notes size 2 and "22", and accepting 22 next finds both. The size is enough to tell the
        // set, since codes are only added here.
        m_codesPass = known ? std::optional<bool>(true) : std::nullopt;
    }
    if (const auto extra = extraCode(code)) {
        const qsizetype extraBefore = m_extraCodes.size();
        m_extraCodes.insert(*extra);
        if (m_extraCodes.size() != extraBefore) {
            const bool known = extraBefore == m_extraPassesFrom && *extra == m_extraPassesWith;
            m_extraPass = known ? std::optional<bool>(true) : std::nullopt;
        }
    }
    // A trial is good for the next accepted code at most. No set has size -1, so an old one cannot
    // match later.
    m_passesFrom = m_extraPassesFrom = -1;
}

const SelvacSectionRecord& HoleSequence::sectionRecord() const {
    // Looked up once and kept as a pointer into the catalogue, so the record has to stay in place
    // while the sequence uses it.
    if (!m_section) m_section = &section(m_bar->SecRef());
    return *m_section;
}

const SelvacHoleTypeRecord& HoleSequence::typeRecord(const QString& code) const {
    if (!m_type || !sameText(code, m_typeCode)) {
        // The run belonged to the former type. The record and its code are then set after one
        // another, so that a lookup that throws leaves the former pair matching.
        m_runCode = nullptr;
        m_type = &holeType(code);
        m_typeCode = code;
    }
    return *m_type;
}

const HolePlacement& HoleSequence::placement(const clsSVHole& hole) const {
    if (!m_placement) m_placement = HolePlacement::of(*m_bar, hole);
    // The rule reads the hole's type from its record, not from this code.
    HolePlacement& p = *m_placement;
    // The bar's part was copied with the first hole and is kept. These five are set singly because
    // setHole would copy the code's text as well.
    p.Position = hole.Position();
    p.Dimension = hole.Dimension();
    p.Datum = hole.Datum();
    p.DimShift = hole.DimShift();
    p.HoleType = hole.HoleType();
    return p;
}

void HoleSequence::typeAt(const SelvacHoleTypeRecord& type, const clsSVHole& hole) const {
    // Worked out again only when the type's record or the position differs from the last hole's.
    if (m_typeAt.type == &type && m_typeAt.position == hole.Position()) return;
    QString none;
    m_typeAt.type = &type;
    m_typeAt.position = hole.Position();
    // The message is dropped and just the verdict kept; ValidateHole runs the rule again after a
    // failure to get the text.
    m_typeAt.typeRulePasses = holeTypeRule(hole.Position(), sectionRecord(), type, none);
    const Clearances c = Clearances::of(type, sectionRecord().SectionLine(), hole.Position());
    const qint64 values[4] = {c.start, c.end, c.edgeStart, c.edgeEnd};
    std::copy(values, values + 4, m_typeAt.clearances);
}

// True only when the present set of codes is known to pass. Unknown and failed both give false, so
// that the full check runs and can add its message. The section must have been looked up already.
bool HoleSequence::countPassesAgain() const {
    switch (m_section->SectionLine()) {
    case 2:
        return m_extraPass.value_or(false);
    case 0:
    case 1:
    case 3:
        return m_codesPass.value_or(false);
    default:
        return false;
    }
}

// A quick yes for a single hole that repeats the last accepted code. False does not mean refused,
// only that the answer is not at hand; ValidateHole then has to judge the hole and say why.
bool HoleSequence::passesWorkedOut(const clsSVHole& hole) const {
    // Only what earlier holes have looked up and worked out is used here.
    if (hole.HoleType() != 0 || !m_anyAccepted || !m_section || !m_type) return false;
    // Beside a corner notch a web hole's bounds depend on where it stands along the bar.
    if (hole.Position() == 0 && webNotched(*m_bar)) return false;
    // The code must match the last one accepted, so the sets stay as judged, and the one whose
    // type record is held, so the clearances are its own.
    if (!sameText(hole.HQFCode(), m_lastCode) || !sameText(hole.HQFCode(), m_typeCode)) return false;
    if (!countPassesAgain()) return false;
    // The bounds stay the same for a run of holes with one type, position and datum. The group
    // needs no comparing, since only group 0 gets this far.
    if (m_run.type != m_type || m_run.position != hole.Position() || m_run.datum != hole.Datum()) {
        typeAt(*m_type, hole);
        const Clearances c{m_typeAt.clearances[0], m_typeAt.clearances[1], m_typeAt.clearances[2],
                           m_typeAt.clearances[3]};
        const HolePlacement& p = placement(hole);
        const PositionBounds b = PositionBounds::of(p, c);
        const EdgeBounds e = EdgeBounds::of(*m_bar, hole, *m_section, c);
        m_run.type = m_type;
        m_run.position = hole.Position();
        m_run.datum = hole.Datum();
        m_run.passable = m_typeAt.typeRulePasses;
        m_run.formedEnd = b.formedEnd;
        // In a formed end the position rule uses neither datum nor shift, so no datum is worked
        // out.
        m_run.datumAlong = b.formedEnd ? 0 : datumAlong(p);
        m_run.lower = b.lower;
        m_run.upper = b.upper;
        m_run.edgeLower = e.lower;
        // With no message to word, the two upper limits can be one: a flange bound of 60 becomes
        // 45 under the backmark, while one of 40 stays.
        m_run.edgeUpper = e.backmark ? std::min(e.upper, EdgeBounds::kBackmark) : e.upper;
    }
    // Only a code whose text the last code accepted holds can be told by its data.
    const bool shared = hole.HQFCode().constData() == m_lastCode.constData();
    // Texts sharing one buffer are equal without comparing characters. m_lastCode holds a share in
    // the buffer, so its address cannot come to mean another text while this pointer is kept.
    m_runCode = shared ? m_lastCode.constData() : nullptr;
    m_runCodeSize = m_lastCode.size();
    // The run has settled the type, datum and bounds; what still differs from hole to hole is the
    // dimension, the shift and DimA, the centre of a group 0 hole.
    return m_run.Holds(hole.Dimension(), hole.DimShift(), hole.DimA());
}

// Judges a hole not yet accepted as if it were on the bar, and leaves the accepted codes as they
// are. What it learns on the way is kept for the next holes.
bool HoleSequence::ValidateHole(const clsSVHole& hole, QString& messages) const {
    // The rules of holeTypesAndPlace, in the same order, on the records looked up once.
    const SelvacSectionRecord& rec = sectionRecord();
    const SelvacHoleTypeRecord& type = typeRecord(hole.HQFCode());
    // What depends only on the type and the position is worked out once for a run of holes.
    typeAt(type, hole);
    const Clearances c{m_typeAt.clearances[0], m_typeAt.clearances[1], m_typeAt.clearances[2],
                       m_typeAt.clearances[3]};
    // The rule is run again only when it is known to fail, to add its message.
    bool ok = m_typeAt.typeRulePasses || holeTypeRule(hole.Position(), rec, type, messages);
    ok &= holePositionRule(placement(hole), c, messages);
    ok &= ValidateHoleDimB(messages, hole);
    // The same range test as in ValidateHoleEdgeDistances, which is passed over to save looking up
    // the records and clearances again.
    if (hole.HoleType() >= 0 && hole.HoleType() <= 3) ok &= edgeDistanceRule(messages, *m_bar, hole, rec, c);
    // The count rule as ValidateHoleTypeCount runs it on the bar with this hole added.
    const bool known = m_anyAccepted && sameText(hole.HQFCode(), m_lastCode);
    switch (rec.SectionLine()) {
    case 2: {
        if (known) {
            // A passing set passes again without a message; a failing one is asked
            // each time, as it adds its message to this hole's.
            if (!m_extraPass || !*m_extraPass) m_extraPass = holeTypeLimit(m_extraCodes, messages);
            ok &= *m_extraPass;
            break;
        }
        const auto code = extraCode(hole.HQFCode());
        // A free code, or one already counted, leaves the set of extra codes as it is, so that set
        // is judged directly.
        if (!code || m_extraCodes.contains(*code)) {
            ok &= holeTypeLimit(m_extraCodes, messages);
        } else {
            // Tried on a copy, because the hole may yet be refused and its code must not count
            // then. With four extra codes a new one makes five and passes; with five it makes six
            // and fails.
            QSet<QString> extra = m_extraCodes;
            extra.insert(*code);
            const bool passes = holeTypeLimit(extra, messages);
            if (passes) {
                // Noted with the size of the set before it, so that acceptCode can take over the
                // verdict if this code comes next.
                m_extraPassesWith = *code;
                m_extraPassesFrom = m_extraCodes.size();
            }
            ok &= passes;
        }
        break;
    }
    case 0:
    case 1:
    case 3: {
        if (known || m_codes.contains(hole.HQFCode().trimmed())) {
            // A pass is remembered, but a failure is asked again for another hole, so that its
            // message reaches that hole's text too.
            if (!m_codesPass || !*m_codesPass) m_codesPass = rec.CheckHoleTypeCount(m_codes, messages);
            ok &= *m_codesPass;
        } else {
            QSet<QString> codes = m_codes;
            const QString code = hole.HQFCode().trimmed();
            codes.insert(code);
            const bool passes = rec.CheckHoleTypeCount(codes, messages);
            if (passes) {
                m_passesWith = code;
                m_passesFrom = m_codes.size();
            }
            ok &= passes;
        }
        break;
    }
    default:
        // Other lines fail, as in ValidateHoleTypeCount, so both ways of judging a hole agree.
        ok = false;
        break;
    }
    return ok;
}

} // namespace basDetailing

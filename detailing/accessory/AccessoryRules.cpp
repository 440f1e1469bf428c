/*
 * Works out an accessory's weight, lengths and part reference from its type and fields. The public
 * functions weight, length and secRef fetch the type's rule from AccessoryTypes::Info and switch
 * on its kind: simple kinds are answered from the rule's own values or table, and Own calls the
 * function the rule holds. The functions further down have the shape such a rule needs and read
 * the fields by slot number, so the meaning of a slot depends on the type. Nothing is stored;
 * results follow the fields at each call.
 */
#include "detailing/accessory/AccessoryRules.h"

#include "detailing/accessory/clsAccessory.h"

#include <cmath>
#include <optional>

namespace AccessoryRules {

namespace {

// Returns the first entry that agrees on the keys switched on; a key switched off is ignored,
// whatever is passed for it. No match gives nullopt, which lets callers tell a missing entry from
// a weight of zero.
std::optional<double> lookUp(const AccessoryWeightRule& rule, const QString& text, qint32 depth, bool byText,
                             bool byDepth) {
    for (const AccessoryWeightEntry& e : rule.table)
        if ((!byText || text == QLatin1String(e.text)) && (!byDepth || depth == e.depth)) return e.kg;
    return std::nullopt;
}

double metres(qint32 mm) {
    return double(mm) / 1000.0;
}

bool is(const QString& text, const char* value) {
    return text == QLatin1String(value);
}

} // namespace

double weight(const clsAccessory& a) {
    const AccessoryWeightRule& rule = AccessoryTypes::Info(a.AccType()).weight;
    switch (rule.kind) {
    case AccessoryWeightRule::Zero:
        return 0;
    case AccessoryWeightRule::Fixed:
        return rule.kg;
    case AccessoryWeightRule::ByDepth:
        return lookUp(rule, {}, a.IntegerField(rule.keyField), false, true).value_or(0);
    case AccessoryWeightRule::ByText:
        return lookUp(rule, a.StringField(rule.keyField), 0, true, false).value_or(0);
    case AccessoryWeightRule::ByTextAndDepth:
        return lookUp(rule, a.StringField(rule.keyField), a.IntegerField(rule.depthField), true, true)
            .value_or(0);
    case AccessoryWeightRule::PerMetre: {
        double fixedPart = rule.fixedPart;
        // A negative depthField means the flat fixedPart applies. Otherwise the slot is read as
        // text and looked up in the table, and a text not found there makes the whole weight 0,
        // not just the fixed part.
        if (rule.depthField >= 0) {
            const std::optional<double> part = lookUp(rule, a.StringField(rule.depthField), 0, true, false);
            if (!part) return 0;
            fixedPart = *part;
        }
        return metres(a.IntegerField(rule.keyField)) * rule.kg + fixedPart;
    }
    case AccessoryWeightRule::Own:
        return rule.own(a);
    }
    return 0;
}

qint32 length(const clsAccessory& a) {
    const AccessoryLengthRule& rule = AccessoryTypes::Info(a.AccType()).length;
    switch (rule.kind) {
    case AccessoryLengthRule::Zero:
        return 0;
    case AccessoryLengthRule::NotApplicable:
        return -1;
    case AccessoryLengthRule::Fixed:
        return rule.value;
    case AccessoryLengthRule::Field:
        return a.IntegerField(rule.field);
    case AccessoryLengthRule::Own:
        return rule.own(a);
    }
    return 0;
}

namespace {
// A diagonal tie taken over from a transfer file without its dimensions
// carries only its overall length.
bool overallOnly(const clsAccessory& a) {
    return a.IntegerField(3) == 0 && a.IntegerField(4) == 0 && a.IntegerField(5) != 0;
}
} // namespace

// Answers -1, the value length gives for NotApplicable, for other types and for ties known by
// their overall length alone.
qint32 length2(const clsAccessory& a) {
    if (a.AccType() != AccessoryType::DiagonalTies) return -1;
    return overallOnly(a) ? -1 : a.IntegerField(4);
}

QString secRef(const clsAccessory& a) {
    const AccessoryRefRule& rule = AccessoryTypes::Info(a.AccType()).ref;
    switch (rule.kind) {
    case AccessoryRefRule::Empty:
        return {};
    case AccessoryRefRule::Fixed:
        return QString::fromLatin1(rule.text);
    case AccessoryRefRule::FieldNoBlanks:
        return noBlanks(a.StringField(rule.field));
    case AccessoryRefRule::PrefixDigits:
        return QLatin1String(rule.text) + digits(a.IntegerField(rule.field), rule.digits);
    case AccessoryRefRule::Own:
        return rule.own(a);
    }
    return {};
}

QString digits(qint32 value, int width) {
    // Widened to 64 bits first, because the absolute value of the smallest qint32 does not fit in
    // 32. The width counts digits without the sign and never cuts: -5 at width 3 gives "-005",
    // 12345 at width 4 stays "12345".
    const QString body = QString::number(std::abs(qint64(value))).rightJustified(width, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + body : body;
}

QString noBlanks(QString text) {
    return text.remove(QLatin1Char(' '));
}

// ---- weights

double eavesBeamCleatWeight(const clsAccessory& a) {
    // The beam adds a fixed part, and an unlisted beam or type makes the weight 0. For a Bolt On
    // cleat on E185 with 200 mm in slot 3: 2.12 + 1.9 + 1.457 = 5.477 kg.
    const QString beam = a.StringField(2);
    double beamPart = 0;
    if (is(beam, "E185"))
        beamPart = 1.457;
    else if (is(beam, "E215"))
        beamPart = 1.673;
    else if (is(beam, "E265"))
        beamPart = 2.003;
    else
        return 0;
    const QString type = a.StringField(0);
    const double cleat = metres(a.IntegerField(3)) * 10.6;
    if (is(type, "Weld On")) return cleat + beamPart;
    if (is(type, "Bolt On")) return cleat + 1.9 + beamPart;
    return 0;
}

double angleStrutWeight(const clsAccessory& a) {
    const QString system = a.StringField(0);
    // The rod takes its length from slot 6, the struts from slot 4; angleStrutLength reads the
    // same slots.
    if (is(system, "Rod Diagonal (TRSP)")) return metres(a.IntegerField(6)) * 0.88 + 0.86;
    const double section = metres(a.IntegerField(4)) * 2.44;
    if (is(system, "Angle strut (SY)") || is(system, "Angle strut (SWF)")) return section + 0.76;
    const bool sw = is(system, "Angle strut (SW)");
    // Past this line the system is either SW or SX, so sw alone tells them apart below.
    if (!sw && !is(system, "Angle strut (SX)")) return 0;
    // The SX ends weigh 0.46 more than the SW ones.
    static constexpr struct {
        qint32 size;
        double sw;
    } kEnds[] = {{145, 1.38}, {175, 1.59}, {205, 0.72}, {235, 0.8}, {265, 0.89}};
    // A size outside the table gives 0 for the whole strut. An SX of 1500 mm and size 175 weighs
    // 3.66 + 1.59 + 0.46 = 5.71 kg.
    const qint32 size = a.IntegerField(5);
    for (const auto& e : kEnds)
        if (e.size == size) return section + (sw ? e.sw : e.sw + 0.46);
    return 0;
}

double valleyBeamWeight(const clsAccessory& a) {
    static constexpr struct {
        const char* section;
        double kgPerMetre;
    } kSections[] = {{"H175/150", 7.98}, {"H175/170", 8.65},  {"H175/200", 10.22},
                     {"H200/160", 9.12}, {"H205/190", 10.54}, {"H205/200", 11.1}};
    double kgPerMetre = 0;
    for (const auto& s : kSections)
        if (is(a.StringField(0), s.section)) kgPerMetre = s.kgPerMetre;
    // The section is weighed over 10 mm less than the length field. H200/160 at 3010 mm gives 3 *
    // 9.12 + 1.54 = 28.9 kg, or 29.67 kg with the flag in slot 2 set.
    double kg = metres(a.IntegerField(3) - 10) * kgPerMetre + 1.54;
    if (a.BooleanField(2)) kg += 0.77;
    return kg;
}

double diagonalTieWeight(const clsAccessory& a) {
    const QString type = a.StringField(0);
    const bool overall = overallOnly(a);
    const double x = a.IntegerField(3), y = a.IntegerField(4);
    // With dimensions, the bar is the diagonal of the two: 600 and 800 give 1000 mm, so a Single
    // weighs 0.53 + 0.14 = 0.67 kg and a Double 0.99 + 0.28 = 1.27 kg. An overall length is used
    // as it stands and not doubled for a Double.
    const double bar = overall ? a.IntegerField(5) : std::sqrt(x * x + y * y);
    if (is(type, "Double")) return 0.99 + (overall ? bar : 2 * bar) / 1000.0 * 0.14;
    if (is(type, "Single")) return 0.53 + bar / 1000.0 * 0.14;
    return 0;
}

namespace {

// The weight at index i belongs to the depth at index i of the array passed beside the rows;
// reorder both together.
struct CleatRow {
    const char* weldBolt;
    const char* doubleSingle;
    double kg[6];
};

double cleatWeight(const clsAccessory& a, const qint32 (&depths)[6], const CleatRow (&rows)[4]) {
    const QString weldBolt = a.StringField(0);
    const QString doubleSingle = a.StringField(1);
    const qint32 depth = a.IntegerField(3);
    // The flag in slot 2 chooses the method: unset, the weight comes from the table by exact
    // depth; set, it is calculated from the length in slot 7.
    if (!a.BooleanField(2)) {
        for (const CleatRow& row : rows) {
            if (!is(weldBolt, row.weldBolt) || !is(doubleSingle, row.doubleSingle)) continue;
            for (int i = 0; i < 6; ++i)
                if (depths[i] != 0 && depths[i] == depth) return row.kg[i];
        }
        return 0;
    }
    const bool boltOn = is(weldBolt, "Bolt On");
    // Bolt On adds a part that steps up above depth 175. A Bolt On Double of 300 mm at depth 205
    // weighs 1.314 + 0.65 = 1.964 kg, and 2.334 kg with the flag in slot 5.
    double kg = 0;
    if (is(doubleSingle, "Double"))
        kg = metres(a.IntegerField(7)) * 4.38 + (boltOn ? (depth <= 175 ? 0.49 : 0.65) : 0);
    else if (is(doubleSingle, "Single"))
        kg = metres(a.IntegerField(7)) * 3.09 + (boltOn ? (depth <= 175 ? 0.32 : 0.42) : 0);
    if (a.BooleanField(5)) kg += 0.37;
    return kg;
}

} // namespace

double selvacCleatWeight(const clsAccessory& a) {
    static constexpr qint32 kDepths[6] = {145, 175, 205, 220, 250, 270};
    static constexpr CleatRow kRows[4] = {{"Weld On", "Double", {0.61, 0.74, 0.87, 0.94, 1.07, 1.16}},
                                          {"Weld On", "Single", {0.43, 0.52, 0.62, 0.66, 0.75, 0.82}},
                                          {"Bolt On", "Double", {1.1, 1.23, 1.52, 1.59, 1.72, 1.81}},
                                          {"Bolt On", "Single", {0.75, 0.84, 1.04, 1.08, 1.17, 1.24}}};
    return cleatWeight(a, kDepths, kRows);
}

double purlinRailCleatWeight(const clsAccessory& a) {
    // Five depths fill the six places that cleatWeight expects; the closing 0 and the zero weights
    // below are padding.
    static constexpr qint32 kDepths[6] = {145, 175, 205, 235, 265, 0};
    static constexpr CleatRow kRows[4] = {{"Weld On", "Double", {0.61, 0.74, 0.87, 1.01, 1.14, 0}},
                                          {"Weld On", "Single", {0.43, 0.52, 0.62, 0.71, 0.8, 0}},
                                          {"Bolt On", "Double", {1.1, 1.23, 1.52, 1.66, 1.79, 0}},
                                          {"Bolt On", "Single", {0.75, 0.84, 1.04, 1.13, 1.22, 0}}};
    return cleatWeight(a, kDepths, kRows);
}

double ms120xWeight(const clsAccessory& a) {
    return metres(a.IntegerField(4)) * 3.09 + (is(a.StringField(0), "Bolt On") ? 0.32 : 0);
}

// ---- lengths

qint32 restraintLength(const clsAccessory& a) {
    const QString stay = a.StringField(0);
    // The condition covers both names: RNA and RNB take slot 1, any other stay has length 0.
    return is(stay, "RNA") || is(stay, "RNB") ? a.IntegerField(1) : 0;
}

qint32 angleStrutLength(const clsAccessory& a) {
    const QString system = a.StringField(0);
    if (is(system, "Rod Diagonal (TRSP)")) return a.IntegerField(6);
    for (const char* strut :
         {"Angle strut (SW)", "Angle strut (SX)", "Angle strut (SY)", "Angle strut (SWF)"})
        if (is(system, strut)) return a.IntegerField(4);
    return 0;
}

// Goes with length2: a tie with dimensions reports slots 3 and 4, one without them reports slot 5
// and -1.
qint32 diagonalTieLength(const clsAccessory& a) {
    return overallOnly(a) ? a.IntegerField(5) : a.IntegerField(3);
}

// With the flag in slot 2 the reported length is 3 mm shorter, 300 becoming 297, while cleatWeight
// still uses the full 300.
qint32 cleatLength(const clsAccessory& a) {
    return a.IntegerField(7) - (a.BooleanField(2) ? 3 : 0);
}

// The same 3 mm as in cleatLength, but here the flag is in slot 1 and the length in slot 4.
qint32 ms120xLength(const clsAccessory& a) {
    return a.IntegerField(4) - (a.BooleanField(1) ? 3 : 0);
}

// ---- part references

QString cleaderRef(const clsAccessory& a) {
    return a.StringField(0).left(2);
}

QString quellonRef(const clsAccessory& a) {
    const QString ref = a.StringField(0);
    // Must come before the cut at the blank, which would shorten this reference to "QL1".
    if (is(ref, "QL1 (Pair)")) return ref;
    // A reference without a blank (an empty one read from a file) is taken whole.
    const qsizetype blank = ref.indexOf(QLatin1Char(' '));
    return blank < 0 ? ref : ref.left(blank);
}

QString restraintRef(const clsAccessory& a) {
    // The number is padded to four digits: "RNA" with 450 gives "RNA0450".
    return noBlanks(a.StringField(0)) + digits(a.IntegerField(1), 4);
}

QString flangeFixRef(const clsAccessory& a) {
    // The first character of the field is replaced by "NB2"; an empty field gives just "NB2".
    return QStringLiteral("NB2") + a.StringField(0).mid(1);
}

QString apexTieRef(const clsAccessory& a) {
    // Slot 3 comes first, then slot 1: 1200 and 8 give "AT1200/08".
    return QStringLiteral("AT") + digits(a.IntegerField(3), 4) + QLatin1Char('/') +
           digits(a.IntegerField(1), 2);
}

QString angleStrutRef(const clsAccessory& a) {
    const QString system = a.StringField(0);
    if (is(system, "Rod Diagonal (TRSP)")) return QStringLiteral("TRSP");
    // SW and SX carry the size from slot 5 in three digits, as in "SX0P145"; the other systems
    // have a fixed reference, and an unknown one gives an empty string.
    if (is(system, "Angle strut (SW)")) return QStringLiteral("SW0P") + digits(a.IntegerField(5), 3);
    if (is(system, "Angle strut (SX)")) return QStringLiteral("SX0P") + digits(a.IntegerField(5), 3);
    if (is(system, "Angle strut (SY)")) return QStringLiteral("SY");
    if (is(system, "Angle strut (SWF)")) return QStringLiteral("SWF");
    return {};
}

} // namespace AccessoryRules

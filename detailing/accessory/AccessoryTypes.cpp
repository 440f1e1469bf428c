/*
 * Holds the fixed data behind the accessory types: their input fields, weight tables and rules for
 * weight, length and part reference, gathered into one row per type. Small constexpr helpers build
 * the rules, so a row reads as a short list and the whole table is compile-time data with nothing
 * to initialise or free. The rows are stored in enumeration order, which lets a type be turned
 * into its row by plain indexing, and two compile-time checks hold the table to that. The lookups
 * at the end return references, pointers and spans into this static data, so they stay valid for
 * the whole run and callers must not try to change or delete them.
 */
#include "detailing/accessory/AccessoryTypes.h"

#include "detailing/accessory/AccessoryRules.h"

#include <array>
#include <QHash>

namespace {

using K = AccessoryFieldKind;
using D = AccessoryFieldDefault;
using W = AccessoryWeightRule;
using L = AccessoryLengthRule;
using R = AccessoryRefRule;

// Yields a default of kind Untouched, for slots that must keep their content when the type is set:
// the sleeve fields, whose choices depend on a section list, and several references such as those
// of the Grapnel and Apex Ties.
constexpr D keep() {
    return {};
}
// A flag travels in the number member as 1 or 0, so a reader has to test the kind before it takes
// that number for a quantity.
constexpr D flag(bool v) {
    return {D::Flag, v ? 1 : 0, ""};
}
constexpr D number(qint32 v) {
    return {D::Number, v, ""};
}
// Stores the pointer and not a copy of the characters, so the argument must outlive the table;
// string literals do.
constexpr D text(const char* v) {
    return {D::Text, 0, v};
}

// Members not named in the initialiser keep the defaults of the rule struct, so field numbers stay
// at -1 and the table stays empty for a rule that doesn't use them.
constexpr W fixedWeight(double kg) {
    return {.kind = W::Fixed, .kg = kg};
}
// The field argument here and in the other rule helpers is a position in the type's field array,
// not a slot number. For the G140/150, field 2 is the bar length although its integer slot is 0,
// so inserting or moving a field means renumbering the rules in that type's row.
constexpr W byDepth(qint16 field, std::span<const AccessoryWeightEntry> table) {
    return {.kind = W::ByDepth, .keyField = field, .table = table};
}
constexpr W byText(qint16 field, std::span<const AccessoryWeightEntry> table) {
    return {.kind = W::ByText, .keyField = field, .table = table};
}
// Both keys pick the entry together: in the base cleat table "Hot Rolled" with depth 205 gives
// 2.12 kg, while "Cold Rolled" with the same depth gives 0.56 kg.
constexpr W byTextAndDepth(qint16 textField, qint16 depthField, std::span<const AccessoryWeightEntry> table) {
    return {.kind = W::ByTextAndDepth, .keyField = textField, .depthField = depthField, .table = table};
}
// The length is in millimetres and the rate in kg per metre. An apex tie 3000 mm long weighs 3 x
// 0.88 + 0.1 = 2.74 kg; without a fixed part the last term is 0.
constexpr W perMetre(qint16 lengthField, double kgPerMetre, double fixedPart = 0) {
    return {.kind = W::PerMetre, .kg = kgPerMetre, .keyField = lengthField, .fixedPart = fixedPart};
}
// The condition field is carried in depthField although it is a text field here; that member being
// set is what separates this form from plain perMetre. A TSA tubular tie of 2000 mm weighs 2 x
// 0.64 + 0.15 = 1.43 kg, a TSB one 1.33 kg.
constexpr W perMetreIf(qint16 lengthField, double kgPerMetre, qint16 conditionField,
                       std::span<const AccessoryWeightEntry> fixedParts) {
    return {.kind = W::PerMetre,
            .kg = kgPerMetre,
            .keyField = lengthField,
            .depthField = conditionField,
            .table = fixedParts};
}
// Takes a plain function pointer, which keeps the row a constant expression; the function receives
// the whole accessory and so can combine several slots.
constexpr W ownWeight(double (*f)(const clsAccessory&)) {
    return {.kind = W::Own, .own = f};
}

// Not the same as a default-constructed length rule: this one stands for -1, "has no length",
// where the default stands for a length of 0.
constexpr L noLength() {
    return {.kind = L::NotApplicable};
}
constexpr L fixedLength(qint32 mm) {
    return {.kind = L::Fixed, .value = mm};
}
constexpr L lengthField(qint16 field) {
    return {.kind = L::Field, .field = field};
}
constexpr L ownLength(qint32 (*f)(const clsAccessory&)) {
    return {.kind = L::Own, .own = f};
}

constexpr R fixedRef(const char* t) {
    return {.kind = R::Fixed, .text = t};
}
// Blanks are taken out on the way, so a field showing "MTC 145" gives the part reference "MTC145".
constexpr R refField(qint16 field) {
    return {.kind = R::FieldNoBlanks, .field = field};
}
// The reference is computed from the number, not read from the type's own Reference field. With
// "TM", field 0 and 4 digits, centres of 2400 give "TM2400".
constexpr R prefixDigits(const char* prefix, qint16 field, qint16 digits) {
    return {.kind = R::PrefixDigits, .text = prefix, .field = field, .digits = digits};
}
constexpr R ownRef(QString (*f)(const clsAccessory&)) {
    return {.kind = R::Own, .own = f};
}

// ---- fields, type by type

constexpr AccessoryField kSleevesTorvane[] = {
    {"Purlin Depth", K::Integer, 0, "999[tttt]", keep()},
    {"Sleeve Reference", K::String, 0, nullptr, keep()},
};
// The null width sample marks the reference as one whose sample comes from the section catalogue,
// so code reading the samples must allow for null. Neither field gets a default here; the sleeve
// list named in the type's row supplies it.
constexpr AccessoryField kSleevesSelvac[] = {
    {"Channel Depth", K::Integer, 0, "999[tttt]", keep()},
    {"Sleeve Reference", K::String, 0, nullptr, keep()},
};
// Slots are numbered separately for each kind, so integer slot 0 and text slot 0 are different
// storage and may both appear in one type.
constexpr AccessoryField kBottomStrutBracket[] = {
    {"Dim 'A' Rail Depth", K::Integer, 0, "999[tttt]", number(145)},
    {"Dim 'X' (mm)", K::Integer, 1, "9999", number(0)},
    {"Reference", K::String, 0, "CSC 999", text("CSC 145")},
};
constexpr AccessoryField kAngleCleats[] = {
    {"Dim 'A' Rail Depth", K::Integer, 0, "999[tttt]", number(145)},
    {"Reference", K::String, 0, "MTC 999", text("MTC 145")},
};
// The default has to match a key of kCleaderKg character for character, spaces and comma included,
// because the weight is looked up by this text.
constexpr AccessoryField kStandardCleaderAngles[] = {
    {"Cleader Reference", K::String, 0, "AC 45 mm x 45 mm, 2.0 mm[tttt]", text("AC 45 mm x 45 mm, 2.0 mm")},
};
constexpr AccessoryField kSelvacEndCleats[] = {
    {"Reference", K::String, 0, "SV 9[tttt]", text("SV 2")},
};
// The length alone drives this type's weight and length rules; the five dimensions A to E take no
// part in the rules of its row.
constexpr AccessoryField kRodazavareCleaderAngles[] = {
    {"Length (mm)", K::Integer, 0, "9999", number(0)}, {"Dim A (mm)", K::Integer, 1, "9999", number(0)},
    {"Dim B (mm)", K::Integer, 2, "9999", number(0)},  {"Dim C (mm)", K::Integer, 3, "9999", number(0)},
    {"Dim D (mm)", K::Integer, 4, "9999", number(0)},  {"Dim E (mm)", K::Integer, 5, "9999", number(0)},
};
// The text fields come first, so the three integer fields are fields 2 to 4 while their slots are
// 0 to 2.
constexpr AccessoryField kG140_150[] = {
    {"Cleat Ref. (End X)", K::String, 0, "None[tttt]", text("None")},
    {"Cleat Ref. (End Y)", K::String, 1, "None[tttt]", text("None")},
    {"Length of Bar", K::Integer, 0, "9999", number(0)},
    {"Dim 'X'", K::Integer, 1, "999", number(0)},
    {"Dim 'Y'", K::Integer, 2, "999", number(0)},
};
// Length stands between the text fields, which makes it field 3 and pushes the cleat reference to
// field 4, though that reference is text slot 3. The row's length and reference rules rely on
// these positions.
constexpr AccessoryField kEavesBeamCleats[] = {
    {"Type", K::String, 0, "Weld On[tttt]", text("Bolt On")},
    {"Finish", K::String, 1, "Primer Paint[tttt]", text("Uncoated")},
    {"Eaves Beam Ref", K::String, 2, "E999[tttt]", text("E185")},
    {"Length", K::Integer, 0, "999", number(0)},
    {"Cleat Reference", K::String, 3, "NC999x999", text("NC185x")},
};
// Field 0 is the condition of the weight rule, so its texts must be keys of kTubularTieEnds; a tie
// type missing there would weigh 0 whatever its centres.
constexpr AccessoryField kTubularTies[] = {
    {"Tie Type", K::String, 0, "TS14[tttt]", text("TSA")},
    {"Centres", K::Integer, 0, "9999", number(0)},
    {"Tie Reference", K::String, 1, "TS14 9999", text("")},
};
constexpr AccessoryField kGrapnelTies[] = {
    {"Centres", K::Integer, 0, "9999", number(0)},
    {"Reference", K::String, 0, "TM 9999", keep()},
};
constexpr AccessoryField kClampPlates[] = {
    {"Clamp Plate Reference", K::String, 0, "CA 145[tttt]", text("CA")},
};
constexpr AccessoryField kQuellons[] = {
    {"Quellon Reference", K::String, 0, "QL1B (Single)[tttt]", text("QL1 (Pair)")},
};
constexpr AccessoryField kRafterStanchionRestraints[] = {
    {"Stay Type", K::String, 0, "RNA[tttt]", text("RNA")},
    {"Dim 'A'", K::Integer, 0, "9999", number(0)},
    {"Reference", K::String, 1, "RNA 9999", text("")},
};
// Dim 'A' feeds all three rules of the row. At 2000 mm the rod weighs 2 x 0.88 + 0.1 = 1.86 kg,
// has length 2000 and the reference "TR2000".
constexpr AccessoryField kScrewedRodTies[] = {
    {"Dim 'A'", K::Integer, 0, "9999", number(0)},
    {"Reference", K::String, 0, "TR 9999", keep()},
};
constexpr AccessoryField kTorvaneSelvacStubs[] = {
    {"Dim 'A'", K::Integer, 0, "9999", number(0)},
    {"Reference", K::String, 0, "SM 9999", keep()},
};
constexpr AccessoryField kEavesStrutCleatFlangeFix[] = {
    {"Eaves Beam Reference", K::String, 0, "E999[tttt]", text("E185")},
};
// Weight and length both read field 3, the overall length, and not Dim 'B', which is the first
// field shown.
constexpr AccessoryField kApexTies[] = {
    {"Dim 'B'", K::Integer, 0, "9999", number(0)},
    {"Angle 'A'", K::Integer, 1, "99", number(0)},
    {"Purlin Depth", K::Integer, 2, "999[tttt]", number(145)},
    {"Overall Length (mm)", K::Integer, 3, "9999", number(0)},
    {"Reference", K::String, 0, "AT 9999/99", keep()},
};
// Field order and slot order differ here: Section Centres is field 4 in integer slot 2, and
// Section Size is field 5 in integer slot 1. Code that reads slots directly must go by the slot
// column and not count fields.
constexpr AccessoryField kAngleStrutSystemTiled[] = {
    {"System Type", K::String, 0, "Rod Diagonal (TRSP)[tttt]", text("Rod Diagonal (TRSP)")},
    {"Backing Plate Qty", K::Integer, 0, "9999", number(0)},
    {"Plate Mark", K::String, 1, "WWWWWW", text("")},
    {"Plate Type", K::String, 2, "SWBP175[tttt]", text("SWBP1")},
    {"Section Centres", K::Integer, 2, "9999", number(0)},
    {"Section Size", K::Integer, 1, "999[tttt]", number(145)},
    {"Hole to Hole", K::Integer, 3, "9999", number(0)},
};
constexpr AccessoryField kValleyBeam[] = {
    {"Section Reference", K::String, 0, "H999/999[tttt]", text("H175/150")},
    {"End Cleat Ref", K::String, 1, "M 9999[tttt]", text("M 3161")},
    {"Centre Cleat?", K::Boolean, 0, "Yes[tttt]", flag(false)},
    {"Length (mm)", K::Integer, 0, "99999", number(0)},
};
// Uses all three kinds of slot. The Reference is field 2 but text slot 1, and the row's reference
// rule names it by field number.
constexpr AccessoryField kDiagonalTies[] = {
    {"Type", K::String, 0, "Double[tttt]", text("Double")},
    {"C/F?", K::Boolean, 0, "Yes[tttt]", flag(false)},
    {"Reference", K::String, 1, "TRHD[tttt]", text("DA")},
    {"Dim X (mm)", K::Integer, 0, "99999", number(0)},
    {"Dim Y (mm)", K::Integer, 1, "99999", number(0)},
    {"Overall Length (mm)", K::Integer, 2, "99999", number(0)},
};
// The defaults belong together: "Cold Rolled" and 70 form a key of kBaseCleatKg, and the reference
// "SV 70" repeats the depth. A change to one default calls for a look at the others.
constexpr AccessoryField kSelvacBaseCleats[] = {
    {"Type", K::String, 0, "Cold Rolled[tttt]", text("Cold Rolled")},
    {"Section Depth", K::Integer, 0, "999[tttt]", number(70)},
    {"Finish", K::String, 1, "Primer Paint[tttt]", text("Uncoated")},
    {"Reference", K::String, 2, "SVH 999[tttt]", text("SV 70")},
};
constexpr AccessoryField kSelvacBasePlates[] = {
    {"Type", K::String, 0, "MPB[tttt]", text("MPA")},
    {"Depth", K::Integer, 0, "999[tttt]", number(70)},
    {"Reference", K::String, 1, "MPB 999[tttt]", text("MPA 70")},
};
// Selvac Cleats and Purlin/Rail Cleats. Dim X defaults to the default
// section depth + 6.
constexpr AccessoryField kCleats[] = {
    {"Weld/Bolt", K::String, 0, "Weld On[tttt]", text("Bolt On")},
    {"Double/Single", K::String, 1, "Double", text("Double")},
    {"Extended?", K::Boolean, 0, "Yes[tttt]", flag(false)},
    {"Section Depth", K::Integer, 0, "999[tttt]", number(145)},
    {"Reference", K::String, 2, "MD 999BX[tttt]", text("MD 145B")},
    {"Stiffened?", K::Boolean, 1, "Yes[tttt]", flag(false)},
    {"Finish", K::String, 3, "Primer Paint[tttt]", text("Uncoated")},
    {"Dim X", K::Integer, 1, "999[tttt]", number(145 + 6)},
    {"C/CRS", K::Integer, 2, "999[tttt]", number(70)},
};
// Its slots S1, B1, I0 and I2 belong to no field.
constexpr AccessoryField kMS120x[] = {
    {"Weld/Bolt", K::String, 0, "Weld On[tttt]", text("Bolt On")},
    {"Extended?", K::Boolean, 0, "Yes[tttt]", flag(false)},
    {"Reference", K::String, 2, "MS 120BX[tttt]", text("MS 120B")},
    {"Finish", K::String, 3, "Primer Paint[tttt]", text("Uncoated")},
    {"Dim X", K::Integer, 1, "999[tttt]", number(126)},
};
constexpr AccessoryField kEavesStrut[] = {
    {"Length", K::Integer, 0, "9999", number(0)},
};

// ---- weight tables

constexpr AccessoryWeightEntry kTorvaneSleeveKg[] = {{"", 145, 5.66}, {"", 175, 6.4},  {"", 205, 7.2},
                                                     {"", 235, 7.92}, {"", 265, 8.67}, {"", 300, 9.5},
                                                     {"", 350, 10.7}};
// The depths are not those of the Torvane table: 145, 175 and 205 occur in both, but 220, 250 and
// 270 are found here and 235, 265, 300 and 350 there. One table can't stand in for the other.
constexpr AccessoryWeightEntry kSelvacSleeveKg[] = {{"", 145, 5.34}, {"", 175, 6.04}, {"", 205, 6.75},
                                                    {"", 220, 6.98}, {"", 250, 7.44}, {"", 270, 7.75}};
constexpr AccessoryWeightEntry kBottomStrutBracketKg[] = {
    {"", 145, 0.41}, {"", 175, 0.495}, {"", 205, 0.579}, {"", 235, 0.664}, {"", 265, 0.749}};
constexpr AccessoryWeightEntry kAngleCleatKg[] = {
    {"", 145, 0.2}, {"", 175, 0.23}, {"", 205, 0.28}, {"", 235, 0.34}, {"", 265, 0.38}};
// Written as metres times kg per metre, giving 5.64 and 11.88 kg for a whole angle. The factor 4
// is tied to the fixed length of 4000 mm in the type's row, so the two must change together.
constexpr AccessoryWeightEntry kCleaderKg[] = {{"AC 45 mm x 45 mm, 2.0 mm", 0, 4 * 1.41},
                                               {"AR 70 mm x 70 mm, 2.7 mm", 0, 4 * 2.97}};
constexpr AccessoryWeightEntry kEndCleatKg[] = {
    {"SV 2", 0, 0.36}, {"SV 3", 0, 0.54}, {"SV 4", 0, 0.72}, {"SV 5", 0, 0.9}, {"SV 6", 0, 1.08}};
// Both references carry the same weight, but each needs its own entry because the lookup is by the
// full text and "CA" is also the field's default.
constexpr AccessoryWeightEntry kClampPlateKg[] = {{"CA 145", 0, 0.14}, {"CA", 0, 0.14}};
// The pair is entered as one item at twice the single weight, 2 x 0.23 = 0.46 kg, so a quantity of
// 1 of that reference already covers both pieces.
constexpr AccessoryWeightEntry kQuellonKg[] = {
    {"QL1 (Pair)", 0, 0.46}, {"QL1A (Single)", 0, 0.23}, {"QL1B (Single)", 0, 0.23}};
constexpr AccessoryWeightEntry kFlangeFixKg[] = {{"E185", 0, 0.825}, {"E215", 0, 0.966}, {"E265", 0, 1.201}};
constexpr AccessoryWeightEntry kBaseCleatKg[] = {
    {"Cold Rolled", 70, 0.204}, {"Cold Rolled", 145, 0.422}, {"Cold Rolled", 175, 0.509},
    {"Cold Rolled", 205, 0.56}, {"Cold Rolled", 220, 0.6},   {"Cold Rolled", 250, 0.69},
    {"Cold Rolled", 270, 0.76}, {"Cold Rolled", 300, 0.85},  {"Cold Rolled", 350, 1.01},
    {"Hot Rolled", 70, 0.509},  {"Hot Rolled", 145, 1.707},  {"Hot Rolled", 175, 2.06},
    {"Hot Rolled", 205, 2.12},  {"Hot Rolled", 220, 2.3},    {"Hot Rolled", 250, 2.66},
    {"Hot Rolled", 270, 2.9},   {"Hot Rolled", 300, 3.25},   {"Hot Rolled", 350, 3.85}};
// Not monotonic in depth: an MPA plate for 175 weighs more than one for 205.
constexpr AccessoryWeightEntry kBasePlateKg[] = {
    {"MPA", 70, 0.077},  {"MPA", 145, 0.16}, {"MPA", 175, 0.194}, {"MPA", 205, 0.19}, {"MPA", 220, 0.21},
    {"MPA", 250, 0.24},  {"MPA", 270, 0.26}, {"MPA", 300, 0.3},   {"MPA", 350, 0.35}, {"MPB", 70, 0.088},
    {"MPB", 145, 0.182}, {"MPB", 175, 0.22}, {"MPB", 205, 0.22},  {"MPB", 220, 0.24}, {"MPB", 250, 0.28},
    {"MPB", 270, 0.3},   {"MPB", 300, 0.34}, {"MPB", 350, 0.4},   {"MPC", 70, 0.176}, {"MPC", 145, 0.364},
    {"MPC", 175, 0.44},  {"MPC", 205, 0.43}, {"MPC", 220, 0.47},  {"MPC", 250, 0.54}, {"MPC", 270, 0.59},
    {"MPC", 300, 0.67},  {"MPC", 350, 0.79}};
// Fixed parts by the condition field's text; another text weighs 0.
constexpr AccessoryWeightEntry kTubularTieEnds[] = {{"TSA", 0, 0.15}, {"TS14", 0, 0.15}, {"TSB", 0, 0.05}};
// The zeros are fixed parts, not weights, and the entries can't be dropped as useless: a stay type
// not found here weighs 0. With RNA, 1000 mm comes to 1 x 2.05 + 0 = 2.05 kg.
constexpr AccessoryWeightEntry kStayTypes[] = {{"RNA", 0, 0}, {"RNB", 0, 0}};

using T = AccessoryType;
using S = AccessorySleeveList;

// Shared by the types that have nothing to enter and by the row for None; an empty span makes a
// field lookup on them answer null.
constexpr std::span<const AccessoryField> none = {};

// After type and name come the Boolean, integer and text slot counts, in that order, then fields,
// sleeve list, weight, length and reference. Counts must exceed the highest slot used by the
// fields, but they may be larger than the number of fields: MS 120x has the 2, 3 and 4 slots of
// the other cleats and shows five fields. A new type needs an enumerator, a row at the matching
// place and a higher Count.
constexpr AccessoryTypeInfo kTypes[] = {
    {T::SleevesTorvane, "Sleeves (Torvane)", 0, 1, 1, kSleevesTorvane, S::Torvane,
     byDepth(0, kTorvaneSleeveKg), noLength(), refField(1)},
    {T::SleevesSelvac, "Sleeves (Selvac)", 0, 1, 1, kSleevesSelvac, S::Selvac, byDepth(0, kSelvacSleeveKg),
     noLength(), refField(1)},
    {T::BottomStrutBracket, "Bottom Strut Bracket", 0, 2, 1, kBottomStrutBracket, S::None,
     byDepth(0, kBottomStrutBracketKg), lengthField(0), refField(2)},
    {T::AngleCleats, "Angle Cleats", 0, 1, 1, kAngleCleats, S::None, byDepth(0, kAngleCleatKg), noLength(),
     refField(1)},
    {T::StandardCleaderAngles, "Standard Cleader Angles", 0, 0, 1, kStandardCleaderAngles, S::None,
     byText(0, kCleaderKg), fixedLength(4000), ownRef(AccessoryRules::cleaderRef)},
    {T::SelvacEndCleats, "Selvac End Cleats", 0, 0, 1, kSelvacEndCleats, S::None, byText(0, kEndCleatKg),
     noLength(), refField(0)},
    {T::RodazavareCleaderAngles, "Rodazavare Cleader Angles", 0, 6, 0, kRodazavareCleaderAngles, S::None,
     perMetre(0, 2.97), lengthField(0), fixedRef("C135V270")},
    {T::G140_150, "G140/150", 0, 3, 2, kG140_150, S::None, perMetre(2, 4), lengthField(2),
     fixedRef("G140/150")},
    {T::EavesBeamCleats, "Eaves Beam Cleats", 0, 1, 4, kEavesBeamCleats, S::None,
     ownWeight(AccessoryRules::eavesBeamCleatWeight), lengthField(3), refField(4)},
    {T::TubularTies, "Tubular Ties", 0, 1, 2, kTubularTies, S::None, perMetreIf(1, 0.64, 0, kTubularTieEnds),
     lengthField(1), refField(2)},
    {T::GrapnelTies, "Grapnel Ties", 0, 1, 1, kGrapnelTies, S::None, perMetre(0, 0.65), lengthField(0),
     prefixDigits("TM", 0, 4)},
    {T::ClampPlates, "Clamp Plates", 0, 0, 1, kClampPlates, S::None, byText(0, kClampPlateKg), noLength(),
     refField(0)},
    {T::Quellons, "Quellons", 0, 0, 1, kQuellons, S::None, byText(0, kQuellonKg), noLength(),
     ownRef(AccessoryRules::quellonRef)},
    {T::RafterStanchionRestraints, "Rafter/Stanchion Restraints", 0, 1, 2, kRafterStanchionRestraints,
     S::None, perMetreIf(1, 2.05, 0, kStayTypes), ownLength(AccessoryRules::restraintLength),
     ownRef(AccessoryRules::restraintRef)},
    {T::ScrewedRodTies, "Screwed Rod Ties", 0, 1, 1, kScrewedRodTies, S::None, perMetre(0, 0.88, 0.1),
     lengthField(0), prefixDigits("TR", 0, 4)},
    {T::TorvaneSelvacStubs, "Torvane/Selvac Stubs", 0, 1, 1, kTorvaneSelvacStubs, S::None, perMetre(0, 3.47),
     lengthField(0), prefixDigits("SM", 0, 4)},
    {T::HeavyDutyZedSpacer, "Heavy Duty Zed Spacer", 0, 0, 0, none, S::None, fixedWeight(7.64),
     fixedLength(4000), fixedRef("ZH8041")},
    {T::RidgeSplicePlate, "Ridge Splice Plate", 0, 0, 0, none, S::None, fixedWeight(0.2), noLength(),
     fixedRef("RSP")},
    {T::EavesBeamCleatEBC1, "Eaves Beam Cleat - EBC1", 0, 0, 0, none, S::None, fixedWeight(0.1), noLength(),
     fixedRef("EBC1")},
    {T::EavesStrutCleatWebFix, "Eaves Strut Cleat Web Fix", 0, 0, 0, none, S::None, fixedWeight(0.75),
     noLength(), fixedRef("NB1")},
    {T::EavesStrutCleatFlangeFix, "Eaves Strut Cleat Flange Fix", 0, 0, 1, kEavesStrutCleatFlangeFix, S::None,
     byText(0, kFlangeFixKg), noLength(), ownRef(AccessoryRules::flangeFixRef)},
    {T::EavesStrutBracket, "Eaves Strut Bracket", 0, 0, 0, none, S::None, fixedWeight(0.099), noLength(),
     fixedRef("NB3")},
    {T::ApexTies, "Apex Ties", 0, 4, 1, kApexTies, S::None, perMetre(3, 0.88, 0.1), lengthField(3),
     ownRef(AccessoryRules::apexTieRef)},
    {T::AngleStrutSystemTiled, "Angle Strut System (Tiled)", 0, 4, 3, kAngleStrutSystemTiled, S::None,
     ownWeight(AccessoryRules::angleStrutWeight), ownLength(AccessoryRules::angleStrutLength),
     ownRef(AccessoryRules::angleStrutRef)},
    {T::ValleyBeam, "Valley Beam", 1, 1, 2, kValleyBeam, S::None, ownWeight(AccessoryRules::valleyBeamWeight),
     lengthField(3), refField(0)},
    {T::DiagonalTies, "Diagonal Ties", 1, 3, 2, kDiagonalTies, S::None,
     ownWeight(AccessoryRules::diagonalTieWeight), ownLength(AccessoryRules::diagonalTieLength), refField(2)},
    {T::SelvacBaseCleats, "Selvac Base Cleats", 0, 1, 3, kSelvacBaseCleats, S::None,
     byTextAndDepth(0, 1, kBaseCleatKg), noLength(), refField(3)},
    {T::SelvacBasePlates, "Selvac Base Plates", 0, 1, 2, kSelvacBasePlates, S::None,
     byTextAndDepth(0, 1, kBasePlateKg), noLength(), refField(2)},
    {T::SelvacCleats, "Selvac Cleats", 2, 3, 4, kCleats, S::None,
     ownWeight(AccessoryRules::selvacCleatWeight), ownLength(AccessoryRules::cleatLength), refField(4)},
    {T::PurlinRailCleats, "Purlin/Rail Cleats", 2, 3, 4, kCleats, S::None,
     ownWeight(AccessoryRules::purlinRailCleatWeight), ownLength(AccessoryRules::cleatLength), refField(4)},
    {T::MS120x, "MS 120x", 2, 3, 4, kMS120x, S::None, ownWeight(AccessoryRules::ms120xWeight),
     ownLength(AccessoryRules::ms120xLength), refField(2)},
    {T::EavesStrut, "Eaves Strut", 0, 1, 0, kEavesStrut, S::None, perMetre(0, 2.03), lengthField(0),
     fixedRef("NS")},
};
// Fails the build when a row is added or removed without Count following, or the reverse.
static_assert(std::size(kTypes) == AccessoryTypes::Count);

// Row i must hold the type numbered i + 1, since None takes 0: G140_150 is 8 and sits at index 7.
// Being constexpr, the loop runs in the compiler and costs nothing at run time.
constexpr bool inListOrder() {
    for (size_t i = 0; i < std::size(kTypes); ++i)
        if (size_t(kTypes[i].type) != i + 1) return false;
    return true;
}
static_assert(inListOrder(), "the table's rows follow the enumeration");

// An accessory whose type is none of the 32: no slots, weight 0, Length 0, no reference.
constexpr AccessoryTypeInfo kNone = {T::None, "", 0, 0, 0, none, S::None, {}, {}, {}};

} // namespace

// None has no row in the span, so a caller listing the types gets real ones and need not filter.
std::span<const AccessoryTypeInfo> AccessoryTypes::All() {
    return kTypes;
}

// None is handled first because its number minus 1 would wrap around to a huge index. Any other
// argument must be a declared enumerator, as the index isn't checked; a number read from outside
// should be turned into a type through FromName or a range test beforehand.
const AccessoryTypeInfo& AccessoryTypes::Info(AccessoryType type) {
    return type == T::None ? kNone : kTypes[size_t(type) - 1];
}

QString AccessoryTypes::Name(AccessoryType type) {
    return QString::fromLatin1(Info(type).name);
}

// The answer is nullopt, not None, for an unknown name, since the index is filled from the table's
// rows and None isn't one of them. Blanks and case count: "Apex Ties" is found, "apex ties" is
// not.
std::optional<AccessoryType> AccessoryTypes::FromName(const QString& name) {
    // Built once, on the first call, and only read afterwards; C++ makes that first initialisation
    // safe across threads. Names must stay unique, as inserting a second type under the same name
    // would replace the first.
    static const QHash<QString, AccessoryType> byName = [] {
        QHash<QString, AccessoryType> h;
        for (const AccessoryTypeInfo& t : kTypes)
            h.insert(QString::fromLatin1(t.name), t.type);
        return h;
    }();
    const auto it = byName.constFind(name);
    if (it == byName.constEnd()) return std::nullopt;
    return *it;
}

// The negative test has to come before the conversion to size_t, which would turn -1 into a very
// large number. For the Eaves Strut, n = 0 gives its Length field and n = 1 gives null, so callers
// can step through the fields until null.
const AccessoryField* AccessoryTypes::Field(AccessoryType type, int n) {
    const std::span<const AccessoryField> fields = Info(type).fields;
    return n >= 0 && size_t(n) < fields.size() ? &fields[size_t(n)] : nullptr;
}

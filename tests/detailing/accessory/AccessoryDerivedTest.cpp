// An accessory's unit weight, lengths and part reference, case by case, as the
// reports, the costing and the price keys read them.
#include "AccessoryTestSupport.h"
#include "detailing/accessory/AccessoryRules.h"
#include "detailing/accessory/clsAccessory.h"
#include "platform/vb/VbVariant.h"

#include <gtest/gtest.h>

using namespace accessorytest;
using T = AccessoryType;

namespace {

// One accessory and what is derived from it. A row states the outcome for unlisted sizes and texts
// too: these give a weight of 0 rather than an error, and often still a reference.
struct Case {
    const char* what;
    AccessoryType type;
    // Field number and value pairs. A field left out keeps what make() gives it, which is how the
    // standard cleader angle with no fields still comes out as "AC".
    std::initializer_list<std::pair<int, FieldValue>> fields;
    // In kg. A length-based weight can carry a fixed part: the screwed rod tie weighs 0.1396 at 45
    // mm and 10.9636 at 12345 mm, so 12300 mm more adds 10.824, or 0.88 per metre, and 0.1 is left
    // at length 0. The diagonal tie without lengths weighs 0.99; an overall length of 5000 adds
    // 0.70, and the double tie of 3000 by 4000, whose diagonal is also 5000, adds 1.40.
    double weight;
    // In mm; -1 where there is no length to give, as for sleeves. 0 is a different answer: it
    // comes for no type, for a length left at zero, and for a restraint or angle strut of an
    // unknown kind even though a length was set, as with RNC and its 1200.
    qint32 length;
    // Used only by diagonal ties given by X and Y: 3000 and 4000 come back as the two lengths.
    // With an overall length of 5000 that one is the first length and this is -1, like in the
    // other types.
    qint32 length2;
    // Blanks in the field's text are dropped, so "M SL 160 60" gives "MSL16060", but the Quellon
    // pair keeps the one in "QL1 (Pair)" while the single is cut to "QL1B". Numbers are padded
    // with zeros: a rod tie of 45 gives "TR0045".
    const char* ref;
};

// Neighbouring rows differ in one or two fields, so their difference shows what a field does. A
// stiffener adds 0.37 to an extended purlin cleat (1.247 to 1.617) but nothing to one that is not
// extended, which stays at 0.84. Extending also takes 3 mm off the length, 300 to 297. A centre
// cleat adds 0.77 to a valley beam, whether its section is in the table (49.42 to 50.19) or not
// (1.54 to 2.31). Texts match by exact case: an eaves beam cleat of "bolt on" weighs 0.
const Case kCases[] = {
    {"no type", T::None, {}, 0, 0, -1, ""},
    {"Torvane sleeve of an unlisted depth",
     T::SleevesTorvane,
     {{0, 160}, {1, "M SL 160 60"}},
     0,
     -1,
     -1,
     "MSL16060"},
    {"Torvane sleeve 205", T::SleevesTorvane, {{0, 205}, {1, "M SL 205 70"}}, 7.2, -1, -1, "MSL20570"},
    {"Selvac sleeve 220", T::SleevesSelvac, {{0, 220}, {1, "CSL 220/70"}}, 6.98, -1, -1, "CSL220/70"},
    {"Selvac sleeve of a Torvane-only depth", T::SleevesSelvac, {{0, 235}}, 0, -1, -1, ""},
    {"bottom strut bracket", T::BottomStrutBracket, {{0, 265}, {1, 40}}, 0.749, 265, -1, "CSC145"},
    {"angle cleat", T::AngleCleats, {{0, 175}, {1, "MTC 175"}}, 0.23, -1, -1, "MTC175"},
    {"cleader angle AR", T::StandardCleaderAngles, {{0, "AR 70 mm x 70 mm, 2.7 mm"}}, 11.88, 4000, -1, "AR"},
    {"cleader angle AC", T::StandardCleaderAngles, {}, 5.64, 4000, -1, "AC"},
    {"end cleat SV 4", T::SelvacEndCleats, {{0, "SV 4"}}, 0.72, -1, -1, "SV4"},
    {"end cleat of another text", T::SelvacEndCleats, {{0, "SV 7"}}, 0, -1, -1, "SV7"},
    {"Rodazavare angle", T::RodazavareCleaderAngles, {{0, 2000}}, 5.94, 2000, -1, "C135V270"},
    {"G140/150", T::G140_150, {{2, 3500}}, 14, 3500, -1, "G140/150"},
    {"eaves beam cleat bolt on E215",
     T::EavesBeamCleats,
     {{2, "E215"}, {3, 500}, {4, "NC215 x500"}},
     8.873,
     500,
     -1,
     "NC215x500"},
    {"eaves beam cleat weld on E215",
     T::EavesBeamCleats,
     {{0, "Weld On"}, {2, "E215"}, {3, 500}},
     6.973,
     500,
     -1,
     "NC185x"},
    {"eaves beam cleat of E300", T::EavesBeamCleats, {{2, "E300"}, {3, 500}}, 0, 500, -1, "NC185x"},
    {"eaves beam cleat of another type",
     T::EavesBeamCleats,
     {{0, "bolt on"}, {3, 500}},
     0,
     500,
     -1,
     "NC185x"},
    {"tubular tie TSA", T::TubularTies, {{1, 1000}, {2, "TSA 1000"}}, 0.79, 1000, -1, "TSA1000"},
    {"tubular tie TS14", T::TubularTies, {{0, "TS14"}, {1, 500}}, 0.47, 500, -1, ""},
    {"tubular tie TSB", T::TubularTies, {{0, "TSB"}, {1, 1000}}, 0.69, 1000, -1, ""},
    {"tubular tie TSC", T::TubularTies, {{0, "TSC"}, {1, 1000}}, 0, 1000, -1, ""},
    {"grapnel tie", T::GrapnelTies, {{0, 1500}}, 0.975, 1500, -1, "TM1500"},
    {"clamp plate CA 145", T::ClampPlates, {{0, "CA 145"}}, 0.14, -1, -1, "CA145"},
    {"Quellon pair", T::Quellons, {}, 0.46, -1, -1, "QL1 (Pair)"},
    {"Quellon single", T::Quellons, {{0, "QL1B (Single)"}}, 0.23, -1, -1, "QL1B"},
    {"Quellon without a blank", T::Quellons, {{0, "QL9"}}, 0, -1, -1, "QL9"},
    {"Quellon empty", T::Quellons, {{0, ""}}, 0, -1, -1, ""},
    {"restraint RNB", T::RafterStanchionRestraints, {{0, "RNB"}, {1, 1200}}, 2.46, 1200, -1, "RNB1200"},
    {"restraint of another stay", T::RafterStanchionRestraints, {{0, "RNC"}, {1, 1200}}, 0, 0, -1, "RNC1200"},
    {"screwed rod tie", T::ScrewedRodTies, {{0, 45}}, 0.1396, 45, -1, "TR0045"},
    {"screwed rod tie of five digits", T::ScrewedRodTies, {{0, 12345}}, 10.9636, 12345, -1, "TR12345"},
    {"stub", T::TorvaneSelvacStubs, {{0, 1000}}, 3.47, 1000, -1, "SM1000"},
    {"zed spacer", T::HeavyDutyZedSpacer, {}, 7.64, 4000, -1, "ZH8041"},
    {"ridge splice plate", T::RidgeSplicePlate, {}, 0.2, -1, -1, "RSP"},
    {"EBC1", T::EavesBeamCleatEBC1, {}, 0.1, -1, -1, "EBC1"},
    {"web fix", T::EavesStrutCleatWebFix, {}, 0.75, -1, -1, "NB1"},
    {"flange fix E265", T::EavesStrutCleatFlangeFix, {{0, "E265"}}, 1.201, -1, -1, "NB2265"},
    {"eaves strut bracket", T::EavesStrutBracket, {}, 0.099, -1, -1, "NB3"},
    {"apex tie", T::ApexTies, {{1, 35}, {3, 1200}}, 1.156, 1200, -1, "AT1200/35"},
    {"apex tie of nothing", T::ApexTies, {}, 0.1, 0, -1, "AT0000/00"},
    {"rod diagonal", T::AngleStrutSystemTiled, {{6, 2000}}, 2.62, 2000, -1, "TRSP"},
    {"angle strut SW of an unlisted size",
     T::AngleStrutSystemTiled,
     {{0, "Angle strut (SW)"}, {4, 1500}, {5, 160}},
     0,
     1500,
     -1,
     "SW0P160"},
    {"angle strut SW 175",
     T::AngleStrutSystemTiled,
     {{0, "Angle strut (SW)"}, {4, 1500}, {5, 175}},
     5.25,
     1500,
     -1,
     "SW0P175"},
    {"angle strut SX 205",
     T::AngleStrutSystemTiled,
     {{0, "Angle strut (SX)"}, {4, 1000}, {5, 205}},
     3.62,
     1000,
     -1,
     "SX0P205"},
    {"angle strut SY",
     T::AngleStrutSystemTiled,
     {{0, "Angle strut (SY)"}, {4, 1500}, {5, 160}},
     4.42,
     1500,
     -1,
     "SY"},
    {"angle strut SWF",
     T::AngleStrutSystemTiled,
     {{0, "Angle strut (SWF)"}, {4, 1000}},
     3.2,
     1000,
     -1,
     "SWF"},
    {"angle strut of another system",
     T::AngleStrutSystemTiled,
     {{0, "Angle strut"}, {4, 1000}},
     0,
     0,
     -1,
     ""},
    {"valley beam H175/150", T::ValleyBeam, {{3, 6010}}, 49.42, 6010, -1, "H175/150"},
    {"valley beam with a centre cleat", T::ValleyBeam, {{2, true}, {3, 6010}}, 50.19, 6010, -1, "H175/150"},
    {"valley beam the lists offer but the table lacks",
     T::ValleyBeam,
     {{0, "H205/165"}, {3, 6010}},
     1.54,
     6010,
     -1,
     "H205/165"},
    {"valley beam of that section, centre cleat",
     T::ValleyBeam,
     {{0, "H205/165"}, {2, true}},
     2.31,
     0,
     -1,
     "H205/165"},
    {"valley beam H200/160", T::ValleyBeam, {{0, "H200/160"}, {3, 1010}}, 10.66, 1010, -1, "H200/160"},
    {"diagonal tie double", T::DiagonalTies, {{3, 3000}, {4, 4000}}, 2.39, 3000, 4000, "DA"},
    {"diagonal tie single", T::DiagonalTies, {{0, "Single"}, {3, 3000}, {4, 4000}}, 1.23, 3000, 4000, "DA"},
    {"diagonal tie of an overall length", T::DiagonalTies, {{2, "TRHD"}, {5, 5000}}, 1.69, 5000, -1, "TRHD"},
    {"diagonal tie of nothing", T::DiagonalTies, {}, 0.99, 0, 0, "DA"},
    {"diagonal tie of another type",
     T::DiagonalTies,
     {{0, "Triple"}, {3, 3000}, {4, 4000}},
     0,
     3000,
     4000,
     "DA"},
    {"base cleat hot rolled 175",
     T::SelvacBaseCleats,
     {{0, "Hot Rolled"}, {1, 175}, {3, "SVH 175"}},
     2.06,
     -1,
     -1,
     "SVH175"},
    {"base cleat of an unlisted depth", T::SelvacBaseCleats, {{1, 235}}, 0, -1, -1, "SV70"},
    {"base plate MPA 175", T::SelvacBasePlates, {{1, 175}}, 0.194, -1, -1, "MPA70"},
    {"base plate MPA 205", T::SelvacBasePlates, {{1, 205}}, 0.19, -1, -1, "MPA70"},
    {"base plate MPD", T::SelvacBasePlates, {{0, "MPD"}}, 0, -1, -1, "MPA70"},
    {"Selvac cleat by the table", T::SelvacCleats, {{3, 220}}, 1.59, 151, -1, "MD145B"},
    {"Selvac cleat of a purlin depth", T::SelvacCleats, {{3, 235}}, 0, 151, -1, "MD145B"},
    {"purlin cleat single bolt on 175",
     T::PurlinRailCleats,
     {{1, "Single"}, {3, 175}, {7, 300}},
     0.84,
     300,
     -1,
     "MD145B"},
    {"purlin cleat single, stiffened, not extended",
     T::PurlinRailCleats,
     {{1, "Single"}, {3, 175}, {5, true}, {7, 300}},
     0.84,
     300,
     -1,
     "MD145B"},
    {"purlin cleat extended single bolt on 175",
     T::PurlinRailCleats,
     {{1, "Single"}, {2, true}, {3, 175}, {7, 300}},
     1.247,
     297,
     -1,
     "MD145B"},
    {"the same stiffened",
     T::PurlinRailCleats,
     {{1, "Single"}, {2, true}, {3, 175}, {5, true}, {7, 300}},
     1.617,
     297,
     -1,
     "MD145B"},
    {"extended double bolt on 205",
     T::SelvacCleats,
     {{2, true}, {3, 205}, {7, 400}},
     2.402,
     397,
     -1,
     "MD145B"},
    {"extended double bolt on 175",
     T::SelvacCleats,
     {{2, true}, {3, 175}, {7, 400}},
     2.242,
     397,
     -1,
     "MD145B"},
    {"extended single weld on 265",
     T::PurlinRailCleats,
     {{0, "Weld On"}, {1, "Single"}, {2, true}, {3, 265}, {7, 200}},
     0.618,
     197,
     -1,
     "MD145B"},
    {"extended single bolt on 265",
     T::PurlinRailCleats,
     {{1, "Single"}, {2, true}, {3, 265}, {7, 200}},
     1.038,
     197,
     -1,
     "MD145B"},
    {"extended of neither, stiffened",
     T::SelvacCleats,
     {{1, "Triple"}, {2, true}, {5, true}, {7, 400}},
     0.37,
     397,
     -1,
     "MD145B"},
    {"MS 120x bolt on", T::MS120x, {{2, "MS 120BX"}}, 0.70934, 126, -1, "MS120BX"},
    {"MS 120x weld on, extended", T::MS120x, {{0, "Weld On"}, {1, true}, {4, 200}}, 0.618, 197, -1, "MS120B"},
    {"eaves strut", T::EavesStrut, {{0, 3000}}, 6.09, 3000, -1, "NS"},
};

} // namespace

TEST(AccessoryDerived, EveryCaseGivesItsWeightLengthsAndReference) {
    for (const Case& c : kCases) {
        // Names the row in a failure message. The checks below are EXPECTs, so one bad row does
        // not hide the others.
        SCOPED_TRACE(c.what);
        const auto a = make(c.type, c.fields);
        // The weights are computed in floating point, so they are compared within a tolerance that
        // is far below the last digit given in the table.
        EXPECT_NEAR(a->Weight(), c.weight, 1e-9);
        EXPECT_EQ(a->Length(), c.length);
        EXPECT_EQ(a->Length2(), c.length2);
        EXPECT_EQ(a->SecRef(), QString::fromLatin1(c.ref));
    }
}

TEST(AccessoryDerived, EveryTypeHasACaseAndNoneChangesTheAccessory) {
    // Walks the program's own list of types, so a type added there without a row in kCases fails
    // here by name.
    for (const AccessoryTypeInfo& t : AccessoryTypes::All()) {
        bool covered = false;
        for (const Case& c : kCases)
            covered = covered || c.type == t.type;
        EXPECT_TRUE(covered) << t.name;
    }
    const auto a = make(T::DiagonalTies, {{3, 3000}, {4, 4000}});
    // Copied before the weight and reference are read. If either one stored a derived value in an
    // integer field, that slot would no longer match the copy.
    const auto before = a->Clone();
    (void)a->Weight();
    (void)a->SecRef();
    for (int slot = 0; slot < a->FieldCount_Integer(); ++slot)
        EXPECT_EQ(a->Field_Integer(slot), before->Field_Integer(slot));
}

TEST(AccessoryDerived, NumbersInDigitsKeepTheirSign) {
    EXPECT_EQ(AccessoryRules::digits(45, 4), "0045");
    // The width is a minimum: a number with more digits is written in full, not cut, which is why
    // a tie of 12345 gives "TR12345".
    EXPECT_EQ(AccessoryRules::digits(12345, 4), "12345");
    // The width counts digits only. The sign is put in front of the padded number, so the result
    // is five characters long.
    EXPECT_EQ(AccessoryRules::digits(-45, 4), "-0045");
    // Leading, inner and doubled blanks all go, not just those at the ends.
    EXPECT_EQ(AccessoryRules::noBlanks(" A B  C "), "ABC");
}

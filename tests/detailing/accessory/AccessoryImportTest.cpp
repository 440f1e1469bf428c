// Reading accessories back from transfer records: the part-reference patterns
// of AN records in their order, the CR, CT, SV and VB records, the older forms
// still read, and the records refused with their line in the import log.
#include "AccessoryTestSupport.h"
#include "AccessoryTransferTestSupport.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/AccessoryTransfer.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/transfer/clsTransfer.h"
#include "framework/KeyedCollection.h"

#include <gtest/gtest.h>
#include <vector>

using namespace accessorytest;
using T = AccessoryType;

namespace {

using Fields = std::vector<std::pair<int, FieldValue>>;

// The mark A1 and quantity 00003 are fixed here because expectRead looks for exactly that mark and
// a quantity of 3. A case that needs another mark or quantity calls accessoryRecord itself.
QByteArray of(const char* type, const char* reference, const char* length = "00000",
              std::initializer_list<Put> body = {}) {
    return accessoryRecord(type, reference, "A1", "00003", length, body);
}

::testing::AssertionResult hasFields(const clsAccessory& a, T type, const Fields& fields) {
    // The type goes first because a field number only has meaning within a type: field 2 is a
    // length of 3000 on a G140/150 but the reference CSC 175 on a bottom strut bracket.
    if (a.AccType() != type)
        return ::testing::AssertionFailure() << "type " << a.AccTypeName().toStdString() << " instead of "
                                             << AccessoryTypes::Name(type).toStdString();
    // Compares the listed fields alone and stops at the first that differs. A field left out of a
    // case is not checked, and an empty list leaves the type as the only thing compared here.
    for (const auto& [n, value] : fields) {
        const AccessoryField* f = AccessoryTypes::Field(type, n);
        // The kind of value held picks the getter, so a case must write a number, a text or a bool
        // to suit the field. For {0, 175} this test runs, while the other two get a null pointer
        // from get_if and are skipped.
        if (const qint32* i = std::get_if<qint32>(&value); i && a.IntegerField(n) != *i)
            return ::testing::AssertionFailure()
                   << f->caption << " " << a.IntegerField(n) << " instead of " << *i;
        if (const char* const* t = std::get_if<const char*>(&value);
            t && a.StringField(n) != QLatin1String(*t))
            return ::testing::AssertionFailure()
                   << f->caption << " '" << a.StringField(n).toStdString() << "' instead of '" << *t << "'";
        if (const bool* b = std::get_if<bool>(&value); b && a.BooleanField(n) != *b)
            return ::testing::AssertionFailure()
                   << f->caption << " " << a.BooleanField(n) << " instead of " << *b;
    }
    return ::testing::AssertionSuccess();
}

// One record and the accessory expected from it. Where what opens with a number, that is the place
// of the pattern in the order they are tried.
struct ReadCase {
    const char* what;
    QByteArray record;
    T type;
    Fields fields;
};

// Tests go through read, which imports one record into the project's list and keeps the error text
// for the assertions that follow. Within a test the list carries over from one read to the next
// unless it is cleared; the tests that count accessories or compare key numbers rely on that.
class AccessoryImport : public AccessoryProjectTest {
protected:
    // Reads one record into the project's accessories; the error text it gave.
    bool read(const QByteArray& bytes) {
        clsTransfer t;
        t.setRecord(bytes);
        // Filled beforehand so that a successful import has to empty the text itself. Without
        // this, the check for an empty error in expectRead would pass even if the import never
        // touched it.
        error = QStringLiteral("left over");
        return AccessoryTransfer::TransferFile_Import(list(), t, error);
    }
    // Items are counted from 1, so the count is also the index of the newest accessory. The list
    // must hold at least one.
    const clsAccessory& last() { return list().Item(list().Count()); }

    // A refused record or a wrong count ends the table, because last() would then have no sure
    // accessory to look at. A wrong mark, quantity or field is reported and the next case still
    // runs.
    void expectRead(const std::vector<ReadCase>& cases) {
        for (const ReadCase& c : cases) {
            SCOPED_TRACE(c.what);
            // Starting each case from an empty list makes a count of 1 mean that this record added
            // exactly one accessory, and that last() is the one it added.
            list().Accessories().Clear();
            ASSERT_TRUE(read(c.record)) << error.toStdString();
            EXPECT_EQ(error, QString());
            ASSERT_EQ(list().Count(), 1);
            EXPECT_EQ(last().mark(), "A1");
            EXPECT_EQ(last().Qty(), 3);
            EXPECT_TRUE(hasFields(last(), c.type, c.fields));
        }
    }

    QString error;
};

} // namespace

// Each pattern in its place: a reference that two patterns match is read by
// the earlier one (SV4 and SV150, SWF and SWBP1, TRSP and TRHD before TR).
TEST_F(AccessoryImport, ANRecordsByTheirPartReferencePatternsInOrder) {
    // Where a stored length differs from the finished length in the record, the pattern applies an
    // allowance: TR 01050 gives 1000, SWF 00998 gives 1000 and TRSP 01950 gives 2000. The angle
    // strut size follows 0P, so SW0P175 puts 175 in field 5. The apex tie takes 600, 45 and 145
    // from the notes text and its overall length 2400 from the finished length. The ten digits
    // given to a diagonal tie split into two fives, so 0100002000 becomes 1000 and 2000.
    expectRead({
        {"1: Torvane sleeve 60", an("MSL17560"), T::SleevesTorvane, {{0, 175}, {1, "M SL 175 60"}}},
        {"2: Torvane sleeve 70", an("MSL20570"), T::SleevesTorvane, {{0, 205}, {1, "M SL 205 70"}}},
        {"3: Torvane sleeve S code", an("S175"), T::SleevesTorvane, {{0, 175}, {1, "S175"}}},
        {"4: Selvac sleeve 60 read as 65 at 175",
         an("CSL17560"),
         T::SleevesSelvac,
         {{0, 175}, {1, "CSL 175/65"}}},
        {"4: Selvac sleeve 60 read as 65 at 205",
         an("CSL20560"),
         T::SleevesSelvac,
         {{0, 205}, {1, "CSL 205/65"}}},
        {"4: Selvac sleeve 60 read as 70 at 220",
         an("CSL22060"),
         T::SleevesSelvac,
         {{0, 220}, {1, "CSL 220/70"}}},
        {"4: Selvac sleeve 60 kept at 250", an("CSL25060"), T::SleevesSelvac, {{0, 250}, {1, "CSL 250/60"}}},
        {"4: Selvac sleeve with its slash", an("CSL175/65"), T::SleevesSelvac, {{0, 175}, {1, "CSL 175/65"}}},
        {"5: bottom strut bracket",
         an("CSC175", "00250"),
         T::BottomStrutBracket,
         {{0, 175}, {1, 250}, {2, "CSC 175"}}},
        {"6: angle cleat", an("MTC205"), T::AngleCleats, {{0, 205}, {1, "MTC 205"}}},
        {"7: cleader angle AC", an("AC"), T::StandardCleaderAngles, {{0, "AC 45 mm x 45 mm, 2.0 mm"}}},
        {"7: cleader angle AR", an("AR"), T::StandardCleaderAngles, {{0, "AR 70 mm x 70 mm, 2.7 mm"}}},
        {"8: Selvac end cleat before base cleats", an("SV4"), T::SelvacEndCleats, {{0, "SV 4"}}},
        {"9: eaves strut", an("NS", "03000"), T::EavesStrut, {{0, 3000}}},
        {"10: tubular tie TSA: finished length + 2",
         an("TSA", "01498"),
         T::TubularTies,
         {{0, "TSA"}, {1, 1500}, {2, "TSA 1500"}}},
        {"10: tubular tie TS14: + 22",
         an("TS14", "01478"),
         T::TubularTies,
         {{0, "TS14"}, {1, 1500}, {2, "TS14 1500"}}},
        {"10: another TS code keeps the defaults",
         an("TSX", "01498"),
         T::TubularTies,
         {{0, "TSA"}, {1, 0}, {2, "TSA 0000"}}},
        {"11: grapnel tie", an("TM1500", "01500"), T::GrapnelTies, {{0, 1500}, {1, "TM 1500"}}},
        {"12: clamp plate CA145", an("CA145"), T::ClampPlates, {{0, "CA 145"}}},
        {"12: clamp plate CA", an("CA"), T::ClampPlates, {{0, "CA"}}},
        {"13: Quellon pair", an("QL1 (Pair)"), T::Quellons, {{0, "QL1 (Pair)"}}},
        {"13: single Quellon", an("QL1A"), T::Quellons, {{0, "QL1A (Single)"}}},
        {"14: restraint: finished length - 50",
         an("RNB", "00650"),
         T::RafterStanchionRestraints,
         {{0, "RNB"}, {1, 600}, {2, "RNB 0600"}}},
        {"15: screwed rod tie", an("TR", "01050"), T::ScrewedRodTies, {{0, 1000}, {1, "TR 1000"}}},
        {"16: stub: finished length - 75",
         an("SM", "00575"),
         T::TorvaneSelvacStubs,
         {{0, 500}, {1, "SM 0500"}}},
        {"17: heavy duty zed spacer", an("ZH8041"), T::HeavyDutyZedSpacer, {}},
        {"18: ridge splice plate", an("RSP"), T::RidgeSplicePlate, {}},
        {"19: eaves beam cleat EBC1", an("EBC1"), T::EavesBeamCleatEBC1, {}},
        {"20: web fix", an("NB1"), T::EavesStrutCleatWebFix, {}},
        {"21: flange fix", an("NB2215"), T::EavesStrutCleatFlangeFix, {{0, "E215"}}},
        {"22: eaves strut bracket", an("NB3"), T::EavesStrutBracket, {}},
        {"23: apex tie from its notes",
         an("AT", "02400", {{96, "45 45 0600 145"}}),
         T::ApexTies,
         {{0, 600}, {1, 45}, {2, 145}, {3, 2400}, {4, "AT 2400/45"}}},
        {"24: angle strut SWF before SW",
         an("SWF", "00998"),
         T::AngleStrutSystemTiled,
         {{0, "Angle strut (SWF)"}, {4, 1000}}},
        {"24: angle strut SW below 300: + 22",
         an("SW0P175", "01178"),
         T::AngleStrutSystemTiled,
         {{0, "Angle strut (SW)"}, {5, 175}, {4, 1200}, {1, 0}, {3, "SWBP1"}}},
        {"24: angle strut SX of 300: + 42",
         an("SX0P300", "01158"),
         T::AngleStrutSystemTiled,
         {{0, "Angle strut (SX)"}, {5, 300}, {4, 1200}}},
        {"24: angle strut SY",
         an("SY", "00998"),
         T::AngleStrutSystemTiled,
         {{0, "Angle strut (SY)"}, {4, 1000}}},
        {"24: rod diagonal before screwed rod ties",
         an("TRSP", "01950"),
         T::AngleStrutSystemTiled,
         {{0, "Rod Diagonal (TRSP)"}, {6, 2000}}},
        {"25: TRHD tie: the angle code dropped",
         an("TRHD45", "00000", {{117, "0100001000"}}),
         T::DiagonalTies,
         {{0, "Single"}, {1, false}, {2, "TRHD"}, {3, 1000}, {4, 1000}, {5, 0}}},
        {"25: DA is the double tie",
         an("DACF", "02500"),
         T::DiagonalTies,
         {{0, "Double"}, {1, true}, {2, "DACF"}, {3, 0}, {4, 0}, {5, 2500}}},
        {"25: DB is the single tie",
         an("DB", "00000", {{117, "0100002000"}}),
         T::DiagonalTies,
         {{0, "Single"}, {1, false}, {2, "DB"}, {3, 1000}, {4, 2000}}},
        {"26: cold-rolled base cleat",
         an("SV150"),
         T::SelvacBaseCleats,
         {{0, "Cold Rolled"}, {1, 150}, {3, "SV 150"}, {2, "Uncoated"}}},
        {"26: hot-rolled base cleat",
         an("SVH150"),
         T::SelvacBaseCleats,
         {{0, "Hot Rolled"}, {1, 150}, {3, "SVH 150"}}},
        {"26: SV and a digit outside 2-6", an("SV7"), T::SelvacBaseCleats, {{1, 7}, {3, "SV 7"}}},
        {"27: base plate", an("MPB175"), T::SelvacBasePlates, {{0, "MPB"}, {1, 175}, {2, "MPB 175"}}},
    });
}

// In the CT records the text at 96 opens with a size that gains an allowance by type: 234 + 16 =
// 250 for a bolted-on eaves beam cleat, 181 + 3 = 184 for a Selvac cleat, and 240 kept as it is
// for the purlin/rail cleat. After YES, the first letter is y for Bolt On or n for Weld On, and
// the second is the finish: g Galvanised, b Uncoated, c Primer Paint. An unknown finish falls back
// to Uncoated and an unknown beam to E185. A blank third letter reads as not extended.
TEST_F(AccessoryImport, CRCTSVAndVBRecords) {
    // A G140/150 hole near the start keeps its distance, 100 giving field 3 as 100; one near the
    // far end is measured from there, 3000 - 2800 giving field 4 as 200. A hole exactly halfway,
    // at 1500, counts from the start. Cleat codes lose their leading zeros, so 0MTC145 becomes MTC
    // 145, and seven zeros become None. For the valley beam, 62 picks M 3162 and the 66 after it
    // sets the centre cleat. CR items are seven characters with the size in the first five:
    // 0015018 gives 150.
    expectRead({
        {"CR AC", of("CR", "AC", "04000"), T::StandardCleaderAngles, {{0, "AC 45 mm x 45 mm, 2.0 mm"}}},
        {"CR AR: a structural angle of length 4000 and no dimensions",
         of("CR", "AR", "04000"),
         T::RodazavareCleaderAngles,
         {{0, 4000}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        {"CR items in order",
         of("CR", "AR", "03000",
            {{96, "0015018"
                  "0090018"
                  "00000  "}}),
         T::RodazavareCleaderAngles,
         {{0, 3000}, {1, 150}, {2, 900}, {3, 0}, {4, 0}, {5, 0}}},
        {"CT eaves beam cleat bolted on: + 16",
         of("CT", "NC185B", "00000", {{96, "234   YESygnnn"}}),
         T::EavesBeamCleats,
         {{0, "Bolt On"}, {1, "Galvanised"}, {2, "E185"}, {3, 250}, {4, "NC185Bx250"}}},
        {"CT eaves beam cleat welded on: + 6",
         of("CT", "NC265", "00000", {{96, "244   YESnbnnn"}}),
         T::EavesBeamCleats,
         {{0, "Weld On"}, {1, "Uncoated"}, {2, "E265"}, {3, 250}, {4, "NC265x250"}}},
        {"CT eaves beam cleat of an unknown beam and finish",
         of("CT", "NC999", "00000", {{96, " 50   YESnxnnn"}}),
         T::EavesBeamCleats,
         {{1, "Uncoated"}, {2, "E185"}, {3, 56}, {4, "NC185x56"}}},
        {"CT MS 120x extended: + 3, the reference padded",
         of("CT", "MS120BX", "00000", {{96, "123   YESybynn"}}),
         T::MS120x,
         {{0, "Bolt On"}, {1, true}, {2, "MS 120BX   "}, {3, "Uncoated"}, {4, 126}}},
        {"CT Selvac cleat double",
         of("CT", "MD175BX", "00000", {{96, "181 70YESycyyn"}}),
         T::SelvacCleats,
         {{0, "Bolt On"},
          {1, "Double"},
          {2, true},
          {3, 175},
          {4, "MD 175BX   "},
          {5, true},
          {6, "Primer Paint"},
          {7, 184},
          {8, 70}}},
        {"CT purlin/rail cleat by its depth",
         of("CT", "MS235B", "00000", {{96, "240   YESygnnn"}}),
         T::PurlinRailCleats,
         {{0, "Bolt On"},
          {1, "Single"},
          {2, false},
          {3, 235},
          {4, "MS 235B    "},
          {6, "Galvanised"},
          {7, 240}}},
        {"CT an older extended cleat: X ending, blank flag",
         of("CT", "MS175X", "00000", {{96, "148   YESnb nn"}}),
         T::SelvacCleats,
         {{0, "Weld On"}, {2, false}, {3, 175}, {7, 151}}},
        {"SV G140/150 without cleats or holes: Dim 'X' and 'Y' 0",
         of("SV", "G140150", "03000", {{104, "0000000"}, {118, "0000000"}}),
         T::G140_150,
         {{0, "None"}, {1, "None"}, {2, 3000}, {3, 0}, {4, 0}}},
        {"SV G140/150 with both ends",
         of("SV", "X140150", "03000",
            {{104, "0MTC145"}, {118, "000EBC1"}, {132, webHoles("00100") + webHoles("02800")}}),
         T::G140_150,
         {{0, "MTC 145"}, {1, "EBC1"}, {2, 3000}, {3, 100}, {4, 200}}},
        {"SV G140/150 with holes at the far end only: Dim 'Y' alone",
         of("SV", "X140150", "03000", {{104, "000QL1A"}, {118, "0000000"}, {132, webHoles("02800")}}),
         T::G140_150,
         {{0, "QL1A"}, {1, "None"}, {3, 0}, {4, 200}}},
        {"SV G140/150 with holes at the near end only: Dim 'X' alone",
         of("SV", "G140150", "03000", {{104, "0000000"}, {118, "0000000"}, {132, webHoles("00150")}}),
         T::G140_150,
         {{3, 150}, {4, 0}}},
        {"SV G140/150 with holes in the middle: Dim 'X'",
         of("SV", "G140150", "03000", {{104, "0000000"}, {118, "0000000"}, {132, webHoles("01500")}}),
         T::G140_150,
         {{3, 1500}, {4, 0}}},
        {"VB with a centre cleat: + 10",
         of("VB", "H175150", "05990", {{96, "62     66"}}),
         T::ValleyBeam,
         {{0, "H175/150"}, {1, "M 3162"}, {2, true}, {3, 6000}}},
        {"VB without",
         of("VB", "H175150", "05990", {{96, "61"}}),
         T::ValleyBeam,
         {{1, "M 3161"}, {2, false}}},
    });
}

// Refused records leave nothing behind and say why in one line; a value the
// accessory cannot hold refuses its record rather than the whole import.
TEST_F(AccessoryImport, RecordsThatCannotBeReadAreRefusedWithTheirLine) {
    // The limits are those of a signed 16-bit integer, which is why a quantity of 40000 is refused
    // although it fits the five characters of the record.
    const QString range = " Out of Range (-32768 to 32767)";
    // Each line names the reference and mark; a bad value adds its caption, the value and the
    // reason. The value quoted is the one to be stored, not always the one in the record: TSA
    // 32766 gains its allowance of 2 and is reported as Centres 32768, one past the limit. SWBP1
    // is refused as a record of its own, though an SW angle strut carries that name in its field
    // 3.
    const struct {
        const char* what;
        QByteArray record;
        QString error;
    } cases[] = {
        {"no pattern", an("XYZ"), "- Reference: XYZ, Mark: A1"},
        {"a backing plate", accessoryRecord("AN", "SWBP1", "P1", "00004", "00000"),
         "- Reference: SWBP1, Mark: P1"},
        {"tubular tie TSC", an("TSC", "01498"), "- Reference: TSC, Mark: A1"},
        {"tubular tie TSD", an("TSD"), "- Reference: TSD, Mark: A1"},
        {"a record type of another family", of("EB", "NS", "03000"), "- Reference: NS, Mark: A1"},
        {"a quantity that is no number", accessoryRecord("AN", "NS", "A1", "12X", "03000"),
         "- Reference: NS, Mark: A1, Quantity: 12X - Quantity Not Recognised"},
        {"no quantity", accessoryRecord("AN", "NS", "A1", "", "03000"),
         "- Reference: NS, Mark: A1, Quantity:  - Quantity Not Recognised"},
        {"a quantity beyond 16 bits", accessoryRecord("AN", "NS", "A1", "40000", "03000"),
         "- Reference: NS, Mark: A1, Quantity: 40000 - Quantity" + range},
        {"a finished length beyond 16 bits", an("NS", "99999"),
         "- Reference: NS, Mark: A1, Finished Length: 99999 - Finished Length" + range},
        {"a value beyond 16 bits once the allowance is added", an("TSA", "32766"),
         "- Reference: TSA, Mark: A1, Centres: 32768 - Centres" + range},
        {"an angle strut size that is no number", an("SW0PABC", "01178"),
         "- Reference: SW0PABC, Mark: A1, Section Size: ABC - Section Size Not Recognised"},
        {"a G140/150 hole beyond 16 bits",
         of("SV", "G140150", "03000", {{132, QByteArray("WB02099999") + "14"}}),
         "- Reference: G140150, Mark: A1, Dim 'X': 99999 - Dim 'X'" + range},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(read(c.record));
        // The whole text is compared, so this also shows that the left-over text was replaced and
        // not added to.
        EXPECT_EQ(error, c.error);
        // The list is not cleared between these cases, so a count of 0 holds for all the refusals
        // up to this one.
        EXPECT_EQ(list().Count(), 0);
    }
}

// If the first accessory gets number n, the refused record takes n + 1 and the next accessory n +
// 2. The gap shows in the IDs although the list holds only two accessories.
TEST_F(AccessoryImport, ARefusedRecordUsesUpAKeyNumber) {
    ASSERT_TRUE(read(an("RSP")));
    const QString first = last().ID();
    ASSERT_FALSE(read(an("XYZ")));
    ASSERT_TRUE(read(an("RSP")));
    // The number starts after the first two characters of the ID, so mid(2) leaves just the digits
    // to compare.
    EXPECT_EQ(last().ID().mid(2).toInt(), first.mid(2).toInt() + 2) << first.toStdString();
}

// The quantity is stricter than the length: blanks around the 3 are accepted here, but 12X and an
// empty quantity are refused in the table of refusals above, while an empty length simply reads as
// 0.
TEST_F(AccessoryImport, NumbersAreReadFromTheNumericPartOfAField) {
    // Text around the number is taken off; a field with none reads as 0.
    expectRead({
        {"letters after the length", an("NS", "300mm"), T::EavesStrut, {{0, 300}}},
        {"a blank length", an("NS", ""), T::EavesStrut, {{0, 0}}},
        {"a quantity with blanks", accessoryRecord("AN", "RSP", "A1", "  3  ", ""), T::RidgeSplicePlate, {}},
    });
}

// The transfer reader hands every accessory record over and lists each
// distinct refusal once; a G140/150 written as a Selvac record is read once.
TEST_F(AccessoryImport, TheReaderListsEachRefusalOnceAndSkipsAG140HeldAlready) {
    clsTransfer t;
    std::map<int, QString> errors; // by family index
    // Creates the family's entry at once and watches it through the reference. References into a
    // std::map stay valid when other families add their own entries, so this shows the log as it
    // grows.
    const QString& accessories = errors[AccessoryProject::FamilyIndex];
    const auto hand = [&](const QByteArray& bytes) {
        t.setRecord(bytes);
        t.RecordImport(errors);
    };
    // The first two records give the same line and are listed once; the third differs only in its
    // mark, which is enough to make its line distinct. Lines end in a carriage return.
    hand(an("XYZ"));
    hand(an("XYZ"));
    hand(accessoryRecord("AN", "XYZ", "A2", "00001", ""));
    // A readable record after the refusals: it is the one accessory counted below and adds nothing
    // to the log.
    hand(of("CT", "MS120B", "00000", {{96, "126   YESybnnn"}}));
    EXPECT_EQ(accessories, "- Reference: XYZ, Mark: A1\r- Reference: XYZ, Mark: A2\r");
    EXPECT_EQ(list().Count(), 1);

    const QByteArray g140 = accessoryRecord("SV", "G140150", "G1", "00002", "03000", {{104, "0000000"}});
    hand(g140);
    hand(g140); // the same mark again: skipped without a word
    // Another mark and the X form of the reference, so this one is added alongside G1.
    hand(accessoryRecord("SV", "X140150", "G2", "00002", "03000", {{104, "0000000"}}));
    EXPECT_EQ(list().AccType_Count(T::G140_150), 2);
    // The index runs over the whole list, not the type: the MS 120x is 1, G1 is 2 and G2 is 3. Had
    // the repeated G1 been added, G2 would be at 4.
    EXPECT_EQ(list().IndexByMark("G2", T::G140_150), 3);
    EXPECT_EQ(accessories, "- Reference: XYZ, Mark: A1\r- Reference: XYZ, Mark: A2\r");
    // Handing a record over may create entries for other families; those have to be empty, so no
    // refusal is reported under the wrong family.
    for (const auto& [index, text] : errors)
        EXPECT_TRUE(index == AccessoryProject::FamilyIndex || text.isEmpty()) << index;
}

// The import hands the family a Selvac record only where it carries a G140/150.
TEST_F(AccessoryImport, TheFamilyClaimsOnlyAG140WrittenAsASelvacRecord) {
    const FamilyDescriptor::TransferHooks hooks = AccessoryTransfer::Hooks();
    // The hook is tested before use because the loop below calls it directly, and an unset one has
    // to stop the test here.
    ASSERT_TRUE(hooks.ClaimsRecord);
    // A claim needs the type SV and a reference starting with G140150 or X140150 in capitals. More
    // text may follow, as in G140150A, but nothing may come before, as in GX140150, and a last
    // digit of 1 already fails.
    const struct {
        const char* type;
        const char* reference;
        bool claimed;
    } cases[] = {
        {"SV", "G140150", true},   {"SV", "X140150", true},  {"SV", "G140150A", true},
        {"SV", "g140150", false},  {"SV", "G140151", false}, {"SV", "L145/65/16", false},
        {"SV", "GX140150", false}, {"SQ", "G140150", false}, {"AN", "G140150", false},
    };
    clsTransfer t;
    for (const auto& c : cases) {
        t.setRecord(accessoryRecord(c.type, c.reference, "G1", "00001", "03000"));
        EXPECT_EQ(hooks.ClaimsRecord(t), c.claimed) << c.type << " " << c.reference;
    }
}

// What each accessory writes into the transfer file, byte for byte: the
// record type, part reference and finished length of every type and variant,
// the bodies, the extra records of a Quellon pair and of backing plates, and
// the values for which no record can be written.
#include "AccessoryTestSupport.h"
#include "AccessoryTransferTestSupport.h"
#include "detailing/accessory/AccessoryTransfer.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/transfer/clsTransfer.h"
#include "framework/KeyedCollection.h"

#include <gtest/gtest.h>
#include <vector>

using namespace accessorytest;
using T = AccessoryType;

namespace {

// One row of the golden table. The field pairs are set in the order listed, on top of whatever the
// type starts with, so a field left out keeps its default. The records are joined in the order
// listed, which makes their order part of the expectation: the backing plate's record has to stand
// before its strut's.
struct ExportCase {
    const char* what;
    T type;
    std::vector<std::pair<int, FieldValue>> fields;
    std::vector<QByteArray> records;
};

// Five empty slots of seven characters each: a five-digit dimension and two more characters, which
// are blank when the slot is unused. A slot in use looks like "0015018", for a dimension of 150.
// The blanks count, because dropping them would shorten the body and shift what follows.
const QByteArray kNoCleaderHoles = "00000  00000  00000  00000  00000  ";

// The table is built on the first call and shared afterwards, so callers get a reference they must
// not change. Mark A1 and quantity 00003 recur in the written-out records because the fixture's
// add() gives every accessory that mark and, unless told otherwise, a quantity of 3. Changing
// either default means changing the whole table.
const std::vector<ExportCase>& exportCases() {
    // In the cleat bodies the characters after YES are, in order, bolted on (y or n), the finish
    // (g galvanised, b uncoated, c primer paint, blank for another finish), extended, stiffened
    // and a last n. So "181 70YESycyyn" is a bolted, primed, extended and stiffened cleat. Its 181
    // is Dim X 184 less 3, a deduction tied to the extension: the single welded cleat keeps its
    // 151, while the extended MS 120BX turns 126 into 123.
    static const std::vector<ExportCase> cases = {
        {"Torvane sleeve", T::SleevesTorvane, {{0, 175}, {1, "M SL 175 60"}}, {an("MSL17560")}},
        {"Selvac sleeve: blanks and slash removed",
         T::SleevesSelvac,
         {{0, 175}, {1, "CSL 175/65"}},
         {an("CSL17565")}},
        {"bottom strut bracket",
         T::BottomStrutBracket,
         {{0, 175}, {1, 250}, {2, "CSC 175"}},
         {an("CSC175", "00250")}},
        {"angle cleat", T::AngleCleats, {{0, 205}, {1, "MTC 205"}}, {an("MTC205")}},
        {"standard cleader angle AC",
         T::StandardCleaderAngles,
         {{0, "AC 45 mm x 45 mm, 2.0 mm"}},
         {accessoryRecord("CR", "AC", "A1", "00003", "04000", {{96, kNoCleaderHoles}})}},
        {"standard cleader angle AR",
         T::StandardCleaderAngles,
         {{0, "AR 70 mm x 70 mm, 2.7 mm"}},
         {accessoryRecord("CR", "AR", "A1", "00003", "04000", {{96, kNoCleaderHoles}})}},
        {"Selvac end cleat", T::SelvacEndCleats, {{0, "SV 4"}}, {an("SV4")}},
        {"Rodazavare cleader: the dimensions set come first, without gaps",
         T::RodazavareCleaderAngles,
         {{0, 3000}, {2, 150}, {4, 900}},
         {accessoryRecord("CR", "AR", "A1", "00003", "03000",
                          {{96, "0015018"
                                "0090018"
                                "00000  "
                                "00000  "
                                "00000  "}})}},
        {"G140/150 without cleats or holes",
         T::G140_150,
         {{2, 3000}},
         {accessoryRecord("SV", "G140150", "A1", "00003", "03000", {{104, "0000000"}, {118, "0000000"}})}},
        {"G140/150 with cleats and holes at both ends, Dim 'X' first",
         T::G140_150,
         {{0, "MTC 145"}, {1, "EBC1"}, {2, 3000}, {3, 100}, {4, 200}},
         {accessoryRecord(
             "SV", "X140150", "A1", "00003", "03000",
             {{104, "0MTC145"}, {118, "000EBC1"}, {132, webHoles("00100") + webHoles("02800")}})}},
        {"G140/150 with holes at one end only",
         T::G140_150,
         {{0, "QL1A"}, {2, 3000}, {4, 200}},
         {accessoryRecord("SV", "X140150", "A1", "00003", "03000",
                          {{104, "000QL1A"}, {118, "0000000"}, {132, webHoles("02800")}})}},
        {"eaves beam cleat bolted on: six characters, length - 16",
         T::EavesBeamCleats,
         {{0, "Bolt On"}, {1, "Galvanised"}, {2, "E185"}, {3, 250}, {4, "NC185Bx250"}},
         {accessoryRecord("CT", "NC185B", "A1", "00003", "00000", {{96, "234   YESygnnn"}})}},
        {"eaves beam cleat welded on: five characters, length - 6",
         T::EavesBeamCleats,
         {{0, "Weld On"}, {1, "Uncoated"}, {2, "E215"}, {3, 250}, {4, "NC215x250"}},
         {accessoryRecord("CT", "NC215", "A1", "00003", "00000", {{96, "244   YESnbnnn"}})}},
        {"eaves beam cleat of another finish: no finish flag",
         T::EavesBeamCleats,
         {{0, "Weld On"}, {1, "Chrome"}, {2, "E215"}, {3, 56}, {4, "NC215x56"}},
         {accessoryRecord("CT", "NC215", "A1", "00003", "00000", {{96, " 50   YESn nnn"}})}},
        {"tubular tie TSA: centres - 2", T::TubularTies, {{0, "TSA"}, {1, 1500}}, {an("TSA", "01498")}},
        {"tubular tie TSB", T::TubularTies, {{0, "TSB"}, {1, 900}}, {an("TSB", "00898")}},
        {"tubular tie TS14: centres - 22", T::TubularTies, {{0, "TS14"}, {1, 1500}}, {an("TS14", "01478")}},
        {"grapnel tie", T::GrapnelTies, {{0, 900}}, {an("TM0900", "00900")}},
        {"clamp plate", T::ClampPlates, {{0, "CA 145"}}, {an("CA145")}},
        {"Quellon pair: QL1A then QL1B, both of the full quantity",
         T::Quellons,
         {{0, "QL1 (Pair)"}},
         {an("QL1A"), an("QL1B")}},
        {"single Quellon", T::Quellons, {{0, "QL1B (Single)"}}, {an("QL1B")}},
        {"restraint RNA: Dim 'A' + 50",
         T::RafterStanchionRestraints,
         {{0, "RNA"}, {1, 1200}},
         {an("RNA", "01250")}},
        {"restraint RNB", T::RafterStanchionRestraints, {{0, "RNB"}, {1, 600}}, {an("RNB", "00650")}},
        {"screwed rod tie: Dim 'A' + 50", T::ScrewedRodTies, {{0, 1000}}, {an("TR", "01050")}},
        {"stub: Dim 'A' + 75", T::TorvaneSelvacStubs, {{0, 500}}, {an("SM", "00575")}},
        {"heavy duty zed spacer", T::HeavyDutyZedSpacer, {}, {an("ZH8041")}},
        {"ridge splice plate", T::RidgeSplicePlate, {}, {an("RSP")}},
        {"eaves beam cleat EBC1", T::EavesBeamCleatEBC1, {}, {an("EBC1")}},
        {"eaves strut cleat web fix", T::EavesStrutCleatWebFix, {}, {an("NB1")}},
        {"eaves strut cleat flange fix", T::EavesStrutCleatFlangeFix, {{0, "E215"}}, {an("NB2215")}},
        {"eaves strut bracket", T::EavesStrutBracket, {}, {an("NB3")}},
        {"apex tie: the angle twice, Dim 'B', purlin depth in the notes",
         T::ApexTies,
         {{0, 600}, {1, 45}, {2, 145}, {3, 2400}},
         {an("AT", "02400", {{96, "45 45 0600 145"}})}},
        {"apex tie of a one-digit angle",
         T::ApexTies,
         {{0, 300}, {1, 5}, {2, 70}, {3, 652}},
         {an("AT", "00652", {{96, " 5  5 0300 070"}})}},
        {"angle strut SW with backing plates: the plate record first",
         T::AngleStrutSystemTiled,
         {{0, "Angle strut (SW)"}, {1, 4}, {2, "P1"}, {3, "SWBP1"}, {4, 1200}, {5, 175}},
         {accessoryRecord("AN", "SWBP1", "P1", "00004", "00000"), an("SW0P175", "01178")}},
        {"angle strut SW of section 300: centres - 42",
         T::AngleStrutSystemTiled,
         {{0, "Angle strut (SW)"}, {4, 1200}, {5, 300}},
         {an("SW0P300", "01158")}},
        {"angle strut SX",
         T::AngleStrutSystemTiled,
         {{0, "Angle strut (SX)"}, {4, 1000}, {5, 145}},
         {an("SX0P145", "00978")}},
        {"angle strut SY",
         T::AngleStrutSystemTiled,
         {{0, "Angle strut (SY)"}, {4, 1000}},
         {an("SY", "00998")}},
        {"angle strut SWF",
         T::AngleStrutSystemTiled,
         {{0, "Angle strut (SWF)"}, {4, 1000}},
         {an("SWF", "00998")}},
        {"rod diagonal: hole to hole - 50, never a plate record",
         T::AngleStrutSystemTiled,
         {{0, "Rod Diagonal (TRSP)"}, {1, 4}, {2, "P1"}, {6, 2000}},
         {an("TRSP", "01950")}},
        {"valley beam with a centre cleat: length - 10",
         T::ValleyBeam,
         {{0, "H175/150"}, {1, "M 3162"}, {2, true}, {3, 6000}},
         {accessoryRecord("VB", "H175150", "A1", "00003", "05990", {{96, "62     66"}})}},
        {"valley beam without",
         T::ValleyBeam,
         {{0, "H175/150"}, {1, "M 3161"}, {3, 6000}},
         {accessoryRecord("VB", "H175150", "A1", "00003", "05990", {{96, "61"}})}},
        {"diagonal tie TRHD at 45 degrees",
         T::DiagonalTies,
         {{0, "Single"}, {2, "TRHD"}, {3, 1000}, {4, 1000}},
         {an("TRHD45", "00000", {{117, "0100001000"}})}},
        {"diagonal tie TRHD at 26.57 degrees",
         T::DiagonalTies,
         {{0, "Single"}, {2, "TRHD"}, {3, 1000}, {4, 2000}},
         {an("TRHD25", "00000", {{117, "0100002000"}})}},
        {"diagonal tie DA: no angle code",
         T::DiagonalTies,
         {{0, "Double"}, {2, "DA"}, {3, 1000}, {4, 1000}},
         {an("DA", "00000", {{117, "0100001000"}})}},
        {"diagonal tie known by its overall length only: no wire dimensions",
         T::DiagonalTies,
         {{0, "Single"}, {1, true}, {2, "DBCF"}, {5, 2500}},
         {an("DBCF", "02500")}},
        {"diagonal tie TRHD with Dim Y 0: no angle code",
         T::DiagonalTies,
         {{0, "Single"}, {2, "TRHD"}, {3, 0}, {4, 0}, {5, 2500}},
         {an("TRHD", "02500")}},
        {"diagonal tie TRHD with Dim X only: no angle code",
         T::DiagonalTies,
         {{0, "Single"}, {2, "TRHD"}, {3, 500}},
         {an("TRHD", "00000", {{117, "0050000000"}})}},
        {"Selvac base cleat",
         T::SelvacBaseCleats,
         {{0, "Hot Rolled"}, {1, 150}, {3, "SVH 150"}},
         {an("SVH150")}},
        {"Selvac base plate", T::SelvacBasePlates, {{0, "MPB"}, {1, 175}, {2, "MPB 175"}}, {an("MPB175")}},
        {"Selvac cleat double, extended, stiffened: Dim X - 3 and C/CRS",
         T::SelvacCleats,
         {{0, "Bolt On"},
          {1, "Double"},
          {2, true},
          {3, 175},
          {4, "MD 175BX"},
          {5, true},
          {6, "Primer Paint"},
          {7, 184},
          {8, 70}},
         {accessoryRecord("CT", "MD175BX", "A1", "00003", "00000", {{96, "181 70YESycyyn"}})}},
        {"Selvac cleat single welded: no C/CRS",
         T::SelvacCleats,
         {{0, "Weld On"}, {1, "Single"}, {3, 145}, {4, "MS 145"}, {6, "Uncoated"}, {7, 151}, {8, 70}},
         {accessoryRecord("CT", "MS145", "A1", "00003", "00000", {{96, "151   YESnbnnn"}})}},
        {"purlin/rail cleat",
         T::PurlinRailCleats,
         {{0, "Bolt On"}, {1, "Single"}, {3, 235}, {4, "MS 235B"}, {6, "Galvanised"}, {7, 240}},
         {accessoryRecord("CT", "MS235B", "A1", "00003", "00000", {{96, "240   YESygnnn"}})}},
        {"MS 120x extended",
         T::MS120x,
         {{0, "Bolt On"}, {1, true}, {2, "MS 120BX"}, {3, "Uncoated"}, {4, 126}},
         {accessoryRecord("CT", "MS120BX", "A1", "00003", "00000", {{96, "123   YESybynn"}})}},
        {"eaves strut", T::EavesStrut, {{0, 3000}}, {an("NS", "03000")}},
    };
    // For the G140/150 rows, a hole dimension at the far end is measured back from the length:
    // 3000 and 200 give 02800, while 100 at the near end stays 00100. Any cleat or hole turns the
    // reference from G140150 into X140150. Cleat names lose their blanks and are filled with zeros
    // on the left to seven characters, so "MTC 145" becomes 0MTC145.
    return cases;
}

// Runs exports against the project that AccessoryProjectTest creates for each test. add() puts
// accessories into that project's list, and exported() then writes the whole list and leaves the
// values that did not fit in misfits. Those belong to the latest export, so a test reads them
// after calling exported().
class AccessoryExport : public AccessoryProjectTest {
protected:
    // The records the accessories of the project write, and what did not fit.
    QByteArray exported() {
        // A new transfer for each export keeps the bytes and misfits of one case out of the next,
        // as tests call this repeatedly.
        clsTransfer t;
        t.setUseHQF(true);
        AccessoryTransfer::TransferFile_Export(list(), t);
        // The member outlives a single export, so without this the misfits of an earlier case
        // would be counted against the current one.
        misfits.clear();
        // Each misfit becomes one line of mark, caption and value, for example "A1 Tie Type: TS9",
        // so a test can compare the whole list of them at once.
        for (const clsTransfer::Misfit& m : t.misfits())
            misfits << m.mark + " " + m.caption + ": " + m.value;
        return t.hqfBytes();
    }

    // Adds an accessory with mark A1 to the project's list. The type goes in with Add because
    // setField looks up a field's slot by the accessory's type. The reference returned is the
    // project's own object, so a test can go on changing it before the export.
    clsAccessory& add(T type, const std::vector<std::pair<int, FieldValue>>& fields, qint16 qty = 3) {
        clsAccessory& a = list().Add({.AccType = type, .Mark = QStringLiteral("A1")});
        for (const auto& [n, value] : fields)
            setField(a, n, value);
        a.setQty(qty);
        return a;
    }

    QStringList misfits;
};

} // namespace

TEST_F(AccessoryExport, EveryTypeAndVariantWritesItsRecordsByteForByte) {
    // The array is indexed by the enum value itself, so it needs one more element than Count for
    // the value Count to be a valid index.
    bool seen[AccessoryTypes::Count + 1] = {};
    for (const ExportCase& c : exportCases()) {
        SCOPED_TRACE(c.what);
        // All cases share one project. Without clearing the list, each export would also write the
        // accessories of the cases before it.
        list().Accessories().Clear();
        add(c.type, c.fields);
        seen[size_t(c.type)] = true;
        QByteArray expected;
        for (const QByteArray& r : c.records)
            expected += r;
        // The export has to run before the misfits are compared, because exported() is what
        // refills them; the other way round, the check would look at the previous case.
        EXPECT_TRUE(sameRecords(exported(), expected));
        EXPECT_EQ(misfits, QStringList());
    }
    // Closes the table against the list of types: a type added to AccessoryTypes without a row
    // above fails here by name, even though every existing row still matches.
    for (const AccessoryTypeInfo& info : AccessoryTypes::All())
        EXPECT_TRUE(seen[size_t(info.type)]) << info.name << " has no golden record";
}

TEST_F(AccessoryExport, AccessoriesGoOutInCollectionOrderAndKeepTheSharedHeader) {
    add(T::EavesStrut, {{0, 3000}}, 2);
    add(T::GrapnelTies, {{0, 900}}, 0); // no quantity: no record
    // The reference is kept so that the mark can be changed after adding. Z9 and 7 differ from the
    // strut's A1 and 2, so a header carried over from one record to the next would show.
    clsAccessory& last = add(T::RidgeSplicePlate, {}, 7);
    last.setMark(QStringLiteral("Z9"));
    // The transfer is built here instead of through exported(), because the customer project and
    // contract number have to be set on it before the export.
    clsTransfer t;
    t.setUseHQF(true);
    t.setSW_CUSTOMER_PROJECT(QStringLiteral("DEPOT"));
    t.setSW_HALDOR_CONTRACT_NO(QStringLiteral("PH1"));
    AccessoryTransfer::TransferFile_Export(list(), t);
    QByteArray strut = accessoryRecord("AN", "NS", "A1", "00002", "03000");
    QByteArray plate = accessoryRecord("AN", "RSP", "Z9", "00007", "00000");
    // The expected records are built without the two job values, which are then written over them.
    // Each replacement removes exactly as many characters as it inserts, five at 32 and three at
    // 62, so the positions behind them do not move.
    for (QByteArray* r : {&strut, &plate}) {
        r->replace(32, 5, "DEPOT");
        r->replace(62, 3, "PH1");
    }
    EXPECT_TRUE(sameRecords(t.hqfBytes(), strut + plate));
}

// A value the record cannot hold stops the export with the mark and field
// named, rather than a record the machines would misread.
TEST_F(AccessoryExport, ValuesWithoutARecordOrThatDoNotFitAreNamed) {
    // The values shown are those after conversion, not those typed. Centres of 0 on a TSA tie
    // become 0 - 2 and are reported as -00002, and the clamp plate's reference is reported with
    // its blanks already removed. The MS 120x case is not extended, so its 1200 is reported
    // unreduced, with four digits where three fit.
    const struct {
        const char* what;
        T type;
        std::vector<std::pair<int, FieldValue>> fields;
        QString misfit;
    } cases[] = {
        {"a tie type outside the list", T::TubularTies, {{0, "TS9"}, {1, 1500}}, "A1 Tie Type: TS9"},
        {"a stay type outside the list",
         T::RafterStanchionRestraints,
         {{0, "RNC"}, {1, 100}},
         "A1 Stay Type: RNC"},
        {"a system type outside the list",
         T::AngleStrutSystemTiled,
         {{0, "Angle strut (SZ)"}},
         "A1 System Type: Angle strut (SZ)"},
        {"a reference longer than its field",
         T::ClampPlates,
         {{0, "CA 145 EXTRA LONG"}},
         "A1 Part Reference: CA145EXTRALONG"},
        {"a negative finished length", T::TubularTies, {{0, "TSA"}, {1, 0}}, "A1 Finished Length: -00002"},
        {"a cleat dimension past three digits", T::MS120x, {{4, 1200}}, "A1 Cleat X Dimension: 1200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list().Accessories().Clear();
        add(c.type, c.fields);
        // Called for the misfits it collects; the bytes are of no interest here.
        exported();
        // The whole list is compared, so a second misfit from the same accessory fails the case as
        // well as a missing one.
        EXPECT_EQ(misfits, c.misfit.isEmpty() ? QStringList() : QStringList{c.misfit});
    }
}

// The code is the angle whose tangent is x / y, rounded to a multiple of five and written with two
// digits. For 1000 / 2000 that is 26.57 degrees, or 5.31 fives, giving "25"; for 2000 / 1000 it is
// 63.43 degrees, or 12.69 fives, giving "65". A y of 0 gives no code at all, even though x / y
// grows towards 90 degrees as y shrinks. The last two rows bracket the change from 10 to 15
// instead of landing on it.
TEST(AccessoryAngleCode, NearestFiveDegreesHalvesToEven) {
    const struct {
        qint32 x, y;
        const char* code;
    } cases[] = {
        {1000, 1000, "45"},
        {1000, 2000, "25"},
        {2000, 1000, "65"},
        {1, 10000, "00"},
        {10000, 1, "90"},
        {0, 1000, "00"},
        {1000, 0, ""},
        {0, 0, ""},
        // just either side of 12.5 degrees (tan 12.5 = 0.22169466)
        {2216946, 10000000, "10"},
        {2216948, 10000000, "15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessoryTransfer::DiagonalAngleCode(c.x, c.y), c.code) << c.x << "/" << c.y;
}

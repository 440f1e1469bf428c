// Eaves-beam records: what a beam writes, byte for byte; what a record gives
// back, with its holes recognised from the details; and records from other
// programs that cannot be read, refused one by one.
#include "../torvane/TorvaneTestProject.h"
#include "../transfer/BarRecordFixture.h"
#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamTransfer.h"

#include <gtest/gtest.h>

using namespace barrecord;

// Checks eaves-beam records in both directions. Export is compared with the exact bytes expected;
// import is judged by the beams it leaves in the list, the error text it returns and the kept
// flag. The fixture passes the family's own export or import function to the base fixture, which
// does the running. A beam's ends and holes are shifted by 5 mm on the way out and shifted back on
// the way in.
class EavesBeamRecord : public BarRecordTest {
protected:
    EavesBeamRecord() : BarRecordTest(torvanetest::useTestCatalogues) {}

    QByteArray exported(clsEavesBeams& beams) {
        return BarRecordTest::exported(beams, EavesBeamTransfer::TransferFile_Export);
    }
    QString imported(clsEavesBeams& into, const QByteArray& bytes, bool* kept = nullptr) {
        return BarRecordTest::imported(into, bytes, EavesBeamTransfer::TransferFile_Import, kept);
    }
    // The holes as "datum side dimension diameter", in order.
    static QStringList holesOf(const clsEBHoles& holes) {
        return barrecord::holesOf(holes, [](const clsEBHole& h) { return h.HoleDiam(); });
    }
};

TEST_F(EavesBeamRecord, EavesBeamRecordsAreExact) {
    clsEavesBeams beams;
    clsEBSection& e1 = beams.Add();
    e1.setMark("E1");
    e1.setSecRef("E265/200");
    e1.setFlangeAngle(-6);
    e1.setSpan(6000);
    e1.setQty(2);
    // Positions are written from the shortened end, 5 mm in: 50 from the left becomes 45, and 50
    // from the right becomes 6000 - 50 - 5 = 5945. Type 1 is a pair, so it writes a WT and a WB
    // detail. The third hole repeats the first and is written once.
    e1.Holes().Add(clsEBHoles::NewHole{.Datum = 2, .LeftOrRight = 1, .Dimension = 50, .HoleDiam = 0});
    e1.Holes().Add(clsEBHoles::NewHole{.Datum = 3, .LeftOrRight = 0, .Dimension = 50, .HoleDiam = 1});
    e1.Holes().Add(clsEBHoles::NewHole{.Datum = 2, .LeftOrRight = 1, .Dimension = 50, .HoleDiam = 0});
    e1.Holes().Add(clsEBHoles::NewHole{.Datum = 2, .Dimension = 300, .HoleDiam = 5}); // punches nothing
    clsEBSection& e2 = beams.Add();
    e2.setMark("E2");
    e2.setSecRef("E185/140");
    e2.setFlangeAngle(3);
    e2.setSpan(4010);
    e2.setQty(1);

    // The length is the span less 10, so 6000 gives 05990 and 4010 gives 04000. The section loses
    // its slash and gains the signed angle, while the angle field carries its sign last, with a
    // blank for plus.
    const QByteArray expected =
        record("EB", "E265200-06", "E1", "00002", "05990", "06-",
               {{"WB", "00045", "14"}, {"WT", "05945", "14"}, {"WB", "05945", "14"}}, true) +
        record("EB", "E185140+03", "E2", "00001", "04000", "03 ", {}, true);
    EXPECT_EQ(exported(beams), expected);
}

TEST_F(EavesBeamRecord, RecordsThatCannotBeReadAreRefusedOneByOne) {
    clsEavesBeams beams;
    // Each record spoils one field of a readable one. "1E6" is refused as out of range, not as
    // unrecognised, because it reads as the number 1000000; "ABCDE" and "0x" give no number. The
    // messages quote the field without its trailing blanks.
    const struct {
        QByteArray record;
        const char* error;
    } eaves[] = {
        {record("EB", "E999140+03", "E1", "00001", "05000", "03 ", {}),
         "- Mark: E1, Reference: E999140+03 Section Not Recognised\r"},
        {record("EB", "E185140+03", "E2", "40000", "05000", "03 ", {}),
         "- Mark: E2, Quantity: 40000 Quantity Out of Range (1 to 32767)\r"},
        {record("EB", "E185140+03", "E5", "00000", "05000", "03 ", {}),
         "- Mark: E5, Quantity: 00000 Quantity Out of Range (1 to 32767)\r"},
        {record("EB", "E185140+03", "E6", "00001", "1E6  ", "03 ", {}),
         "- Mark: E6, Length: 1E6 Length Out of Range (0 to 99999)\r"},
        {record("EB", "E185140+03", "E7", "00001", "05000", "999", {}),
         "- Mark: E7, Angle: 999 Angle Out of Range (-99 to 99)\r"},
        {record("EB", "E185140+03", "E3", "00001", "ABCDE", "03 ", {}),
         "- Mark: E3, Length: ABCDE Length Not Recognised\r"},
        {record("EB", "E185140+03", "E4", "00001", "05000", "0x ", {}),
         "- Mark: E4, Angle: 0x Angle Not Recognised\r"},
    };
    for (const auto& c : eaves) {
        // Starts as true so that the false expected below has to come from the import.
        bool kept = true;
        EXPECT_EQ(imported(beams, c.record, &kept), c.error);
        EXPECT_FALSE(kept);
    }
    // The records share one list, so a beam left behind by any refusal would show here.
    EXPECT_EQ(beams.Count(), 0);
}

TEST_F(EavesBeamRecord, EavesBeamRecordsReadBack) {
    clsEavesBeams beams;
    const QString error =
        imported(beams, record("EB", "E265200-06", "E1", "00002", "05990", "06-",
                               {{"WB", "00045", "14"},
                                {"WB", "01000", "18"},
                                {"WB", "01040", "18"},
                                {"WB", "01080", "18"}, // three, not singles
                                {"WT", "05945", "14"},
                                {"WB", "05945", "14"},
                                {"WT", "03000", "18"},
                                {"WB", "03000", "18"}, // a cleat pattern: not picked by the user
                                {"FL", "99999", "18"}}));
    ASSERT_EQ(beams.Count(), 1);
    const clsEBSection& beam = beams.Item(1);
    EXPECT_EQ(beam.SecRef(), "E265/200");
    EXPECT_EQ(beam.Span(), 6000);
    EXPECT_EQ(beam.FlangeAngle(), -6);
    EXPECT_EQ(beam.Qty(), 2);
    EXPECT_EQ(beam.StrutPos(), -1);
    // The two 18s at 3000 must not switch the beam's own cleat holes on.
    EXPECT_FALSE(beam.CleatHoles());
    // Holes come back measured from the left end, 5 mm added. The 18s at 1000, 1040 and 1080 make
    // one type 2 at 1005, placed by the first of them; the WT and WB at 5945 make one pair at
    // 5950; the 14 at 45 is a single at 50.
    EXPECT_EQ(holesOf(beam.Holes()), (QStringList{"2 1 1005 2", "2 1 5950 1", "2 1 50 0"}));
    // Details that fit no pattern are reported singly, with the position as the record gives it,
    // and do not stop the beam from being kept.
    EXPECT_EQ(error, "- Mark: E1, Position: WT, Dimension: 3000, Shape: 18 Hole Not Recognised\r"
                     "- Mark: E1, Position: WB, Dimension: 3000, Shape: 18 Hole Not Recognised\r"
                     "- Mark: E1, Position: FL, Dimension: 99999, Shape: 18 Hole Not Recognised\r");
}

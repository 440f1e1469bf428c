// Torvane records: what a bar writes, byte for byte; what a record gives
// back, with its holes recognised from the details; and records from other
// programs that cannot be read, refused one by one.
#include "../transfer/BarRecordFixture.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/FamilyDescriptor.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVHoles.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneProject.h"
#include "detailing/torvane/TorvaneTransfer.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/HoleRecognition.h"
#include "framework/Clock.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "QtPrinting.h"
#include "TorvaneTestProject.h"

#include <gtest/gtest.h>

using transfer::RecordLength;

using namespace barrecord;

class TorvaneRecord : public BarRecordTest {
protected:
    TorvaneRecord() : BarRecordTest(torvanetest::useTestCatalogues) {}

    QByteArray exported(clsTorvanes& bars) {
        return BarRecordTest::exported(bars, TorvaneTransfer::TransferFile_Export);
    }
    QString imported(clsTorvanes& into, const QByteArray& bytes, bool* kept = nullptr) {
        return BarRecordTest::imported(into, bytes, TorvaneTransfer::TransferFile_Import, kept);
    }
    static clsTVSection& addBar(clsTorvanes& bars, const char* mark, const char* secRef, qint16 qty) {
        clsTVSection& bar = bars.Add();
        bar.setMark(mark);
        bar.setSecRef(secRef);
        bar.setQty(qty);
        return bar;
    }
    static void addHole(clsTVSection& bar, qint16 datum, qint16 side, qint32 dimension, qint16 type) {
        bar.Holes().Add(clsTVHoles::NewHole{
            .Datum = datum, .LeftOrRight = side, .Dimension = dimension, .HoleType = type});
    }
    // The holes as "datum side dimension type", in order.
    static QStringList holesOf(const clsTVHoles& holes) {
        return barrecord::holesOf(holes, [](const clsTVHole& h) { return h.HoleType(); });
    }
};

TEST_F(TorvaneRecord, TorvaneRecordsAreExact) {
    clsTorvanes bars;
    clsTVSection& t1 = addBar(bars, "T1", "Z175/16", 3);
    t1.setDatum_LOH(500);
    t1.setDatum_1t2(6000);
    t1.setOverhang(1);
    addHole(t1, 3, 0, 50, 2);  // datum point 2, 50 back: 500 + 6000 - 50 - 5
    addHole(t1, 2, 1, 100, 8); // its first punched hole punches nothing, the second lies 20 on
    addHole(t1, 3, 0, 50, 2);  // the same detail again is written once
    addHole(t1, 2, 1, 200, 3); // a pair on both lines
    clsTVSection& t2 = addBar(bars, "T2", "C145/16", 1);
    t2.setDatum_1t2(3000);
    t2.setFireSlots(true); // no overhang: 20 off each end, every position 20 less
    addHole(t2, 1, 1, 100, 2);
    addBar(bars, "T0", "Z145/16", 0).setDatum_1t2(1000); // no quantity, no record

    const QByteArray expected =
        record("TV", "Z17516", "T1", "00003", "06490", "00 ",
               {{"HT", "06445", "14"}, {"HM", "00615", "18"}, {"HT", "00695", "14"}, {"HB", "00695", "14"}},
               true) +
        record("TV", "C14516", "T2", "00001", "02960", "00 ", {{"HT", "00080", "14"}}, true);
    EXPECT_EQ(exported(bars), expected);
    EXPECT_TRUE(misfits.isEmpty());
}

TEST_F(TorvaneRecord, ValuesThatDoNotFitStopTheExport) {
    clsTorvanes bars;
    clsTVSection& bar = addBar(bars, "TOOLONG", "Z175/16", 1);
    bar.setDatum_1t2(1000);
    addHole(bar, 2, 0, 100, 2); // before the bar's start
    exported(bars);
    QStringList captions;
    for (const clsTransfer::Misfit& m : misfits)
        captions << m.caption + ": " + m.value;
    EXPECT_EQ(captions, (QStringList{"Drawing No: TOOLONG", "Mark: TOOLONG", "Hole Position: -00105"}));

    clsTorvanes many;
    clsTVSection& full = addBar(many, "F1", "Z175/16", 1);
    full.setDatum_1t2(20000);
    for (int i = 0; i < 151; ++i)
        addHole(full, 2, 1, 100 + 10 * i, 2);
    exported(many);
    ASSERT_EQ(misfits.size(), 1);
    EXPECT_EQ(misfits[0].caption, "Hole Details");
}

TEST_F(TorvaneRecord, TheWorkedExampleReadsBack) {
    clsTorvanes bars;
    const QString error =
        imported(bars, record("TV", "Z17516", "T1", "00003", "06490", "00 ", {{"HT", "06445", "14"}}));
    EXPECT_EQ(error, "");
    ASSERT_EQ(bars.Count(), 1);
    const clsTVSection& bar = bars.Item(1);
    EXPECT_EQ(bar.ID(), "TV0");
    EXPECT_EQ(bar.mark(), "T1");
    EXPECT_EQ(bar.SecRange(), "Zed");
    EXPECT_EQ(bar.SecRef(), "Z175/16");
    EXPECT_EQ(bar.Qty(), 3);
    EXPECT_EQ(bar.Datum_1t2(), 6500);
    EXPECT_EQ(bar.Datum_LOH(), 0);
    EXPECT_EQ(bar.SpanType(), 0);
    EXPECT_EQ(bar.Overhang(), 0);
    EXPECT_EQ(bar.PhaseQtys().Count(), 0);
    EXPECT_EQ(holesOf(bar.Holes()), (QStringList{"2 1 6450 2"}));
    EXPECT_EQ(bar.Holes().Item(1).ID(), "H0");
}

TEST_F(TorvaneRecord, ExportAndImportKeepWhatTheRecordCarries) {
    clsTorvanes bars;
    clsTVSection& bar = addBar(bars, "T9", "Z235/20", 4);
    bar.setSpanType(1);
    bar.setOverhang(3);
    bar.setFireSlots(true);
    bar.setDatum_LOH(400);
    bar.setDatum_1t2(5000);
    bar.setDatum_2t3(4000);
    bar.setDatum_ROH(300);
    addHole(bar, 1, 1, 60, 3);   // pair at the left end
    addHole(bar, 4, 0, 475, 4);  // triple back from datum point 3
    addHole(bar, 6, 0, 500, 5);  // offset slots from the right end
    addHole(bar, 3, 1, 1000, 8); // web hole marked 20 on
    const QByteArray out = exported(bars);

    clsTorvanes back;
    EXPECT_EQ(imported(back, out), "");
    const clsTVSection& b = back.Item(1);
    EXPECT_EQ(b.Length_mm(), bar.Length_mm()); // 9700 - 10
    EXPECT_EQ(b.Datum_1t2(), 9700);
    EXPECT_EQ(b.Qty(), 4);
    EXPECT_FALSE(b.FireSlots());
    // Every hole at the same place from the bar's start, now from datum point 1.
    QStringList expected;
    for (const clsTVHole& h : bar.Holes()) {
        const qint64 at =
            clsTVHoles::DatumPosition(h.Datum(), 400, 5000, 4000, 0, 300) + h.DimShift() - 5 + 5;
        expected << QStringLiteral("2 1 %1 %2").arg(at).arg(h.HoleType());
    }
    QStringList got = holesOf(b.Holes());
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
    // Back out again, the record holds the same details (in the order recognised).
    const QByteArray again = exported(back);
    ASSERT_EQ(again.size(), out.size());
    EXPECT_EQ(again.left(95), out.left(95));
    const auto details = [](const QByteArray& r) {
        QList<QByteArray> list;
        for (int i = 0; i < 150; ++i)
            list << r.mid(95 + 9 * i, 9);
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(details(again), details(out));
}

// The family's transfer hooks count and write the open project's bars and read
// a record into it; with no project open there is nothing to count.
TEST_F(TorvaneRecord, TheHooksWorkOnTheOpenProject) {
    const FamilyDescriptor family = TorvaneProject::Descriptor();
    torvanetest::newProject();
    clsTorvanes& bars = TorvaneProject::torvanes(Project());
    addBar(bars, "T1", "Z175/16", 3).setDatum_1t2(6000);
    addBar(bars, "T2", "C145/16", 1).setDatum_1t2(3000);
    EXPECT_EQ(family.Transfer.Count(), 2);

    clsTransfer t;
    t.setUseHQF(true);
    family.Transfer.TransferFile_Export(t);
    EXPECT_EQ(t.hqfBytes(), exported(bars));

    clsTransfer in;
    in.setRecordNumber(7);
    in.setRecord(record("TV", "Z17516", "T3", "00002", "01990", "00 ", {}));
    QString error;
    EXPECT_TRUE(family.Transfer.TransferFile_Import(in, error));
    EXPECT_EQ(error, "");
    ASSERT_EQ(bars.Count(), 3);
    EXPECT_EQ(bars.Item(3).mark(), "T3");
    EXPECT_EQ(family.Transfer.Count(), 3);

    CloseProject();
    EXPECT_EQ(family.Transfer.Count(), 0);
}

TEST_F(TorvaneRecord, RecognitionTakesTheLargestPatternFirstAndAsOftenAsItIsThere) {
    EXPECT_EQ(HoleRecognition::ExchangeOrder({1, 1, 2}), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(HoleRecognition::ExchangeOrder({3, 1, 2, 3}), (std::vector<int>{0, 3, 2, 1}));

    clsTorvanes bars;
    const QString error = imported(bars, record("TV", "Z17516", "T1", "00001", "05000", "00 ",
                                                {{"HT", "01000", "14"},
                                                 {"HT", "01050", "14"},
                                                 {"HT", "01100", "14"}, // a triple, not three singles
                                                 {"HT", "03000", "14"},
                                                 {"HB", "03000", "14"}, // a pair
                                                 {"HT", "04000", "14"},
                                                 {"HB", "04000", "14"},    // the pair again
                                                 {"HT", "04500", "14"}})); // a single
    EXPECT_EQ(error, "");
    EXPECT_EQ(holesOf(bars.Item(1).Holes()),
              (QStringList{"2 1 1005 4", "2 1 3005 3", "2 1 4005 3", "2 1 4505 2"}));
}

TEST_F(TorvaneRecord, ADetailAndItsCopyOnTheOtherLineAreOneHole) {
    // A lone bottom hole is read as a top hole (no single bottom type here),
    // never as a pair with its own copy, which would punch a hole that was not there.
    clsTorvanes bars;
    EXPECT_EQ(imported(bars, record("TV", "Z17516", "T1", "00001", "05000", "00 ", {{"HB", "02500", "14"}})),
              "");
    EXPECT_EQ(holesOf(bars.Item(1).Holes()), (QStringList{"2 1 2505 2"}));
}

TEST_F(TorvaneRecord, PatternsOnSwappedLinesAreRecognisedWithoutAWord) {
    clsTorvanes bars;
    // "Offset (D)" is a slot on the top line and one 100 on on the bottom line;
    // written the other way round, the retry finds it.
    const QString error =
        imported(bars, record("TV", "Z17516", "T1", "00001", "05000", "00 ",
                              {{"HB", "02000", "S5"}, {"HT", "02100", "S5"}, {"HB", "02500", "14"}}));
    EXPECT_EQ(error, "");
    EXPECT_EQ(holesOf(bars.Item(1).Holes()), (QStringList{"2 1 2005 5", "2 1 2505 2"}));
}

TEST_F(TorvaneRecord, LeftoversAreLoggedInTheirOwnWords) {
    clsTorvanes bars;
    const QString error =
        imported(bars, record("TV", "Z17516", "T1", "00001", "05000", "00 ",
                              {{"HM", "00450", "S2"}, // a standard group's pattern: not recognised on import
                               {"XX", "0045 ", "14"}, // no type on that line; a position with a blank
                               {"HM", "12a45", "77"}}));
    EXPECT_EQ(error, "- Mark: T1, Position: HM, Dimension: 450, Shape: S2 Hole Not Recognised\r"
                     "- Mark: T1, Position: XX, Dimension: 45, Shape: 14 Hole Not Recognised\r"
                     "- Mark: T1, Position: HM, Dimension: 12a45, Shape: 77 Hole Not Recognised\r");
    EXPECT_EQ(bars.Count(), 1); // the bar is kept with the holes that were recognised
}

TEST_F(TorvaneRecord, DetailNumbersOfAFailedCandidateStayInTheirSlots) {
    // "Quad (H)" is HT and HB at 0, HB at 50 and HM at 0. The candidate at 1000
    // finds its HB at 1050 but no HM, and leaves that detail in its slot: the
    // candidate at 1050, which needs it as its HB at 0, is refused it, so the
    // details fall to the smaller patterns.
    clsTorvanes bars;
    const QString error = imported(bars, record("TV", "Z17516", "T1", "00001", "05000", "00 ",
                                                {{"HT", "01000", "14"},
                                                 {"HB", "01000", "14"},
                                                 {"HB", "01050", "14"},
                                                 {"HT", "01050", "14"},
                                                 {"HB", "01100", "14"},
                                                 {"HM", "01050", "14"}}));
    EXPECT_EQ(holesOf(bars.Item(1).Holes()), (QStringList{"2 1 1005 3", "2 1 1055 3", "2 1 1105 2"}));
    EXPECT_EQ(error, "- Mark: T1, Position: HM, Dimension: 1050, Shape: 14 Hole Not Recognised\r");
}

TEST_F(TorvaneRecord, RecordsThatCannotBeReadAreRefusedOneByOne) {
    clsTorvanes bars;
    const struct {
        QByteArray record;
        const char* error;
    } cases[] = {
        {record("TV", "Z99999", "T1", "00001", "05000", "00 ", {}),
         "- Mark: T1, Reference: Z99999 Section Not Recognised\r"},
        {record("TV", "Z17516", "T2", "0A001", "05000", "00 ", {}),
         "- Mark: T2, Quantity: 0A001 Quantity Not Recognised\r"},
        {record("TV", "Z17516", "T3", "99999", "05000", "00 ", {}),
         "- Mark: T3, Quantity: 99999 Quantity Out of Range (1 to 32767)\r"},
        // values the export would leave out or could not write back
        {record("TV", "Z17516", "T7", ".0004", "05000", "00 ", {}),
         "- Mark: T7, Quantity: .0004 Quantity Out of Range (1 to 32767)\r"},
        {record("TV", "Z17516", "T8", "-0001", "05000", "00 ", {}),
         "- Mark: T8, Quantity: -0001 Quantity Out of Range (1 to 32767)\r"},
        {record("TV", "Z17516", "T9", "00001", "-0005", "00 ", {}),
         "- Mark: T9, Length: -0005 Length Out of Range (0 to 99999)\r"},
        {record("TV", "Z17516", "T4", "00001", "5O00 ", "00 ", {}),
         "- Mark: T4, Length: 5O00 Length Not Recognised\r"},
        {record("TV", "Z17516", "T\r\n5", "00001", "05000", "00 ", {}),
         "- Record: 7 Mark Not Recognised (it holds control characters)\r"},
    };
    for (const auto& c : cases) {
        bool kept = true;
        EXPECT_EQ(imported(bars, c.record, &kept), c.error);
        EXPECT_FALSE(kept);
    }
    EXPECT_EQ(bars.Count(), 0);
    imported(bars, record("TV", "Z17516", "T6", "00001", "05000", "00 ", {}));
    EXPECT_EQ(bars.Item(1).ID(), "TV8"); // the refused records' IDs are not handed out again
}

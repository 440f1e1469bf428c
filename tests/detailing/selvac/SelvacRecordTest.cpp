// The Selvac bar, hole and assembly records: what a bar writes, and what a
// record gives back.
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacSectionList.h"
#include "detailing/selvac/SelvacTransfer.h"
#include "detailing/selvac/SelvacTransferValues.h"
#include "SelvacTransferFixture.h"

using transfer::RecordLength;

namespace {
// Columns count from 1 and both ends are included, as the expectations below are written: columns
// 1 to 12 are the twelve bytes from offset 0.
QByteArray cols(const QByteArray& record, int from, int to) {
    return record.mid(from - 1, to - from + 1);
}
} // namespace

class SelvacRecord : public SelvacTransferFixture {
protected:
    // The records one bar writes, HQF and PDZ alike.
    QByteArray recordsOf(clsSVSection& bar) {
        // Both outputs are switched on and their bytes joined, HQF first, so a test needn't know
        // which of the two a bar goes to. The tests that expect a single RecordLength also show
        // that the bar isn't written to both.
        clsTransfer t;
        t.setUseHQF(true);
        t.setUsePDZ(true);
        t.setSW_ANGLE(transfer::formatAngle(0));
        SelvacTransfer::TransferFile_Export(bar, t);
        // Replaced on each call, so the list speaks only of the bar exported last.
        misfits = t.misfits();
        return t.hqfBytes() + t.pdzBytes();
    }

    // The detail texts of the first record, Y code to shape, 12 characters each.
    QStringList detailsOf(clsSVSection& bar) {
        const QByteArray r = recordsOf(bar);
        QStringList out;
        // Offset 131 is column 132, and 110 details of 12 characters end at column 1451, just
        // before the assembly fields at 1452. When the bar wrote no record, the size check ends
        // the loop at once and the list is empty.
        for (int i = 0; i < 110 && r.size() >= RecordLength; ++i) {
            const QByteArray d = r.mid(131 + 12 * i, 12);
            if (d.trimmed().isEmpty()) break;
            out << QString::fromLatin1(d);
        }
        return out;
    }

    // What the last recordsOf call could not fit into the record fields.
    QList<clsTransfer::Misfit> misfits;
};

TEST_F(SelvacRecord, HoleGroupsBecomeDetails) {
    // A detail text is the line code, Y on three digits, X on five and the shape: "WB0500030014"
    // is WB, 050, 00300, 14. In the pair from A, 30 and 60 give Y 30 and 30 + 60 = 90; about the
    // centre at 72, a spread of 60 gives 42 and 102. From the right of datum 3, X is 4000 - 300 =
    // 3700.
    struct Case {
        const char* what;
        const char* secRef;
        qint32 position;
        qint16 datum, side;
        qint32 dimension;
        qint16 group;
        qint32 dimA, dimB;
        // The order counts, since the lists are compared as they stand: a pair on both flanges
        // gives top and bottom for the first Y, then top and bottom for the second. An empty list
        // means that the group makes no detail.
        QStringList details;
    } cases[] = {
        {"single", "L145/65/16", 0, 2, 1, 300, 0, 50, 0, {"WB0500030014"}},
        {"centre of 145", "L145/65/16", 0, 2, 1, 300, 1, 0, 0, {"WB0720030014"}},
        {"centre of 175", "L175/65/16", 0, 2, 1, 300, 7, 0, 0, {"WB0880030014"}},
        {"pair from A", "L145/65/16", 0, 2, 1, 300, 2, 30, 60, {"WB0300030014", "WB0900030014"}},
        {"pair about the centre", "L145/65/16", 0, 2, 1, 300, 3, 0, 60, {"WB0420030014", "WB1020030014"}},
        {"roof struts",
         "L200/65/18",
         0,
         2,
         1,
         2000,
         8,
         0,
         0,
         {"WB0200200014", "WB1000200014", "WB1000192014", "WB1000208014", "WB1800200014"}},
        {"from the right of datum 3", "L145/65/16", 0, 3, 0, 300, 0, 72, 0, {"WB0720370014"}},
        {"left formed end", "L145/65/16", 1, 5, 1, 20, 0, 72, 0, {"A10720002014"}},
        {"both flanges", "L145/65/16", 9, 2, 1, 300, 0, 30, 0, {"FT0300030014", "FB0300030014"}},
        {"both flanges, a pair",
         "L145/65/16",
         9,
         2,
         1,
         300,
         2,
         20,
         20,
         {"FT0200030014", "FB0200030014", "FT0400030014", "FB0400030014"}},
        {"bar 2 bottom flange", "L145/65/16", 8, 2, 1, 300, 0, 30, 0, {"F40300030014"}},
        {"unknown group", "L145/65/16", 0, 2, 1, 300, 12, 30, 0, {}},
    };
    for (const Case& c : cases) {
        // A fresh project for each case, so the bars and holes of the case before don't count.
        newProject();
        clsSVSection& bar = addBar("B1", c.secRef, 1, 4000);
        bar.setDatum_1t2(4000);
        bar.setDatum_2t3(3000);
        addHole(bar, c.position, c.datum, c.side, c.dimension, c.group, c.dimA, c.dimB, "14");
        EXPECT_EQ(detailsOf(bar), c.details) << c.what;
    }

    // X = datum + shift - left allowance: 500 + 4000 - 300 - 5
    newProject();
    // Datum_1t2 isn't set here as it is in the cases above, so the 4000 in the sum comes from the
    // length given to addBar.
    clsSVSection& bar = addBar("B1", "L145/65/16", 1, 4000);
    bar.setOverhang(1);
    bar.setDatum_LOH(500);
    bar.setCleatHoles(true);
    addHole(bar, 0, 3, 0, 300, 0, 72, 0, "14");
    addHole(bar, 0, 3, 0, 300, 0, 72, 0, "14"); // the same detail again is written once
    // The sum is 4195, written on five digits as 04195.
    EXPECT_EQ(detailsOf(bar), QStringList{"WB0720419514"});
}

TEST_F(SelvacRecord, BarFields) {
    clsSVSection& bar = addBar("B12", "L145/65/16", 7, 6000, "A1");
    addAssembly("A1", 3);
    bar.setCrimpendLeft(2);
    bar.setCrimpendLeft_Depth(120);
    bar.setNotch_Depth_3(40);
    bar.setNotch_Length_3(85);
    addHole(bar, 0, 2, 1, 300, 0, 72, 0, "14"); // one connection hole
    const QByteArray r = recordsOf(bar);
    ASSERT_EQ(r.size(), RecordLength);
    EXPECT_EQ(cols(r, 1, 12), "SVL145065160");
    // The mark stands twice, six characters wide, followed by quantity 00007 and length 06000,
    // each on five digits.
    EXPECT_EQ(cols(r, 71, 95), "B12   B12   0000706000"
                               "00 ");
    // Four characters for each formed end, then four notches of three digits for depth and four
    // for length: 4 + 4 + 4 * 7 = 36 columns. Only the third notch was set, so 040 and 0085 must
    // stand in the third place and zeros in the others.
    EXPECT_EQ(cols(r, 96, 131), QByteArray("120O") + "000 " +
                                    "000"
                                    "0000" +
                                    "000"
                                    "0000" +
                                    "040"
                                    "0085" +
                                    "000"
                                    "0000");
    // The 21 at the end of the number is the 7 bars times the 3 assemblies, not the quantity of
    // the bar alone. The 22 characters and 63 blanks fill the 85 columns to the end of the record.
    EXPECT_EQ(cols(r, 1452, 1536), " A1             000021" + QByteArray(63, ' '));
    EXPECT_TRUE(misfits.isEmpty());

    // a bar outside any assembly leaves the assembly fields blank; compound is SQ
    newProject();
    clsSVSection& loose = addBar("B1", "L145/65/16x2", 1, 6000);
    loose.setCompound(true);
    const QByteArray q = recordsOf(loose);
    EXPECT_EQ(cols(q, 1, 2), "SQ");
    EXPECT_EQ(cols(q, 88, 92), "06000");
    EXPECT_EQ(cols(q, 1452, 1536), QByteArray(85, ' '));

    // a zero quantity writes nothing
    newProject();
    clsSVSection& none = addBar("B0", "L145/65/16", 0, 6000);
    EXPECT_TRUE(recordsOf(none).isEmpty());
}

TEST_F(SelvacRecord, ContinuationRecords) {
    // 110 details just fill one record, 111 put a single one into a second record, and 220 fill
    // both.
    for (int count : {110, 111, 220}) {
        newProject();
        clsSVSection& bar = addBar("B1", "L145/65/16", 1, 20000);
        // The step of 60 gives each hole its own X. Equal details are written once, so holes at
        // one place would not add up to the count. The last of 220 holes stands at 100 + 60 * 219
        // = 13240, well within the bar.
        for (int i = 0; i < count; ++i)
            addHole(bar, 0, 2, 1, 100 + 60 * i, 0, 72, 0, "12");
        const QByteArray r = recordsOf(bar);
        SCOPED_TRACE(count);
        if (count == 110) {
            EXPECT_EQ(r.size(), RecordLength);
            continue;
        }
        ASSERT_EQ(r.size(), 2 * RecordLength);
        const QByteArray more = r.mid(RecordLength);
        // The continuation repeats the first 82 columns, which hold the part and the mark, and has
        // 99999 where the first record has the quantity. Length, formed ends and notches are left
        // blank.
        EXPECT_EQ(cols(more, 1, 82), cols(r, 1, 82));
        EXPECT_EQ(cols(more, 83, 95), "99999        ");
        EXPECT_EQ(cols(more, 96, 131), QByteArray(36, ' '));
        // The hole with index 110 is the first one that didn't fit before: 100 + 60 * 110 = 6700,
        // written as "WB0720670012".
        EXPECT_EQ(cols(more, 132, 143),
                  "WB072" + QByteArray::number(100 + 60 * 110).rightJustified(5, '0') + "12");
        const int filled = count - 110;
        // With 111 holes everything from column 144 must be blank. With 220 the details are full,
        // so the check starts at 1452 and covers the assembly fields, blank because the bar is in
        // no assembly.
        EXPECT_EQ(cols(more, 132 + 12 * filled, 1536).trimmed(), QByteArray());
    }

    // more than 220 details do not fit: the export names the bar
    newProject();
    clsSVSection& bar = addBar("B9", "L145/65/16", 1, 20000);
    // One hole more than two records of 110 can take.
    for (int i = 0; i < 221; ++i)
        addHole(bar, 0, 2, 1, 100 + 60 * i, 0, 72, 0, "12");
    recordsOf(bar);
    ASSERT_EQ(misfits.size(), 1);
    EXPECT_EQ(misfits[0].mark, "B9");
    EXPECT_EQ(misfits[0].caption, "Hole Details");
}

TEST_F(SelvacRecord, PartReferencesInALooserForm) {
    // The letter is followed by three numbers of three digits, the last one times ten: 16 becomes
    // 160 and 2 becomes 020. A reference already in that form stays as it is, characters before
    // the letter are dropped, and parts that are absent become zeros. Without a leading letter
    // only nine zeros come back.
    const std::pair<const char*, const char*> cases[] = {
        {"L145/65/16", "L145065160"}, {"L70/50/12", "L070050120"}, {"C200/95/2", "C200095020"},
        {"L145065160", "L145065160"}, {"145/65/16", "000000000"},  {"xL145", "L145000000"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(SelvacTransfer::MakeTransferReference(in), out) << in;
}

TEST_F(SelvacRecord, ImportedNotchTypes) {
    // depths of the section's standard notches (35 here) make a standard end
    struct Case {
        // Type 1 is the standard end, and a top notch of 35 is enough for it with no bottom notch.
        // A depth of 40, or a length with no depth, gives type 2. Type 0 is left for an end where
        // all four values are zero.
        int top, bottom, topLength, bottomLength, type;
    } cases[] = {
        {35, 35, 100, 100, 1}, {35, 0, 100, 0, 1}, {0, 40, 0, 100, 2}, {0, 0, 100, 0, 2}, {0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        clsTransfer t;
        t.setSW_RECORD_TYPE("SV");
        t.setSW_PART_REFERENCE("L145/65/16"); // the looser form is normalised
        t.setSW_ITEM_MARK("N1");
        t.setSW_QUANTITY_NO("00001");
        t.setFILLER("");
        t.setSW_FINISHED_LENGTH("05990");
        t.setSW_SV_NOTCH_1_DEPTH(transfer::formatZeros(c.top, 3));
        t.setSW_SV_NOTCH_1_LENGTH(transfer::formatZeros(c.topLength, 4));
        t.setSW_SV_NOTCH_3_DEPTH(transfer::formatZeros(c.bottom, 3));
        t.setSW_SV_NOTCH_3_LENGTH(transfer::formatZeros(c.bottomLength, 4));
        newProject();
        // The import fills in a bar that is already in the list; it doesn't add one itself.
        clsSVSection& bar = bars().Add();
        QString error;
        SelvacTransfer::TransferFile_Import(bar, t, error);
        EXPECT_EQ(bar.SecRef(), "L145/65/16");
        EXPECT_EQ(bar.NotchLeft_Type(), c.type) << c.top << " " << c.bottom;
        // The whole finished length becomes the first span, with nothing taken off or added.
        EXPECT_EQ(bar.Datum_1t2(), 5990);
        EXPECT_EQ(bar.SpanType(), 0);
    }
}

TEST_F(SelvacRecord, AssemblyRecords) {
    clsTransfer t;
    // The transfer is used again for each record, so a field keeps its last value until it is set
    // anew. That is why the later blocks set only reference and quantity and still report
    // Connections 00014.
    const auto ah = [&](const char* ref, const char* qty) {
        t.setSW_RECORD_TYPE("AH");
        t.setSW_AH_ASSEMBLY_REF(ref);
        t.setSW_AH_ASSEMBLY_QTY(qty);
        t.setSW_AH_CONNECTIONS("00014");
        QString error;
        EXPECT_TRUE(SelvacTransfer::TransferFile_Import(assemblies(), t, error));
        EXPECT_TRUE(error.isEmpty());
    };
    ah("A1", "00002");
    // The leading blank and the small letter don't make it another assembly. Reading it again with
    // the same numbers counts as success, adds nothing and gives no error.
    ah(" a1", "00002"); // the same assembly again
    ah("A2", "00003");
    {
        // the same assembly with another quantity: the first record wins, and the other is named
        t.setSW_AH_ASSEMBLY_REF("a1");
        t.setSW_AH_ASSEMBLY_QTY("00005");
        QString error;
        EXPECT_FALSE(SelvacTransfer::TransferFile_Import(assemblies(), t, error));
        EXPECT_EQ(error, "- Record: 0, Assembly: a1, Quantity: 00005, Connections: 00014 - Assembly Already "
                         "Read with Quantity 2 and Connections 14\r");
    }
    // A1 and A2 only: neither the repeats nor the record with quantity 5 added an assembly or
    // changed the first one.
    ASSERT_EQ(assemblies().Count(), 2);
    EXPECT_EQ(assemblies().Item(1).Reference(), "A1");
    EXPECT_EQ(assemblies().Item(1).Quantity(), 2);
    EXPECT_EQ(assemblies().Item(1).Connections(), 14);

    // A quantity that is no number refuses the record. The message gives the field as it was read,
    // and the count further down shows that no half-filled assembly is left behind.
    t.setSW_AH_ASSEMBLY_REF("A3");
    t.setSW_AH_ASSEMBLY_QTY("ABCDE");
    QString error;
    EXPECT_FALSE(SelvacTransfer::TransferFile_Import(assemblies(), t, error));
    EXPECT_EQ(error,
              "- Record: 0, Assembly: A3, Quantity: ABCDE, Connections: 00014 - Assembly Not Recognised\r");
    EXPECT_EQ(assemblies().Count(), 2);

    // written back, one AH record each
    clsTransfer out;
    // Only the PDZ output is switched on, so the records are looked for there alone.
    out.setUsePDZ(true);
    SelvacTransfer::TransferFile_Export(assemblies(), out);
    ASSERT_EQ(out.pdzBytes().size(), 2 * RecordLength);
    EXPECT_EQ(cols(out.pdzBytes(), 1, 2), "AH");
    // The reference takes 15 columns, then quantity and connections follow on five digits each.
    EXPECT_EQ(cols(out.pdzBytes(), 96, 120), "A1             0000200014");
}

// The export's limit counts hole details as the entry window counts holes
// (clsSVHoles::DetailCount): pairs on both flanges weigh four details each.
TEST_F(SelvacRecord, TheDetailLimitCountsWhatTheExportWrites) {
    // At four details a pair, 55 pairs give exactly the 220 that two records hold, and 56 give
    // 224, the first count of such pairs that is too many.
    for (int pairs : {55, 56}) {
        SCOPED_TRACE(pairs);
        newProject();
        misfits.clear();
        clsSVSection& bar = addBar("B1", "L145/65/16", 1, 20000);
        for (int i = 0; i < pairs; ++i)
            addHole(bar, 9, 2, 1, 100 + 60 * i, 3, 0, 30, "12");
        // Ties the count of the entry window to the export: if the two counted differently, a bar
        // could pass in the window and still fail to be written.
        EXPECT_EQ(bar.Holes().DetailCount(), 4 * pairs);
        const QByteArray r = recordsOf(bar);
        if (pairs == 55) {
            EXPECT_TRUE(misfits.isEmpty());
            ASSERT_EQ(r.size(), 2 * RecordLength);
            // 110 details in the record, 110 in the continuation: all 220 written.
            EXPECT_NE(cols(r.mid(RecordLength), 132 + 12 * 109, 143 + 12 * 109).trimmed(), QByteArray());
        } else {
            ASSERT_EQ(misfits.size(), 1);
            EXPECT_EQ(misfits[0].caption, "Hole Details");
            EXPECT_EQ(misfits[0].value, "more than 220");
        }
    }
}

TEST_F(SelvacRecord, AnImportedBarTakesTheRangeOfItsSection) {
    // No field set on the record names a range, so the import has to find it from the part
    // reference.
    const std::pair<const char*, const char*> cases[] = {
        {"L145065160", "Standard"}, {"L250075200", "Extended"}, {"L070050120", "Extended"}};
    for (const auto& [part, range] : cases) {
        clsTransfer t;
        t.setSW_RECORD_TYPE("SV");
        t.setSW_PART_REFERENCE(part);
        t.setSW_ITEM_MARK("R1");
        t.setSW_QUANTITY_NO("00001");
        t.setFILLER("");
        t.setSW_FINISHED_LENGTH("05990");
        newProject();
        clsSVSection& bar = bars().Add();
        QString error;
        EXPECT_TRUE(SelvacTransfer::TransferFile_Import(bar, t, error)) << part << error.toStdString();
        EXPECT_EQ(bar.SecRange(), range) << part;
        // The window's section list for the bar's range holds its section.
        EXPECT_TRUE(SelvacCatalogues::sections()
                        .SectionReferences(true, false, false, bar.SecRange())
                        .contains(bar.SecRef()))
            << part;
    }
}

// The hole details of a record become holes by their line codes; a code no
// line has, a shape the catalogue lacks, and a blank or NUL code (the end of
// the details) are told apart, whatever order the details come in.
TEST_F(SelvacRecord, HoleDetailsAreReadByTheirLineCodes) {
    // Y and X are numbers here because they serve twice: padded with zeros for the record, and
    // plain in the expected holes and messages.
    struct Detail {
        const char* yCode;
        int y, x;
        const char* shape;
        // The hole made: position and datum, or -1 for none.
        int position, datum;
    };
    // Bad entries stand between good ones, to show that a refused detail doesn't stop the reading
    // or upset the holes after it. "W " is only half blank, so it counts as an unknown code and
    // not as the end of the details. The last five entries alternate unknown and known shapes.
    const Detail details[] = {
        {"WB", 72, 300, "14", 0, 2},   {"WE", 72, 400, "14", 0, 2},   {"A1", 72, 30, "14", 1, 7},
        {"A2", 72, 30, "14", 2, 7},    {"FT", 30, 500, "14", 3, 2},   {"FB", 30, 600, "14", 4, 2},
        {"F1", 30, 700, "14", 5, 2},   {"F2", 30, 800, "14", 6, 2},   {"F3", 30, 900, "14", 7, 2},
        {"F4", 30, 1000, "14", 8, 2},  {"F5", 30, 1100, "14", -1, 0}, {"F0", 30, 1200, "14", -1, 0},
        {"wb", 72, 1300, "14", -1, 0}, {"W ", 72, 1400, "14", -1, 0}, {"AA", 72, 1500, "14", -1, 0},
        {"WB", 72, 1600, "ZZ", -1, 0}, {"WB", 72, 1700, "18", 0, 2},  {"WB", 72, 1800, "ZZ", -1, 0},
        {"WB", 72, 1900, "14", 0, 2},  {"WB", 72, 2000, "18", 0, 2},
    };
    // Left end formed outwards and right end inwards, then the other way round.
    for (const auto& [left, right] : {std::pair{"O", "I"}, std::pair{"I", "O"}}) {
        SCOPED_TRACE(left);
        clsTransfer t;
        t.setSW_RECORD_TYPE("SV");
        t.setSW_PART_REFERENCE("L145065160");
        t.setSW_ITEM_MARK("R1");
        t.setSW_QUANTITY_NO("00001");
        t.setFILLER("");
        t.setSW_FINISHED_LENGTH("05990");
        // Both ends are formed, so the A1 and A2 details have an end to belong to.
        t.setSW_SV_CRIMPEND_1_DEPTH("120");
        t.setSW_SV_CRIMPEND_1_IN_OUT(left);
        t.setSW_SV_CRIMPEND_2_DEPTH("120");
        t.setSW_SV_CRIMPEND_2_IN_OUT(right);
        // Formed ends need notches.
        t.setSW_SV_NOTCH_1_DEPTH("035");
        t.setSW_SV_NOTCH_1_LENGTH("0100");
        t.setSW_SV_NOTCH_2_DEPTH("035");
        t.setSW_SV_NOTCH_2_LENGTH("0100");
        t.setSW_SV_NOTCH_3_DEPTH("035");
        t.setSW_SV_NOTCH_3_LENGTH("0100");
        t.setSW_SV_NOTCH_4_DEPTH("035");
        t.setSW_SV_NOTCH_4_LENGTH("0100");
        int index = 1;
        for (const Detail& d : details) {
            // Chooses the detail that the four setters below write to, so it has to come before
            // them. Details count from 1; after the twenty entries index is 21, so the stray
            // detail goes to 22 and number 21 stays blank.
            t.setIndexDetail(qint16(index++));
            t.setSW_SV_DIMENSION_Y_CODE(d.yCode);
            t.setSW_SV_DIMENSION_Y_LENGTH(transfer::formatZeros(d.y, 3));
            t.setSW_SV_DIMENSION_X_LENGTH(transfer::formatZeros(d.x, 5));
            t.setSW_SV_HOLE_SHAPE(d.shape);
        }
        // A blank code ends the details: the one after it is not read.
        t.setIndexDetail(qint16(index + 1));
        t.setSW_SV_DIMENSION_Y_CODE("WB");
        t.setSW_SV_DIMENSION_Y_LENGTH("072");
        t.setSW_SV_DIMENSION_X_LENGTH("03000");
        t.setSW_SV_HOLE_SHAPE("14");

        newProject();
        clsSVSection& bar = bars().Add();
        QString error;
        // Refused holes don't make the import fail: it returns true, and the messages in error are
        // the only sign of them.
        EXPECT_TRUE(SelvacTransfer::TransferFile_Import(bar, t, error));
        // Asked for after the import, as it is worked out from the bar that was just filled.
        const qint32 g = SelvacTransferValues::importAllowance(bar);
        QString expected;
        // h counts the holes made and index the details read. They drift apart at each refused
        // detail, so one can't stand for the other.
        int h = 0;
        index = 0;
        for (const Detail& d : details) {
            ++index;
            SCOPED_TRACE(index);
            const QString where = QStringLiteral("- Record: 0, Assembly: , Mark: R1, ");
            // The code is trimmed in the message, so the entry "W " is reported as "Position: W".
            const QString place = QStringLiteral("Position: %1, Dimension X: %2, Y:%3, Shape: %4")
                                      .arg(QString::fromLatin1(d.yCode).trimmed())
                                      .arg(d.x)
                                      .arg(d.y)
                                      .arg(QLatin1String(d.shape));
            // An unknown shape has a shorter message, without section and hole index. No entry has
            // both a bad shape and a bad code, so the order of these two checks doesn't matter
            // here.
            if (QByteArray(d.shape) == "ZZ") {
                expected += where + place + " - Hole Not Recognised\r";
                continue;
            }
            if (d.position < 0) {
                // The hole index is the place of the detail in the record, refused ones included:
                // the F5 entry is number 11.
                expected += where + QStringLiteral("Section: L145/65/16, Hole Index: %1, ").arg(index) +
                            place + " - Hole Position Not Recognised\r";
                continue;
            }
            // Ends the test before Item is asked for a hole that isn't there. h is still the count
            // of holes already checked, and the ++h below turns it into the number of the next
            // one, counted from 1.
            ASSERT_LT(h, bar.Holes().Count());
            const clsSVHole& hole = bar.Holes().Item(++h);
            EXPECT_EQ(hole.Position(), d.position);
            EXPECT_EQ(hole.Datum(), d.datum);
            // In a formed end the side follows which way the end is formed.
            const int side = d.position == 1   ? (QByteArray(left) == "O" ? 0 : 1)
                             : d.position == 2 ? (QByteArray(right) == "O" ? 1 : 0)
                                               : 1;
            EXPECT_EQ(hole.LeftOrRight(), side);
            // X in the record is measured on the finished bar, so the import adds the allowance
            // back to each dimension.
            EXPECT_EQ(hole.Dimension(), d.x + g);
            EXPECT_EQ(hole.DimA(), d.y);
            EXPECT_EQ(hole.HoleType(), 0);
            EXPECT_EQ(hole.HQFCode(), QLatin1String(d.shape));
        }
        // Nothing may be left over: a hole made from a refused detail, or from the stray one
        // behind the blank code, would show here.
        EXPECT_EQ(h, bar.Holes().Count());
        // The messages must come in the order of the details, joined into one text, each ended by
        // a carriage return.
        EXPECT_EQ(error, expected);
    }

    // A code of NULs ends the details as a blank one does.
    clsTransfer t;
    t.setSW_RECORD_TYPE("SV");
    t.setSW_PART_REFERENCE("L145065160");
    t.setSW_ITEM_MARK("R2");
    t.setSW_QUANTITY_NO("00001");
    t.setFILLER("");
    t.setSW_FINISHED_LENGTH("05990");
    // The finished record is taken out as bytes, patched and put back, which allows NULs to be
    // placed in the middle of it.
    QByteArray record = t.record();
    // Overwrites the first two details, 24 bytes from offset 131, with 12 + 2 + 10 = 24 bytes, so
    // the record keeps its length. The NULs are built by count because a plain literal would end
    // at the first of them.
    record.replace(131, 24, QByteArray("WB0720030014") + QByteArray(2, '\0') + QByteArray("0720040014"));
    t.setRecord(record);
    newProject();
    clsSVSection& bar = bars().Add();
    QString error;
    EXPECT_TRUE(SelvacTransfer::TransferFile_Import(bar, t, error));
    EXPECT_EQ(error, QString());
    // The second detail has a good Y, X and shape and lacks only its code, so the NULs alone keep
    // it from becoming a hole.
    ASSERT_EQ(bar.Holes().Count(), 1);
    EXPECT_EQ(bar.Holes().Item(1).Dimension(), 300 + SelvacTransferValues::importAllowance(bar));
}

/*
 * Checks the fixed-column transfer record byte by byte: values go in through the setters of
 * clsTransfer and the raw columns are read back through cols. Columns 1-95 are the header and
 * 96-1536 the body, which the record types lay out in different ways, and CR LF follows. Several
 * tests first fill the data columns with one letter, so that what a setter wrote or blanked stands
 * out from what it left alone. Hole details go to the slot named by the IndexDetail cursor, which
 * has to be set before one is written or read.
 */
#include "detailing/transfer/clsTransfer.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <stdexcept>

using namespace transfer;

namespace {
// Columns from..to (1-based, inclusive) of the record.
QByteArray cols(const clsTransfer& t, int from, int to) {
    // Columns count from 1 and QByteArray::mid from 0, with both ends included: columns 83 to 87
    // become mid(82, 5).
    return t.record().mid(from - 1, to - from + 1);
}
QByteArray blanks(int n) {
    return QByteArray(n, ' ');
}

// A record whose every data column holds a letter, so blanking shows.
void fillWith(clsTransfer& t, char c) {
    // setRecord is given the whole line, so CR LF goes behind the DataLength letters.
    t.setRecord(QByteArray(DataLength, c) + "\r\n");
}
} // namespace

// Short text is padded with blanks on the right, long text is cut at the field's width, and the
// getter returns the padding too: "12" in columns 83-87 reads back with three blanks.
TEST(TransferRecord, HeaderFieldsPadAndCut) {
    clsTransfer t;
    t.setSW_QUANTITY_NO("12");
    EXPECT_EQ(cols(t, 83, 87), "12   ");
    EXPECT_EQ(t.SW_QUANTITY_NO(), "12   ");

    t.setSW_CUSTOMER_NAME("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(cols(t, 13, 32), "ABCDEFGHIJKLMNOPQRST");
    // Empty text clears the field, so nothing of the longer name before it stays behind.
    t.setSW_CUSTOMER_NAME("");
    EXPECT_EQ(cols(t, 13, 32), blanks(20));

    t.setSW_ITEM_MARK("B12");
    EXPECT_EQ(t.SW_ITEM_MARK(), "B12   ");
    EXPECT_EQ(cols(t, 77, 82), "B12   ");
}

TEST(TransferRecord, EveryHeaderFieldAtItsColumns) {
    clsTransfer t;
    fillWith(t, '.');
    struct Case {
        // Pointers to the setters let one loop drive them all. The columns run from 1 to 95
        // without a gap.
        void (clsTransfer::*set)(const QString&);
        int from, to;
    } cases[] = {
        {&clsTransfer::setSW_RECORD_TYPE, 1, 2},
        {&clsTransfer::setSW_PART_REFERENCE, 3, 12},
        {&clsTransfer::setSW_CUSTOMER_NAME, 13, 32},
        {&clsTransfer::setSW_CUSTOMER_PROJECT, 33, 52},
        {&clsTransfer::setSW_CUSTOMER_ORDER_NO, 53, 62},
        {&clsTransfer::setSW_HALDOR_CONTRACT_NO, 63, 70},
        {&clsTransfer::setSW_DRAWING_NO, 71, 76},
        {&clsTransfer::setSW_ITEM_MARK, 77, 82},
        {&clsTransfer::setSW_QUANTITY_NO, 83, 87},
        {&clsTransfer::setSW_FINISHED_LENGTH, 88, 92},
        {&clsTransfer::setSW_ANGLE, 93, 95},
    };
    // A field is filled with the last digit of its first column: 83-87 get '3' and 88-92 get '8'.
    // All are set before the first is checked, so a later setter that spills into a field holding
    // another digit is seen.
    for (const Case& c : cases)
        (t.*c.set)(QString(c.to - c.from + 1, QLatin1Char('0' + c.from % 10)));
    for (const Case& c : cases)
        EXPECT_EQ(cols(t, c.from, c.to), QByteArray(c.to - c.from + 1, char('0' + c.from % 10))) << c.from;
    // the body is untouched by header fields
    EXPECT_EQ(cols(t, 96, 1536), QByteArray(BodyLength, '.'));

    // and setting FILLER leaves the header alone
    const QByteArray header = cols(t, 1, 95);
    // FILLER spans the whole body, so empty text blanks all 1441 columns from 96 on. Other tests
    // start from a blank body this way.
    t.setFILLER("");
    EXPECT_EQ(cols(t, 96, 1536), blanks(BodyLength));
    EXPECT_EQ(cols(t, 1, 95), header);
}

// The record types share the same body bytes. Some setters also blank columns beyond their own
// field, and what they leave alone stays from the type written before.
TEST(TransferRecord, BodyViewsBlankAsTheirTypeSeesIt) {
    clsTransfer t;
    // AN blanks 127-1536 and keeps 96-126 around the notes
    fillWith(t, 'x');
    t.setSW_AN_SPECIAL_NOTES("NOTE");
    EXPECT_EQ(cols(t, 96, 116), "NOTE" + blanks(17));
    EXPECT_EQ(cols(t, 117, 126), QByteArray(10, 'x'));
    EXPECT_EQ(cols(t, 127, 1536), blanks(1410));
    EXPECT_EQ(cols(t, 1, 95), QByteArray(95, 'x'));

    // AH changes only its own columns
    fillWith(t, 'x');
    t.setSW_AH_ASSEMBLY_REF("A1");
    // The reference is padded to fifteen columns, 96-110; quantity and connections follow with
    // five each, up to 120.
    t.setSW_AH_ASSEMBLY_QTY("00002");
    t.setSW_AH_CONNECTIONS("00014");
    EXPECT_EQ(cols(t, 96, 120), "A1" + blanks(13) + "0000200014");
    EXPECT_EQ(cols(t, 121, 1536), QByteArray(1416, 'x'));

    // CT over an AN record keeps 96-101 and 105-109, blanks 110 on
    fillWith(t, 'x');
    // These 21 letters lie at 96-116, so YES at 102-104 replaces GHI, and JKLMN is what remains of
    // the notes before the blanking starts.
    t.setSW_AN_SPECIAL_NOTES("ABCDEFGHIJKLMNOPQRSTU");
    t.setSW_CT_CLEAT_DATA("YES");
    EXPECT_EQ(cols(t, 96, 101), "ABCDEF");
    EXPECT_EQ(cols(t, 102, 104), "YES");
    EXPECT_EQ(cols(t, 105, 109), "JKLMN");
    EXPECT_EQ(cols(t, 110, 1536), blanks(1427));

    // EB note keeps the items and blanks 1476 on; CR blanks 1146 on; TV and VB 1446 on
    fillWith(t, 'x');
    t.setT_FILE_EB_NOTE("N");
    EXPECT_EQ(cols(t, 96, 1445), QByteArray(1350, 'x'));
    EXPECT_EQ(cols(t, 1446, 1475), "N" + blanks(29));
    EXPECT_EQ(cols(t, 1476, 1536), blanks(61));
    for (auto set : {&clsTransfer::setSW_CR_HOLE_SHAPE, &clsTransfer::setSW_TV_HOLE_SHAPE,
                     &clsTransfer::setSW_VB_HOLE_SHAPE}) {
        fillWith(t, 'x');
        // A hole shape belongs to a detail, so the cursor needs a slot before the setter is
        // called.
        t.setIndexDetail(1);
        (t.*set)("14");
        const int from = set == &clsTransfer::setSW_CR_HOLE_SHAPE ? 1146 : 1446;
        // The columns before the blanked tail keep their x except the two of the shape code: 1050
        // - 2 = 1048 for CR, 1350 - 2 = 1348 for the other two.
        EXPECT_EQ(cols(t, 96, from - 1).count('x'), from - 96 - 2);
        EXPECT_EQ(cols(t, from, 1536), blanks(1537 - from));
    }

    // Selvac fields never blank anything, 1474-1536 included
    fillWith(t, 'x');
    t.setSW_SV_NOTCH_2_LENGTH("0123");
    t.setSW_SV_BAR_CONNECTIONS("07");
    EXPECT_EQ(cols(t, 114, 117), "0123");
    EXPECT_EQ(cols(t, 1472, 1473), "07");
    EXPECT_EQ(t.record().count('x'), DataLength - 6);
}

// Two crimpends of four columns and four notches of seven fill 96-131, as 8 + 28 = 36. The
// twelve-column details start at 132 and the closing fields at 1452.
TEST(TransferRecord, SelvacBodyColumns) {
    clsTransfer t;
    fillWith(t, '.');
    t.setSW_SV_CRIMPEND_1_DEPTH("120");
    t.setSW_SV_CRIMPEND_1_IN_OUT("I");
    t.setSW_SV_CRIMPEND_2_DEPTH("095");
    t.setSW_SV_CRIMPEND_2_IN_OUT("O");
    t.setSW_SV_NOTCH_1_DEPTH("011");
    t.setSW_SV_NOTCH_1_LENGTH("1111");
    t.setSW_SV_NOTCH_2_DEPTH("022");
    t.setSW_SV_NOTCH_2_LENGTH("2222");
    t.setSW_SV_NOTCH_3_DEPTH("033");
    t.setSW_SV_NOTCH_3_LENGTH("3333");
    t.setSW_SV_NOTCH_4_DEPTH("044");
    t.setSW_SV_NOTCH_4_LENGTH("4444");
    EXPECT_EQ(cols(t, 96, 131), QByteArray("120I") + "095O" +
                                    "011"
                                    "1111" +
                                    "022"
                                    "2222" +
                                    "033"
                                    "3333" +
                                    "044"
                                    "4444");
    // The empty flag becomes one blank at 1452; 15 columns of reference, 4 of key and 2 of
    // connections then end at 1473.
    t.setSW_SV_DETAIL_FLAG("");
    t.setSW_SV_ASSEMBLY_REF("ASSEMBLY-15-CHR");
    t.setSW_SV_ASSEMBLY_KEY("0000");
    t.setSW_SV_BAR_CONNECTIONS("12");
    EXPECT_EQ(cols(t, 1452, 1473), " ASSEMBLY-15-CHR000012");
    EXPECT_EQ(cols(t, 1474, 1536), QByteArray(63, '.'));

    // Detail 110 is the last one inside the record: 132 + 109 * 12 = 1440, so it ends at 1451,
    // right before the flag.
    t.setIndexDetail(110);
    t.setSW_SV_DIMENSION_Y_CODE("WB");
    t.setSW_SV_DIMENSION_Y_LENGTH("042");
    t.setSW_SV_DIMENSION_X_LENGTH("00295");
    t.setSW_SV_HOLE_SHAPE("14");
    EXPECT_EQ(cols(t, 1440, 1451), "WB0420029514");
}

// Setting the cursor out of range does not throw; using a detail field then does, and the record
// keeps its bytes.
TEST(TransferRecord, DetailCursorLimits) {
    clsTransfer t;
    fillWith(t, 'x');
    const QByteArray before = t.record();
    for (int bad : {0, -1, 151}) {
        t.setIndexDetail(qint16(bad));
        EXPECT_THROW(t.setSW_TV_HOLE_SHAPE("14"), std::out_of_range) << bad;
        EXPECT_THROW(t.SW_EB_DIMENSION_Y_CODE(), std::out_of_range) << bad;
        EXPECT_THROW(t.setSW_CR_DIMENSION_X_LENGTH("1"), std::out_of_range) << bad;
        EXPECT_EQ(t.record(), before);
    }
    t.setIndexDetail(150);
    // A CR detail has seven columns, so slot 150 starts at 96 + 149 * 7 = 1139.
    t.setSW_CR_DIMENSION_X_LENGTH("12345");
    t.setSW_CR_HOLE_SHAPE("AB");
    EXPECT_EQ(cols(t, 1139, 1145), "12345AB");
    // An EB detail has nine columns, which puts slot 150 at 96 + 149 * 9 = 1437, in the part that
    // the CR shape has just blanked.
    t.setSW_EB_DIMENSION_Y_CODE("WB");
    t.setSW_EB_DIMENSION_X_LENGTH("00250");
    t.setSW_EB_HOLE_SHAPE("14");
    EXPECT_EQ(cols(t, 1437, 1445), "WB0025014");

    // Selvac: 1-110 in the record, 111-220 aside, the rest fails
    clsTransfer s;
    fillWith(s, 'x');
    const QByteArray sv = s.record();
    for (int bad : {0, 221}) {
        s.setIndexDetail(qint16(bad));
        EXPECT_THROW(s.setSW_SV_HOLE_SHAPE("14"), std::out_of_range);
        EXPECT_THROW(s.SW_SV_DIMENSION_Y_CODE(), std::out_of_range);
    }
    s.setIndexDetail(111);
    s.setSW_SV_DIMENSION_Y_CODE("FT");
    s.setIndexDetail(220);
    s.setSW_SV_HOLE_SHAPE("1");
    EXPECT_EQ(s.record(), sv);
    EXPECT_EQ(s.SW_SV_HOLE_SHAPE(), "1 ");
    s.setIndexDetail(111);
    EXPECT_EQ(s.SW_SV_DIMENSION_Y_CODE(), "FT");
}

// Add_EBHole writes at the cursor and moves it on, or does neither when an equal detail lies
// before the cursor. After adding from slot 1, IndexDetail is the next free slot, one more than
// the details stored.
TEST(TransferRecord, AddEBHoleSkipsEarlierDuplicates) {
    clsTransfer t;
    t.setFILLER("");
    t.setIndexDetail(1);
    t.Add_EBHole("WB", 250, "14");
    EXPECT_EQ(cols(t, 96, 104), "WB0025014");
    EXPECT_EQ(t.IndexDetail(), 2);
    t.Add_EBHole("WB", 250, "14");
    EXPECT_EQ(t.IndexDetail(), 2);
    t.Add_EBHole("WB", 251, "14");
    EXPECT_EQ(cols(t, 105, 113), "WB0025114");
    EXPECT_EQ(t.IndexDetail(), 3);

    // only items before the cursor count
    t.setIndexDetail(1);
    // Slot 2 still holds this very detail, but nothing lies before cursor 1, so slot 1 is written.
    t.Add_EBHole("WB", 251, "14");
    EXPECT_EQ(cols(t, 96, 104), "WB0025114");
    EXPECT_EQ(t.IndexDetail(), 2);

    // a one-character code is stored padded, so it never matches again
    t.setIndexDetail(1);
    t.Add_TVHole("W", 10, "14");
    t.Add_TVHole("W", 10, "14");
    EXPECT_EQ(t.IndexDetail(), 3);
}

TEST(TransferRecord, AddTVHolePastTheLastSlotFails) {
    clsTransfer t;
    t.setFILLER("");
    t.setIndexDetail(1);
    for (int i = 0; i < 150; ++i)
        t.Add_TVHole("WB", i, "14");
    EXPECT_EQ(t.IndexDetail(), 151);
    EXPECT_EQ(cols(t, 1437, 1445), "WB0014914");
    const QByteArray before = t.record();
    // The cursor stands one past the last slot. A new detail throws and changes neither the record
    // nor the cursor.
    EXPECT_THROW(t.Add_TVHole("WB", 999, "14"), std::out_of_range);
    EXPECT_EQ(t.record(), before);
    EXPECT_EQ(t.IndexDetail(), 151);
    // an identical detail is found before the failing slot
    t.Add_TVHole("WB", 3, "14");
    EXPECT_EQ(t.IndexDetail(), 151);
}

// Add_SVHole runs across the border at slot 110 without help from its caller: the 111th detail is
// set aside and the cursor goes on to 112.
TEST(TransferRecord, AddSVHoleAndOverflow) {
    clsTransfer t;
    t.setFILLER("");
    t.setIndexDetail(1);
    for (int i = 1; i <= 111; ++i)
        t.Add_SVHole("WB", 42, i * 10, "14");
    EXPECT_EQ(t.IndexDetail(), 112);
    // a duplicate of a detail held aside is not stored again
    t.Add_SVHole("WB", 42, 1110, "14");
    EXPECT_EQ(t.IndexDetail(), 112);
    // one field different is a new detail
    t.Add_SVHole("WB", 43, 1110, "14");
    EXPECT_EQ(t.IndexDetail(), 113);
    // Slot 1 reads WB, 042, 00010, 14; slot 110 has the length 110 * 10 as 01100.
    EXPECT_EQ(cols(t, 132, 143), "WB0420001014");
    EXPECT_EQ(cols(t, 1440, 1451), "WB0420110014");

    // the continuation record takes details 111.. into items 1..
    t.setIndexDetail(112);
    // The cursor now names the last detail to move, not the next free slot, hence 112 and not 113.
    // Blanking the body clears the 110 details already there, while those set aside survive it.
    t.setFILLER("");
    t.TransferOverflow_SV_HOLE_DETAILS();
    EXPECT_EQ(cols(t, 132, 155), "WB0420111014WB0430111014");
    EXPECT_EQ(cols(t, 156, 1536), blanks(1381));

    // 110 details or fewer move nothing
    clsTransfer u;
    u.setFILLER("");
    u.setIndexDetail(110);
    u.TransferOverflow_SV_HOLE_DETAILS();
    EXPECT_EQ(cols(u, 96, 1536), blanks(BodyLength));
}

TEST(TransferRecord, SVHoleDetailsThatDoNotFitAreMisfits) {
    // Details made in place and details that go through the fields must give
    // the same bytes, the same duplicates and the same misfits.
    struct {
        const char* yCode;
        qint32 y, x;
        QString shape;
        // In the last case the literal is split after \xc9, because a hex escape takes in all hex
        // digits that follow and would swallow the 4.
        QByteArray bytes;    // columns 132..143 after the detail
        const char* caption; // the misfit, if any
        const char* value;
        bool repeatSkipped; // every text fills its field exactly, so an equal detail is found
    } cases[] = {
        {"WB", 0, 0, "14", "WB0000000014", nullptr, nullptr, true},
        {"FT", 999, 99999, "9Z", "FT999999999Z", nullptr, nullptr, true},
        {"WB", 1000, 5, "14", "WB1000000514", "Hole Position Y", "1000", false},
        {"WB", 42, -5, "14", "WB042-000014", "Hole Position X", "-00005", false},
        {"WB", 42, 100000, "14", "WB0421000014", "Hole Position X", "100000", false},
        {"W", 42, 5, "14", "W 0420000514", nullptr, nullptr, false},
        {"WB", 42, 5, "1\x01", QByteArray("WB04200005") + "1\x01", "Hole Shape", "1\x01", true},
        {"WB", 42, 5, QString::fromUtf8("\u00c94"),
         QByteArray("WB04200005\xc9"
                    "4"),
         nullptr, nullptr, true},
    };
    // A number too long for its field loses its right end: 1000 is stored as 100, and -5, written
    // as -00005, as -0000. The repeat is compared as it was given, so 1000 does not equal the
    // stored 100 and takes a second slot. The control character fits its field and is found again,
    // yet it is a misfit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        clsTransfer t;
        t.setFILLER("");
        t.setSW_ITEM_MARK("B1");
        t.setIndexDetail(1);
        t.Add_SVHole(c.yCode, c.y, c.x, c.shape);
        EXPECT_EQ(t.IndexDetail(), 2);
        EXPECT_EQ(cols(t, 132, 143), c.bytes);
        t.Add_SVHole(c.yCode, c.y, c.x, c.shape);
        EXPECT_EQ(t.IndexDetail(), c.repeatSkipped ? 2 : 3);
        t.RecordExport_HQF();
        if (c.caption) {
            // Where the repeat was stored as a second detail, one entry still stands for both.
            ASSERT_EQ(t.misfits().size(), 1);
            EXPECT_EQ(t.misfits()[0].mark, "B1");
            EXPECT_EQ(t.misfits()[0].caption, c.caption);
            EXPECT_EQ(t.misfits()[0].value, c.value);
        } else {
            EXPECT_TRUE(t.misfits().isEmpty());
        }
    }
}

TEST(TransferRecord, RecordsGoToTheirFiles) {
    clsTransfer t;
    t.setUsePDZ(true);
    t.setSW_RECORD_TYPE("AA");
    // RecordExport writes to one file: the PDZ while HQF is off, the HQF once it is on, even with
    // PDZ still on. With the two named exports that makes two records in each.
    t.RecordExport(); // no HQF: goes to the PDZ
    t.setUseHQF(true);
    t.RecordExport();
    t.RecordExport_HQF();
    t.RecordExport_PDZ();
    EXPECT_EQ(t.pdzBytes().size(), 2 * RecordLength);
    EXPECT_EQ(t.hqfBytes().size(), 2 * RecordLength);
    QByteArray three = t.hqfBytes() + t.pdzBytes().left(RecordLength);
    // A record is 1536 data bytes and CR LF, 1538 in all, so three make 4614 and the first line
    // end sits at offsets 1536 and 1537.
    EXPECT_EQ(three.size(), 4614);
    EXPECT_EQ(three[1536], '\r');
    EXPECT_EQ(three[1537], '\n');
}

// The width is a minimum and nothing is cut here: 100000 keeps six characters and -5 becomes a
// sign before five digits. The field setters do the cutting.
TEST(TransferRecord, NumberPictures) {
    struct {
        qint64 v;
        int digits;
        const char* out;
    } zeros[] = {{0, 5, "00000"},   {5, 5, "00005"}, {99999, 5, "99999"}, {100000, 5, "100000"},
                 {-5, 5, "-00005"}, {7, 3, "007"},   {12, 2, "12"}};
    for (const auto& c : zeros)
        EXPECT_EQ(formatZeros(c.v, c.digits), c.out);
    // An angle has at least two digits and then its sign, a blank for plus. At 120 that is four
    // characters, one more than SW_ANGLE has columns.
    EXPECT_EQ(formatAngle(0), "00 ");
    EXPECT_EQ(formatAngle(5), "05 ");
    EXPECT_EQ(formatAngle(-5), "05-");
    EXPECT_EQ(formatAngle(120), "120 ");
    EXPECT_EQ(formatAlignRight(45, 3), " 45");
    EXPECT_EQ(formatStamp(QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9))), "03/03/2025 14:05:09");
}

TEST(TransferRecord, Cp1252RoundTrip) {
    const QString text = QString::fromUtf8("Caf\u00e9 \u20ac5 \u2013 Stra\u00dfe");
    bool ok = false;
    const QByteArray bytes = toCp1252(text, &ok);
    EXPECT_TRUE(ok);
    // The code page has one byte per character; the euro sign, sixth in the text, is 0x80.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(uchar(bytes[5]), 0x80);
    EXPECT_EQ(fromCp1252(bytes), text);
    toCp1252(QString::fromUtf8("\u4e2d"), &ok);
    EXPECT_FALSE(ok);
}

TEST(TransferRecord, ValuesTooWideAreNamedByTheirMark) {
    clsTransfer t;
    t.setUseHQF(true);
    t.setSW_RECORD_TYPE("SV");
    t.setFILLER("");
    t.setSW_ITEM_MARK("B1");
    t.setSW_FINISHED_LENGTH(formatZeros(100000, 5));
    // The reference is set after the finished length, yet the first misfit names it: mark and
    // assembly are not fixed at the moment a value fails to fit.
    t.setSW_SV_ASSEMBLY_REF("A1");
    t.setSW_SV_BAR_CONNECTIONS(formatZeros(150, 2));
    t.setSW_SV_NOTCH_1_DEPTH(formatZeros(-5, 3));
    t.RecordExport();
    ASSERT_EQ(t.misfits().size(), 3);
    EXPECT_EQ(t.misfits()[0].mark, "B1");
    EXPECT_EQ(t.misfits()[0].assembly, "A1");
    EXPECT_EQ(t.misfits()[0].caption, "Finished Length");
    EXPECT_EQ(t.misfits()[0].value, "100000");
    // Misfits keep the order of the setter calls, so the connections at column 1472 come before
    // the notch depth at 104.
    EXPECT_EQ(t.misfits()[1].caption, "Bar Connections");
    EXPECT_EQ(t.misfits()[2].value, "-005");
    // the record layer still cuts, as the record format says
    EXPECT_EQ(t.SW_FINISHED_LENGTH(), "10000");

    clsTransfer u;
    // Characters can be misfits too: a CR inside a field would break the line, and the name below
    // has no code in the code page.
    u.setSW_ITEM_MARK("B\r1");
    u.setSW_CUSTOMER_NAME(QString::fromUtf8("\u4e2d"));
    u.RecordExport_HQF();
    EXPECT_EQ(u.misfits().size(), 2);
}

// wholeRecords gives back records of full length and a state. Whole still applies when a leading
// byte-order mark or trailing 0x1A bytes were dropped; BadLengths comes without records.
TEST(TransferFileRecords, LineEndsAreRepairedInMemory) {
    // Nine characters and 1527 blanks make one full record of 1536.
    const QByteArray a = "AAHALDOR2" + QByteArray(1527, ' ');
    const QByteArray b = "SVL145065160CLIENT";
    struct Case {
        const char* what;
        QByteArray bytes;
        clsTransfer::Records state;
        int records;
    } cases[] = {
        {"whole", a + "\r\n" + b.leftJustified(1536, ' ') + "\r\n", clsTransfer::Records::Whole, 2},
        {"trailing blanks cut", a.trimmed() + "\r\n" + b + "\r\n", clsTransfer::Records::Repaired, 2},
        {"LF only", a + "\n" + b + "\n", clsTransfer::Records::Repaired, 2},
        {"CR only, no last end", a + "\r" + b, clsTransfer::Records::Repaired, 2},
        {"empty", QByteArray(), clsTransfer::Records::Whole, 0},
        {"line too long", a + "x\r\n" + b, clsTransfer::Records::BadLengths, 0},
        {"blanks past the record", a + "   \r\n" + b.leftJustified(1540, ' ') + "\r\n",
         clsTransfer::Records::Repaired, 2},
        {"byte-order mark", "\xEF\xBB\xBF" + a + "\r\n" + b.leftJustified(1536, ' ') + "\r\n",
         clsTransfer::Records::Whole, 2},
        {"byte-order mark, blanks cut", "\xEF\xBB\xBF" + a.trimmed() + "\r\n" + b + "\r\n",
         clsTransfer::Records::Repaired, 2},
        {"end-of-file marks", a + "\r\n" + b.leftJustified(1536, ' ') + "\r\n" + QByteArray(90, '\x1A'),
         clsTransfer::Records::Whole, 2},
    };
    for (const Case& c : cases) {
        QByteArray records;
        EXPECT_EQ(clsTransfer::wholeRecords(c.bytes, records), c.state) << c.what;
        EXPECT_EQ(records.size(), c.records * RecordLength) << c.what;
        // However the input was damaged, the same two records have to come out, with blanks and CR
        // LF restored.
        if (c.records == 2) {
            EXPECT_EQ(records.left(9), "AAHALDOR2") << c.what;
            EXPECT_EQ(records.mid(RecordLength, b.size()), b) << c.what;
            EXPECT_EQ(records.mid(2 * RecordLength - 2), "\r\n") << c.what;
            EXPECT_EQ(records.mid(9, 1527), QByteArray(1527, ' ')) << c.what;
        }
    }
}

// A shared field reads as the field does, detail by detail, as the record's
// bytes change, and past the few dozen texts it keeps, in the record and
// among the details set aside for a continuation record.
TEST(TransferRecord, SharedFieldsReadAsTheirBytes) {
    clsTransfer t;
    fillWith(t, ' ');
    // The remainder keeps the code at two digits, the width of the field, so no padding enters the
    // comparison.
    const auto code = [](int n) { return QStringLiteral("%1").arg(n % 90, 2, 10, QLatin1Char('0')); };
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= 150; ++i) {
            t.setIndexDetail(qint16(i));
            // The second round moves each code on by 7, so a text remembered from the first would
            // be caught. Details 111-150 lie outside the record.
            t.setSW_SV_HOLE_SHAPE(code(i + round * 7));
        }
        for (int i = 1; i <= 150; ++i) {
            t.setIndexDetail(qint16(i));
            EXPECT_EQ(t.sharedField(transfer::fields::SW_SV_HOLE_SHAPE), t.SW_SV_HOLE_SHAPE()) << i;
            EXPECT_EQ(t.sharedField(transfer::fields::SW_SV_HOLE_SHAPE), code(i + round * 7)) << i;
        }
    }
    // Bytes outside plain ASCII read as their code page's letters.
    t.setIndexDetail(3);
    t.setSW_SV_HOLE_SHAPE(QString::fromUtf8("\u20ac1"));
    EXPECT_EQ(t.sharedField(transfer::fields::SW_SV_HOLE_SHAPE), QString::fromUtf8("\u20ac1"));
}

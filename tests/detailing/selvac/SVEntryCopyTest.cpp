// Copying a mark to a new mark, plain or opposite hand, through the Selvac
// entry core as the copy dialog's owner.
#include "detailing/project/clsPhaseQty.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/OpenProject.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "SVEntrySession.h"

#include <QSignalSpy>

using namespace sventry;

namespace {
// "ID position datum side dimension" per hole, in list order.
QStringList holeList(const clsSVHoles& holes) {
    // A hole H0 at position 0, datum 5, side 0 and dimension 100 reads "H0 p0 d5-100"; any side
    // other than 0 gives a "+".
    QStringList out;
    for (const clsSVHole& h : holes)
        out << QStringLiteral("%1 p%2 d%3%4%5")
                   .arg(h.ID())
                   .arg(h.Position())
                   .arg(h.Datum())
                   .arg(h.LeftOrRight() ? "+" : "-")
                   .arg(h.Dimension());
    return out;
}

// Side 1 is "+" and 0 is "-". The hole type is fixed to one that passes the check for enabled
// types, since a copy has to pass the mark's checks before it is stored.
void addHole(clsSVSection& bar, qint32 position, qint16 datum, qint16 side, qint32 dimension) {
    bar.Holes().Add(clsSVHoles::NewHole{.Position = position,
                                        .Datum = datum,
                                        .LeftOrRight = side,
                                        .Dimension = dimension,
                                        .DimA = 50,
                                        .HQFCode = QStringLiteral("14")});
}
} // namespace

class SVEntryCopy : public Session {
protected:
    // OK in the copy dialog; the field it sends the focus to, -1 when none
    // (copied tells whether it copied).
    qint16 copy(const QString& from, const QString& to, bool oppositeHand = false) {
        // Starts at -1 so that a refusal that names no field can be told from one that names field
        // 0.
        qint16 focus = -1;
        copied = e().CopyMark_OK(from, to, oppositeHand, focus);
        // A copy that succeeds must leave the focus value untouched.
        if (copied) {
            EXPECT_EQ(focus, -1);
        }
        return focus;
    }
    bool copied = false;
    bool copyOK(const QString& from, const QString& to, bool oppositeHand = false) {
        copy(from, to, oppositeHand);
        return copied;
    }
    // A copy is appended to the project, and the list counts from 1, so the last item is the one
    // just made.
    const clsSVSection& last() { return bars().Item(bars().Count()); }
};

TEST_F(SVEntryCopy, ThePlainCopyKeepsEveryValueAndHoleButNoStamps) {
    newProject(true);
    makeEntry(false);
    // makeEntry built a new entry, which has to be given the window again.
    entry->setWindow(&window);
    clsSVSection& src = addTriple("B1", "A1");
    src.setRevCode("C");
    src.setRevised(QDateTime(QDate(2025, 5, 6), QTime(7, 8, 9)));
    src.setExtCode("X");
    src.setCleatHoles(true);
    src.setRestraints(1);
    src.setRestraintPos(2);
    addHole(src, 0, 2, 1, 100);
    clsPhaseQtys rows;
    rows.Add({.PhaseRef = QStringLiteral("P1"), .Qty = 4});
    // The phase row gets its own revision stamps, because the copy has to drop them from the rows
    // as well as from the bar.
    rows.Item(1).setRevCode("B");
    rows.Item(1).setRevised(QDateTime(QDate(2025, 5, 6), QTime(7, 8, 9)));
    src.setPhaseQtys(std::move(rows));
    assemble("A1");
    open();
    EXPECT_EQ(e().CopyMark_Marks(), QStringList{"B1"});

    // The spaces around the new mark are trimmed off: it is stored as B5.
    ASSERT_TRUE(copyOK("B1", " B5 "));
    ASSERT_EQ(bars().Count(), 2);
    const clsSVSection& made = last();
    EXPECT_NE(made.ID(), src.ID());
    EXPECT_EQ(made.mark(), "B5");
    EXPECT_EQ(made.assembly(), "A1");
    EXPECT_EQ(made.Overhang(), 3);
    EXPECT_EQ(made.Datum_LOH(), 300);
    EXPECT_EQ(made.Datum_1t2(), 3000);
    EXPECT_EQ(made.Datum_3t4(), 4000);
    EXPECT_TRUE(made.CleatHoles());
    EXPECT_EQ(made.RestraintPos(), 2);
    EXPECT_EQ(holeList(made.Holes()), holeList(src.Holes()));
    // Revision and extraction belong to the source only.
    EXPECT_EQ(made.RevCode(), "");
    EXPECT_TRUE(vb::isZeroDay(made.revised()));
    EXPECT_EQ(made.ExtCode(), "");
    const clsPhaseQty& row = made.PhaseQtys().Item(1);
    EXPECT_EQ(row.Qty(), 4);
    EXPECT_EQ(row.RevCode(), "");
    EXPECT_TRUE(vb::isZeroDay(row.revised()));
    // The copy is in the project and in the buffer.
    EXPECT_EQ(e().Buffer_SVSection().ID(), made.ID());
    // The copy is already stored when it is loaded, so the buffer is neither new nor changed,
    // while the project now has something to save.
    EXPECT_FALSE(e().Buffer_New());
    EXPECT_FALSE(e().Buffer_Dirty());
    EXPECT_TRUE(OpenProject::Dirty());
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(SVEntryCopy, OppositeHandOfATripleSpan) {
    clsSVSection& src = addTriple("B1");
    src.setCrimpendLeft(1);
    src.setCrimpendLeft_Depth(150);
    src.setNotchLeft_Type(2);
    src.setNotch_Depth_1(30);
    src.setNotch_Length_1(60);
    src.setNotch_Depth_3(35);
    src.setNotch_Length_3(70);
    addHole(src, 0, 2, 1, 100);
    open();
    ASSERT_TRUE(copyOK("B1", "B1H", true));
    const clsSVSection& made = last();
    // Both overhangs exist, so the overhang choice stays 3 while the lengths change places: 300
    // and 500 become 500 and 300, and the spans 3000, 3500, 4000 run backwards with the middle one
    // unchanged.
    EXPECT_EQ(made.Overhang(), 3);
    EXPECT_EQ(made.Datum_LOH(), 500);
    EXPECT_EQ(made.Datum_ROH(), 300);
    EXPECT_EQ(made.Datum_1t2(), 4000);
    EXPECT_EQ(made.Datum_2t3(), 3500);
    EXPECT_EQ(made.Datum_3t4(), 3000);
    // The formed end with its notches moves to the right; the left end is plain.
    EXPECT_EQ(made.CrimpendRight(), 1);
    EXPECT_EQ(made.CrimpendRight_Depth(), 150);
    EXPECT_EQ(made.NotchRight_Type(), 2);
    // Notches 1 and 3 of the left end become 2 and 4 of the right end, each keeping its depth and
    // length.
    EXPECT_EQ(made.Notch_Depth_2(), 30);
    EXPECT_EQ(made.Notch_Length_2(), 60);
    EXPECT_EQ(made.Notch_Depth_4(), 35);
    EXPECT_EQ(made.Notch_Length_4(), 70);
    EXPECT_EQ(made.CrimpendLeft(), 0);
    EXPECT_EQ(made.Notch_Length_1(), 0);
    // Datum 2 "+" 100 becomes datum 5 "-" 100.
    EXPECT_EQ(holeList(made.Holes()), QStringList{"H0 p0 d5-100"});
}

TEST_F(SVEntryCopy, OppositeHandMovesSupportsByTheSpanType) {
    // Holes at each datum the span uses, on the side that keeps them on the bar.
    struct Case {
        qint16 spanType;
        QStringList holes, expected;
        QList<qint32> spans; // 1-2, 2-3 of the copy
    };
    // Datums 1 and 6 are swapped and the side of each hole is turned. The supports count back from
    // the last one in use: with two spans 2 becomes 4 and 3 stays, with a single span 2 becomes 3,
    // and with three spans, as in the test above, 2 becomes 5. Spans of 4000 and 5000 change
    // places, while a lone span stays in 1-2.
    const Case cases[] = {
        {1, {"1+", "2+", "3+", "4-", "6-"}, {"6-", "4-", "3-", "2+", "1+"}, {5000, 4000}},
        {0, {"1+", "2+", "3-", "6-"}, {"6-", "3-", "2+", "1+"}, {4000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spanType);
        newProject(false);
        makeEntry(false);
        entry->setWindow(&window);
        clsSVSection& src = addBar("B1");
        src.setSpanType(c.spanType);
        src.setDatum_1t2(4000);
        src.setDatum_2t3(c.spanType == 1 ? 5000 : 0);
        for (const QString& h : c.holes)
            addHole(src, 0, qint16(h.left(1).toInt()), h.endsWith('+') ? 1 : 0, 100);
        open();
        ASSERT_TRUE(copyOK("B1", "B2", true));
        QStringList holes;
        for (const clsSVHole& h : last().Holes())
            holes << QString::number(h.Datum()) + (h.LeftOrRight() ? "+" : "-");
        EXPECT_EQ(holes, c.expected);
        EXPECT_EQ(last().Datum_1t2(), c.spans[0]);
        EXPECT_EQ(last().Datum_2t3(), c.spans[1]);
    }
}

TEST_F(SVEntryCopy, OppositeHandTurnsTheSleeveEndWithItsHoles) {
    clsSVSection& src = addTriple("B1");
    // The sleeve end is tried without overhangs, so both go to 0 along with the choice.
    src.setOverhang(0);
    src.setDatum_LOH(0);
    src.setDatum_ROH(0);
    open();
    e().setBuffer_SleeveHoles(1);
    e().cboArray_Click(6);
    const QStringList sleeves = holeList(e().Buffer_SVHoles());
    // With no sleeve holes the comparison at the end would match two empty lists and prove
    // nothing.
    ASSERT_FALSE(sleeves.isEmpty());
    e().cmdArray_Click(1);
    ASSERT_TRUE(copyOK("B1", "B2", true));
    EXPECT_EQ(last().SleeveHoles(), 2);

    // Rebuilding the sleeve holes of the copy leaves them where the copy put them.
    const QStringList mirrored = holeList(last().Holes());
    e().cboArray_Click(6);
    EXPECT_EQ(holeList(e().Buffer_SVHoles()), mirrored);
}

TEST_F(SVEntryCopy, TheNewMarkFollowsTheMarkRules) {
    addBar("B1", "A1");
    addBar("B2", "A1");
    addBar("C1", "A2");
    assemble("A1");
    assemble("A2");
    open();
    struct Case {
        const char* from;
        const char* to;
        qint16 focus;
        const char* line;
    };
    // Focus 1 sends the user to the new mark and 0 to the mark copied from. ABCDEFG has 7
    // characters, one too many. C1 does exist, but in A2, while the open mark belongs to A1, so it
    // cannot serve as the source.
    const Case cases[] = {
        {"B1", "   ", 1, "The mark you've entered is blank"},
        {"B1", "B,3", 1, "The mark you've entered contains a character that is not allowed"},
        {"B1", "ABCDEFG", 1, "The mark you've entered is longer than 6 characters"},
        {"B1", "B2", 1, "The mark you've entered already exists"},
        {"C1", "B3", 0, "You must select an existing mark to copy from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        prompts.clear();
        EXPECT_EQ(copy(c.from, c.to), c.focus);
        EXPECT_EQ(shown(), QStringList{QStringLiteral("Cannot Proceed | Invalid Entry!\r\r- ") + c.line});
        EXPECT_EQ(bars().Count(), 3);
    }
    // The same mark in another assembly is no duplicate.
    ASSERT_TRUE(copyOK("B1", "C1"));
    EXPECT_EQ(bars().Count(), 4);
}

TEST_F(SVEntryCopy, ACopyThatFailsTheMarksChecksIsRefusedAndTheEditedMarkStays) {
    addBar("B1");
    // The zero quantity is copied along, so it is the finished copy that fails, not the choice of
    // its mark.
    addBar("B2").setQty(0);
    open();
    // Leaves an unsaved change in B1, which the refused copy has to preserve.
    typeQty(5);
    // The spies are attached after the typing, so they see only what the copy does.
    QSignalSpy loaded(&e(), &SVEntry::bufferLoaded);
    QSignalSpy focus(&e(), &SVEntry::focusRequested);

    EXPECT_EQ(copy("B2", "B3"), -1); // refused by the checks: no dialog field to correct
    EXPECT_FALSE(copied);
    // The title names B3, which shows that the checks ran on the copy and not on the mark being
    // edited.
    EXPECT_EQ(shown(),
              QStringList{"Mark: B3 - Cannot Proceed | Invalid Entry!\r\r- You must enter a quantity "
                          "greater than zero"});
    EXPECT_EQ(bars().Count(), 2);
    EXPECT_EQ(e().Buffer_SVSection().ID(), bars().Item(1).ID());
    EXPECT_EQ(e().Buffer_Qty(), 5);
    EXPECT_TRUE(e().Buffer_Dirty());
    EXPECT_FALSE(e().Buffer_New());
    // The edited mark comes back without a load signal, so a listener is not told of a change that
    // did not last.
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_TRUE(focus.isEmpty());
}

TEST_F(SVEntryCopy, CopyAsksFirstAboutTheEditedMark) {
    addBar("B1");
    open();
    typeQty(5);
    // Cancel must stop before the copy dialog opens.
    prompts.answer(vb::vbCancel);
    e().cmdArray_Click(4);
    EXPECT_EQ(shown(),
              QStringList{"Moving from mark B1 to a new mark | Do you want to accept the changes you've made "
                          "to this mark?"});
    EXPECT_FALSE(window.calls.contains("ShowCopyMark"));
    prompts.answer(vb::vbYes);
    e().cmdArray_Click(4);
    EXPECT_TRUE(window.calls.contains("ShowCopyMark"));
    // Yes stores the typed quantity in B1 before the dialog opens, so a copy of B1 would start
    // from the accepted values.
    EXPECT_EQ(bars().Item(1).Qty(), 5);
}

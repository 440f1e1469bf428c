// Torvane bars and eaves beams in the project file: written key for key in
// the format's order, read back byte for byte, missing keys read as their
// defaults, what the catalogues lack kept and written back, and values that
// make the file unreadable refused whole.
#include "../model/ProjectFileText.h"
#include "detailing/eavesbeam/clsEBHoles.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsProject.h"
#include "detailing/torvane/clsTVHoles.h"
#include "framework/Clock.h"
#include "framework/clsSaveFile.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "TorvaneTestProject.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace torvanetest;

namespace {

// One date carries a time of day down to the second and the other is midnight, so the round trip
// covers both kinds.
const QDateTime kRevised(QDate(2024, 3, 12), QTime(10, 15, 30));
const QDateTime kExtracted(QDate(2024, 3, 14), QTime(0, 0));

// Fills the open project with the marks the golden file is compared with, mixing set, defaulted
// and negative values. The phases are added before the marks, because PhaseQtys().Item(1) and
// Item(2) are used below without being added here.
void buildExampleProject() {
    clsProject& p = newProject();
    p.setProjectName("Depot");
    addPhases({"P1", "P2"});

    clsTVSection& b1 = torvanes().Add();
    b1.setMark("T1");
    b1.setSecRef("Z175/16");
    b1.setQty(4);
    b1.setRevCode("B");
    b1.setRevised(kRevised);
    b1.setExtCode("A");
    b1.setExtracted(kExtracted);
    // Must not reach the file: after the golden file is opened, Notes_2 is expected to be empty.
    b1.setNotes_2("not stored");
    b1.setSpanType(1);
    b1.setOverhang(3);
    b1.setDatum_LOH(300);
    b1.setDatum_1t2(6000);
    b1.setDatum_2t3(5500);
    b1.setDatum_ROH(-250);
    b1.setCleatHoles(true);
    b1.setFireSlots(true);
    b1.setSleeveHoles(2);
    b1.setRestraints(4);
    b1.setRestraintPos(1);
    // The phase quantities add up to the bar's own: 3 in P1 and 1 in P2 make 4.
    b1.PhaseQtys().Item(1).setQty(3);
    b1.PhaseQtys().Item(1).setRevCode("B");
    b1.PhaseQtys().Item(1).setRevised(kRevised);
    b1.PhaseQtys().Item(2).setQty(1);
    b1.Holes().Add(clsTVHoles::NewHole{
        .ID = QString("CH_1"), .Datum = 2, .LeftOrRight = 0, .Dimension = 50, .HoleType = 1});
    // No ID is given here, so the collection numbers the hole itself; the golden test expects "H0"
    // for it.
    b1.Holes().Add(clsTVHoles::NewHole{.Datum = 6, .LeftOrRight = 0, .Dimension = 475, .HoleType = 3});
    b1.Holes().Add(clsTVHoles::NewHole{.ID = QString(" H7 "), .Datum = 3, .Dimension = 1200, .HoleType = 4});

    // A sparse bar beside the full one: no revision, no holes, and a quantity in the first phase
    // only.
    clsTVSection& b2 = torvanes().Add();
    b2.setMark("T2");
    b2.setSecRange("Rail");
    b2.setSecRef("C145/16");
    b2.setQty(1);
    b2.setDatum_1t2(3000);
    b2.PhaseQtys().Item(1).setQty(1);

    clsEBSection& e1 = eavesBeams().Add();
    e1.setMark("E1");
    e1.setSecRef("E265/200");
    e1.setQty(2);
    e1.setRevCode("A");
    e1.setRevised(kRevised);
    e1.setSpan(6010);
    e1.setFlangeAngle(-6);
    e1.setCleatHoles(true);
    e1.setStrutHoles(true);
    e1.setStrutPos(2);
    e1.PhaseQtys().Item(2).setQty(2);
    // The datum is left out on purpose: read back, this hole must have datum 2, while the next one
    // keeps its explicit 3.
    e1.Holes().Add(clsEBHoles::NewHole{.ID = QString("CH_1"), .Dimension = 50, .HoleDiam = 3});
    e1.Holes().Add(clsEBHoles::NewHole{.Datum = 3, .LeftOrRight = 0, .Dimension = 50, .HoleDiam = 1});
}

using projectfile::saved;
using projectfile::section;

// The shared helper is given newProject as a callback, so the text is read into a project of the
// kind these tests use.
void open(const QByteArray& text) {
    projectfile::open(text, [] { newProject(); });
}

// Read as raw bytes, so comparisons with it also cover line ends and encoding.
QByteArray golden() {
    return testsupport::readAll(testsupport::dataPath("torvane/TorvaneProject.HQN"));
}

// A project file of the given Torvanes and EavesBeams lines ("|" for CR LF).
QByteArray projectText(const QString& torvanes, const QString& eavesBeams = QString()) {
    // EavesBeams goes first in the text although it is the second argument.
    return projectfile::text({{"EavesBeams", eavesBeams}, {"Torvanes", torvanes}});
}

} // namespace

// The test framework builds a new fixture for each test, so the recorded prompts start empty.
// Within one test they pile up until cleared.
class TorvaneProjectFile : public ::testing::Test {
protected:
    void SetUp() override {
        useTestCatalogues();
        // A fixed time keeps whatever reads the clock the same from run to run. It lies before the
        // example's dates, so a date taken from the clock could not pass for one of them.
        Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    }
    // The fixed time is set through static calls and would otherwise outlast the test.
    void TearDown() override { Clock::clearFixed(); }
    ScriptedPrompts prompts;
};

TEST_F(TorvaneProjectFile, SectionsMatchTheGoldenFile) {
    buildExampleProject();
    // Compares the whole file, so a change in key order, number format or defaults fails here even
    // if it would still read back correctly.
    EXPECT_EQ(saved(), golden());
}

TEST_F(TorvaneProjectFile, GoldenFileOpensAndSavesBackByteForByte) {
    open(golden());
    EXPECT_TRUE(prompts.messages().isEmpty());
    // The counts are asserted, not just expected, because the Item calls below rely on these
    // entries.
    ASSERT_EQ(torvanes().Count(), 2);
    ASSERT_EQ(eavesBeams().Count(), 1);
    const clsTVSection& b1 = torvanes().Item(1);
    EXPECT_EQ(b1.ID(), "TV0"); // IDs are not stored: numbered afresh
    EXPECT_EQ(b1.revised(), kRevised);
    EXPECT_EQ(b1.extracted(), kExtracted);
    EXPECT_EQ(b1.Datum_ROH(), -250);
    EXPECT_EQ(b1.Notes_2(), "");
    EXPECT_EQ(b1.Holes().Item(3).ID(), " H7 "); // hole IDs are, blanks and all
    EXPECT_EQ(b1.Holes().Item(2).ID(), "H0");
    EXPECT_EQ(b1.PhaseQtys().Item(1).revised(), kRevised);
    const clsEBSection& e1 = eavesBeams().Item(1);
    EXPECT_EQ(e1.FlangeAngle(), -6);
    EXPECT_EQ(e1.Holes().Item(2).Datum(), 3);
    EXPECT_EQ(e1.Holes().Item(1).Datum(), 2);
    EXPECT_EQ(e1.Holes().Item(1).HoleDiam(), 3);
    // Saving again also covers the values not checked one by one above.
    EXPECT_EQ(saved(), golden());
}

TEST_F(TorvaneProjectFile, MissingKeysReadAsTheirDefaults) {
    // The bar leaves out most keys and spells two values loosely: "yes" must read as true and the
    // date has dots. The beam has a strut position that is no number, and three holes whose datum
    // is 2, missing and 5.
    open(projectText("Count=1|1_Mark=T1|1_SecRef=Z145/16|1_CleatHoles=yes|1_Revised=12.03.2024 10:15:30|"
                     "1_HolesCount=1|1_Holes1_ID=H4|1_Holes1_HoleType=2",
                     "Count=1|1_Mark=E1|1_SecRef=E185/140|1_StrutPos=x|1_HolesCount=3|1_Holes1_ID=A|"
                     "1_Holes1_Datum=2|1_Holes2_ID=B|1_Holes3_ID=C|1_Holes3_Datum=5"));
    EXPECT_TRUE(prompts.messages().isEmpty());
    const clsTVSection& bar = torvanes().Item(1);
    EXPECT_EQ(bar.RestraintPos(), -1);
    EXPECT_TRUE(bar.CleatHoles());
    EXPECT_EQ(bar.revised(), QDateTime(QDate(2024, 3, 12), QTime(10, 15, 30))); // dots read as slashes
    EXPECT_EQ(bar.extracted(), vb::zeroDate());
    EXPECT_EQ(bar.Holes().Item(1).Datum(), 2);
    EXPECT_EQ(bar.Holes().Item(1).LeftOrRight(), 1);
    EXPECT_EQ(bar.Holes().Count(), 1);
    // The only stored ID is H4, so the counter's first number, H0, is free and is used.
    torvanes().Item(1).Holes().Add(); // the counter steps over the stored IDs it meets
    EXPECT_EQ(bar.Holes().Item(2).ID(), "H0");
    const clsEBSection& beam = eavesBeams().Item(1);
    EXPECT_EQ(beam.StrutPos(), 0); // present but no number
    // The file's datum codes differ from those in memory: a stored 2 reads as 3, while a missing
    // code and the unknown 5 both read as 2.
    EXPECT_EQ(beam.Holes().Item(1).Datum(), 3);
    EXPECT_EQ(beam.Holes().Item(2).Datum(), 2);
    EXPECT_EQ(beam.Holes().Item(3).Datum(), 2);
}

TEST_F(TorvaneProjectFile, CountsNeverReachBeyondTheKeysPresentAndBlankIdsAreSkipped) {
    // Count says 5, but only keys for bar 1 exist. Of the two holes counted, the first has a blank
    // ID and is passed over; the third lies beyond HolesCount. That leaves H1, stored as hole 2
    // but read as item 1.
    open(projectText("Count=5|1_Mark=T1|1_SecRef=Z145/16|1_HolesCount=2|1_Holes1_ID= |1_Holes1_HoleType=2|"
                     "1_Holes2_ID=H1|1_Holes2_HoleType=2|1_Holes3_ID=H9|1_Holes3_HoleType=2"));
    EXPECT_EQ(torvanes().Count(), 1);
    ASSERT_EQ(torvanes().Item(1).Holes().Count(), 1); // a stale third hole is not read
    EXPECT_EQ(torvanes().Item(1).Holes().Item(1).ID(), "H1");
}

TEST_F(TorvaneProjectFile, WhatTheCataloguesLackIsReportedKeptAndWrittenBack) {
    // Bar T1 has an unknown section and T2 one hole of an unknown type, while T3 is complete.
    // Beams E1 and E2 share one unknown reference, and only E3 can be read.
    const QByteArray text = projectText(
        "Count=3|1_Mark=T1|1_SecRef=Z999/99|1_Qty=2|1_HolesCount=1|1_Holes1_ID=H0|1_Holes1_HoleType=2|"
        "2_Mark=T2|2_SecRef=Z145/16|2_Qty=1|2_HolesCount=2|2_Holes1_ID=H0|2_Holes1_LeftOrRight=1|"
        "2_Holes1_Dimension=475|2_Holes1_HoleType=77|2_Holes2_ID=H1|2_Holes2_HoleType=3|"
        "3_Mark=T3|3_SecRef=Z175/16",
        "Count=3|1_Mark=E1|1_SecRef=E999/1|2_Mark=E2|2_SecRef=E999/1|2_Span=4000|3_Mark=E3|3_SecRef=E185/"
        "140");
    open(text);
    const QList<ScriptedPrompts::Record> messages = prompts.messages();
    ASSERT_EQ(messages.size(), 2);
    // Two beams have this reference, but it is listed once.
    EXPECT_EQ(messages[0].text,
              "The following invalid/superseded Eaves Beam section reference\r"
              "contained within the selected project file have been ignored: -\r\r- E999/1\r");
    // The hole's datum key is missing, so the message shows the default 2. It gives the dimension
    // as 1475, yet the file must get back the stored 475, as checked below.
    EXPECT_EQ(messages[1].text, "The following torvane details have been ignored: -\r\r"
                                "- Mark: T1, Reference: Z999/99 Section Not Recognised\r"
                                "- Mark: T2, Datum: 2, Dimension: 1475, Hole Type: 77 Hole Not Recognised\r");
    ASSERT_EQ(torvanes().Count(), 2);
    EXPECT_EQ(torvanes().Item(1).ID(), "TV0"); // a bar kept aside uses no ID
    // T2 is now the first bar and holds only H1; its hole of type 77 is kept aside and not
    // counted.
    EXPECT_EQ(torvanes().Item(1).Holes().Count(), 1);
    ASSERT_EQ(eavesBeams().Count(), 1);
    EXPECT_EQ(eavesBeams().Item(1).ID(), "EB0");

    // Nothing is lost on the next save: the bars, beams and hole are written
    // after the others, under the following numbers.
    const QByteArray again = saved();
    // The readable bars move up, T2 to 1 and T3 to 2, and T1 follows as 3. The same happens inside
    // T2: H1 becomes hole 1 and the type 77 hole becomes hole 2. Both counts include what was kept
    // aside.
    const QStringList tv = section(again, "Torvanes");
    EXPECT_TRUE(tv.contains("Count=3"));
    EXPECT_TRUE(tv.contains("3_Mark=T1"));
    EXPECT_TRUE(tv.contains("3_SecRef=Z999/99"));
    EXPECT_TRUE(tv.contains("3_Holes1_HoleType=2"));
    EXPECT_TRUE(tv.contains("1_HolesCount=2"));
    EXPECT_TRUE(tv.contains("1_Holes2_HoleType=77"));
    EXPECT_TRUE(tv.contains("1_Holes2_Dimension=475"));
    // E3 takes number 1, so E1 follows as 2 and E2, with its span of 4000, as 3.
    const QStringList eb = section(again, "EavesBeams");
    EXPECT_TRUE(eb.contains("Count=3"));
    EXPECT_TRUE(eb.contains("2_Mark=E1"));
    EXPECT_TRUE(eb.contains("3_Span=4000"));

    // With the catalogue that knows them, they all come back.
    prompts.clear();
    open(again);
    // The catalogues have not changed in between, so the same two messages appear and the same
    // entries are set aside again. The section must then come out line for line as before, which
    // shows that repeated saves do not shuffle the numbers.
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(torvanes().Count(), 2);
    EXPECT_EQ(section(saved(), "Torvanes"), tv);
}

// Saved over the file it was read from, a beam or bar kept as read moves
// behind the others: it takes exactly its own keys to its new number, and the
// mark moved into its old number takes none of them.
TEST_F(TorvaneProjectFile, KeptMarksMoveWithExactlyTheirOwnKeys) {
    // Each kept mark also has a key that the other marks lack, Extra or Future, to show that such
    // keys travel along. T3's SpanType and E2's flange angle and hole are there to be left behind
    // by mistake if keys were moved carelessly.
    const QByteArray text =
        projectText("Count=3|1_Mark=T2|1_SecRef=Z145/16|1_Qty=1|1_HolesCount=2|1_Holes1_ID=H0|"
                    "1_Holes1_HoleType=77|1_Holes2_ID=H1|1_Holes2_HoleType=3|1_Holes2_Dimension=500|"
                    "2_Mark=T1|2_SecRef=Z999/99|2_Qty=2|2_Extra=old|3_Mark=T3|3_SecRef=Z145/16|3_SpanType=1",
                    "Count=2|1_Mark=E1|1_SecRef=E999/1|1_Span=4000|1_Future=kept|"
                    "2_Mark=E2|2_SecRef=E185/140|2_Span=6000|2_FlangeAngle=-6|2_HolesCount=1|"
                    "2_Holes1_ID=H0|2_Holes1_Dimension=50");
    const QByteArray once = projectfile::savedOver(text, [] { newProject(); });
    const QStringList eb = section(once, "EavesBeams");
    // E2 moves from 2 to 1 and E1 from 1 to 2, so the two beams swap numbers and neither may
    // overwrite the other's keys on the way.
    for (const char* line : {"1_Mark=E2", "1_FlangeAngle=-6", "2_Mark=E1", "2_Span=4000", "2_Future=kept"})
        EXPECT_TRUE(eb.contains(line)) << line;
    // These are searched as key beginnings in the joined lines, so a leftover is found whatever
    // its value; "2_Holes1_" covers every key of that hole.
    for (const char* key : {"2_FlangeAngle=", "2_HolesCount=", "2_Holes1_", "1_Future="})
        EXPECT_FALSE(eb.join('|').contains(key)) << key;
    const QStringList tv = section(once, "Torvanes");
    // T2 stays at 1 while its holes swap, T3 moves from 3 to 2 and T1 from 2 to 3.
    for (const char* line :
         {"1_Mark=T2", "1_HolesCount=2", "1_Holes1_ID=H1", "1_Holes1_Dimension=500", "1_Holes2_ID=H0",
          "1_Holes2_HoleType=77", "2_Mark=T3", "2_SpanType=1", "3_Mark=T1", "3_Extra=old"})
        EXPECT_TRUE(tv.contains(line)) << line;
    // A hole kept as read takes no dimension of the hole stored before at its number.
    EXPECT_FALSE(tv.contains("1_Holes2_Dimension=500"));
    // SpanType was T3's key under number 3 and Extra was T1's under number 2; both numbers now
    // belong to the other bar.
    for (const char* key : {"3_SpanType=", "2_Extra="})
        EXPECT_FALSE(tv.join('|').contains(key)) << key;

    // Opened and saved again over itself, every key stays as it is.
    prompts.clear();
    const QByteArray twice = projectfile::savedOver(once, [] { newProject(); });
    // The lines are sorted first, so this checks that the same keys and values remain, not their
    // order.
    for (const char* name : {"EavesBeams", "Torvanes"}) {
        QStringList before = section(once, name), after = section(twice, name);
        before.sort();
        after.sort();
        EXPECT_EQ(after, before) << name;
    }
}

TEST_F(TorvaneProjectFile, EveryEavesBeamHoleWritesItsDatum) {
    // Saved over a file whose hole 1 was at the right end, a hole whose datum
    // code is neither end must not inherit that stale "2".
    clsSaveFile store;
    store.setFileText(
        projectText("Count=0", "Count=1|1_SecRef=E185/140|1_HolesCount=1|1_Holes1_ID=H0|1_Holes1_Datum=2"));
    // The store is not opened, so the old datum exists only in the file text and not in the
    // project being saved.
    newProject();
    clsEBSection& beam = eavesBeams().Add();
    beam.Holes().Add(clsEBHoles::NewHole{.Datum = 5});
    Project().SaveFile(store);
    // Datum 5 is written as an explicit "1". Leaving the key out would let the old "2" stand, and
    // the hole would read back with datum 3.
    EXPECT_EQ(store.Data("EavesBeams", "1_Holes1_Datum"), "1");
    newProject();
    Project().OpenFile(store);
    // The 5 itself does not survive: the stored "1" reads as datum 2.
    EXPECT_EQ(eavesBeams().Item(1).Holes().Item(1).Datum(), 2);
}

TEST_F(TorvaneProjectFile, UnreadableValuesRefuseTheWholeFile) {
    // A bad count, date or hole count is an error here, unlike the beam's StrutPos=x above, which
    // reads as 0. In the last case H0 and h0 clash because hole IDs are compared without regard to
    // case.
    const char* const torvaneCases[] = {
        "Count=two",
        "Count=1|1_SecRef=Z145/16|1_Revised=31/31/2024",
        "Count=1|1_SecRef=Z145/16|1_PhaseQtysCount=1|1_PhaseQtys1_PhaseRef=P|1_PhaseQtys1_Revised=x",
        "Count=1|1_SecRef=Z145/16|1_HolesCount=x|1_Holes1_ID=H0",
        "Count=1|1_Mark=T1|1_SecRef=Z145/16|1_HolesCount=2|1_Holes1_ID=H0|1_Holes1_HoleType=2|1_Holes2_ID=h0|"
        "1_Holes2_HoleType=2",
    };
    for (const char* c : torvaneCases) {
        SCOPED_TRACE(c);
        EXPECT_THROW(open(projectText(c)), vb::Error);
    }
    // The quantity 40000 is a proper number but exceeds 32767, the largest signed 16-bit value.
    const char* const eavesCases[] = {
        "Count=1|1_SecRef=E185/140|1_Extracted=soon",
        "Count=1|1_SecRef=E185/140|1_HolesCount=2|1_Holes1_ID=A|1_Holes2_ID=A",
        "Count=1|1_SecRef=E185/140|1_Qty=40000",
    };
    for (const char* c : eavesCases) {
        SCOPED_TRACE(c);
        // The bar section is an empty "Count=0", so only the beam's value can cause the refusal.
        EXPECT_THROW(open(projectText("Count=0", c)), vb::Error);
    }
    // The loop above already requires this same text to throw; here only the wording is checked.
    // The message names the section and the mark, and quotes the second ID as it was written,
    // "h0".
    try {
        open(projectText(
            "Count=1|1_Mark=T1|1_SecRef=Z145/16|1_HolesCount=2|1_Holes1_ID=H0|1_Holes1_HoleType=2|"
            "1_Holes2_ID=h0|1_Holes2_HoleType=2"));
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.description(), "[Torvanes] the Torvane mark \"T1\" holds the hole \"h0\" twice");
    }
}

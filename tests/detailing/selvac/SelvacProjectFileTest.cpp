// Selvac bars and assemblies in the project file: written key for key as the
// format lays down, read back equal, older files' values converted, and bad
// items left out with a message.
#include "../model/ProjectFileText.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/assembly.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "framework/Clock.h"
#include "framework/clsSaveFile.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "SelvacTestProject.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRandomGenerator>
#include <tuple>

using namespace selvactest;

namespace {

// One fixed stamp for the bar and its first phase row, so the text saved for both can be compared
// with the golden file on whatever day the test runs.
const QDateTime kRevised(QDate(2024, 3, 12), QTime(10, 15));

// The example project of the golden file.
void buildExampleProject() {
    // The phases go in before the first bar. Further down, PhaseQtys().Item(1) and Item(2) are
    // reached without a row having been added, so a bar has to get its rows from the phases the
    // project already holds.
    clsProject& p = newProject();
    p.setIsPhased(true);
    p.Phases().Add(clsPhases::NewPhase{std::nullopt, QString("P1")});
    p.Phases().Add(clsPhases::NewPhase{std::nullopt, QString("P2")});

    // B1 carries the widest set of values, so a key that is lost or written in another place shows
    // up against the golden file. Its quantity of 5 is the sum of its phase rows, 3 in P1 and 2 in
    // P2.
    clsSVSection& b1 = bars().Add();
    b1.setMark("B1");
    b1.setAssembly("A1");
    b1.setSecRef("T145");
    b1.setQty(5);
    b1.setRevCode("A");
    b1.setRevised(kRevised);
    // Set so that the reopening test can check it comes back blank: this text stays out of the
    // project file.
    b1.setNotes_2("not stored");
    b1.setSpanType(1);
    b1.setOverhang(3);
    b1.setDatum_LOH(300);
    b1.setDatum_1t2(4000);
    b1.setDatum_2t3(3500);
    b1.setDatum_ROH(250);
    b1.setCleatHoles(true);
    b1.setSleeveHoles(2);
    b1.setStayHoles(true);
    b1.setRestraints(1);
    b1.setRestraintPos(2);
    b1.setCrimpendLeft(1);
    b1.setCrimpendLeft_Depth(150);
    b1.setNotchLeft_Type(1);
    // Notches 1 and 3 belong to the left end, 2 and 4 to the right. Different numbers are used for
    // each (30 and 32, 100 and 102) so that a swapped pair cannot pass as equal.
    b1.setNotch_Depth_1(30);
    b1.setNotch_Length_1(100);
    b1.setNotch_Depth_3(32);
    b1.setNotch_Length_3(102);
    b1.setNotchRight_Type(2);
    b1.setNotch_Depth_2(31);
    b1.setNotch_Length_2(60);
    b1.PhaseQtys().Item(1).setQty(3);
    b1.PhaseQtys().Item(1).setRevCode("A");
    b1.PhaseQtys().Item(1).setRevised(kRevised);
    b1.PhaseQtys().Item(2).setQty(2);
    // No ID is given here, so the hole list supplies one, while the next two holes bring their
    // own. The designated initialisers must stay in the order the struct declares its fields, or
    // the code does not compile.
    b1.Holes().Add(clsSVHoles::NewHole{.Position = 0,
                                       .Datum = 2,
                                       .LeftOrRight = 1,
                                       .Dimension = 300,
                                       .HoleType = 3,
                                       .DimA = 0,
                                       .DimB = 60,
                                       .HQFCode = QString("14")});
    b1.Holes().Add(clsSVHoles::NewHole{.ID = QString("CH_1"),
                                       .Position = 9,
                                       .Datum = 3,
                                       .LeftOrRight = 0,
                                       .Dimension = 50,
                                       .HoleType = 4,
                                       .DimB = 105,
                                       .HQFCode = QString("18")});
    // LeftOrRight, HoleType and DimB are left at the struct's defaults, so the saved file also
    // shows what a hole gets for fields nobody set.
    b1.Holes().Add(clsSVHoles::NewHole{.ID = QString("AU_1"),
                                       .Position = 1,
                                       .Datum = 0,
                                       .Dimension = 50,
                                       .DimA = 40,
                                       .HQFCode = QString("8I")});

    // B2 has a quantity in the first phase and none set in the second, and no assembly. It covers
    // the blank side of keys that B1 fills.
    clsSVSection& b2 = bars().Add();
    b2.setMark("B2");
    b2.setSecRef("T145x2");
    b2.setCompound(true);
    b2.setQty(1);
    b2.setDatum_1t2(2500);
    b2.PhaseQtys().Item(1).setQty(1);

    clsSVSection& b3 = bars().Add();
    b3.setMark("B3");
    // Spelled in lower case on purpose: it has to count as the same assembly as B1's "A1", which
    // is why one assembly is expected after reopening.
    b3.setAssembly("a1");
    b3.setSecRef("H200");
    b3.setQty(2);
    b3.setDatum_1t2(3000);
    b3.PhaseQtys().Item(1).setQty(2);

    // A1 is carried by B1 and B3, A9 by no bar. A save writes the first and leaves out the second,
    // so the reopened project holds one assembly where this one holds two.
    addAssembly("A1", 2);
    assemblies().Item("A1").setConnections(4);
    addAssembly("A9", 1);
}

// The lines of the named sections as the store would write them.
QStringList sectionLines(const QByteArray& text, const QStringList& names) {
    // Walks the text once, with inside telling whether the current section is a wanted one. The
    // sections come out in the order of the file, not of names, so a comparison also fails when
    // the writer changes their order.
    QStringList out;
    bool inside = false;
    for (const QByteArray& raw : text.split('\n')) {
        QString line = QString::fromLatin1(raw);
        // The text is split at line feeds, so a carriage return is still on the end of a line and
        // would make it differ from the expected text.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // A header closes a wanted section with one blank line before the next is judged. For
        // "[Selvacs]" the bracket stands at 8, so mid(1, 7) gives "Selvacs".
        if (line.startsWith(QLatin1Char('['))) {
            if (inside) out.append(QString());
            inside = names.contains(line.mid(1, line.indexOf(QLatin1Char(']')) - 1));
        }
        // Blank lines of the file are dropped, so the blanks in the result are just the separators
        // added here, however the writer spaces its sections.
        if (inside && !line.isEmpty()) out.append(line);
    }
    // A wanted section that ends the text has no header after it to close it, so its blank line is
    // added here. Without this the result would depend on where the section stands in the file.
    if (!out.isEmpty() && !out.last().isEmpty()) out.append(QString());
    return out;
}

// Brings the hand-written file into the shape sectionLines gives, so that the two lists can be
// compared directly.
QStringList goldenLines() {
    QStringList out;
    for (const QString& line :
         QString::fromUtf8(testsupport::readAll(testsupport::dataPath("selvac/SelvacSections.golden")))
             .split(QLatin1Char('\n'))) {
        // Lines starting with # are notes for whoever reads the golden file and are not expected
        // in the saved text.
        if (!line.startsWith(QLatin1Char('#'))) out.append(line);
    }
    // Splitting text that ends in a line feed leaves an extra empty item. The loop cuts a run of
    // blanks at the end down to one, which is how sectionLines ends: "Count=1", "", "" becomes
    // "Count=1", "".
    while (out.size() > 1 && out.last().isEmpty() && out[out.size() - 2].isEmpty())
        out.removeLast();
    return out;
}

using projectfile::saved;

// Opens text into a new project; the message boxes it raised are in prompts.
void open(const QByteArray& text) {
    // The callback puts a new project in place for the text to be read into, so a test sees what
    // the file holds and nothing left from the project it built before.
    projectfile::open(text, [] { newProject(); });
}

// With no second argument the Assemblies section is missing altogether, not present and empty. The
// bars' own keys are then the one source of assemblies. A bar in the strings parts one stored line
// from the next.
QByteArray projectText(const QString& selvacs, const QString& assemblies = QString()) {
    return assemblies.isEmpty() ? projectfile::text({{"Selvacs", selvacs}})
                                : projectfile::text({{"Selvacs", selvacs}, {"Assemblies", assemblies}});
}

// Compares the stored values of two bars. The bar's ID and its Notes_2 are not looked at, so a
// test that cares about them has to check them itself.
void expectSameBar(const clsSVSection& a, const clsSVSection& b) {
    EXPECT_EQ(a.mark(), b.mark());
    EXPECT_EQ(a.assembly(), b.assembly());
    EXPECT_EQ(a.SecRef(), b.SecRef());
    EXPECT_EQ(a.Qty(), b.Qty());
    EXPECT_EQ(a.RevCode(), b.RevCode());
    EXPECT_EQ(a.revised(), b.revised());
    EXPECT_EQ(a.ExtCode(), b.ExtCode());
    EXPECT_EQ(a.extracted(), b.extracted());
    EXPECT_EQ(a.Compound(), b.Compound());
    EXPECT_EQ(a.SecRange(), b.SecRange());
    EXPECT_EQ(a.SpanType(), b.SpanType());
    EXPECT_EQ(a.Overhang(), b.Overhang());
    EXPECT_EQ(a.Datum_LOH(), b.Datum_LOH());
    EXPECT_EQ(a.Datum_1t2(), b.Datum_1t2());
    EXPECT_EQ(a.Datum_2t3(), b.Datum_2t3());
    EXPECT_EQ(a.Datum_3t4(), b.Datum_3t4());
    EXPECT_EQ(a.Datum_ROH(), b.Datum_ROH());
    EXPECT_EQ(a.CleatHoles(), b.CleatHoles());
    EXPECT_EQ(a.StayHoles(), b.StayHoles());
    EXPECT_EQ(a.FireSlots(), b.FireSlots());
    EXPECT_EQ(a.SleeveHoles(), b.SleeveHoles());
    EXPECT_EQ(a.Restraints(), b.Restraints());
    EXPECT_EQ(a.RestraintPos(), b.RestraintPos());
    EXPECT_EQ(a.CrimpendLeft(), b.CrimpendLeft());
    EXPECT_EQ(a.CrimpendLeft_NS(), b.CrimpendLeft_NS());
    EXPECT_EQ(a.CrimpendLeft_Depth(), b.CrimpendLeft_Depth());
    EXPECT_EQ(a.NotchLeft_Type(), b.NotchLeft_Type());
    EXPECT_EQ(a.CrimpendRight(), b.CrimpendRight());
    EXPECT_EQ(a.CrimpendRight_NS(), b.CrimpendRight_NS());
    EXPECT_EQ(a.CrimpendRight_Depth(), b.CrimpendRight_Depth());
    EXPECT_EQ(a.NotchRight_Type(), b.NotchRight_Type());
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(a.Notch_Depth(n), b.Notch_Depth(n)) << n;
        EXPECT_EQ(a.Notch_Length(n), b.Notch_Length(n)) << n;
    }
    // An ASSERT here leaves just this helper, not the test that called it. It is needed before the
    // loop, which would otherwise ask the shorter list for an item it does not have.
    ASSERT_EQ(a.PhaseQtys().Count(), b.PhaseQtys().Count());
    for (int n = 1; n <= a.PhaseQtys().Count(); ++n) {
        const clsPhaseQty& x = a.PhaseQtys().Item(n);
        const clsPhaseQty& y = b.PhaseQtys().Item(n);
        EXPECT_EQ(x.PhaseRef(), y.PhaseRef());
        EXPECT_EQ(x.Qty(), y.Qty());
        EXPECT_EQ(x.RevCode(), y.RevCode());
        EXPECT_EQ(x.revised(), y.revised());
    }
    ASSERT_EQ(a.Holes().Count(), b.Holes().Count());
    for (int n = 1; n <= a.Holes().Count(); ++n) {
        EXPECT_EQ(a.Holes().Item(n).ID(), b.Holes().Item(n).ID());
        // The hole's fields are compared in one go through ValidatorHole(), with the ID compared
        // on its own above. The item number is added to the message, as the failing line alone
        // would not tell which hole differs.
        EXPECT_EQ(a.Holes().Item(n).ValidatorHole(), b.Holes().Item(n).ValidatorHole()) << n;
    }
}

} // namespace

class SelvacProjectFile : public ::testing::Test {
protected:
    // Runs before each test body, so the catalogues are in place before the first bar names a
    // section or a hole code.
    void SetUp() override { useTestCatalogues(); }

    // Opens the text read line after line or key by key. Gives what a save
    // then writes, the messages, the holes read and the IDs each hole list
    // hands out next (with removeOne, also once a hole is gone).
    using Reading = std::tuple<QByteArray, QStringList, qint32, QStringList>;
    Reading readAs(const QByteArray& text, bool lineAfterLine, bool removeOne = false) {
        // The same fixture reads twice in readBothWays; without this the second reading would also
        // report the messages of the first.
        prompts.clear();
        clsSaveFile store;
        // True lets the store hand out runs of lines, false makes the reader ask for one key at a
        // time. Nothing else differs between the two readings, so a difference in the result comes
        // from the way of reading.
        store.setKeyRuns(lineAfterLine);
        store.setFileText(text);
        newProject();
        Project().OpenFile(store);
        QStringList said;
        for (const ScriptedPrompts::Record& m : prompts.messages())
            said << m.text;
        // Saved before the loop below, which may remove holes and ask for IDs: the text has to
        // show the project as it was read.
        const QByteArray written = saved();
        qint32 holes = 0;
        QStringList next;
        // The next IDs are part of the result because a wrong counter would not show in the saved
        // text. It would come out later, when a hole is added to the opened bar.
        for (clsSVSection& bar : bars()) {
            holes += bar.Holes().Count();
            next << QString::number(bar.Holes().NextIDCounter()) << bar.Holes().NextID("H");
            // A list needs two holes or more to lose one, so it still holds holes when it is asked
            // again. Asking twice shows whether the counter moves on in the same way after a
            // removal.
            if (removeOne && bar.Holes().Count() > 1) {
                bar.Holes().Remove(1);
                next << bar.Holes().NextID("H") << bar.Holes().NextID("H");
            }
        }
        return std::tuple{written, said, holes, next};
    }

    // Reads the text line after line and key by key; both must give the same
    // file, messages and next IDs. byKeys is the key-by-key reading.
    void readBothWays(const QByteArray& text, Reading& byKeys, bool removeOne = false) {
        // The order matters to a caller that looks at the open project afterwards: what stays open
        // is the key-by-key reading.
        const auto byLines = readAs(text, true, removeOne);
        byKeys = readAs(text, false, removeOne);
        // A failed ASSERT returns from this helper alone, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop at the round that failed. The hole count, item 2, is not
        // compared here but handed back for the callers' totals.
        ASSERT_EQ(std::get<0>(byLines), std::get<0>(byKeys));
        ASSERT_EQ(std::get<1>(byLines), std::get<1>(byKeys));
        ASSERT_EQ(std::get<3>(byLines), std::get<3>(byKeys));
    }

    // Collects the message boxes raised while reading. The test framework builds a new fixture for
    // each test, so records do not pass from one test to the next.
    ScriptedPrompts prompts;
};

// The lists are compared as wholes, so a key that is added, missing, renamed or moved fails the
// test, not just a wrong value. A wanted change to the format has to be made in the golden file as
// well.
TEST_F(SelvacProjectFile, SectionsMatchTheHandWrittenFile) {
    buildExampleProject();
    EXPECT_EQ(sectionLines(saved(), {"Selvacs", "Assemblies"}), goldenLines());
}

TEST_F(SelvacProjectFile, SavedProjectOpensBackEqual) {
    buildExampleProject();
    // The bars and the weight are taken before open puts a new project in place, since afterwards
    // there would be nothing of the built one left to compare with.
    const std::unique_ptr<clsSelvacs> before = bars().Clone();
    const double weight = Project().Weight();
    const QByteArray text = saved();

    open(text);
    EXPECT_TRUE(prompts.messages().isEmpty());
    ASSERT_EQ(bars().Count(), 3);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        expectSameBar(bars().Item(n), before->Item(n));
        // IDs count from 0 while items count from 1, so items 1 to 3 are SV0 to SV2. They follow
        // the order of reading.
        EXPECT_EQ(bars().Item(n).ID(), QStringLiteral("SV%1").arg(n - 1));
        EXPECT_EQ(bars().Item(n).Notes_2(), "");
    }
    // A9 was in the project but no bar carried it, so it was not written and A1 alone comes back.
    ASSERT_EQ(assemblies().Count(), 1);
    // Looked up as "a1" and found as "A1": the key ignores case, and the spelling kept is the
    // assembly's own, not that of B3.
    EXPECT_EQ(assemblies().Item("a1").Reference(), "A1");
    EXPECT_EQ(assemblies().Item("A1").Quantity(), 2);
    EXPECT_EQ(assemblies().Item("A1").Connections(), 4); // as stored
    EXPECT_DOUBLE_EQ(Project().Weight(), weight);
    EXPECT_EQ(sectionLines(saved(), {"Selvacs"}), sectionLines(text, {"Selvacs"}));
}

TEST_F(SelvacProjectFile, OpenedBarsFollowThePhasesAndWeighByPhase) {
    buildExampleProject();
    open(saved());
    const clsSVSection& b1 = bars().Item(1);
    // Phase P1 takes 3 of B1, 1 of B2 and 2 of B3. B1's other 2 are in P2 and must not count, so
    // weighing by its full quantity of 5 would fail here.
    const double p1 = b1.Weight() * 3 + bars().Item(2).Weight() * 1 + bars().Item(3).Weight() * 2;
    EXPECT_DOUBLE_EQ(Project().WeightByPhase("P1"), p1);

    // The phases are edited as a copy and handed back in one step, so the bars meet the rename and
    // the removal together and have to match their rows to the new list.
    clsPhases renamed = Project().Phases().Clone();
    renamed.Item(1).setRef("P1A");
    renamed.Remove(2);
    Project().setPhases(std::move(renamed));
    EXPECT_EQ(b1.PhaseQtys().Count(), 1);
    EXPECT_EQ(b1.PhaseQtys().Item(1).PhaseRef(), "P1A");
    // The bar's quantity follows its rows: 5 was 3 in P1 and 2 in P2, and with P2 gone 3 remain.
    // B3 had nothing in P2 and keeps its 2.
    EXPECT_EQ(b1.Qty(), 3);
    EXPECT_EQ(bars().Item(3).Qty(), 2);
}

TEST_F(SelvacProjectFile, OlderValuesAreConverted) {
    // B1 holds values in older forms and B2 leaves keys out, so the test tells a value that is
    // stored but unusable from one that is not stored at all.
    open(projectText(
        "Count=2|"
        "1_Mark=B1|1_SecRef=M145|1_SecRange=1|1_Revised=12.03.2004 10:15:00|1_RestraintPos=abc|"
        "1_CrimpendLeft=2|1_Notch_Depth_1=25|1_Notch_Length_1=0|1_Notch_Depth_3=3|1_Notch_Length_3=60|"
        "1_CrimpendRight=0|1_Notch_Length_2=0|1_Qty=7 off|1_Compound=yes|"
        "2_Mark=B2|2_SecRef=T145|2_SecRange=|2_CrimpendRight=1|2_NotchRight_Type=2|2_Notch_Length_4=99"));
    EXPECT_TRUE(prompts.messages().isEmpty());
    ASSERT_EQ(bars().Count(), 2);
    const clsSVSection& b1 = bars().Item(1);
    EXPECT_EQ(b1.SecRef(), "L145");
    EXPECT_EQ(b1.SecRange(), "Extended");
    EXPECT_EQ(b1.revised(), QDateTime(QDate(2004, 3, 12), QTime(10, 15)));
    // Text that is no number reads as 0, but a missing key reads as -1, as B2 shows below. The two
    // must not be merged into one default.
    EXPECT_EQ(b1.RestraintPos(), 0);
    // "7 off" gives 7: the number at the start is taken and the rest ignored. A reader that
    // insisted on a plain number would change what older files mean.
    EXPECT_EQ(b1.Qty(), 7);
    EXPECT_TRUE(b1.Compound());
    // A formed end gets the catalogue's notches where the stored ones are too small.
    EXPECT_EQ(b1.Notch_Depth_1(), 25);
    // The left end is formed (CrimpendLeft=2), so its stored length of 0 becomes 100 and its depth
    // of 3 becomes 32. The depth of 25 and the length of 60 pass and stay, so each value is judged
    // by itself and not the set as a whole.
    EXPECT_EQ(b1.Notch_Length_1(), 100);
    EXPECT_EQ(b1.Notch_Depth_3(), 32);
    EXPECT_EQ(b1.Notch_Length_3(), 60);
    // The type was not stored. The formed left end comes out as type 1, while the plain right end
    // stays 0.
    EXPECT_EQ(b1.NotchLeft_Type(), 1);
    EXPECT_EQ(b1.Notch_Length_2(), 0); // plain end: as stored
    EXPECT_EQ(b1.NotchRight_Type(), 0);

    const clsSVSection& b2 = bars().Item(2);
    EXPECT_EQ(b2.SecRange(), "");
    EXPECT_EQ(b2.RestraintPos(), -1);
    EXPECT_EQ(b2.NotchRight_Type(), 2);
    // This depth was not stored, so the formed right end takes 31 from the catalogue. The stored
    // length of 99 for notch 4 is left alone.
    EXPECT_EQ(b2.Notch_Depth_2(), 31);
    EXPECT_EQ(b2.Notch_Length_4(), 99);
    EXPECT_EQ(b2.revised(), vb::zeroDate());
}

TEST_F(SelvacProjectFile, BarsAndHolesThatCannotBeReadAreLeftOutAndListed) {
    // Of the six holes H0 and H4 stay. The hole with a blank ID is dropped without a line in the
    // message, the one with no code and the one with ZZ are not recognised, and h0 repeats H0
    // because IDs ignore case.
    open(projectText("Count=4|"
                     "1_Mark=B1|1_SecRef=T145|1_HolesCount=6|"
                     "1_Holes1_ID=H0|1_Holes1_HQFCode=14|1_Holes1_Dimension=300|"
                     "1_Holes2_ID= |1_Holes2_HQFCode=14|"
                     "1_Holes3_ID=H2|1_Holes3_Datum=3|1_Holes3_Dimension=500|"
                     "1_Holes4_ID=H3|1_Holes4_HQFCode=ZZ|1_Holes4_Position=4|"
                     "1_Holes5_ID=H4|1_Holes5_HoleDiam=2|1_Holes5_Position=1|"
                     "1_Holes6_ID=h0|1_Holes6_HQFCode=18|"
                     "2_Mark=B2|2_SecRef=X99|"
                     "3_Mark=B3|3_SecRef=T341|3_Qty=99999|"
                     "4_Mark=B4|4_SecRef=T340|4_Revised=31/02/2004 25:00:00"));
    // Stops here if the count is off, since the checks below ask for item 2.
    ASSERT_EQ(bars().Count(), 2);
    EXPECT_EQ(bars().Item(1).ID(), "SV0");
    EXPECT_EQ(bars().Item(2).mark(), "B4");
    EXPECT_EQ(bars().Item(2).revised(), vb::zeroDate()); // an unreadable stamp does not cost the bar
    const clsSVHoles& holes = bars().Item(1).Holes();
    ASSERT_EQ(holes.Count(), 2);
    EXPECT_EQ(holes.Item(1).Dimension(), 300);
    EXPECT_EQ(holes.Item(2).ID(), "H4");
    EXPECT_EQ(holes.Item(2).HQFCode(), "4I"); // an older file's hole number
    // H0 and H4 are held, so the next ID is H1, not one past the highest. A clone is asked, which
    // leaves the opened bar as it was read for the save further down.
    EXPECT_EQ(bars().Item(1).Holes().Clone().NextID("H"), "H1");

    // One box for the whole file, however many items were left out. The lines stand in the order
    // of reading, a bar's holes before the next bar. Values a hole did not store appear as read,
    // such as Datum 2 for the hole with code ZZ.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].title, "Detailing Software");
    EXPECT_EQ(prompts.messages()[0].buttons, vb::vbOKOnly);
    EXPECT_EQ(prompts.messages()[0].text,
              "The following selvac details have been ignored: -\r\r"
              "- Mark: B1, Position: 0, Datum: 3, Dimension: 1500, Hole Type: NOT_FOUND_IN_INI_FILE Hole Not "
              "Recognised\r"
              "- Mark: B1, Position: 4, Datum: 2, Dimension: 1, Hole Type: ZZ Hole Not Recognised\r"
              "- Mark: B1, Hole: h0 - Hole Repeated\r"
              "- Mark: B2, Reference: X99 - Section Not Recognised\r"
              "- Mark: B3, Reference: T341 - Not Readable (Overflow)\r");

    // The next save numbers the bars read from 1 again; the bars of an unknown
    // section and with a value that cannot be read follow them as they were stored.
    const QStringList lines = sectionLines(saved(), {"Selvacs"});
    // The count covers the two bars read and the two kept. B4 moves from 4 to 2, B2 from 2 to 3
    // and B3 from 3 to 4, and the keys of a kept bar take its new number.
    EXPECT_TRUE(lines.contains("Count=4"));
    EXPECT_TRUE(lines.contains("2_Mark=B4"));
    EXPECT_TRUE(lines.contains("3_Mark=B2"));
    EXPECT_TRUE(lines.contains("3_SecRef=X99"));
    EXPECT_TRUE(lines.contains("4_Mark=B3"));
    EXPECT_TRUE(lines.contains("4_Qty=99999"));
}

// A bar with a value the reader refuses (a phase row's date, a quantity beyond its
// field) is listed when the project opens and kept as read, so saving loses nothing.
TEST_F(SelvacProjectFile, BarsWithAValueThatCannotBeReadSurviveTheNextSave) {
    // D1 fails on the date of a phase row and Q3 on a quantity that does not fit. B2 stands
    // between them, so the kept bars have to be renumbered around a good one. Unlike the bar's own
    // stamp, an unreadable date in a phase row costs the bar.
    open(projectText("Count=3|"
                     "1_Mark=D1|1_Assembly=A5|1_SecRef=T145|1_Qty=2|"
                     "1_PhaseQtysCount=1|1_PhaseQtys1_PhaseRef=P1|1_PhaseQtys1_Qty=2|"
                     "1_PhaseQtys1_Revised=31/13/2024 10:00:00|"
                     "2_Mark=B2|2_SecRef=T145|2_Qty=1|"
                     "3_Mark=Q3|3_SecRef=T145|3_Qty=40000",
                     "Count=1|1_Reference=A5|1_Quantity=2|1_Connections=0"));
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).mark(), "B2");
    // Count() leaves out the bars that could not be read. They are counted apart and meet the
    // others again when the project is saved.
    EXPECT_EQ(bars().UnreadCount(), 2);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text,
              "The following selvac details have been ignored: -\r\r"
              "- Mark: D1, Reference: T145 - Not Readable (Type mismatch: \"31/13/2024 10:00:00\" is not a "
              "date)\r"
              "- Mark: Q3, Reference: T145 - Not Readable (Overflow)\r");

    const QByteArray first = saved();
    const QStringList lines = sectionLines(first, {"Selvacs"});
    // D1 goes from 1 to 2 and Q3 stays 3. The date comes back letter for letter, although it could
    // not be read, because the kept bar is written from its stored text and not from converted
    // values.
    for (const char* line : {"Count=3", "1_Mark=B2", "2_Mark=D1", "2_Assembly=A5", "2_Qty=2",
                             "2_PhaseQtysCount=1", "2_PhaseQtys1_PhaseRef=P1", "2_PhaseQtys1_Qty=2",
                             "2_PhaseQtys1_Revised=31/13/2024 10:00:00", "3_Mark=Q3", "3_Qty=40000"})
        EXPECT_TRUE(lines.contains(line)) << line;
    // A5 is carried by D1 alone, which was not read. If the save looked at the read bars only, the
    // assembly would be lost and D1 would name one that is no longer in the file.
    EXPECT_TRUE(sectionLines(first, {"Assemblies"}).contains("1_Reference=A5"));

    // Opened and saved again, nothing changes.
    prompts.clear();
    // The order of bars is settled by the first save, so a second pass must give the same
    // sections. A difference would mean that kept bars drift a little with each save.
    open(first);
    EXPECT_EQ(bars().UnreadCount(), 2);
    EXPECT_EQ(sectionLines(saved(), {"Selvacs", "Assemblies"}),
              sectionLines(first, {"Selvacs", "Assemblies"}));
}

TEST_F(SelvacProjectFile, OlderHolesAreReadByTheirNumber) {
    // The older number picks a code: 1 gives 18 and 7 gives S3. Number 8 gives 12, which the test
    // catalogue does not have, and 9 has no code at all, so the last two holes are dropped and
    // three stay.
    open(projectText("Count=1|1_Mark=B1|1_SecRef=T145|1_HolesCount=5|"
                     "1_Holes1_ID=H0|1_Holes1_HoleDiam=1|"
                     "1_Holes2_ID=H1|1_Holes2_HoleDiam=7|"
                     "1_Holes3_ID=H2|1_Holes3_HoleDiam=0|1_Holes3_HQFCode=E1|"
                     "1_Holes4_ID=H3|1_Holes4_HoleDiam=8|"
                     "1_Holes5_ID=H4|1_Holes5_HoleDiam=9"));
    ASSERT_EQ(bars().Count(), 1);
    const clsSVHoles& holes = bars().Item(1).Holes();
    ASSERT_EQ(holes.Count(), 3);
    EXPECT_EQ(holes.Item("H0").HQFCode(), "18");
    EXPECT_EQ(holes.Item("H1").HQFCode(), "S3");
    EXPECT_EQ(holes.Item("H2").HQFCode(), "E1"); // a stored code wins over the number
    // A number whose code the catalogue lacks, and one beyond the old list.
    ASSERT_EQ(prompts.messages().size(), 1);
    // The two lines differ in what they can name: the first shows the code the number stood for,
    // the second the placeholder used where there is no code. The bar itself stays, since a bad
    // hole costs just that hole.
    EXPECT_EQ(prompts.messages()[0].text,
              "The following selvac details have been ignored: -\r\r"
              "- Mark: B1, Position: 0, Datum: 2, Dimension: 1, Hole Type: 12 Hole Not Recognised\r"
              "- Mark: B1, Position: 0, Datum: 2, Dimension: 1, Hole Type: NOT_FOUND_IN_INI_FILE Hole Not "
              "Recognised\r");
    // Saved, they carry their codes.
    const QStringList lines = sectionLines(saved(), {"Selvacs"});
    EXPECT_TRUE(lines.contains("1_Holes1_HQFCode=18"));
    EXPECT_TRUE(lines.contains("1_Holes2_HQFCode=S3"));
}

TEST_F(SelvacProjectFile, BarsOfAnUnknownSectionSurviveTheNextSave) {
    // U1 holds older and odd values on purpose, such as an unknown hole code and an older hole
    // number, to show that a kept bar is neither converted nor checked further. U3 has a blank
    // section, which counts as unknown too.
    open(projectText("Count=3|"
                     "1_Mark=U1|1_Assembly=A7|1_SecRef=X99|1_Qty=4|1_Revised=12/03/2004 10:15:00|"
                     "1_CrimpendLeft=1|1_Notch_Depth_1=30|"
                     "1_PhaseQtysCount=1|1_PhaseQtys1_PhaseRef=P1|1_PhaseQtys1_Qty=4|"
                     "1_HolesCount=2|1_Holes1_ID=H0|1_Holes1_HQFCode=ZZ|1_Holes1_Dimension=300|"
                     "1_Holes2_ID=H1|1_Holes2_HoleDiam=2|"
                     "2_Mark=B2|2_SecRef=T145|2_Qty=1|"
                     "3_Mark=U3|3_SecRef=|3_Qty=2",
                     "Count=1|1_Reference=A7|1_Quantity=3|1_Connections=0"));
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().UnreadCount(), 2);
    ASSERT_EQ(prompts.messages().size(), 1);
    // The holes of U1 get no lines of their own, though ZZ would earn one on a bar that is read: a
    // bar turned away for its section is reported once.
    EXPECT_EQ(prompts.messages()[0].text, "The following selvac details have been ignored: -\r\r"
                                          "- Mark: U1, Reference: X99 - Section Not Recognised\r"
                                          "- Mark: U3, Reference:  - Section Not Recognised\r");

    const QByteArray first = saved();
    // B2 is the bar that was read and becomes 1; U1 and U3 follow as 2 and 3. HoleDiam=2 stays as
    // it is here, where a hole that had been read would be saved with its code.
    const QStringList kept{"Count=3",
                           "1_Mark=B2",
                           "2_Mark=U1",
                           "2_Assembly=A7",
                           "2_SecRef=X99",
                           "2_Qty=4",
                           "2_Revised=12/03/2004 10:15:00",
                           "2_CrimpendLeft=1",
                           "2_Notch_Depth_1=30",
                           "2_PhaseQtysCount=1",
                           "2_PhaseQtys1_PhaseRef=P1",
                           "2_PhaseQtys1_Qty=4",
                           "2_HolesCount=2",
                           "2_Holes1_ID=H0",
                           "2_Holes1_HQFCode=ZZ",
                           "2_Holes1_Dimension=300",
                           "2_Holes2_ID=H1",
                           "2_Holes2_HoleDiam=2",
                           "3_Mark=U3",
                           "3_SecRef=",
                           "3_Qty=2"};
    const QStringList lines = sectionLines(first, {"Selvacs"});
    for (const QString& line : kept)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString();
    // Only keys that were stored come back: nothing is made up for the kept bar.
    EXPECT_FALSE(lines.contains("2_Overhang=0"));
    // Its assembly is still written although no bar read carries it.
    EXPECT_TRUE(sectionLines(first, {"Assemblies"}).contains("1_Reference=A7"));

    // Opened and saved again, the kept bars come back the same.
    prompts.clear();
    open(first);
    EXPECT_EQ(bars().UnreadCount(), 2);
    EXPECT_EQ(sectionLines(saved(), {"Selvacs", "Assemblies"}),
              sectionLines(first, {"Selvacs", "Assemblies"}));

    // A project cloned for editing keeps them too; clearing the bars drops them.
    EXPECT_EQ(bars().Clone()->UnreadCount(), 2);
    // Clearing has to drop the kept bars as well, or the next save would bring back bars that the
    // user had removed.
    bars().Clear();
    EXPECT_EQ(bars().UnreadCount(), 0);
}

TEST_F(SelvacProjectFile, EmptyAndMissingSections) {
    newProject();
    EXPECT_TRUE(sectionLines(saved(), {"Selvacs"}).contains("Count=0"));
    // An empty section is still written with its header and a count of 0, and nothing more.
    EXPECT_EQ(sectionLines(saved(), {"Assemblies"}), (QStringList{"[Assemblies]", "Count=0", ""}));
    // Both sections have rows but no Count, and the count decides how many rows are read. Without
    // it nothing is read, and nothing is reported either.
    open(projectText("1_Mark=B1|1_SecRef=T145", "1_Reference=A1|1_Quantity=2"));
    EXPECT_EQ(bars().Count(), 0);
    EXPECT_EQ(assemblies().Count(), 0);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(SelvacProjectFile, AssembliesReadAfterTheBarsSetTheQuantities) {
    // A1 is made by B1 with 5, then met twice in the section. A2 is in no row and keeps what its
    // bar states, and the row with a blank reference makes nothing, which leaves a1, A2 and A3.
    open(projectText("Count=2|1_Mark=B1|1_SecRef=T145|1_Assembly=A1|1_AssemblyQty=5|"
                     "2_Mark=B2|2_SecRef=T145|2_Assembly=A2|2_AssemblyQty=6",
                     "Count=4|1_Reference=a1|1_Quantity=3.6|1_Connections=9|"
                     "2_Reference=A3|2_Quantity=x|2_Connections=2|"
                     "3_Reference=A1|3_Quantity=1|"
                     "4_Reference= |4_Quantity=8"));
    ASSERT_EQ(assemblies().Count(), 3);
    // The section's spelling and connections, though the bar made the assembly first.
    EXPECT_EQ(assemblies().Item(1).Reference(), "a1");
    // Quantity goes from 5 to the value of row 1 and then to the 1 of row 3. Row 3 stores no
    // connections, so the 9 of row 1 stays, and its spelling "A1" does not replace "a1".
    EXPECT_EQ(assemblies().Item("A1").Quantity(), 1); // the last stored quantity wins
    EXPECT_EQ(assemblies().Item("A1").Connections(), 9);
    EXPECT_EQ(assemblies().Item("A2").Quantity(), 6); // the bar's own
    // "x" is no number and gives 0. The assembly is still made, with its connections.
    EXPECT_EQ(assemblies().Item("A3").Quantity(), 0);
    EXPECT_EQ(assemblies().Item("A3").Connections(), 2);
    EXPECT_FALSE(assemblies().KeyExists(""));
    // The bar reports the quantity of its assembly as it now stands, not the 5 stored beside the
    // bar.
    EXPECT_EQ(bars().Item(1).AssemblyQty(), 1);
    EXPECT_EQ(bars().Item(1).ConnectionCount(), 0);
}

// No file the program writes has a bar's "AssemblyQty", but an older one
// may: the quantity it states makes the bar's assembly wherever the key
// stands, also beside a bar written whole, and is 0 where no bar has it.
TEST_F(SelvacProjectFile, AnAssemblyQuantityABarStatesIsReadWhereverItStands) {
    buildExampleProject();
    // A2 is named by the bar alone and was not added to the project, so with A1 the cases cover
    // two assemblies that the reading has to make itself.
    bars().Item(2).setAssembly("A2");
    QByteArray whole = saved();
    // No Assemblies section: the bars make their assemblies.
    whole.truncate(whole.indexOf("[Assemblies]"));
    // A section has to follow Selvacs, because inSelvacsEnd looks for the next header to find
    // where Selvacs ends.
    whole += "[Other]\r\nX=1\r\n";
    // Finds the line break before the next header and steps over its two characters, so the lines
    // land just ahead of that header and still inside Selvacs. It works on a copy, which leaves
    // whole unchanged for the other cases.
    const auto inSelvacsEnd = [&whole](const QByteArray& lines) {
        QByteArray text = whole;
        return text.insert(text.indexOf("\r\n[", text.indexOf("[Selvacs]")) + 2, lines);
    };
    const auto afterAssembly = [&whole](const QByteArray& line) {
        QByteArray text = whole;
        // 15 is the length of "1_Assembly=A1" with its line break, 13 and 2, so the new line
        // starts right after it. The number has to change together with the text searched for.
        return text.insert(text.indexOf("1_Assembly=A1\r\n") + 15, line);
    };
    // a1 and a2 are the quantities expected for the two assemblies. B3 also carries A1 but states
    // no quantity, and must not set it back to 0.
    const struct {
        const char* where;
        QByteArray text;
        qint16 a1;
        qint16 a2;
    } cases[] = {
        {"none", whole, 0, 0},
        {"after the assembly", afterAssembly("1_AssemblyQty=5\r\n"), 5, 0},
        {"at the section's end", inSelvacsEnd("2_AssemblyQty=7\r\n1_AssemblyQty=6\r\n"), 6, 7},
        {"twice, the first wins", inSelvacsEnd("2_AssemblyQty=8\r\n2_AssemblyQty=9\r\n"), 0, 8},
        {"in another section only", whole + "[More]\r\n1_AssemblyQty=4\r\n", 0, 0},
    };
    // Makes sure that the saved text is laid out as afterAssembly needs it. Without this a change
    // in the writer's order could turn that case into another one without a sign.
    ASSERT_TRUE(whole.contains("1_Assembly=A1\r\n1_SecRef="));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        open(c.text);
        EXPECT_TRUE(prompts.messages().isEmpty());
        ASSERT_EQ(bars().Count(), 3);
        EXPECT_EQ(assemblies().Item("A1").Quantity(), c.a1);
        EXPECT_EQ(assemblies().Item("A2").Quantity(), c.a2);
        // The bars' other keys are read as ever.
        EXPECT_EQ(bars().Item(1).Datum_1t2(), 4000);
        EXPECT_EQ(bars().Item(1).Notch_Length_3(), 102);
        EXPECT_EQ(bars().Item(1).Holes().Count(), 3);
    }
}

TEST_F(SelvacProjectFile, OnlyAssembliesSomeBarCarriesAreWritten) {
    newProject();
    clsSelvacs::NewBar v;
    // Blanks around the mark and another case: it still has to match A2, and the spelling saved is
    // A2.
    v.assembly = QString(" a2 ");
    bars().Add(std::move(v));
    addAssembly("A1", 1);
    addAssembly("A2", 2);
    addAssembly("A3", 3);
    // The list offers all three marks, with " a2 " not adding a fourth. What is offered here and
    // what is saved below are two different sets.
    EXPECT_EQ(bars().AssemblyMarks(), (QStringList{"A1", "A2", "A3"}));
    EXPECT_EQ(
        sectionLines(saved(), {"Assemblies"}),
        (QStringList{"[Assemblies]", "1_Reference=A2", "1_Quantity=2", "1_Connections=0", "Count=1", ""}));
}

TEST_F(SelvacProjectFile, AReopenedAssemblyKeepsItsSpellingAndConnections) {
    newProject();
    // The assembly comes first and fixes the spelling "Roof-A". The bar that joins it keeps its
    // own "ROOF-a", so the two spellings have to live side by side through the file.
    addAssembly("Roof-A", 2).setConnections(12);
    clsSelvacs::NewBar v;
    v.assembly = QString("ROOF-a"); // typed in another spelling
    bars().Add(std::move(v));
    const QByteArray text = saved();
    open(text);
    ASSERT_EQ(assemblies().Count(), 1);
    EXPECT_EQ(assemblies().Item(1).Reference(), "Roof-A");
    EXPECT_EQ(assemblies().Item(1).Quantity(), 2);
    EXPECT_EQ(assemblies().Item(1).Connections(), 12);
    EXPECT_EQ(bars().Item(1).assembly(), "ROOF-a");
    // The whole text is compared, not only the two sections, so opening and saving must not change
    // anything else in this project's file.
    EXPECT_EQ(saved(), text);
}

// Bars and holes laid out as the writer lays them are read line after line;
// where the lines or the values differ from that, they are read key by key.
// Both ways give the same bars, holes and messages, for files written that
// way and then damaged: lines dropped, swapped and repeated, keys out of
// order, values no plain number or beyond their range, codes unknown, missing
// or given by an older hole number, IDs blank or repeated, counts off.
TEST_F(SelvacProjectFile, FilesReadLineAfterLineReadAsKeyByKey) {
    // A fixed seed, so a failing round comes again on the next run. Adding or removing a draw
    // changes the texts that follow it.
    QRandomGenerator random(3907);
    // Values around the limits of 16-bit and 32-bit numbers, numbers nine and ten digits long, and
    // spellings a plain digit reader must hand on: signs, a leading blank or zeros, a fraction, an
    // exponent, hex and words.
    const char* const odd[] = {"32767", "32768", "-32768", "-32769",     "999999999", "1000000000",
                               "1.5",   " 7",    "abc",    "",           "+3",        "-",
                               "0012",  "-0",    "1e3",    "2147483648", "&H10",      "True"};
    const char* const codes[] = {"14", "18", "8I", "4I", "ZZ", "", "NOT_FOUND_IN_INI_FILE", " 14", "e1"};
    // H1 and h1 are the same ID once case is ignored, and the last entry is a single byte outside
    // ASCII.
    const char* const ids[] = {"H0", "H1", "h1", "H2", "", " ", "CH_1", "H10", "\xE9"};
    const char* const refs[] = {"P1", "P2", "p1", "", "P9"};
    const char* const holeKeys[] = {"Position", "Datum", "LeftOrRight", "Dimension",
                                    "HoleType", "DimA",  "DimB"};
    const char* const flags[] = {"True", "False", "true", "1", "0", "x", ""};
    const char* const dates[] = {
        "12/03/2024 10:15:00", "12.03.2024 10:15:00", "31/02/2004 25:00:00", "", "x", "00:00:00"};
    // A bar's keys after its section, in the writer's order: numbers, flags, dates, texts.
    const std::pair<const char*, char> barKeys[] = {{"Qty", 'n'},
                                                    {"RevCode", 't'},
                                                    {"Revised", 'd'},
                                                    {"ExtCode", 't'},
                                                    {"Extracted", 'd'},
                                                    {"Compound", 'f'},
                                                    {"SecRange", 't'},
                                                    {"SpanType", 'n'},
                                                    {"Overhang", 'n'},
                                                    {"Datum_LOH", 'n'},
                                                    {"Datum_1t2", 'n'},
                                                    {"Datum_2t3", 'n'},
                                                    {"Datum_3t4", 'n'},
                                                    {"Datum_ROH", 'n'},
                                                    {"CleatHoles", 'f'},
                                                    {"FireSlots", 'f'},
                                                    {"SleeveHoles", 'n'},
                                                    {"StayHoles", 'f'},
                                                    {"Restraints", 'n'},
                                                    {"RestraintPos", 'n'},
                                                    {"CrimpendLeft", 'n'},
                                                    {"CrimpendLeft_NS", 'f'},
                                                    {"CrimpendLeft_Depth", 'n'},
                                                    {"NotchLeft_Type", 'n'},
                                                    {"Notch_Depth_1", 'n'},
                                                    {"Notch_Length_1", 'n'},
                                                    {"Notch_Depth_3", 'n'},
                                                    {"Notch_Length_3", 'n'},
                                                    {"CrimpendRight", 'n'},
                                                    {"CrimpendRight_NS", 'f'},
                                                    {"CrimpendRight_Depth", 'n'},
                                                    {"NotchRight_Type", 'n'},
                                                    {"Notch_Depth_2", 'n'},
                                                    {"Notch_Length_2", 'n'},
                                                    {"Notch_Depth_4", 'n'},
                                                    {"Notch_Length_4", 'n'}};
    // plain is the chance in percent of a small number from -3 to 11; the rest are odd values. So
    // value(90) is odd about one time in ten, and value(0) is odd each time.
    const auto value = [&](int plain) -> QByteArray {
        return random.bounded(100) < plain ? QByteArray::number(random.bounded(-3, 12))
                                           : QByteArray(odd[random.bounded(int(std::size(odd)))]);
    };
    int holesTaken = 0;
    // Apart from random, so the texts are those they were before older files' keys joined them.
    QRandomGenerator older(5113);
    for (int round = 0; round < 200; ++round) {
        const int barCount = random.bounded(1, 5);
        // The count is one short, right or one too many, so the reader has to stop before the last
        // bar or look for one that is not there.
        QList<QByteArray> lines{"Count=" + QByteArray::number(barCount + random.bounded(-1, 2))};
        QList<QByteArray> farLines;
        for (int bar = 1; bar <= barCount; ++bar) {
            const QByteArray b = QByteArray::number(bar) + "_";
            // About one bar in three has an assembly. bar % 2 + 1 gives A2 to bars 1 and 3 and A1
            // to 2 and 4, so bars can share one and the first to be read makes it.
            lines << b + "Mark=B" + QByteArray::number(bar)
                  << b + "Assembly=" + (random.bounded(3) ? "" : "A" + QByteArray::number(bar % 2 + 1));
            // A quantity older files state: beside the assembly, or after every bar.
            const auto assemblyQty = [&] {
                return b + "AssemblyQty=" +
                       (older.bounded(4) ? QByteArray::number(older.bounded(-3, 12)) : QByteArray("x"));
            };
            if (older.bounded(8) == 0) lines << assemblyQty();
            if (older.bounded(8) == 0) farLines << assemblyQty();
            lines << b + "SecRef=" + (random.bounded(10) ? "T145" : "X9");
            for (const auto& [key, kind] : barKeys) {
                QByteArray v;
                switch (kind) {
                case 'n':
                    v = value(90);
                    break;
                case 'f':
                    v = flags[random.bounded(int(std::size(flags)))];
                    break;
                case 'd':
                    v = dates[random.bounded(int(std::size(dates)))];
                    break;
                default:
                    v = random.bounded(2) ? "" : "A";
                }
                lines << b + key + "=" + v;
            }
            // Quantity rows: references held, new, blank or missing; counts off.
            const int rows = random.bounded(0, 4);
            // Usually the number of rows give or take one, and in one case of ten an odd value
            // instead of a count.
            lines << b + "PhaseQtysCount=" +
                         (random.bounded(10) ? QByteArray::number(rows + random.bounded(-1, 2)) : value(0));
            for (int r = 1; r <= rows; ++r) {
                const QByteArray q = b + "PhaseQtys" + QByteArray::number(r) + "_";
                if (random.bounded(6)) lines << q + "PhaseRef=" + refs[random.bounded(int(std::size(refs)))];
                lines << q + "Qty=" + value(97) << q + "RevCode=" + (random.bounded(2) ? "" : "B");
                lines << q + "Revised=" + (random.bounded(10) ? "00:00:00" : dates[random.bounded(3)]);
                lines << q + "ExtCode=" << q + "Extracted=00:00:00";
            }
            // Up to 8 holes, with a count from one short to two over. A bar with no holes can so
            // have a count of -1.
            const int holes = random.bounded(0, 9);
            lines << b + "HolesCount=" + QByteArray::number(holes + random.bounded(-1, 3));
            for (int h = 1; h <= holes; ++h) {
                const QByteArray q = b + "Holes" + QByteArray::number(h) + "_";
                QList<QByteArray> hole;
                // Mostly the IDs the list's counter hands out, as the program writes them.
                const int idKind = random.bounded(8);
                // Five in eight are the counter's own, H0 for the first hole. Two in eight are one
                // ahead: such an ID on hole 2 is H2, which clashes with hole 3 if that has the
                // counter's ID. The rest come from the list of odd IDs.
                hole << q + "ID=" +
                            (idKind < 5   ? "H" + QByteArray::number(h - 1)
                             : idKind < 7 ? "H" + QByteArray::number(h)
                                          : QByteArray(ids[random.bounded(int(std::size(ids)))]));
                for (const char* key : holeKeys)
                    hole << q + key + "=" + value(95);
                // One hole in ten has an older number from -1 to 9 in place of a code, three in
                // ten a code from the list, and the others the known 14.
                const int code = random.bounded(10);
                if (code == 0)
                    hole << q + "HoleDiam=" + QByteArray::number(random.bounded(-1, 10));
                else
                    hole << q + "HQFCode=" + (code > 3 ? "14" : codes[random.bounded(int(std::size(codes)))]);
                // One hole in twenty has its lines out of order. The keys are all there, so key by
                // key it reads as usual, while the line reader has to notice that its expected
                // order is gone.
                if (random.bounded(20) == 0) std::shuffle(hole.begin(), hole.end(), random);
                lines << hole;
            }
        }
        // Put after the last bar, so that a bar's quantity stands far from its other lines and
        // reading to the end of the bar's own block is not enough to find it.
        lines << farLines;
        for (int damage = random.bounded(0, 4); damage > 0 && lines.size() > 2; --damage) {
            // Starts at 1, so the Count line stays first and whole. Without it nothing would be
            // read and the round would compare two empty results.
            const int at = random.bounded(1, int(lines.size()));
            switch (random.bounded(4)) {
            case 0:
                lines.removeAt(at);
                break;
            case 1:
                if (at + 1 < lines.size()) lines.swapItemsAt(at, at + 1);
                break;
            case 2: // the key again, before or after its line
                // The copy gets a 9 added, so Qty=2 is joined by Qty=29. Two equal lines would not
                // show which of them a reader takes.
                lines.insert(random.bounded(1, int(lines.size()) + 1), lines[at] + "9");
                break;
            default:
                lines.insert(at, random.bounded(2) ? QByteArray() : QByteArray("; a note"));
            }
        }
        const QByteArray text = "[Selvacs]\r\n" + lines.join("\r\n") + "\r\n";
        Reading byKeys;
        // The whole text is printed if the round fails, enough to repeat it without running the
        // rounds before it.
        SCOPED_TRACE(text.constData());
        ASSERT_NO_FATAL_FAILURE(readBothWays(text, byKeys, true));
        holesTaken += std::get<2>(byKeys);
    }
    EXPECT_GT(holesTaken, 500); // most holes were read whole, not turned away
}

TEST_F(SelvacProjectFile, LongHoleListsReadLineAfterLineReadAsKeyByKey) {
    // Item numbers and counter IDs that gain a digit (9, 99, 999) or pass the
    // program's shared ID texts (1024), whole or with a few lines damaged.
    QRandomGenerator random(5171);
    const int sizes[] = {9, 10, 11, 99, 100, 101, 1000, 1030};
    int holesTaken = 0;
    // 48 rounds over 8 sizes use each size 6 times.
    for (int round = 0; round < 48; ++round) {
        const int holeCount = sizes[round % int(std::size(sizes))];
        QList<QByteArray> lines{"Count=2"};
        int firstHole = 0;
        for (int bar = 1; bar <= 2; ++bar) {
            const QByteArray b = QByteArray::number(bar) + "_";
            lines << b + "Mark=B" + QByteArray::number(bar) << b + "SecRef=T145"
                  << b + "HolesCount=" + QByteArray::number(holeCount);
            // The index of the first hole line of bar 1. The damage below counts from here, so the
            // bar's own keys stay as they were.
            if (bar == 1) firstHole = int(lines.size());
            for (int h = 1; h <= holeCount; ++h) {
                const QByteArray q = b + "Holes" + QByteArray::number(h) + "_";
                // Nine lines for a hole, in the writer's order. The damage below multiplies by 9
                // to stay within these lines, so a key added here has to be counted there too.
                lines << q + "ID=H" + QByteArray::number(h - 1) << q + "Position=0" << q + "Datum=2"
                      << q + "LeftOrRight=1" << q + "Dimension=" + QByteArray::number(40 * h)
                      << q + "HoleType=3" << q + "DimA=0" << q + "DimB=60"
                      << q + "HQFCode=" + (h % 7 ? "14" : "18");
            }
        }
        // Damage among the first bar's holes, where the reader goes on from
        // after it: a line gone or moved, an ID held twice or not the counter's
        // (if only by a leading zero), a value the plain reading does not take.
        const int damages = round < 8 ? 0 : random.bounded(1, 4);
        for (int d = 0; d < damages; ++d) {
            // Lines removed earlier can move the end of this range into bar 2, but there are far
            // more lines behind it, so both at and at + 1 remain valid.
            const int at = firstHole + random.bounded(holeCount * 9);
            const int kind = random.bounded(6);
            // An ID's damage goes to the ID line of the hole at.
            int idAt = at;
            // Steps back to the ID line of the same hole, as kinds 2 to 4 would do nothing
            // elsewhere. If that line was removed before, it ends at an earlier hole's.
            while (kind >= 2 && kind <= 4 && idAt > firstHole && !lines[idAt].contains("_ID="))
                --idAt;
            QByteArray& line = lines[idAt];
            switch (kind) {
            case 0:
                lines.removeAt(at);
                break;
            case 1:
                lines.swapItemsAt(at, at + 1);
                break;
            case 2:
                // H3 is what hole 4 already has, so the hole is a repeat unless it is hole 4
                // itself.
                if (line.contains("_ID=")) line = line.left(line.indexOf('=') + 1) + "H3";
                break;
            case 3:
                if (line.contains("_ID=")) line += "x";
                break;
            case 4: // the counter's number with a leading zero
                // Five characters on from the start of "_ID=H" is just after the H, so H5 becomes
                // H05: the same number, but a different ID.
                if (line.contains("_ID=H")) line.insert(line.indexOf("_ID=H") + 5, '0');
                break;
            default:
                // Depends on the line met: Dimension=40 becomes 40.5, code 14 becomes 14.5, and an
                // ID just gets longer.
                line += ".5";
            }
        }
        const QByteArray text = "[Selvacs]\r\n" + lines.join("\r\n") + "\r\n";
        Reading byKeys;
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_NO_FATAL_FAILURE(readBothWays(text, byKeys));
        holesTaken += std::get<2>(byKeys);
        // Both ways being equal would also hold if both lost the same holes. Whole rounds
        // therefore have to give the full number: 2 bars of 9 make 18, 2 of 1030 make 2060.
        if (damages == 0) {
            EXPECT_EQ(std::get<2>(byKeys), 2 * holeCount) << "round " << round;
        }
    }
    // The eight sizes add up to 2360, so the whole rounds alone give 4720 holes and undamaged
    // reading throughout would give 28320. The floor shows that damaged rounds contribute a good
    // part.
    EXPECT_GT(holesTaken, 10000);
}

// A bar whose holes cannot be read (an older hole number beyond any) is left
// out with its line and kept as read; it makes no assembly, so the next bar
// of that assembly makes it with its own spelling and quantity.
TEST_F(SelvacProjectFile, ABarWhoseHolesCannotBeReadMakesNoAssembly) {
    // The first hole is complete and in the writer's layout, so the failure comes when part of the
    // bar has been taken in. A number too large to hold costs the whole bar, unlike 9 in the test
    // of older holes, which costs one hole.
    open(projectText("Count=2|"
                     "1_Mark=B1|1_Assembly=A1|1_AssemblyQty=5|1_SecRef=T145|1_HolesCount=2|"
                     "1_Holes1_ID=H0|1_Holes1_Position=0|1_Holes1_Datum=2|1_Holes1_LeftOrRight=1|"
                     "1_Holes1_Dimension=300|1_Holes1_HoleType=3|1_Holes1_DimA=0|1_Holes1_DimB=60|"
                     "1_Holes1_HQFCode=14|"
                     "1_Holes2_ID=H1|1_Holes2_HoleDiam=99999999999|"
                     "2_Mark=B2|2_Assembly=a1|2_AssemblyQty=7|2_SecRef=T145"));
    ASSERT_EQ(bars().Count(), 1);
    EXPECT_EQ(bars().Item(1).mark(), "B2");
    ASSERT_EQ(assemblies().Count(), 1);
    // Had B1 left its assembly behind, the reference would be "A1" and the quantity 5, since the
    // first bar to name an assembly makes it.
    EXPECT_EQ(assemblies().Item(1).Reference(), "a1");
    EXPECT_EQ(assemblies().Item(1).Quantity(), 7);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "The following selvac details have been ignored: -\r\r"
                                          "- Mark: B1, Reference: T145 - Not Readable (Overflow)\r");
    const QStringList lines = sectionLines(saved(), {"Selvacs"});
    EXPECT_TRUE(lines.contains("1_Mark=B2"));
    EXPECT_TRUE(lines.contains("2_Mark=B1"));
    // The number that could not be read is written back in full under the bar's new number.
    EXPECT_TRUE(lines.contains("2_Holes2_HoleDiam=99999999999"));
}

// A project of many bars read line after line gives the bars, holes,
// assemblies, messages and next save of the same file read key by key,
// whole or damaged bar by bar (a bar's damage among its keys and holes).
TEST_F(SelvacProjectFile, ManyBarsReadLineAfterLineReadAsKeyByKey) {
    QRandomGenerator random(6203);
    int holesTaken = 0;
    for (int round = 0; round < 6; ++round) {
        const int barCount = 400 + random.bounded(40);
        // Round 0 is whole and is the one where no message is expected; the others have from 1 to
        // 39 draws of a bar to damage.
        const int damagedBars = round == 0 ? 0 : random.bounded(1, 40);
        QList<QByteArray> lines{"Count=" + QByteArray::number(barCount)};
        QList<int> damaged;
        // The same bar may be drawn twice and is then damaged once, so fewer bars than damagedBars
        // can be affected.
        for (int d = 0; d < damagedBars; ++d)
            damaged << random.bounded(1, barCount + 1);
        int wholeHoles = 0;
        for (int bar = 1; bar <= barCount; ++bar) {
            const QByteArray b = QByteArray::number(bar) + "_";
            lines << b + "Mark=B" + QByteArray::number(bar);
            // Each fifth bar has an assembly, and one assembly comes in both cases: bar 5 gives A2
            // and bar 20 gives a2. Which spelling is kept depends on which bar is read first, so
            // both readings must take the bars in the same order.
            if (bar % 5 == 0) lines << b + "Assembly=" + (bar % 2 ? "A" : "a") + QByteArray::number(bar % 3);
            // Most bars with this key have no assembly, such as bar 7. Bar 35 has both, A2 with a
            // quantity of 2.
            if (bar % 7 == 0) lines << b + "AssemblyQty=" + QByteArray::number(bar % 11);
            lines << b + "SecRef=T145" << b + "Qty=2" << b + "Datum_1t2=" + QByteArray::number(1000 + bar);
            lines << b + "PhaseQtysCount=0";
            const int holeCount = random.bounded(0, 25);
            lines << b + "HolesCount=" + QByteArray::number(holeCount);
            // The damage below also finds the bar's own lines by counting back from here: first -
            // 1 is HolesCount, first - 4 is Qty and first - 5 is SecRef. Lines added above have to
            // be allowed for there.
            const qsizetype first = lines.size();
            for (int h = 1; h <= holeCount; ++h) {
                const QByteArray q = b + "Holes" + QByteArray::number(h) + "_";
                lines << q + "ID=H" + QByteArray::number(h - 1) << q + "Position=0" << q + "Datum=2"
                      << q + "LeftOrRight=1" << q + "Dimension=" + QByteArray::number(40 * h + bar)
                      << q + "HoleType=3" << q + "DimA=0" << q + "DimB=60"
                      << q + "HQFCode=" + (h % 5 ? "14" : "18");
            }
            if (!damaged.contains(bar)) {
                // Holes of undamaged bars, which have to be read whatever happens to the bars
                // around them.
                wholeHoles += holeCount;
                continue;
            }
            // The bar's own damage, among its keys and holes.
            const qsizetype end = lines.size();
            // One of the hole lines, or the HolesCount line where the bar has no holes.
            const qsizetype at = holeCount > 0 ? first + random.bounded(qint64(end - first)) : first - 1;
            QByteArray& line = lines[at];
            // A copy of the key with its equals sign, so the cases below can write a new value
            // behind it.
            const QByteArray key = line.left(line.indexOf('=') + 1);
            switch (random.bounded(10)) {
            case 0:
                lines.removeAt(at);
                break;
            case 1:
                // Swapped inside the bar only, so the damage does not reach the next one.
                if (at + 1 < end) lines.swapItemsAt(at, at + 1);
                break;
            case 2:
                line = key + "ZZ"; // an unknown code, or a value no number
                break;
            case 3:
                if (key.endsWith("_ID=")) line = key + "H0";
                break;
            case 4: // an older file's hole number, or one beyond any
                // Takes the 8 characters of "HQFCode=" off the key and puts the older key in their
                // place. 2 is a number that can be converted; the other is too large and costs the
                // whole bar.
                if (key.endsWith("_HQFCode="))
                    line = key.left(key.size() - 8) +
                           (random.bounded(2) ? "HoleDiam=2" : "HoleDiam=99999999999");
                break;
            case 5:
                // "3.0" is a number but not plain digits, and 99 is more than the 24 holes a bar
                // can have here, so the reader runs out of holes before the count is reached.
                lines[first - 1] = b + "HolesCount=" + (random.bounded(2) ? "3.0" : "99");
                break;
            case 6: // a bar value beyond its field
                lines[first - 4] = b + "Qty=99999";
                break;
            case 7:
                lines.insert(at, random.bounded(2) ? QByteArray() : QByteArray("; a note"));
                break;
            case 8:
                lines[first - 5] = b + "SecRef=X9";
                break;
            default:
                line += "9";
            }
        }
        const QByteArray text = "[Selvacs]\r\n" + lines.join("\r\n") + "\r\n";
        Reading byKeys;
        SCOPED_TRACE(testing::Message() << "round " << round);
        ASSERT_NO_FATAL_FAILURE(readBothWays(text, byKeys));
        if (damagedBars == 0) {
            EXPECT_TRUE(std::get<1>(byKeys).isEmpty());
        }
        // At least, not exactly: a damaged bar often keeps some or all of its holes, and these
        // come on top. Fewer would mean that one bar's damage had cost another bar its holes.
        EXPECT_GE(std::get<2>(byKeys), wholeHoles) << "round " << round;
        holesTaken += std::get<2>(byKeys);
    }
    // At least 400 bars in each of 6 rounds, with 0 to 24 holes and so 12 on average, give about
    // 28800. The floor of 24000 leaves room for the holes lost to damage.
    EXPECT_GT(holesTaken, 6 * 400 * 10);
}

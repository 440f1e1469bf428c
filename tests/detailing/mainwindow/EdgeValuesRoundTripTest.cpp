// Marks of every family at the edges of what the entry windows take, saved
// and opened again through the File menu: every value comes back as it was,
// no mark lost or doubled, no character changed.
#include "../accessory/AccessoryTestMarks.h"
#include "../eavesbeam/EavesBeamTestBars.h"
#include "../selvac/SelvacTestBars.h"
#include "../torvane/TorvaneTestBars.h"
#include "detailing/project/clsProject.h"
#include "MainWindowFixture.h"

#include <functional>
#include <QStringList>

using namespace mainwindow;

namespace {

// Booleans passed in come out as 0 or 1, so flags and numbers go through the same text form.
QString n(qint64 v) {
    return QString::number(v);
}

// Every stored value of each family's marks, one line a mark.
QStringList projectValues() {
    // Plain text lines let one list comparison find a mark that is lost, doubled, moved or
    // changed, and a failure prints the values. The lines are only compared, never split, so a |
    // inside an assembly mark does no harm to the comparison.
    QStringList out;
    const selvacbars::Bars selvacs = selvacbars::bars();
    // The mark lists count from 1, so the last item is Count() itself. The fields inside an
    // accessory, further down, count from 0.
    for (int i = 1; i <= selvacs.Count(); ++i) {
        const selvacbars::Bar b = selvacs.Item(i);
        // Of the holes only the number goes in here; marksInDetail() lists what each hole holds.
        out << QStringList{"SV",
                           b.mark(),
                           b.assembly(),
                           n(b.AssemblyQty()),
                           n(b.Qty()),
                           b.RevCode(),
                           b.SecRange(),
                           b.SecRef(),
                           n(b.SpanType()),
                           n(b.Overhang()),
                           n(b.Datum_LOH()),
                           n(b.Datum_1t2()),
                           n(b.Datum_2t3()),
                           n(b.Datum_3t4()),
                           n(b.Datum_ROH()),
                           n(b.CrimpendLeft()),
                           n(b.CrimpendLeft_Depth()),
                           n(b.NotchLeft_Type()),
                           n(b.Notch_Depth(1)),
                           n(b.Notch_Length(1)),
                           n(b.Notch_Depth(3)),
                           n(b.Notch_Length(3)),
                           n(b.HoleCount())}
                   .join(u'|');
    }
    const torvanebars::Bars torvanes = torvanebars::bars(Project());
    for (int i = 1; i <= torvanes.Count(); ++i) {
        const torvanebars::Bar b = torvanes.Item(i);
        out << QStringList{"TV",
                           b.mark(),
                           n(b.Qty()),
                           b.RevCode(),
                           b.SecRange(),
                           b.SecRef(),
                           n(b.SpanType()),
                           n(b.Overhang()),
                           n(b.Datum_LOH()),
                           n(b.Datum_1t2()),
                           n(b.Datum_ROH())}
                   .join(u'|');
    }
    const eavesbeambars::Beams beams = eavesbeambars::beams(Project());
    for (int i = 1; i <= beams.Count(); ++i) {
        const eavesbeambars::Beam b = beams.Item(i);
        out << QStringList{"EB",
                           b.mark(),
                           n(b.Qty()),
                           b.RevCode(),
                           b.SecRef(),
                           n(b.Span()),
                           n(b.FlangeAngle()),
                           n(b.CleatHoles()),
                           n(b.StrutHoles()),
                           n(b.StrutPos())}
                   .join(u'|');
    }
    const accessorymarks::Marks accessories = accessorymarks::accessories(Project());
    for (int i = 1; i <= accessories.Count(); ++i) {
        const accessorymarks::Mark a = accessories.Item(i);
        // How many fields follow depends on the accessory, so each mark is asked for its own
        // counts and the lines differ in length. The type name in front shows a mark that came
        // back as another type.
        QStringList v{"AC", a.AccTypeName(), a.mark(), n(a.Qty()), a.RevCode()};
        for (int i = 0; i < a.FieldCount_Integer(); ++i)
            v << n(a.Field_Integer(i));
        for (int i = 0; i < a.FieldCount_String(); ++i)
            v << a.Field_String(i);
        for (int i = 0; i < a.FieldCount_Boolean(); ++i)
            v << n(a.Field_Boolean(i));
        out << v.join(u'|');
    }
    return out;
}

// Adds one round trip through the File menu to the main window fixture. A failed ASSERT inside the
// helper ends only the helper: the calling test goes on to its own checks.
class EdgeValuesRoundTrip : public MainWindowTest {
protected:
    // Saved as name, a new project, the file opened again.
    void saveAndReopen(const QString& name) {
        const QString file = m_files + "/" + name;
        saveAs(file);
        ASSERT_TRUE(QFile::exists(file));
        // Index 0 is New and index 1 below is Open. The save has just left the project clean, so
        // neither asks about losing changes, and the file name is the only answer to be scripted.
        m_window->mnuFile_Click(0);
        // An empty project here proves that the values read after the open come from the file and
        // were not left over in memory.
        ASSERT_TRUE(projectValues().isEmpty());
        m_prompts.answer(file);
        m_window->mnuFile_Click(1);
        ASSERT_EQ(store().FileName(), file);
    }
};

struct EdgeCase {
    const char* what;
    // Adds the marks to whatever project is current, so it may be called only after load() has
    // made one.
    std::function<void()> make;
};

const std::vector<EdgeCase>& edgeCases() {
    // Built once and shared by the tests. The functions touch no project until they are called,
    // and each adds two marks of its family, so running all four in one project gives eight.
    static const std::vector<EdgeCase> cases = {
        {"Selvac bars: the longest marks, the largest and smallest values, an assembly mark of odd "
         "characters",
         [] {
             selvacbars::addAssembly(QString::fromUtf8("A&B<C\"D'E\u00e9F|G;"), 9999);
             // Add() returns the bar by value, yet the setters below change the bar in the
             // project: nothing has to be handed back afterwards.
             selvacbars::Bar big = selvacbars::bars().Add();
             big.setMark("ZZZZZ9");
             // Must be the same text as the assembly added above. Both quantities are 9999, which
             // makes 9999 x 9999 = 99980001 connections, the number the export test looks for.
             big.setAssembly(QString::fromUtf8("A&B<C\"D'E\u00e9F|G;"));
             big.setSecRef("L145/65/16");
             big.setQty(9999);
             big.setRevCode("ZZZ");
             big.setSpanType(2);
             big.setOverhang(3);
             big.setDatum_LOH(99999);
             big.setDatum_1t2(99999);
             big.setDatum_2t3(99999);
             big.setDatum_3t4(99999);
             big.setDatum_ROH(99999);
             big.setCrimpendLeft(2);
             big.setCrimpendLeft_Depth(999);
             big.setNotchLeft_Type(2);
             big.setNotch_Depth(1, 999);
             big.setNotch_Length(1, 9999);
             big.setNotch_Depth(3, 999);
             big.setNotch_Length(3, 9999);
             // The value lists only count this hole. In the round trip its details are covered by
             // the byte comparison of the two saved files.
             big.addHole({.Position = 0,
                          .Datum = 2,
                          .LeftOrRight = 1,
                          .Dimension = 99999,
                          .HoleType = 0,
                          .HQFCode = QStringLiteral("14")});
             // Whatever is not set here keeps its default, and the defaults are compared too: a
             // file that turned an unset value into something else would fail.
             selvacbars::Bar small = selvacbars::bars().Add();
             small.setMark("1");
             small.setSecRef("L145/65/16");
             small.setQty(1);
             small.setDatum_1t2(1);
         }},
        {"Torvane bars: the longest mark, the largest quantity and spans, an empty revision",
         [] {
             torvanebars::Bar big = torvanebars::bars(Project()).Add();
             big.setMark("ZZZZZ9");
             big.setSecRange("Zed");
             big.setSecRef("Z175/16");
             big.setQty(9999);
             big.setSpanType(1);
             big.setOverhang(3);
             // The three lengths add up to 99999 + 99999 + 1 = 199999. The export test expects a
             // finished length of 199989, ten less.
             big.setDatum_LOH(99999);
             big.setDatum_1t2(99999);
             big.setDatum_ROH(1);
             torvanebars::Bar small = torvanebars::bars(Project()).Add();
             // A mark that reads as the number zero must still come back as text, not as an empty
             // mark.
             small.setMark("0");
             small.setSecRange("Zed");
             small.setSecRef("Z175/16");
             small.setQty(1);
             small.setDatum_1t2(1);
         }},
        {"eaves beams: the longest mark, both flange-angle limits, the largest span",
         [] {
             eavesbeambars::Beam big = eavesbeambars::beams(Project()).Add();
             big.setMark("ZZZZZ9");
             big.setSecRef("E265/200");
             big.setQty(9999);
             big.setRevCode("AB");
             big.setSpan(99999);
             // The sign has to survive the file: this beam has -90 and the small one 90, so a lost
             // minus would make the two angles equal.
             big.setFlangeAngle(-90);
             big.setStrutHoles(true);
             big.setStrutPos(2);
             eavesbeambars::Beam small = eavesbeambars::beams(Project()).Add();
             small.setMark("E");
             small.setSecRef("E265/200");
             small.setQty(1);
             small.setSpan(1);
             small.setFlangeAngle(90);
         }},
        {"accessories: the largest dimensions, texts of odd characters and blanks",
         [] {
             const accessorymarks::Marks list = accessorymarks::accessories(Project());
             accessorymarks::Mark cleat = list.Add();
             cleat.setAccType(AccessoryType::G140_150);
             cleat.setMark("ZZZZZ9");
             cleat.setQty(9999);
             cleat.setField_String(0, QString::fromUtf8("A&B <\"\u00e9'>"));
             // A null string compares equal to an empty one, so the file may give back either.
             cleat.setField_String(1, QString());
             cleat.setField_Integer(0, 9999);
             cleat.setField_Integer(1, 999);
             cleat.setField_Integer(2, 1);
             accessorymarks::Mark sleeve = list.Add();
             sleeve.setAccType(AccessoryType::SleevesTorvane);
             sleeve.setMark("S");
             sleeve.setQty(1);
             sleeve.setField_Integer(0, 999);
             // The blanks at both ends are part of the value. A reader that trimmed them would
             // return "M SL 175 60" and fail the comparison.
             sleeve.setField_String(0, QStringLiteral("  M SL 175 60  "));
         }},
    };
    return cases;
}

} // namespace

TEST_F(EdgeValuesRoundTrip, EveryFamilysEdgeValuesComeBackFromTheFile) {
    for (const EdgeCase& c : edgeCases()) {
        SCOPED_TRACE(c.what);
        // The saves' stamps fixed, so the two files can be compared byte for byte.
        Clock::setFixed(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
        mdiMain& w = load();
        (void)w;
        c.make();
        Project().setDirty(true);
        const QStringList before = projectValues();
        // Without this, a case that added nothing would pass by comparing two empty lists.
        ASSERT_FALSE(before.isEmpty());
        saveAndReopen(QStringLiteral("Edge.HQN"));
        EXPECT_EQ(projectValues(), before);
        // Saved again unchanged, the file is the same.
        const QByteArray first = testsupport::readAll(m_files + "/Edge.HQN");
        // The project saved here is the one just read from the first file. Equal bytes show that
        // reading and writing lose nothing between them, and the new file name must leave no trace
        // in the contents.
        saveAndReopen(QStringLiteral("Edge2.HQN"));
        EXPECT_EQ(projectValues(), before);
        EXPECT_EQ(testsupport::readAll(m_files + "/Edge2.HQN"), first);
        // A round trip should raise no message box at all, so each one shown is reported with its
        // title and text.
        for (const auto& m : m_prompts.messages())
            ADD_FAILURE() << m.title << ": " << m.text;
        m_prompts.clear();
        Clock::clearFixed();
        // Takes the fixture down and sets it up again by hand, so the next case starts with new
        // folders, families and window and not with this case's marks. The last SetUp() is matched
        // by the framework's own TearDown().
        TearDown();
        SetUp();
    }
}

// The same marks sent to the transfer file: what its fixed fields cannot hold
// stops the export before anything is written, each value named, never cut.
TEST_F(EdgeValuesRoundTrip, EdgeValuesTheTransferFileCannotHoldStopTheExportAndAreNamed) {
    mdiMain& w = load();
    // All cases go into one project here, so a single export meets the misfits of several families
    // together.
    for (const EdgeCase& c : edgeCases())
        c.make();
    Project().setProjectName(QStringLiteral("EDGE"));
    Project().setDirty(true);
    saveAs(m_files + "/Edge.HQN");
    const QByteArray saved = testsupport::readAll(m_files + "/Edge.HQN");
    const QString transfer = m_files + "/Edge.HQF";
    // Clears the record of the save, so that the single message counted below can only be from the
    // export, which is File item 16.
    m_prompts.clear();
    m_prompts.answer(transfer);
    w.mnuFile_Click(16);
    EXPECT_FALSE(QFile::exists(transfer));
    ASSERT_EQ(m_prompts.messages().size(), 1);
    const QString text = m_prompts.messages().first().text;
    // The lengths of 1 come out ten lower, as -9, written -00009. The hole position 199998 is
    // twice 99999. Each text pairs the field's name with the full value, so a shortened number
    // would not match.
    for (const char* misfit :
         {"Mark: ZZZZZ9, Finished Length: 199989", "Mark: E, Finished Length: -00009",
          "Mark: 0, Finished Length: -00009", "Hole Position X: 199998", "Assembly Connections: 99980001"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(misfit))) << misfit << "\n" << text;
    // The assembly mark is named as typed.
    EXPECT_TRUE(text.contains(QString::fromUtf8("Assembly: A&B<C\"D'E\u00e9F|G;"))) << text;
    EXPECT_EQ(testsupport::readAll(m_files + "/Edge.HQN"), saved);
    // Two marks from each of the four families are still in the project after the refused export.
    EXPECT_EQ(projectValues().size(), 8);
}

namespace {

// Each mark's holes and quantity rows, in their order, one line a mark.
QString phaseRows(const QList<clsPhaseQty>& rows) {
    // The row's own ID and both dates are included, so a renumbered row or a shifted date counts
    // as a change. The ISO form stops at whole seconds.
    QStringList out;
    for (const clsPhaseQty& r : rows)
        out << QStringList{r.ID(),
                           r.PhaseRef(),
                           n(r.Qty()),
                           r.RevCode(),
                           r.revised().toString(Qt::ISODate),
                           r.ExtCode(),
                           r.extracted().toString(Qt::ISODate)}
                   .join(u'/');
    return out.join(u';');
}
// Covers the four members that the hole types of all three bar and beam families share; the
// callers append what is particular to their own family.
template <class Hole> QString placement(const Hole& h) {
    return QStringList{h.ID, n(h.Datum), n(h.LeftOrRight), n(h.Dimension)}.join(u'/');
}
// Complements projectValues() with the IDs, the holes and the quantity rows. The tests join both
// lists, so neither needs to repeat the other. Accessories get only their ID and quantity rows.
QStringList marksInDetail() {
    QStringList out;
    const selvacbars::Bars selvacs = selvacbars::bars();
    for (int i = 1; i <= selvacs.Count(); ++i) {
        const selvacbars::Bar b = selvacs.Item(i);
        QStringList holes;
        for (const selvacbars::Hole& h : b.Holes())
            holes << placement(h) + "/" + n(h.Position) + "/" + n(h.HoleType) + "/" + n(h.DimA) + "/" +
                         n(h.DimB) + "/" + h.HQFCode;
        out << "SV " + b.ID() + " " + holes.join(u';') + " " + phaseRows(b.PhaseQtys());
    }
    const torvanebars::Bars torvanes = torvanebars::bars(Project());
    for (int i = 1; i <= torvanes.Count(); ++i) {
        const torvanebars::Bar b = torvanes.Item(i);
        QStringList holes;
        for (const torvanebars::Hole& h : b.Holes())
            holes << placement(h) + "/" + n(h.HoleType);
        out << "TV " + b.ID() + " " + holes.join(u';') + " " + phaseRows(b.PhaseQtys());
    }
    const eavesbeambars::Beams beams = eavesbeambars::beams(Project());
    for (int i = 1; i <= beams.Count(); ++i) {
        const eavesbeambars::Beam b = beams.Item(i);
        QStringList holes;
        for (const eavesbeambars::Hole& h : b.Holes())
            holes << placement(h) + "/" + n(h.HoleDiam);
        out << "EB " + b.ID() + " " + holes.join(u';') + " " + phaseRows(b.PhaseQtys());
    }
    const accessorymarks::Marks accessories = accessorymarks::accessories(Project());
    for (int i = 1; i <= accessories.Count(); ++i) {
        const accessorymarks::Mark a = accessories.Item(i);
        out << "AC " + a.ID() + " " + phaseRows(a.PhaseQtys());
    }
    return out;
}

} // namespace

// Yesterday's files of every family, phased and not, opened and saved again
// ten times: the first save settles the file, every later one writes the same
// bytes, and every value stays as first read.
TEST_F(EdgeValuesRoundTrip, ProjectFilesOpenedAndSavedTenTimesStayAsFirstSaved) {
    for (const char* fixture : {"project/families.HQN", "project/phased.HQN", "project/fuzz-seed.HQN",
                                "torvane/TorvaneProject.HQN", "accessory/AccessoryProject.HQN"}) {
        SCOPED_TRACE(fixture);
        Clock::setFixed(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
        mdiMain& w = load();
        const QString file = m_files + "/Yesterday.HQN";
        // Works on a copy, so the saves below never write to the shared test data.
        testsupport::writeAll(file,
                              testsupport::readAll(testsupport::dataPath(QString::fromLatin1(fixture))));
        m_prompts.answer(file);
        w.mnuFile_Click(1);
        ASSERT_EQ(store().FileName(), file);
        // Messages raised by the first open are dropped unchecked; this test is about values and
        // bytes only.
        m_prompts.clear();
        // The one baseline for all ten rounds. Comparing with the previous round instead would
        // miss nothing between neighbours but would not tie the values to what was first read.
        const QStringList read = projectValues() + marksInDetail();
        QByteArray settled;
        for (int round = 1; round <= 10; ++round) {
            SCOPED_TRACE(round);
            // A project just opened is clean, and Save is not offered for a clean one. Marking it
            // changed makes each round write the file; the flag being off afterwards shows that
            // the save went through.
            Project().setDirty(true);
            w.mnuFile_Click(3);
            ASSERT_FALSE(store().Dirty());
            const QByteArray saved = testsupport::readAll(file);
            // Round 1 has nothing to compare with, and its bytes may differ from the file as
            // delivered. From round 2 on each save must equal the one before, so all ten are the
            // same.
            if (round > 1) {
                EXPECT_EQ(saved, settled);
            }
            settled = saved;
            // New empties the program first, so the open that follows has to rebuild every mark
            // from the file.
            w.mnuFile_Click(0);
            m_prompts.answer(file);
            w.mnuFile_Click(1);
            ASSERT_EQ(store().FileName(), file);
            EXPECT_EQ(projectValues() + marksInDetail(), read);
            m_prompts.clear();
        }
        Clock::clearFixed();
        TearDown();
        SetUp();
    }
}

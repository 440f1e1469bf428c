// Projects that another version of the program wrote, with keys this one does
// not write: those keys stay with their mark, and its holes, when saving here
// moves the mark, and never end up beside another.
#include "../eavesbeam/EavesBeamTestBars.h"
#include "../selvac/SelvacTestBars.h"
#include "../torvane/TorvaneTestBars.h"
#include "detailing/project/clsPhase.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "MainWindowFixture.h"

#include <functional>

using namespace mainwindow;

namespace {

class OtherVersionsTest : public MainWindowTest {
protected:
    // Opens the file through File Open; no message.
    void open(const QString& path) {
        m_prompts.clear();
        m_prompts.answer(path);
        m_window->mnuFile_Click(1);
        for (const auto& m : m_prompts.messages())
            ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
    }
    void save() {
        store().setDirty(true);
        m_window->mnuFile_Click(3);
    }
    // The saved section's lines, each "key=value".
    static QList<QByteArray> sectionLines(const QByteArray& file, const QByteArray& section) {
        QList<QByteArray> lines;
        bool in = false;
        for (const QByteArray& raw : file.split('\n')) {
            const QByteArray line = raw.trimmed();
            if (line.startsWith('['))
                in = line == "[" + section + "]";
            else if (in && !line.isEmpty())
                lines << line;
        }
        return lines;
    }
};

// Two marks of each family, as a later version writes them: a key of the mark
// and one of each hole that this version does not know.
const QByteArray kLaterProject =
    "[Project]\r\nProjectName=Later\r\nContractNo=L-1\r\nIsPhased=False\r\n\r\n"
    "[Phases]\r\nCount=0\r\n\r\n"
    "[Torvanes]\r\nCount=2\r\n"
    "1_Mark=T1\r\n1_SecRef=Z175/16\r\n1_Qty=4\r\n1_Datum_1t2=6000\r\n1_Finish=Red\r\n"
    "1_HolesCount=2\r\n"
    "1_Holes1_ID=H0\r\n1_Holes1_Datum=1\r\n1_Holes1_Dimension=100\r\n1_Holes1_HoleType=3\r\n1_Holes1_Grade="
    "first\r\n"
    "1_Holes2_ID=H1\r\n1_Holes2_Datum=1\r\n1_Holes2_Dimension=200\r\n1_Holes2_HoleType=3\r\n1_Holes2_Grade="
    "second\r\n"
    "2_Mark=T2\r\n2_SecRef=Z175/16\r\n2_Qty=4\r\n2_Datum_1t2=6000\r\n2_Finish=Blue\r\n"
    "2_HolesCount=2\r\n"
    "2_Holes1_ID=H0\r\n2_Holes1_Datum=1\r\n2_Holes1_Dimension=100\r\n2_Holes1_HoleType=3\r\n2_Holes1_Grade="
    "third\r\n"
    "2_Holes2_ID=H1\r\n2_Holes2_Datum=1\r\n2_Holes2_Dimension=200\r\n2_Holes2_HoleType=3\r\n2_Holes2_Grade="
    "fourth\r\n\r\n"
    "[Selvacs]\r\nCount=2\r\n"
    "1_Mark=S1\r\n1_SecRef=L145/65/16\r\n1_Qty=2\r\n1_Datum_1t2=6000\r\n1_Finish=Red\r\n"
    "1_HolesCount=2\r\n"
    "1_Holes1_ID=H0\r\n1_Holes1_Position=0\r\n1_Holes1_Datum=2\r\n1_Holes1_Dimension=300\r\n"
    "1_Holes1_HQFCode=14\r\n1_Holes1_Grade=first\r\n"
    "1_Holes2_ID=H1\r\n1_Holes2_Position=0\r\n1_Holes2_Datum=2\r\n1_Holes2_Dimension=900\r\n"
    "1_Holes2_HQFCode=14\r\n1_Holes2_Grade=second\r\n"
    "2_Mark=S2\r\n2_SecRef=L145/65/16\r\n2_Qty=1\r\n2_Datum_1t2=4500\r\n2_Finish=Blue\r\n"
    "2_HolesCount=2\r\n"
    "2_Holes1_ID=H0\r\n2_Holes1_Position=0\r\n2_Holes1_Datum=2\r\n2_Holes1_Dimension=300\r\n"
    "2_Holes1_HQFCode=14\r\n2_Holes1_Grade=third\r\n"
    "2_Holes2_ID=H1\r\n2_Holes2_Position=0\r\n2_Holes2_Datum=2\r\n2_Holes2_Dimension=900\r\n"
    "2_Holes2_HQFCode=14\r\n2_Holes2_Grade=fourth\r\n\r\n"
    "[EavesBeams]\r\nCount=2\r\n"
    "1_Mark=E1\r\n1_SecRef=E265/200\r\n1_Qty=2\r\n1_Span=6010\r\n1_FlangeAngle=-6\r\n1_Finish=Red\r\n"
    "1_HolesCount=2\r\n"
    "1_Holes1_ID=H0\r\n1_Holes1_Datum=1\r\n1_Holes1_Dimension=50\r\n1_Holes1_Grade=first\r\n"
    "1_Holes2_ID=H1\r\n1_Holes2_Datum=1\r\n1_Holes2_Dimension=75\r\n1_Holes2_Grade=second\r\n"
    "2_Mark=E2\r\n2_SecRef=E265/200\r\n2_Qty=1\r\n2_Span=5000\r\n2_FlangeAngle=-6\r\n2_Finish=Blue\r\n"
    "2_HolesCount=2\r\n"
    "2_Holes1_ID=H0\r\n2_Holes1_Datum=1\r\n2_Holes1_Dimension=50\r\n2_Holes1_Grade=third\r\n"
    "2_Holes2_ID=H1\r\n2_Holes2_Datum=1\r\n2_Holes2_Dimension=75\r\n2_Holes2_Grade=fourth\r\n\r\n"
    "[Accessories]\r\nCount=0\r\n\r\n"
    "[Assemblies]\r\nCount=0\r\n\r\n"
    "[UpdateLog]\r\nv9.1.0=07/03/2030 08:00:00\r\n";

struct Family {
    const char* section;
    std::function<void()> removeFirstHoleOfFirstMark;
    std::function<void()> removeFirstMark;
};

std::vector<Family> families() {
    return {
        {"Torvanes", [] { torvanebars::bars(Project()).Item(1).removeHole(1); },
         [] { torvanebars::bars(Project()).Remove(1); }},
        {"Selvacs", [] { selvacbars::bars().Item(1).removeHole(1); }, [] { selvacbars::bars().Remove(1); }},
        {"EavesBeams", [] { eavesbeambars::beams(Project()).Item(1).removeHole(1); },
         [] { eavesbeambars::beams(Project()).Remove(1); }},
    };
}

} // namespace

TEST_F(OtherVersionsTest, KeysOfALaterVersionGoWithTheirHoleAndTheirMark) {
    load();
    const QString path = m_files + "/Later.HQN";
    for (const Family& family : families()) {
        SCOPED_TRACE(family.section);
        testsupport::writeAll(path, kLaterProject);
        open(path);

        // Saved as it was read, each mark and hole keeps its keys.
        save();
        QList<QByteArray> lines = sectionLines(testsupport::readAll(path), family.section);
        for (const char* line : {"1_Finish=Red", "1_Holes1_Grade=first", "1_Holes2_Grade=second",
                                 "2_Finish=Blue", "2_Holes1_Grade=third", "2_Holes2_Grade=fourth"})
            EXPECT_TRUE(lines.contains(line)) << line;

        // The first mark goes, and the first hole of the one that takes its
        // place: that mark keeps its key, its second hole, now first, takes its
        // own along, and the keys of what went stand beside nothing.
        family.removeFirstMark();
        family.removeFirstHoleOfFirstMark();
        save();
        lines = sectionLines(testsupport::readAll(path), family.section);
        EXPECT_TRUE(lines.contains("Count=1"));
        EXPECT_TRUE(lines.contains("1_Finish=Blue")) << lines.join(' ').toStdString();
        EXPECT_FALSE(lines.contains("1_Finish=Red"));
        EXPECT_TRUE(lines.contains("1_HolesCount=1"));
        EXPECT_TRUE(lines.contains("1_Holes1_ID=H1"));
        EXPECT_TRUE(lines.contains("1_Holes1_Grade=fourth")) << lines.join(' ').toStdString();
        for (const char* gone : {"1_Holes1_Grade=first", "1_Holes1_Grade=third", "1_Holes2_Grade=second"})
            EXPECT_FALSE(lines.contains(gone)) << gone;

        // And it opens here again as it was saved.
        open(path);
        store().setDirty(false);
    }
}

// The same for phases, known by their references: a phase another version
// gave a key keeps it when a phase before it goes, and when renamed in place.
TEST_F(OtherVersionsTest, KeysOfALaterVersionGoWithTheirPhase) {
    load();
    const QString path = m_files + "/LaterPhases.HQN";
    testsupport::writeAll(path, "[Project]\r\nProjectName=Later\r\nIsPhased=True\r\n\r\n"
                                "[Phases]\r\nCount=3\r\n"
                                "1_Ref=P1\r\n1_Created=01/03/2024 09:00:00\r\n1_Description=first\r\n"
                                "2_Ref=P2\r\n2_Created=01/03/2024 09:00:00\r\n2_Description=second\r\n"
                                "3_Ref=P3\r\n3_Created=01/03/2024 09:00:00\r\n3_Description=third\r\n\r\n"
                                "[UpdateLog]\r\nv9.1.0=07/03/2030 08:00:00\r\n");
    open(path);
    ASSERT_EQ(Project().Phases().Count(), 3);

    Project().Phases().Remove(2);
    save();
    QList<QByteArray> lines = sectionLines(testsupport::readAll(path), "Phases");
    EXPECT_TRUE(lines.contains("Count=2"));
    EXPECT_TRUE(lines.contains("1_Ref=P1"));
    EXPECT_TRUE(lines.contains("1_Description=first"));
    EXPECT_TRUE(lines.contains("2_Ref=P3"));
    EXPECT_TRUE(lines.contains("2_Description=third")) << lines.join(' ').toStdString();
    EXPECT_FALSE(lines.contains("2_Description=second")) << lines.join(' ').toStdString();

    Project().Phases().Item(1).setRef(QStringLiteral("R1"));
    save();
    lines = sectionLines(testsupport::readAll(path), "Phases");
    EXPECT_TRUE(lines.contains("1_Ref=R1"));
    EXPECT_TRUE(lines.contains("1_Description=first"));
    EXPECT_TRUE(lines.contains("2_Description=third"));
    store().setDirty(false);
}

// And for assemblies, known by their marks: one no bar carries is not saved,
// and the next, written in its place, keeps its own keys and takes none of its.
TEST_F(OtherVersionsTest, KeysOfALaterVersionGoWithTheirAssembly) {
    load();
    const QString path = m_files + "/LaterAssemblies.HQN";
    testsupport::writeAll(path, "[Project]\r\nProjectName=Later\r\nIsPhased=False\r\n\r\n"
                                "[Selvacs]\r\nCount=1\r\n"
                                "1_Mark=B1\r\n1_Assembly=A7\r\n1_SecRef=L145/65/16\r\n1_Qty=2\r\n"
                                "1_Datum_1t2=6000\r\n\r\n"
                                "[Assemblies]\r\nCount=2\r\n"
                                "1_Reference=A9\r\n1_Quantity=1\r\n1_Connections=0\r\n1_Finish=Red\r\n"
                                "2_Reference=a7\r\n2_Quantity=3\r\n2_Connections=0\r\n2_Finish=Blue\r\n\r\n"
                                "[UpdateLog]\r\nv9.1.0=07/03/2030 08:00:00\r\n");
    open(path);
    save();
    const QList<QByteArray> lines = sectionLines(testsupport::readAll(path), "Assemblies");
    EXPECT_TRUE(lines.contains("Count=1"));
    EXPECT_TRUE(lines.contains("1_Reference=a7")) << lines.join(' ').toStdString();
    EXPECT_TRUE(lines.contains("1_Quantity=3"));
    EXPECT_TRUE(lines.contains("1_Finish=Blue")) << lines.join(' ').toStdString();
    EXPECT_FALSE(lines.contains("1_Finish=Red"));
    store().setDirty(false);
}

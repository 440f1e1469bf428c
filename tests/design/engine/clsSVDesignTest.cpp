/*
 * Checks the design object from outside: the section table it loads from disk, the ranges that
 * switch that table, its lookups, settings, menus and beam end stores. The tests build their own
 * folder and a fresh object on it, so no state passes from one test to the next. Setting the range
 * of the column, floor beam or side rail loads a table that the section getters then read, which
 * makes the order of calls part of what is expected. Settings and menus reach the object as
 * pointers, so in-memory versions can show what it reads and writes.
 */
#include "design/engine/clsSVDesign.h"

#include "design/engine/DesignMenus.h"
#include "DesignFixture.h"

#include <gtest/gtest.h>

TEST(clsSVDesign, AFreshObjectHasTheDefaultRangeTableAndNoLists) {
    DesignTables tables;
    clsSVDesign d(tables.path());
    EXPECT_EQ(d.SectionTableName(), "Chanprem");
    EXPECT_EQ(d.SectionCount(), 3);
    EXPECT_TRUE(d.SectionTableProblem().isEmpty());
    EXPECT_EQ(d.ColmInp_Range(), "Dedezar");
    EXPECT_EQ(d.MezzInp_Range(), "Dedezar");
    EXPECT_EQ(d.RailInp_Range(), "Dedezar");
    // With no list filled, the current index still depends on the type: C, M and S answer -1,
    // while X and the empty text answer 0.
    for (const char* type : {"C", "M", "S", "X", ""}) {
        d.setSelectAnother_Type(QLatin1String(type));
        EXPECT_EQ(d.SelectAnother_Count(), 0) << type;
        // The || binds tighter than ?:, so this reads as (X or empty) ? 0 : -1. The QByteArray
        // makes the comparison one of text and not of pointers.
        EXPECT_EQ(d.CurrentSection_Index(), type == QByteArray("X") || !*type ? 0 : -1) << type;
    }
    d.setSelectAnother_Type("X");
    EXPECT_EQ(d.SelectedSection_Index(), 0);
    // Position 1 lies past the end of an empty list; the getters answer with an empty text or zero
    // instead of failing.
    EXPECT_EQ(d.SelectAnother_SectionReference(1), QString());
    EXPECT_EQ(d.SelectAnother_SectionComments(1), QString());
    EXPECT_EQ(d.SelectAnother_Icon(1), 0);
    EXPECT_EQ(d.SelectAnother_SectionWeight(1), 0.0f);
    d.setCurrentSection_Index(1); // changes nothing
    EXPECT_EQ(d.CurrentSection().Reference, QString());
}

TEST(clsSVDesign, EachRangeLetSwitchesTheSharedTable) {
    DesignTables tables;
    clsSVDesign d(tables.path());
    // The steps run in turn on one object, so a row can depend on the rows above it: the empty
    // range in the last row leaves the Chanfull table of the row before in force.
    const struct {
        void (clsSVDesign::*let)(const QString&);
        const char* range;
        const char* table;
        qint16 count;
    } steps[] = {
        {&clsSVDesign::setRailInp_Range, "Extended", "Channorm", 5},
        {&clsSVDesign::setColmInp_Range, "Special", "Chanfull", 6},
        {&clsSVDesign::setMezzInp_Range, "Dedezar", "Chanprem", 3},
        {&clsSVDesign::setMezzInp_Range, "dedezar", "Chanprem", 3}, // not a range: the table stays
        {&clsSVDesign::setRailInp_Range, "Special", "Chanfull", 6},
        {&clsSVDesign::setRailInp_Range, "", "Chanfull", 6},
    };
    for (const auto& s : steps) {
        (d.*s.let)(QLatin1String(s.range));
        EXPECT_EQ(d.SectionTableName(), s.table) << s.range;
        EXPECT_EQ(d.SectionCount(), s.count) << s.range;
    }
    // The range text is stored even when it names no range, so it is empty here while the table is
    // still Chanfull.
    EXPECT_EQ(d.RailInp_Range(), "");
}

TEST(clsSVDesign, ARangeLetReadsTheTableAgain) {
    DesignTables tables;
    clsSVDesign d(tables.path());
    // The file is replaced while the object already holds the table in memory, so the count stays
    // at 3. Setting a range loads the file anew, even the range already in force, and the count
    // drops to 1.
    writeTable(tables.path(), "Chanprem", {fixtureSection("H150066200", "MSC")});
    EXPECT_EQ(d.SectionCount(), 3);
    d.setColmInp_Range("Dedezar");
    EXPECT_EQ(d.SectionCount(), 1);
}

TEST(clsSVDesign, EachCaseKeepsTheTableOfItsOwnRange) {
    DesignTables tables;
    clsSVDesign d(tables.path());
    // The column is set last, so its table is the shared one. The rail and the floor beam still
    // reach their own tables, with 5 and 6 sections, through their states.
    d.setRailInp_Range("Extended");
    d.setMezzInp_Range("Special");
    d.setColmInp_Range("Dedezar");
    EXPECT_EQ(d.SectionTableName(), "Chanprem");
    EXPECT_EQ(d.tableOf(d.RailInp_State()).baseName(), "Channorm");
    EXPECT_EQ(d.tableOf(d.RailInp_State()).count(), 5);
    EXPECT_EQ(d.tableOf(d.MezzInp_State()).count(), 6);
    EXPECT_EQ(d.tableOf(d.ColmInp_State()).count(), 3);
}

TEST(clsSVDesign, TableGettersReadTheTableInForce) {
    DesignTables tables;
    clsSVDesign d(tables.path());
    d.setRailInp_Range("Extended");
    EXPECT_EQ(d.SectionReferenceByIndex(1, false), "H125066200");
    // The flag doubles the middle three digits: 066 becomes 132 here, 075 becomes 150 at index 3
    // and 090 becomes 180 at index 5.
    EXPECT_EQ(d.SectionReferenceByIndex(1, true), "H125132200");
    EXPECT_EQ(d.SectionReferenceByIndex(3, true), "H200150200");
    EXPECT_EQ(d.SectionReferenceByIndex(5, true), "H250180250");
    // Index 9 is past the five records of this table and gives an empty text.
    EXPECT_EQ(d.SectionReferenceByIndex(9, false), QString());

    // Asking for a use code also makes that record the current section, and the code keeps its
    // trailing spaces. Records count from 1, so index 0 gives an empty text and leaves the current
    // section as it was.
    EXPECT_EQ(d.SectionUseCodeByIndex(4), "MS      ");
    EXPECT_EQ(d.CurrentSection().Reference, "L250075200"); // the record is read
    EXPECT_EQ(d.SectionUseCodeByIndex(0), QString());
    EXPECT_EQ(d.CurrentSection().Reference, "L250075200");

    // A reference is found trimmed and as it stands, or with its middle three digits halved, a
    // half going to the even number. So 179 / 2 = 89.5 gives 90 and finds record 5, whereas 178
    // gives 89 and 177 gives 88, which no record has. An index of 0 means not found, also for an
    // empty or too short text.
    const struct {
        const char* reference;
        qint16 index;
    } lookups[] = {
        {"H200075200", 3}, {"  H200075200  ", 3}, {"H200150200", 3}, {"H125132200", 1},
        {"H125131200", 1}, // 65.5 rounds to the even 66
        {"H125133200", 1}, // 66.5 too
        {"H250180250", 5}, {"H250179250", 5},     {"H250177250", 0}, {"H250178250", 0},
        {"L250150200", 4}, {"H999075200", 0},     {"", 0},           {"H20", 0},
    };
    for (const auto& l : lookups)
        EXPECT_EQ(d.SectionIndexByReference(QLatin1String(l.reference)), l.index) << l.reference;
}

TEST(clsSVDesign, AnObjectOnAMissingTableStaysUsable) {
    QTemporaryDir empty;
    // A folder without tables does not make the constructor throw. The object has no sections, and
    // the problem text names the file it looked for.
    clsSVDesign d(empty.path());
    EXPECT_EQ(d.SectionCount(), 0);
    EXPECT_TRUE(d.SectionTableProblem().contains("Chanprem.bin"));
    EXPECT_EQ(d.SectionIndexByReference("H200075200"), 0);
    EXPECT_EQ(d.SectionUseCodeByIndex(1), QString());
    EXPECT_EQ(d.SectionReferenceByIndex(1, true), QString());
    // Setting a range replaces the problem text too, so it names the file tried last.
    d.setRailInp_Range("Extended");
    EXPECT_TRUE(d.SectionTableProblem().contains("Channorm.bin"));
    // A file opened for writing as well as reading would be created if absent; a failed load must
    // leave the folder as it was.
    EXPECT_FALSE(QFileInfo::exists(empty.filePath("Chanprem.bin")));
}

// Every selection and connection check on a table that did not load says the
// table's fault and what to do; none blames the flange restriction or the
// section the user chose.
TEST(clsSVDesign, EveryCheckOnATableThatDidNotLoadSaysTheTable) {
    QTemporaryDir empty;
    clsSVDesign d(empty.path());
    // Only the two ends of the message are compared, which leaves room for the folder, a new
    // temporary one on each run. The second argument tells the callers apart in a failure report,
    // since they share these two lines.
    const auto saysTheTable = [](const QString& said, const char* what) {
        EXPECT_TRUE(said.startsWith("The section table Chanprem.bin is missing from ")) << what << ": " << said.toStdString();
        EXPECT_TRUE(said.endsWith("reinstall the program to restore it.")) << what << ": " << said.toStdString();
    };
    // The same message arrives in different fields: the floor beam and side rail use the one for
    // the flange restriction, the column the one for no section found, and the connection checks
    // further down the one for a failed connection.
    d.MezzInp_Select();
    EXPECT_FALSE(d.MezzInp().SectionSelected);
    saysTheTable(d.MezzInp().Error_FlangeRestrictionInconsistent, "floor beam");
    d.RailInp_Select();
    EXPECT_FALSE(d.RailInp().SectionSelected);
    saysTheTable(d.RailInp().Error_FlangeRestrictionInconsistent, "side rail");
    d.ColmInp_Select();
    saysTheTable(d.ColmInp().Error_NoSectionFound, "column");
    // A well-formed reference is set first, so that an empty one cannot be the reason for the
    // message.
    d.ColmTop().SectionReference = "H200075200";
    d.ColmTop_Select();
    saysTheTable(d.ColmTop().Error_ConnectionFailed, "column top");
    d.Conninpc().SectionReference = "H200075200";
    d.Conninpc_Select();
    saysTheTable(d.Conninpc().Error_ConnectionFailed, "column base");
    // The type has to be set before the reference, because it decides which store Conninms() hands
    // out.
    for (const char* type : {"M", "S"}) {
        d.setConninms_DesignType(QLatin1String(type));
        d.Conninms().SectionReference = "H200075200";
        d.Conninms_Select();
        saysTheTable(d.Conninms_Results().Error_ConnectionFailed, type);
    }

    // A whole table still says a reference it does not hold as before.
    DesignTables tables;
    clsSVDesign whole(tables.path());
    whole.ColmTop().SectionReference = "H999075200";
    whole.ColmTop_Select();
    EXPECT_EQ(whole.ColmTop().Error_ConnectionFailed, notInSectionTable("H999075200"));
}

TEST(clsSVDesign, SettingsAreReadOnEveryGetAndWrittenTrueOrFalse) {
    DesignTables tables;
    // Declared before the object that is given its address, so it is destroyed after it.
    MemorySettings settings;
    clsSVDesign d(tables.path(), &settings);
    using Get = bool (clsSVDesign::*)() const;
    using Let = void (clsSVDesign::*)(bool);
    const struct {
        const char* key;
        Get get;
        Let let;
    } keys[] = {{"DosDiagnostics", &clsSVDesign::DosDiagnostics, &clsSVDesign::setDosDiagnostics},
                {"WinDiagnostics", &clsSVDesign::WinDiagnostics, &clsSVDesign::setWinDiagnostics},
                {"InternalLimits", &clsSVDesign::InternalLimits, &clsSVDesign::setInternalLimits},
                {"SpecialRange", &clsSVDesign::SpecialRange, &clsSVDesign::setSpecialRange},
                {"Quistor", &clsSVDesign::Quistor, &clsSVDesign::setQuistor}};
    for (const auto& k : keys) {
        EXPECT_FALSE((d.*k.get)()) << k.key;
        (d.*k.let)(true);
        EXPECT_EQ(settings.values[k.key], "True");
        EXPECT_TRUE((d.*k.get)());
        (d.*k.let)(false);
        EXPECT_EQ(settings.values[k.key], "False");
        // True in other letter case or with spaces round it reads as set, and so do 1, -1 and Yes.
        // The value 2 does not, so a number is not set merely by being other than zero.
        for (const char* stored : {"true", " TRUE ", "1", "-1", "Yes"}) {
            settings.values[k.key] = stored;
            EXPECT_TRUE((d.*k.get)()) << stored;
        }
        for (const char* stored : {"", "maybe", "2", "False", "0"}) {
            settings.values[k.key] = stored;
            EXPECT_FALSE((d.*k.get)()) << stored;
        }
        // The entry is removed here, not emptied: a key that was never saved reads as false as
        // well.
        settings.values.erase(k.key);
        EXPECT_FALSE((d.*k.get)());
    }
    // Two gets must add exactly two reads. A value kept in the object would hide a change made to
    // the settings by other means.
    const int reads = settings.reads;
    d.DosDiagnostics();
    d.DosDiagnostics();
    EXPECT_EQ(settings.reads, reads + 2);

    clsSVDesign withoutSettings(tables.path());
    // Without a settings store the let has nowhere to write and is dropped silently, so the get
    // still answers false.
    withoutSettings.setQuistor(true);
    EXPECT_FALSE(withoutSettings.Quistor());
}

namespace {
// Keeps the state of six menus and a toolbar in public members, so that a test can also change
// them behind the design object. The index is not checked and must lie between 0 and 5.
class FakeMenus : public DesignMenus {
public:
    int menuCount() const override { return 6; }
    bool isMenuVisible(int i) const override { return visible[i]; }
    void setMenuVisible(int i, bool v) override { visible[i] = v; }
    void setMenuEnabled(int i, bool v) override { enabled[i] = v; }
    void setToolbarEnabled(bool v) override { toolbar = v; }
    bool visible[6] = {true, true, true, true, true, true};
    bool enabled[6] = {true, true, true, true, true, true};
    bool toolbar = true;
};
} // namespace

TEST(clsSVDesign, MainWindowMenus) {
    DesignTables tables;
    FakeMenus menus;
    clsSVDesign d(tables.path(), nullptr, nullptr, &menus);
    // The answer comes from the window and not from a stored flag: it is true while menu 4 is
    // hidden. That is why showing this menu directly, further down, turns it back to false.
    EXPECT_FALSE(d.MdiParentMenus()); // the Window menu shows
    d.setMdiParentMenus(true);
    EXPECT_TRUE(d.MdiParentMenus());
    EXPECT_FALSE(menus.visible[4]);
    menus.visible[4] = true; // shown by other means
    EXPECT_FALSE(d.MdiParentMenus());
    // Passing false hides menus 1 and 2 and leaves 4 showing, whereas passing true hid 4.
    d.setMdiParentMenus(false);
    EXPECT_FALSE(menus.visible[1]);
    EXPECT_FALSE(menus.visible[2]);
    EXPECT_TRUE(menus.visible[4]);
    d.setMenusAndToolbarEnabled(false);
    for (bool e : menus.enabled)
        EXPECT_FALSE(e);
    EXPECT_FALSE(menus.toolbar);
}

TEST(clsSVDesign, BeamEndStoresAreChosenByTheDesignTypeM) {
    DesignTables tables;
    clsSVDesign d(tables.path());
    EXPECT_EQ(d.Conninms_DesignType(), QString());
    // Addresses are compared because both stores start with equal values, which a comparison of
    // contents could not tell apart.
    EXPECT_EQ(&d.Conninms(), &d.Conninms_S());
    d.setConninms_DesignType("M");
    d.Conninms().TopNotchDepthLeft = 20;
    EXPECT_EQ(d.Conninms_M().TopNotchDepthLeft, 20);
    EXPECT_EQ(d.Conninms_S().TopNotchDepthLeft, 0);
    // Nothing but the exact text M picks the M store. Lower case, a leading space or a doubled
    // letter falls to the S store, whose depth is still 0 and not the 20 set above.
    for (const char* other : {"S", "m", "", "MM", " M"}) {
        d.setConninms_DesignType(QLatin1String(other));
        EXPECT_EQ(&d.Conninms(), &d.Conninms_S()) << other;
        EXPECT_EQ(d.Conninms().TopNotchDepthLeft, 0) << other;
    }
}

TEST(clsSVDesign, BeamEndStoresStartAtTheirDefaults) {
    DesignTables tables;
    clsSVDesign d(tables.path());
    for (const ConninmsStore* s : {&d.Conninms_M(), &d.Conninms_S()}) {
        EXPECT_EQ(s->SectionReference, QString());
        EXPECT_EQ(s->ConnectionTypeLeft, "Crimpend");
        EXPECT_EQ(s->CleatThicknessLeft, "2.4");
        EXPECT_EQ(s->BoltDiameterLeft, "12");
        EXPECT_EQ(s->BoltGradeLeft, "4.6");
        EXPECT_EQ(s->NumberOfWebBoltsLeft, "Min");
        EXPECT_EQ(s->ConnectionTypeRight, "As left hand");
        EXPECT_EQ(s->CleatThicknessRight, "2.4");
        EXPECT_EQ(s->BoltDiameterRight, "12");
        EXPECT_EQ(s->BoltGradeRight, "4.6");
        EXPECT_EQ(s->NumberOfWebBoltsRight, "Min");
        EXPECT_EQ(s->UltimateEndReactionWindPressure + s->UltimateEndReactionWindSuction +
                      s->UltimateEndReactionVertical + s->TopNotchDepthLeft + s->BottomNotchDepthLeft +
                      s->NotchLengthLeft + s->TopNotchDepthRight + s->BottomNotchDepthRight +
                      s->NotchLengthRight,
                  0);
    }
    // No design type is set, so these lookups read the S store. "As left hand" has no position and
    // gives -1, while "Min" comes first in its list.
    EXPECT_EQ(d.Conninms_ConnectionTypeRightIndex(), "-1");
    EXPECT_EQ(d.Conninms_NumberOfWebBoltsLeftIndex(), "0");
    EXPECT_FALSE(d.Conninms_Results().SectionSelected);
    // The M store is changed while S is the one selected; initializing resets it all the same.
    d.Conninms_M().BoltGradeLeft = "8.8";
    d.Initialize_Conninms();
    EXPECT_EQ(d.Conninms_M().BoltGradeLeft, "4.6");
}

TEST(clsSVDesign, BeamEndPositionLookupsGiveText) {
    DesignTables tables;
    clsSVDesign d(tables.path());
    d.setConninms_DesignType("M");
    ConninmsStore& s = d.Conninms();
    using Lookup = QString (clsSVDesign::*)() const;
    // Positions on the right end count from "As Right hand" at 0, so "Double cleats" is 3 there
    // but 2 on the left. The text must match exactly: "2.40", " 3.2" and "min" all give -1. A bolt
    // number lies one below its value, "6" at 5, because "Min" takes position 0.
    const struct {
        QString ConninmsStore::*field;
        Lookup lookup;
        const char* text;
        const char* index;
    } cases[] = {
        {&ConninmsStore::ConnectionTypeLeft, &clsSVDesign::Conninms_ConnectionTypeLeftIndex, "Double cleats",
         "2"},
        {&ConninmsStore::ConnectionTypeLeft, &clsSVDesign::Conninms_ConnectionTypeLeftIndex, "As left hand",
         "-1"},
        {&ConninmsStore::ConnectionTypeRight, &clsSVDesign::Conninms_ConnectionTypeRightIndex, "As left hand",
         "-1"},
        {&ConninmsStore::ConnectionTypeRight, &clsSVDesign::Conninms_ConnectionTypeRightIndex,
         "As Right hand", "0"},
        {&ConninmsStore::ConnectionTypeRight, &clsSVDesign::Conninms_ConnectionTypeRightIndex, "Crimpend",
         "1"},
        {&ConninmsStore::ConnectionTypeRight, &clsSVDesign::Conninms_ConnectionTypeRightIndex,
         "Double cleats", "3"},
        {&ConninmsStore::ConnectionTypeRight, &clsSVDesign::Conninms_ConnectionTypeRightIndex,
         "double cleats", "-1"},
        {&ConninmsStore::CleatThicknessLeft, &clsSVDesign::Conninms_CleatThicknessLeftIndex, "2.4 or 3.2",
         "2"},
        {&ConninmsStore::CleatThicknessLeft, &clsSVDesign::Conninms_CleatThicknessLeftIndex, "2.40", "-1"},
        {&ConninmsStore::CleatThicknessRight, &clsSVDesign::Conninms_CleatThicknessRightIndex, " 3.2", "-1"},
        {&ConninmsStore::CleatThicknessRight, &clsSVDesign::Conninms_CleatThicknessRightIndex, "3.2", "1"},
        {&ConninmsStore::BoltDiameterLeft, &clsSVDesign::Conninms_BoltDiameterLeftIndex, "12 or 16", "2"},
        {&ConninmsStore::BoltDiameterRight, &clsSVDesign::Conninms_BoltDiameterRightIndex, "16", "1"},
        {&ConninmsStore::BoltGradeLeft, &clsSVDesign::Conninms_BoltGradeLeftIndex, "8.8", "1"},
        {&ConninmsStore::BoltGradeRight, &clsSVDesign::Conninms_BoltGradeRightIndex, "4.6 or 8.8", "2"},
        {&ConninmsStore::NumberOfWebBoltsLeft, &clsSVDesign::Conninms_NumberOfWebBoltsLeftIndex, "6", "5"},
        {&ConninmsStore::NumberOfWebBoltsRight, &clsSVDesign::Conninms_NumberOfWebBoltsRightIndex, "min",
         "-1"},
        {&ConninmsStore::NumberOfWebBoltsRight, &clsSVDesign::Conninms_NumberOfWebBoltsRightIndex, "2", "1"},
    };
    for (const auto& c : cases) {
        s.*c.field = QLatin1String(c.text);
        EXPECT_EQ((d.*c.lookup)(), QLatin1String(c.index)) << c.text;
    }
    d.setConninms_DesignType("S"); // the other store still holds its defaults
    EXPECT_EQ(d.Conninms_ConnectionTypeLeftIndex(), "0");
    // The store gives the position as a number, the design object gives it as text.
    EXPECT_EQ(d.Conninms_S().ConnectionTypeRightIndex(), -1);
}

// The options object: INI options with their defaults, report choices in memory.
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/eavesbeam/EavesBeamOptions.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/torvane/TorvaneOptions.h"
#include "framework/clsCommon.h"
#include "platform/ini/IniFile.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

const QString kSection = "Detailing Software";

// Filled by position, both in read() and in the table of expected values, so the order of the
// fields matters: the tabs run eaves beam, Torvane, Selvac, accessory.
struct Options {
    bool inHouse, newProjectDialog, absolute, diagnostics;
    int eb, tv, sv, acc;
};

Options read(const clsDetailing& d) {
    return {d.InHouseDataServices(),
            d.NewProjectDialogAtStart(),
            SelvacOptions::AbsoluteDimensionEntry(d),
            d.Diagnostics(),
            EavesBeamOptions::ChosenTab(d),
            TorvaneOptions::ChosenTab(d),
            SelvacOptions::ChosenTab(d),
            AccessoryOptions::ChosenTab(d)};
}

TEST(Detailing, DefaultsFollowTheMode) {
    const QString ini = testsupport::freshFolder("options") + "/Detailing.INI";
    // In-house mode moves the default of all four tabs from 1 to 2, and a tab present in the INI
    // overrides that: with Torvane_ChosenTab=1 the tabs come out as 2, 1, 2, 2. A boolean that is
    // present but unreadable or empty reads as false and does not fall back to its default, which
    // is true for the first two options of the last row.
    const struct {
        const char* name;
        QStringList lines;
        Options expected;
    } cases[] = {
        {"no INI", {}, {false, true, true, false, 1, 1, 1, 1}},
        {"in-house", {"InHouseDataServices=yes"}, {true, true, true, false, 2, 2, 2, 2}},
        {"present tabs win",
         {"InHouseDataServices=True", "Torvane_ChosenTab=1", "EavesBeam_ChosenTab=2"},
         {true, true, true, false, 2, 1, 2, 2}},
        {"unreadable booleans",
         {"NewProjectDialogAtStart=perhaps", "Selvac_AbsoluteDimensionEntry=", "Diagnostics=1"},
         {false, false, false, true, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        // Each case starts without a file, or lines written for the previous case would still
        // count. The first case writes nothing and so runs with no INI at all.
        QFile::remove(ini);
        // The name is the part before the first "=" and the value everything after it, so
        // "Selvac_AbsoluteDimensionEntry=" stores a key with an empty value, which is not the same
        // as a missing key.
        for (const QString& line : c.lines)
            ini::writeString(ini, kSection, line.section('=', 0, 0), line.section('=', 1));
        const Options o = read(clsDetailing(ini, kSection));
        const Options& e = c.expected;
        EXPECT_EQ(o.inHouse, e.inHouse) << c.name;
        EXPECT_EQ(o.newProjectDialog, e.newProjectDialog) << c.name;
        EXPECT_EQ(o.absolute, e.absolute) << c.name;
        EXPECT_EQ(o.diagnostics, e.diagnostics) << c.name;
        // Compared as lists, so a failure shows all four tabs together.
        EXPECT_EQ(QList<int>({o.eb, o.tv, o.sv, o.acc}), QList<int>({e.eb, e.tv, e.sv, e.acc})) << c.name;
    }
}

TEST(Detailing, OptionsAreReadAndWrittenEveryTime) {
    const QString ini = testsupport::freshFolder("options") + "/Detailing.INI";
    clsDetailing options(ini, kSection);
    // Nothing has been written yet, so this is the default, a folder under the program's path.
    EXPECT_EQ(AccessoryOptions::PathToImages(options), Common().AppPathWithSlash() + "AccPics/");
    SelvacOptions::setChosenTab(options, 2);
    options.setNewProjectDialogAtStart(false);
    AccessoryOptions::setPathToImages(options, "/data/pics");
    // Read straight from the file, which shows that the setters write at once and that booleans
    // are stored as the words True and False.
    EXPECT_EQ(ini::readString(ini, kSection, "Selvac_ChosenTab"), "2");
    EXPECT_EQ(ini::readString(ini, kSection, "NewProjectDialogAtStart"), "False");
    EXPECT_EQ(AccessoryOptions::PathToImages(options), "/data/pics"); // as stored, no separator added

    ini::writeString(ini, kSection, "Selvac_ChosenTab", "1"); // changed by hand: seen at once
    EXPECT_EQ(SelvacOptions::ChosenTab(options), 1);

    // The in-house flag is read only when the object is made.
    ini::writeString(ini, kSection, "InHouseDataServices", "True");
    EXPECT_FALSE(options.InHouseDataServices());
    // A second object made on the same INI picks up the flag that the first one still reports as
    // false.
    EXPECT_TRUE(clsDetailing(ini, kSection).InHouseDataServices());

    options.setSelectedPhases({"A", "B"});
    options.setChosenReport("repCosting");
    EXPECT_EQ(options.SelectedPhases(), QStringList({"A", "B"}));
    EXPECT_FALSE(options.ShowReportDetails()); // no dialog to confirm
    EXPECT_EQ(options.ChosenReport(), "repCosting");
    // The report choice is held by the object and not in the INI, so another object on the same
    // file starts without one.
    EXPECT_EQ(clsDetailing(ini, kSection).ChosenReport(), QString());
}

} // namespace

TEST(Detailing, TheOrderDatabaseIsTheUsersUnlessSetOrKeptBesideTheProgram) {
    // A fresh program folder, so that no database lies beside the program until the test puts one
    // there.
    Common().overrideAppPath(testsupport::freshFolder("program"));
    const QString ini = testsupport::freshFolder("options") + "/Detailing.INI";
    const QString users = Common().userFolderWithSlash() + "Orders.db";
    const QString beside = Common().AppPathWithSlash() + "Orders.db";
    QFile::remove(users);
    // One object answers all the calls below while files and the setting change around it, so the
    // path has to be worked out on each call.
    const clsDetailing options(ini, kSection);
    EXPECT_EQ(options.PathToOrderDatabase(), users)
        << "none anywhere: the user's folder, where it can be written";
    testsupport::writeAll(beside, "");
    EXPECT_EQ(options.PathToOrderDatabase(), beside) << "an older installation's, while the user has none";
    testsupport::writeAll(users, "");
    EXPECT_EQ(options.PathToOrderDatabase(), users);
    // A setting that names the program folder keeps working.
    ini::writeString(ini, kSection, "OrderDatabase", beside);
    // Both databases exist at this point and the user's would win, so only the setting can give
    // this answer.
    EXPECT_EQ(options.PathToOrderDatabase(), beside);
    QFile::remove(users);
    // The override was made on the object Common() hands out, so it is lifted for the tests that
    // follow. The checks above are EXPECTs, which do not leave the test on failure, so this line
    // is still reached.
    Common().overrideAppPath(QString());
}

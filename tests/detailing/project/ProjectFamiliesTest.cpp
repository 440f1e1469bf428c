// The registration point of the bar families, and the open project's accessor.
#include "detailing/project/ProjectFamilies.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/basProjectFile.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/MarkFamily.h"
#include "framework/clsSaveFile.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbVariant.h"
#include "QtPrinting.h"
#include "StandInFamily.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using testfamily::StandInFamily;

// The stand-in joins in the project file's accessory section.
constexpr int kSlot = 0;

StandInFamily* standIn(clsProject& project) {
    return sectionAs<StandInFamily>(project.Family(kSlot));
}

// MakeMarks builds a new StandInFamily at each call, so no two projects share marks.
void registerStandIn() {
    FamilyDescriptor family;
    family.Name = "StandIn";
    family.Index = kSlot;
    family.SectionName = "Accessories";
    family.MakeMarks = [] { return std::make_unique<StandInFamily>(); };
    ProjectFamilies::Register(family);
}

class ProjectFamiliesTest : public ::testing::Test {
protected:
    // Unregistering here keeps the slot from leaking into the next test. It also runs when the
    // test registered nothing, so Unregister must accept an empty slot.
    void TearDown() override {
        ProjectFamilies::Unregister(kSlot);
        SetProject(nullptr);
    }
    ScriptedPrompts prompts;
};

TEST_F(ProjectFamiliesTest, AFamilyRegisteredAloneIsSavedAndOpenedWithTheProject) {
    registerStandIn();
    ASSERT_NE(ProjectFamilies::Find(kSlot), nullptr);

    // Registration has to come before this call, because a project takes its families from those
    // registered when it is made.
    ProjectFile_New();
    clsProject& project = Project();
    StandInFamily* family = standIn(project);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->OwnerProject(), &project);

    project.setIsPhased(true);
    clsPhases phases;
    phases.Add().setRef("North");
    phases.Add().setRef("South");
    project.setPhases(std::move(phases));
    // The phases are already set at this point, so the added mark has a row for South to find.
    family->add("AC1", 4).rows.PhaseByRef("South")->setQty(4);
    family->add("AC2", 1);
    EXPECT_EQ(family->marks[1].rows.Count(), 2);
    EXPECT_DOUBLE_EQ(project.WeightByPhase("South"), 10.0);

    clsSaveFile store;
    store.setFileExtension("HQN");
    const QString path = testsupport::freshFolder("families") + "/standin.HQN";
    ASSERT_TRUE(ProjectFile_Save(store, path));
    const QByteArray bytes = testsupport::readAll(path);
    // Keys count marks from 1, so marks[0] is written as 1_Mark and 1_Qty, straight after the
    // section's Count.
    EXPECT_TRUE(bytes.contains("[Accessories]\r\nCount=2\r\n1_Mark=AC1\r\n1_Qty=4\r\n"));
    // The slots no family fills keep their sections.
    EXPECT_TRUE(bytes.contains("[Torvanes]\r\nCount=0\r\n"));
    EXPECT_TRUE(bytes.contains("[Assemblies]\r\nCount=0\r\n"));

    // A second store makes sure the values come from the file and not from what the first store
    // still holds.
    clsSaveFile reader;
    ASSERT_TRUE(ProjectFile_Open(reader, path));
    // Fetched again through Project(), since opening may replace the project that the earlier
    // reference and pointer belong to.
    StandInFamily* read = standIn(Project());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->marks.size(), 2u);
    EXPECT_EQ(read->marks[0].name, "AC1");
    EXPECT_EQ(read->marks[0].qty, 4);
    EXPECT_EQ(read->marks[0].rows.QtyByPhase("South", false), 4);
    EXPECT_EQ(read->marks[1].rows.Count(), 2);
    EXPECT_DOUBLE_EQ(Project().WeightByPhase("South"), 10.0);
    // Neither the save nor the open put a question or message to the user.
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_F(ProjectFamiliesTest, AnUnregisteredSlotHoldsAStandInThatKeepsItsSection) {
    ProjectFamilies::Unregister(kSlot);
    clsProject project;
    EXPECT_EQ(standIn(project), nullptr);
    EXPECT_EQ(project.Family(kSlot)->OwnerProject(), &project);
    clsSaveFile store;
    project.SaveFile(store);
    // The fallback is "absent", so getting "0" proves that the key was really written.
    EXPECT_EQ(store.Data("Accessories", "Count", "absent"), "0");

    // A registration made afterwards reaches only the projects made afterwards.
    registerStandIn();
    EXPECT_EQ(standIn(project), nullptr);
    clsProject later;
    EXPECT_NE(standIn(later), nullptr);
}

TEST_F(ProjectFamiliesTest, ReadingTheOpenProjectNeverMakesOne) {
    SetProject(nullptr);
    EXPECT_FALSE(HasProject());
    EXPECT_THROW(Project(), std::logic_error);
    // The failed access must not leave a project behind as a side effect.
    EXPECT_FALSE(HasProject());

    ProjectFile_New();
    EXPECT_TRUE(HasProject());
    clsProject* made = &Project();
    EXPECT_EQ(&Project(), made);
}

} // namespace

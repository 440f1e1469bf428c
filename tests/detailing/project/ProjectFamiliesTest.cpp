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
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// A family the project core has never heard of, written as a new family
// would be: marks with a quantity each and their rows by phase, which a new
// mark takes from the project its family belongs to.
class StandInFamily : public MarkFamily {
public:
    struct Mark {
        QString name;
        qint16 qty = 0;
        clsPhaseQtys rows;
    };
    std::vector<Mark> marks;

    static const void* Type() {
        static const char tag = 0;
        return &tag;
    }
    const void* SectionType() const override { return Type(); }

    Mark& add(const QString& name, qint16 qty) {
        Mark& m = marks.emplace_back();
        m.name = name;
        m.qty = qty;
        if (OwnerProject())
            for (const clsPhase& phase : OwnerProject()->Phases())
                m.rows.Add(phase.Ref());
        return m;
    }

    void SaveFile(clsSaveFile& store, const QString& section) override {
        store.setData(section, "Count", QString::number(marks.size()));
        int n = 0;
        for (const Mark& m : marks) {
            const QString prefix = QString::number(++n) + "_";
            store.setData(section, prefix + "Mark", m.name);
            store.setData(section, prefix + "Qty", QString::number(m.qty));
            m.rows.SaveFile(store, section, prefix + "PhaseQtys");
        }
    }
    void OpenFile(clsSaveFile& store, const QString& section) override {
        const qint32 count = vb::Variant(store.Data(section, "Count", "0")).toInt32();
        for (qint32 n = 1; n <= store.CountPresent(section, "", count); ++n) {
            const QString prefix = QString::number(n) + "_";
            Mark& m = add(store.Data(section, prefix + "Mark", ""),
                          vb::Variant(store.Data(section, prefix + "Qty", "0")).toInt16());
            m.rows.OpenFile(store, section, prefix + "PhaseQtys");
        }
    }
    void PhaseDelete(const QString& ref) override {
        for (Mark& m : marks)
            m.rows.MarkPhaseDelete(ref, m.qty);
    }
    void PhaseAdd(const QString& ref) override {
        for (Mark& m : marks)
            m.rows.PhaseAdd(ref);
    }
    void PhaseUpdate(const QString& oldRef, const QString& newRef) override {
        for (Mark& m : marks)
            m.rows.PhaseUpdate(oldRef, newRef);
    }
    void ClearPhaseQtys() override {
        for (Mark& m : marks)
            m.rows.Clear();
    }
    double WeightByPhase(const QString& ref) override {
        double total = 0;
        for (Mark& m : marks)
            total += 2.5 * m.rows.QtyByPhase(ref, false);
        return total;
    }
    double Weight() override {
        double total = 0;
        for (const Mark& m : marks)
            total += 2.5 * m.qty;
        return total;
    }
};

StandInFamily* standIn(clsProject& project) {
    return sectionAs<StandInFamily>(&project.Accessories());
}

class ProjectFamiliesTest : public ::testing::Test {
protected:
    void TearDown() override {
        ProjectFamilies::Register(clsProject::fAccessories, nullptr);
        SetProject(nullptr);
    }
    ScriptedPrompts prompts;
};

TEST_F(ProjectFamiliesTest, AFamilyRegisteredAloneIsSavedAndOpenedWithTheProject) {
    ProjectFamilies::Register(clsProject::fAccessories, [] { return std::make_unique<StandInFamily>(); });
    ASSERT_TRUE(ProjectFamilies::IsRegistered(clsProject::fAccessories));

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
    family->add("AC1", 4).rows.PhaseByRef("South")->setQty(4);
    family->add("AC2", 1);
    EXPECT_EQ(family->marks[1].rows.Count(), 2);
    EXPECT_DOUBLE_EQ(project.WeightByPhase("South"), 10.0);

    clsSaveFile store;
    store.setFileExtension("HQN");
    const QString path = testsupport::freshFolder("families") + "/standin.HQN";
    ASSERT_TRUE(ProjectFile_Save(store, path));
    const QByteArray bytes = testsupport::readAll(path);
    EXPECT_TRUE(bytes.contains("[Accessories]\r\nCount=2\r\n1_Mark=AC1\r\n1_Qty=4\r\n"));
    // The slots no family fills keep their sections.
    EXPECT_TRUE(bytes.contains("[Torvanes]\r\nCount=0\r\n"));
    EXPECT_TRUE(bytes.contains("[Assemblies]\r\nCount=0\r\n"));

    clsSaveFile reader;
    ASSERT_TRUE(ProjectFile_Open(reader, path));
    StandInFamily* read = standIn(Project());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->marks.size(), 2u);
    EXPECT_EQ(read->marks[0].name, "AC1");
    EXPECT_EQ(read->marks[0].qty, 4);
    EXPECT_EQ(read->marks[0].rows.QtyByPhase("South", false), 4);
    EXPECT_EQ(read->marks[1].rows.Count(), 2);
    EXPECT_DOUBLE_EQ(Project().WeightByPhase("South"), 10.0);
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_F(ProjectFamiliesTest, AnUnregisteredSlotHoldsAStandInThatKeepsItsSection) {
    ProjectFamilies::Register(clsProject::fAccessories, nullptr);
    clsProject project;
    EXPECT_EQ(standIn(project), nullptr);
    EXPECT_EQ(project.Accessories().OwnerProject(), &project);
    clsSaveFile store;
    project.SaveFile(store);
    EXPECT_EQ(store.Data("Accessories", "Count", "absent"), "0");

    // A registration made afterwards reaches only the projects made afterwards.
    ProjectFamilies::Register(clsProject::fAccessories, [] { return std::make_unique<StandInFamily>(); });
    EXPECT_EQ(standIn(project), nullptr);
    clsProject later;
    EXPECT_NE(standIn(later), nullptr);
}

TEST_F(ProjectFamiliesTest, ReadingTheOpenProjectNeverMakesOne) {
    SetProject(nullptr);
    EXPECT_FALSE(HasProject());
    EXPECT_THROW(Project(), std::logic_error);
    EXPECT_FALSE(HasProject());

    ProjectFile_New();
    EXPECT_TRUE(HasProject());
    clsProject* made = &Project();
    EXPECT_EQ(&Project(), made);
}

} // namespace

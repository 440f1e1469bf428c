// The project's assemblies: one per mark, marks trimmed and compared without
// regard to case, kept as typed; a new project comes with them and its bars.
#include "detailing/selvac/Assemblies.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/selvac/clsSelvacsNewBar.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacProject.h"
#include "framework/clsSaveFile.h"
#include "framework/KeyedCollection.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "SelvacTestProject.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace selvactest;

TEST(Assemblies, ANewProjectHoldsSelvacBarsAndAssemblies) {
    // Comes before the project is constructed, since a project receives its collections from the
    // families registered by then.
    SelvacProject::RegisterFamily();
    clsProject project;
    EXPECT_NE(SelvacProject::selvacsOf(&project), nullptr);
    EXPECT_NE(SelvacProject::assembliesOf(&project), nullptr);
}

TEST(Assemblies, MarksAreTrimmedAndCaseBlindButKeptAsTyped) {
    useTestCatalogues();
    newProject();
    addAssembly(" Ab1", 2);
    Assemblies& list = assemblies();
    EXPECT_TRUE(list.KeyExists("AB1"));
    EXPECT_TRUE(list.KeyExists("ab1  "));
    EXPECT_FALSE(list.KeyExists("AB"));
    // A number is taken as a position counted from 1, so with one assembly both 0 and 2 are
    // outside the list.
    EXPECT_TRUE(list.KeyExists(1));
    EXPECT_FALSE(list.KeyExists(2));
    EXPECT_FALSE(list.KeyExists(0));
    EXPECT_EQ(list.Item("ab1").Reference(), " Ab1");
    // Trimmed and without regard to case, "aB1" is the same key as " Ab1", so adding it throws.
    // Item throws as well for an unknown mark, where KeyExists just answers false.
    auto twin = std::make_unique<assembly>();
    twin->setReference("aB1");
    EXPECT_THROW(list.Add(std::move(twin)), CollectionError);
    EXPECT_THROW(list.Item("A2"), CollectionError);
    list.Remove("AB1");
    EXPECT_EQ(list.Count(), 0);
}

TEST(Assemblies, AStoredQuantityReadsAsAWholeNumberHalvesToEven) {
    useTestCatalogues();
    struct Case {
        const char* stored;
        qint16 quantity;
    };
    // 2.5 and 3.5 belong together: rounding halves up would turn 2.5 into 3, and cutting off the
    // fraction would turn 3.5 into 3. Text that is no number reads as 0.
    for (const Case& c :
         {Case{"3.6", 4}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"x", 0}, Case{"", 0}, Case{"-2", -2}}) {
        clsSaveFile store;
        store.setFileText(QByteArray("[Assemblies]\r\nCount=1\r\n1_Reference=A1\r\n1_Quantity=") + c.stored +
                          "\r\n1_Connections=7\r\n");
        newProject();
        Project().OpenFile(store);
        ASSERT_EQ(assemblies().Count(), 1) << c.stored;
        EXPECT_EQ(assemblies().Item(1).Quantity(), c.quantity) << c.stored;
        // An unreadable quantity must not cost the assembly its other values.
        EXPECT_EQ(assemblies().Item(1).Connections(), 7);
    }
}

TEST(Assemblies, AnAssemblyNoBarCarriesIsListedUntilTheProjectIsSavedAndOpened) {
    ScriptedPrompts prompts;
    useTestCatalogues();
    newProject();
    clsSelvacs::NewBar v;
    v.assembly = QString("A1");
    bars().Add(std::move(v));
    addAssembly("A1", 1);
    addAssembly("A2", 2);
    bars().Item(1).setAssembly("B7"); // its bar moved on
    // Neither assembly has a bar now, yet both stay listed, while B7 is missing because no
    // assembly was added under that mark.
    EXPECT_EQ(bars().AssemblyMarks(), (QStringList{"A1", "A2"}));

    const QString path = testsupport::freshFolder() + "/P.HQN";
    {
        clsSaveFile store;
        Project().SaveFile(store);
        store.WriteData(path);
    }
    clsSaveFile store;
    store.ReadData(path);
    // Clears the assemblies still in memory, so whatever is listed below comes from the file.
    newProject();
    Project().OpenFile(store);
    // After the round trip the list follows the bars: A1 and A2 are gone, and B7 appears because a
    // bar carries it.
    EXPECT_EQ(bars().AssemblyMarks(), QStringList{"B7"});
    EXPECT_EQ(bars().Item(1).assembly(), "B7");
    EXPECT_TRUE(prompts.messages().isEmpty());
}

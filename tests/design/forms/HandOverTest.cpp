// A design window hands its section to its connection window after another
// case has switched the section table: the connection window still lists the
// handing-over case's own table, with the section chosen, and checks it.
#include "design/forms/ColmTopForm.h"
#include "design/forms/ConninmsForm.h"
#include "design/forms/ConninpcForm.h"
#include "FormTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The standard range's table without any of the sections the others hold.
void standardTableWithOthersOnly(const FormWorld& w) {
    writeTable(w.tables.path(), "Chanprem", {fixtureSection("L250075200", "MSC", 6.7f)});
}

} // namespace

TEST(HandOver, AFloorBeamsSectionReachesItsEndWindowAfterAnotherRangeIsChosen) {
    FormWorld w;
    standardTableWithOthersOnly(w);
    w.design.setMezzInp_Range("Extended");
    MezzInpValues& beam = w.design.MezzInp();
    beam.TypeOfUse = MezzInpValues::TypeOfUse_Default();
    beam.FlangeWidthRestriction = MezzInpValues::FlangeWidthRestriction_Default();
    beam.Span = 4;
    beam.Centres = 0.6f;
    beam.UDLDeadLoad = 1.5f;
    beam.UDLSuperLoad = 3.5f;
    beam.DLF = 1.4f;
    beam.SLF = 1.6f;
    beam.DeflectionLimit = 200;
    w.design.MezzInp_Select();
    ASSERT_TRUE(beam.SectionSelected) << beam.Error_NoSectionFound.toStdString();
    const QString handed = beam.SectionReference;

    // A column selected in another range switches the table in force.
    w.design.setColmInp_Range("Dedezar");
    ASSERT_EQ(w.design.SectionIndexByReference(handed), 0);

    w.host.visible.insert("frmMezzInp");
    w.design.setConninms_DesignType("M");
    w.design.MezzInp_ConnectionDesign();
    ConninmsForm end(QStringLiteral("M"));
    end.Load();
    EXPECT_EQ(end.text("txtSecRef"), handed);
    ASSERT_NE(end.listIndex("txtSecRef"), -1) << "the section handed over is in the list and chosen";
    EXPECT_FALSE(end.isEnabled("txtSecRef"));
    end.Select();
    EXPECT_FALSE(w.messages().contains("A section reference must be selected"));
    EXPECT_FALSE(w.messages().join("|").contains("section table")) << w.messages().join("|").toStdString();
}

TEST(HandOver, AColumnsSectionReachesItsBaseAndTopWindowsAfterAnotherRangeIsChosen) {
    FormWorld w;
    standardTableWithOthersOnly(w);
    w.design.setColmInp_Range("Extended");
    ColmInpValues& column = w.design.ColmInp();
    column.Height = 3;
    column.Load1 = 10;
    column.xxDeflectionLimit = 200;
    column.yyDeflectionLimit = 200;
    w.design.ColmInp_Select();
    ASSERT_TRUE(column.SectionSelected) << column.Error_NoSectionFound.toStdString();
    const QString handed = column.SectionReference;

    w.design.setMezzInp_Range("Dedezar");
    ASSERT_EQ(w.design.SectionIndexByReference(handed), 0);
    w.host.visible.insert("frmColmInp");

    w.design.ColmInp_BaseConnection();
    ConninpcForm base;
    base.Load();
    EXPECT_EQ(base.text("txtSecRef"), handed);
    EXPECT_NE(base.listIndex("txtSecRef"), -1) << "base: the section handed over is in the list and chosen";

    w.design.ColmInp_TopConnection();
    ColmTopForm top;
    top.Load();
    EXPECT_EQ(top.text("txtSecRef"), handed);
    EXPECT_NE(top.listIndex("txtSecRef"), -1) << "top: the section handed over is in the list and chosen";
    top.setNumber("txtArray(0)", 2);
    top.setNumber("txtArray(2)", 30);
    top.setNumber("txtArray(3)", 60);
    top.setNumber("txtArray(5)", 30);
    top.setNumber("txtArray(6)", 5);
    top.Select();
    EXPECT_TRUE(w.messages().isEmpty()) << w.messages().join("|").toStdString();
    EXPECT_TRUE(w.design.ColmTop().SectionSelected);
}

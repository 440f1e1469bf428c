// A design window hands its section to its connection window after another
// case has switched the section table: the connection window still lists the
// handing-over case's own table, with the section chosen, and checks it.
#include "design/file/DesignFile.h"
#include "design/forms/ColmTopForm.h"
#include "design/forms/ConninmsForm.h"
#include "design/forms/ConninpcForm.h"
#include "FormTestSupport.h"
#include "framework/clsSaveFile.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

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

// Opened alone, a connection window lists the sections of its member's own
// range: the section a design file holds for it is chosen, and checked, though
// another case's range is the one in force.
TEST(HandOver, AConnectionOpenedAloneFromAFileListsItsMembersRange) {
    FormWorld w;
    standardTableWithOthersOnly(w);
    QTemporaryDir dir;
    const QString path = dir.path() + "/Ranges.SVW";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[MezzInp]\r\nRange=Extended\r\n\r\n[RailInp]\r\nRange=Extended\r\n\r\n"
                   "[ColmInp]\r\nRange=Dedezar\r\n\r\n"
                   "[Conninms_M]\r\nSectionReference=H150066200\r\nConnectionTypeLeft=Single cleat\r\n"
                   "UltimateEndReactionWindPressure=5\r\n\r\n"
                   "[Conninms_S]\r\nSectionReference=H200075200\r\nUltimateEndReactionWindPressure=2\r\n"
                   "UltimateEndReactionWindSuction=2\r\nUltimateEndReactionVertical=1\r\n");
    }
    clsSaveFile saved;
    saved.ReadData(path);
    DesignFile::Read(saved, w.design);
    ASSERT_EQ(w.design.SectionIndexByReference("H150066200"), 0) << "the column's range is in force";

    for (const auto& [type, section] : {std::pair{"M", "H150066200"}, std::pair{"S", "H200075200"}}) {
        SCOPED_TRACE(type);
        w.prompts.clear();
        ConninmsForm end{QString::fromLatin1(type)};
        end.Load();
        EXPECT_EQ(end.text("txtSecRef"), section);
        ASSERT_NE(end.listIndex("txtSecRef"), -1) << "the stored section is in the list and chosen";
        EXPECT_TRUE(end.isEnabled("txtSecRef"));
        end.Select();
        EXPECT_TRUE(w.messages().isEmpty()) << w.messages().join("|").toStdString();
        EXPECT_TRUE(end.ResultsSheetVisible());
    }
}

TEST(HandOver, AColumnConnectionOpenedAloneListsTheColumnsRangeAfterAnotherIsChosen) {
    FormWorld w;
    standardTableWithOthersOnly(w);
    w.design.setColmInp_Range("Extended");
    ConninpcValues& base = w.design.Conninpc();
    base.SectionReference = "H150075250";
    base.UltimateAxialLoad = 20;
    ColmTopValues& top = w.design.ColmTop();
    top.SectionReference = "H150075250";
    // A floor beam selected in the standard range switches the table in force.
    w.design.setMezzInp_Range("Dedezar");
    ASSERT_EQ(w.design.SectionIndexByReference("H150075250"), 0);

    ConninpcForm baseForm;
    baseForm.Load();
    EXPECT_EQ(baseForm.text("txtSecRef"), "H150075250");
    EXPECT_NE(baseForm.listIndex("txtSecRef"), -1) << "base: the stored section is in the list and chosen";
    ColmTopForm topForm;
    topForm.Load();
    EXPECT_EQ(topForm.text("txtSecRef"), "H150075250");
    EXPECT_NE(topForm.listIndex("txtSecRef"), -1) << "top: the stored section is in the list and chosen";
    // A change of shape keeps the list to the column's range.
    topForm.setText("cboShape", "Compound");
    EXPECT_EQ(topForm.text("txtSecRef"), "H150150250");
}

/*
 * Checks the choice lists of the design windows against the design object behind them. One table
 * names a form, a field, the texts it must offer and the index the engine must give for each text.
 * The loop first compares the offered texts, then chooses the entries in turn, saves the form and
 * asks the design object for the index. The world object holds the design that the saves end up
 * in, and the forms stay alive for the whole test, so a choice left by one list is still there for
 * the next.
 */
#include "design/forms/ColmInpForm.h"
#include "design/forms/ColmTopForm.h"
#include "design/forms/ConninmsForm.h"
#include "design/forms/ConninpcForm.h"
#include "design/forms/MezzInpForm.h"
#include "design/forms/RailInpForm.h"
#include "FormTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Every choice list as the windows offer it, in order, with the index the
// design object gives each entry once it is chosen and saved. A stored design
// keeps the texts, so neither may change.
TEST(ChoiceLists, EveryWindowOffersItsTextsInOrderAndTheEngineIndexesThem) {
    // Declared before the forms, so it outlives them; the engine's indexes are read from its
    // design.
    FormWorld world;
    clsSVDesign& d = world.design;
    MezzInpForm mezz;
    RailInpForm rail;
    ColmInpForm colm;
    ColmTopForm top;
    ConninpcForm base;
    // Built for type S, which is why the lookups for this form read Conninms_S and not the store
    // of the selected type.
    ConninmsForm ends(QStringLiteral("S"));
    struct List {
        DesignFormModel* form;
        const char* field;
        QStringList texts;
        // Runs parallel to the texts and must have the same length. An index need not equal the
        // place in the list: "As left hand" is offered first on the right end but gives -1, and
        // "Crimpend" after it gives 1.
        QList<int> indexes;
        std::function<int()> index; // the engine's index of the saved choice
    };
    // Shared by three windows that do not share indexes. The floor beam gives "No restriction" 1
    // and "66 flange only" 0, while the side rail and the column count in the order offered.
    const QStringList flanges = {"No restriction", "66 flange only", "75 flange only", "90 flange only"};
    // For the beam ends alone; the column top and column base offer just the two single grades and
    // spell them out in their rows.
    const QStringList grades = {"4.6", "8.8", "4.6 or 8.8"};
    const List lists[] = {
        {&mezz,
         "cboMType",
         {"Single span between beams", "Single span on cleats", "Double span on cleats",
          "Single span - no cleats", "Double span - no cleats"},
         {0, 1, 2, 3, 4},
         [&] { return d.MezzInp().TypeOfUseIndex(); }},
        {&mezz, "cboFlWid", flanges, {1, 0, 2, 3}, [&] { return d.MezzInp().FlangeWidthRestrictionIndex(); }},
        {&rail,
         "cboTypeSR",
         {"Single span on cleats", "Double span on cleats", "Single span between columns"},
         {0, 1, 2},
         [&] { return d.RailInp().TypeOfUseIndex(); }},
        {&rail, "cboFlWid", flanges, {0, 1, 2, 3}, [&] { return d.RailInp().FlangeWidthRestrictionIndex(); }},
        {&colm, "cboShape", {"Single", "Compound"}, {0, 1}, [&] { return d.ColmInp().ShapeIndex(); }},
        {&colm, "cboFlWid", flanges, {0, 1, 2, 3}, [&] { return d.ColmInp().FlangeRestrictionIndex(); }},
        {&colm, "cboSlndr", {"180", "250", "350"}, {0, 1, 2}, [&] { return d.ColmInp().SlendernessIndex(); }},
        {&colm,
         "cboLType",
         {"Compression - concentric", "Compression - eccentric", "Compression, flange fixed",
          "Tension, flange fixed", "Tension, web fixed, concentric", "Tension, web fixed, eccentric"},
         {0, 1, 2, 3, 4, 5},
         [&] { return d.ColmInp().AxialLoadTypeIndex(); }},
        {&colm,
         "cboFlFix",
         {"- flange", "+ flange"},
         {0, 1},
         [&] { return d.ColmInp().WhichFlangeFixedIndex(); }},
        {&top, "cboShape", {"Single", "Compound"}, {0, 1}, [&] { return d.ColmTop().ShapeIndex(); }},
        {&top,
         "cboSurface",
         {"Flange", "Web one side", "Web both sides"},
         {0, 1, 2},
         [&] { return d.ColmTop().SurfaceIndex(); }},
        {&top, "cboBDiam", {"12", "16"}, {0, 1}, [&] { return d.ColmTop().BoltDiameterIndex(); }},
        {&top, "cboBGrade", {"4.6", "8.8"}, {0, 1}, [&] { return d.ColmTop().BoltGradeIndex(); }},
        {&top,
         "cboBGroup",
         {"Single line", "Double line"},
         {0, 1},
         [&] { return d.ColmTop().BoltGroupTypeIndex(); }},
        {&base, "cboShape", {"Single", "Compound"}, {0, 1}, [&] { return d.Conninpc().ShapeIndex(); }},
        {&base,
         "cboLoadType",
         {"Compression", "Tension"},
         {0, 1},
         [&] { return d.Conninpc().AxialLoadTypeIndex(); }},
        {&base,
         "cboConnType",
         {"Crimpend", "Double cleats - cold formed", "Double cleats - hot rolled"},
         {0, 1, 2},
         [&] { return d.Conninpc().ConnectionTypeIndex(); }},
        {&base, "cboBGrade", {"4.6", "8.8"}, {0, 1}, [&] { return d.Conninpc().BoltGradeIndex(); }},
        {&base, "cboPlates", {"No", "Yes"}, {0, 1}, [&] { return d.Conninpc().AdditionalPlatesIndex(); }},
        {&base,
         "cboFound",
         {"Concrete C25", "Concrete C30", "Steel to steel"},
         {0, 1, 2},
         [&] { return d.Conninpc().BearingSupportConditionIndex(); }},
        {&ends,
         "cboTypeL",
         {"Crimpend", "Single cleat", "Double cleats"},
         {0, 1, 2},
         [&] { return d.Conninms_S().ConnectionTypeLeftIndex(); }},
        {&ends,
         "cboTypeR",
         {"As left hand", "Crimpend", "Single cleat", "Double cleats"},
         {-1, 1, 2, 3},
         [&] { return d.Conninms_S().ConnectionTypeRightIndex(); }},
        {&ends,
         "cboClThkL",
         {"2.4", "3.2", "2.4 or 3.2"},
         {0, 1, 2},
         [&] { return d.Conninms_S().CleatThicknessLeftIndex(); }},
        {&ends,
         "cboBDiamL",
         {"12", "16", "12 or 16"},
         {0, 1, 2},
         [&] { return d.Conninms_S().BoltDiameterLeftIndex(); }},
        {&ends, "cboBGradeL", grades, {0, 1, 2}, [&] { return d.Conninms_S().BoltGradeLeftIndex(); }},
        {&ends, "cboBGradeR", grades, {0, 1, 2}, [&] { return d.Conninms_S().BoltGradeRightIndex(); }},
        {&ends,
         "cboNBoltsR",
         {"Min", "2", "3", "4", "5", "6"},
         {0, 1, 2, 3, 4, 5},
         [&] { return d.Conninms_S().NumberOfWebBoltsRightIndex(); }},
    };
    // The right end is set again for each list, because running through cboTypeR itself chooses
    // "As left hand" on the way.
    for (const List& list : lists) {
        const QString field = QString::fromLatin1(list.field);
        // A wrong list ends the test here, since the indexes below would then be compared with the
        // wrong texts. Joining the texts makes a failure show both lists whole.
        ASSERT_EQ(list.form->field(field).items.join(" | ").toStdString(),
                  list.texts.join(" | ").toStdString())
            << list.field;
        // The right end copies the left while it is "As left hand".
        ends.setText("cboTypeR", "Crimpend");
        // Entries are chosen by place, as a user would do. For cboFlWid of the floor beam, place 0
        // is "No restriction" and must give 1 once saved.
        for (int i = 0; i < list.texts.size(); ++i) {
            list.form->setListIndex(field, i);
            // The choice lives in the form until it is saved, so asking for the index before this
            // call would give that of the previous entry.
            list.form->SaveFields();
            EXPECT_EQ(list.index(), list.indexes[i]) << list.field << " " << list.texts[i].toStdString();
        }
    }
}

} // namespace

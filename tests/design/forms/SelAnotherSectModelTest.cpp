/*
 * Checks the model behind the section dialog: its columns for columns, floor beams and side rails,
 * its rows, and which sections may be taken. The model takes no arguments and works from the
 * shared design object, so the case letter, and for the row tests a completed Select and
 * SelectAnother, must come before it is built. Choosing a row makes that section current, has the
 * input form redraw its results and closes the dialog.
 */
#include "design/forms/SelAnotherSectModel.h"

#include "design/forms/ColmInpForm.h"
#include "FormTestSupport.h"

#include <gtest/gtest.h>

namespace {

QStringList headers(const SelAnotherSectModel& m) {
    QStringList h;
    for (const auto& c : m.columns())
        h.append(c.header);
    return h;
}

// A column selected on the fixture table, its list extended by Select Another.
struct SelectedColumn {
    // Declared before the form so that it exists when the form is built and is destroyed after it.
    FormWorld w;
    ColmInpForm form;
    explicit SelectedColumn(float udl1 = 0, float udl2 = 0, float load = 10) {
        form.Load();
        form.setNumber("txtArray(0)", 3);
        form.setNumber("txtArray(1)", load);
        form.setNumber("txtArray(19)", 200);
        form.setNumber("txtArray(10)", udl1);
        form.setNumber("txtArray(13)", udl2);
        if (udl1 > 0) form.setNumber("txtArray(8)", 100);
        if (udl2 > 0) form.setNumber("txtArray(22)", 100);
        // With (1, 0) fields 8 and 12 are filled, with (1, 1) fields 8 and 22, with (0, 0) just
        // 12. Field 12 is thus filled in the same cases that show an x-x deflection column.
        if (udl1 == 0 || udl2 == 0) form.setNumber("txtArray(12)", 200);
        // Select must come first: SelectAnother extends the list that Select has produced.
        form.Select();
        form.SelectAnother();
    }
};

TEST(SelAnotherSectModel, ColumnCaseColumnsFollowTheUdls) {
    struct Row {
        float udl1, udl2;
        QStringList deflections;
    };
    // The y-y column is there in each case. Each UDL adds its own column, and x-x gives way once
    // both are present.
    const Row rows[] = {
        {0, 0, {"Deflection for x-x", "Deflection for y-y"}},
        {1, 0, {"Deflection for UDL 1", "Deflection for x-x", "Deflection for y-y"}},
        {0, 1, {"Deflection for x-x", "Deflection for UDL 2", "Deflection for y-y"}},
        {1, 1, {"Deflection for UDL 1", "Deflection for UDL 2", "Deflection for y-y"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.udl1 << " " << r.udl2);
        SelectedColumn c(r.udl1, r.udl2);
        ASSERT_TRUE(c.form.ResultsSheetVisible()) << c.w.messages().join("|").toStdString();
        SelAnotherSectModel m;
        EXPECT_EQ(headers(m),
                  (QStringList{"Section reference", "Weight"} + r.deflections + QStringList{"Comments"}));
        // Starts after reference and weight and stops before the comments, leaving just the
        // deflection columns: indices 2 and 3 without a UDL, 2 to 4 with one or both.
        for (int i = 2; i < m.columns().size() - 1; ++i) {
            EXPECT_EQ(m.columns()[i].numberFormat, "0.0 (Height/n)");
            EXPECT_EQ(m.columns()[i].widthSample, "-99999.9 (Height/n)");
        }
        EXPECT_EQ(m.columns().back().widthSample, "passes everything");
        EXPECT_EQ(m.sectionName(), "frmSelAnotherSect_C");
        EXPECT_EQ(m.defaultWidth(), 8955);
    }
}

TEST(SelAnotherSectModel, BeamAndRailCasesHaveTheirOwnColumns) {
    FormWorld w;
    // Setting the letter is enough here: the headings depend on the case, not on a selected
    // section or a filled list.
    w.design.setSelectAnother_Type("M");
    SelAnotherSectModel mezz;
    EXPECT_EQ(headers(mezz), (QStringList{"Section reference", "Weight", "Deflection under total load",
                                          "Deflection under super load", "Comments"}));
    EXPECT_EQ(mezz.columns()[3].fifthArgument, 142);
    // Beams state deflection as a fraction of the span, where columns use the height.
    EXPECT_EQ(mezz.columns()[2].numberFormat, "0.0 (Span/n)");
    EXPECT_EQ(mezz.columns()[4].widthSample, "Joint capacity exceeded");
    EXPECT_EQ(mezz.defaultWidth(), 8850);
    EXPECT_EQ(mezz.caseForm(), "frmMezzInp");
    w.design.setSelectAnother_Type("S");
    SelAnotherSectModel rail;
    EXPECT_EQ(headers(rail), (QStringList{"Section reference", "Weight", "Deflection under wind pressure",
                                          "Deflection under wind suction", "Comments"}));
    EXPECT_EQ(rail.columns()[3].fifthArgument, -1);
    EXPECT_EQ(rail.defaultWidth(), 9330);
    EXPECT_EQ(rail.sectionName(), "frmSelAnotherSect_S");
}

TEST(SelAnotherSectModel, RowsShowTheListAndOnlyTheChosenAndLaterSectionsCanBeTaken) {
    SelectedColumn c(0, 0, 60); // the lightest sections fail
    ASSERT_TRUE(c.form.ResultsSheetVisible()) << c.w.messages().join("|").toStdString();
    clsSVDesign& d = c.w.design;
    // Counts from 1, as do the model's rows and the columns passed to cell(). columns() counts
    // from 0, so cell(row, 5) belongs to columns()[4], the comments.
    const int selected = d.SelectedSection_Index();
    // Above 1, row 1 is a lighter section distinct from the chosen one, which the refusal below
    // needs.
    ASSERT_GT(selected, 1) << "the fixture needs a failing lighter section";
    SelAnotherSectModel m;
    ASSERT_EQ(m.rowCount(), d.SelectAnother_Count());
    // Guarantees that row selected + 1 exists.
    ASSERT_GT(m.rowCount(), selected);
    EXPECT_EQ(m.selectedRow(), selected);
    EXPECT_TRUE(m.choiceAllowed());
    // Icon 1 marks the chosen section, 2 a failing one and 0 a later one that passes.
    EXPECT_EQ(m.icon(selected), 1);
    EXPECT_EQ(m.icon(1), 2);
    EXPECT_EQ(m.icon(selected + 1), 0);
    EXPECT_EQ(m.cell(selected, 1).toString(), d.ColmInp().SectionReference.trimmed());
    EXPECT_EQ(m.cell(1, 5).toString().trimmed(), "fails");
    EXPECT_EQ(m.cell(selected + 1, 5).toString(), "passes everything");
    // The weight stays a number instead of formatted text.
    EXPECT_EQ(m.cell(selected, 2).typeId(), QMetaType::Float);

    // A failing row above the chosen one: refused, nothing changes.
    m.setSelectedRow(1);
    EXPECT_FALSE(m.choiceAllowed());
    // choose() repeats the refusal itself, so a caller that skips choiceAllowed() still cannot
    // take a failing row.
    EXPECT_FALSE(m.choose());
    EXPECT_TRUE(c.w.host.closed.isEmpty());

    // A later row: made current, the column window redraws, the dialog closes.
    const QString later = m.cell(selected + 1, 1).toString();
    m.setSelectedRow(selected + 1);
    EXPECT_TRUE(m.choose());
    EXPECT_TRUE(c.w.host.closed.contains("frmSelAnotherSect"));
    EXPECT_EQ(d.CurrentSection_Index(), selected + 1);
    EXPECT_EQ(c.form.sheet().reference.trimmed(), later); // the column window's DisplayResults ran
    EXPECT_TRUE(c.form.ResultsSheetVisible());            // DisplayResults is no edit
}

TEST(SelAnotherSectModel, EnterStraightAfterOpeningTakesTheSectionShownNow) {
    SelectedColumn c;
    ASSERT_TRUE(c.form.ResultsSheetVisible());
    SelAnotherSectModel m;
    // A copy, so it keeps the reference from before choose().
    const QString shown = c.w.design.ColmInp().SectionReference;
    // No row is set first: the model opens on the selected section, and confirming it leaves the
    // same section on the sheet.
    EXPECT_TRUE(m.choose());
    EXPECT_EQ(c.form.sheet().reference, shown);
}

} // namespace

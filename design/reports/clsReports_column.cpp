// The column design report.
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsReports.h"
#include "design/reports/ReportTable.h"
#include "platform/print/PrintControl.h"

namespace svdesign {

// Prints the inputs as a run of tables, then either ends with the failure text or goes on with the
// section, the results and the notes. It reads what the design already holds and runs no check
// itself. Both ways out call CloseDocument, and a new early return would need to do the same.
void clsReports::repfrmColmInp(PrintControl& control) {
    const QString title = QStringLiteral("Column Design Report");
    const clsSVDesign& design = SVDesign();
    const ColmInpValues& v = design.ColmInp();
    // Factored values and results are the last successful check's; a failed
    // check leaves them from an earlier case, so they are not printed then.
    const bool checked = v.SectionSelected;
    // A load in its row: the load in columns 4 and 5, its factor in 7 and 8, and
    // the factored load in 9.
    const auto loadRow = [checked](ReportTable& t, int row, const QString& load, float value,
                                   const QString& factor, float factorValue, float factoredValue) {
        t.label(row, 4, load);
        t.value(row, 5, number(value, "0.000"));
        t.value(row, 7, factor);
        t.value(row, 8, number(factorValue, "0.00"));
        // An unchecked case gets an empty text in column 9, so a factored load from an earlier
        // case cannot show beside the new input.
        t.value(row, 9, checked ? number(factoredValue, "0.00") : QString());
    };

    control.setDocumentCaption(title);
    StartReportPage(control, title);

    {
        // 2 rows and one width per column. Column 3 is left empty as a gap. The first three
        // widths, 3 + 2.5 + 2, recur in the next three tables, so column 4 starts at 7.5 in all
        // four and they read as one form. Change them together.
        ReportTable t(control, 2, {3, 2.5, 2, 6, 4});
        t.label(1, 4, QStringLiteral("AxialLoads (kN)"));
        t.label(2, 1, QStringLiteral("Height:"));
        t.value(2, 2, number(v.Height, "0.000") + QStringLiteral("m"));
        t.label(2, 4, v.AxialLoadType);
        t.value(2, 5, QStringLiteral("Factored (kN)"));
        t.close();
    }
    {
        // loadRow writes up to column 9, so a table that uses it needs nine widths. Rows 3 and 4
        // are filled by hand, and row 4 stops after column 2.
        ReportTable t(control, 4, {3, 2.5, 2, 2, 2, 1, 2, 1.5, 1.5});
        t.label(1, 1, QStringLiteral("Shape:"));
        t.value(1, 2, v.Shape);
        loadRow(t, 1, QStringLiteral("Load 1:"), v.Load1, QStringLiteral("LFac 1:"), v.LFac1,
                v.LoadFactoredVl1);
        t.label(2, 1, QStringLiteral("Fl. Restriction:"));
        t.value(2, 2, v.FlangeRestriction);
        loadRow(t, 2, QStringLiteral("Load 2:"), v.Load2, QStringLiteral("LFac 2:"), v.LFac2,
                v.LoadFactoredVl2);
        t.label(3, 1, QStringLiteral("Eff. Length Axial:"));
        t.value(3, 2, number(v.EffectiveLengthAxial, "0.000"));
        t.label(3, 4, QStringLiteral("ex (mm):"));
        t.value(3, 5, number(v.ex, "0.00"));
        t.value(3, 7, QStringLiteral("ey (mm):"));
        t.value(3, 8, number(v.ey, "0.00"));
        t.label(4, 1, QStringLiteral("Eff. Length bend:"));
        t.value(4, 2, number(v.EffectiveLengthBend, "0.000"));
        t.close();
    }
    {
        ReportTable t(control, 1, {3, 2.5, 2, 4, 6});
        t.label(1, 1, QStringLiteral("Slenderness:"));
        t.value(1, 2, v.Slenderness);
        t.label(1, 4, QStringLiteral("UDL loads (kN/m)"));
        t.value(1, 5, QStringLiteral("UDL loads (kN/m)"));
        t.close();
    }
    {
        // Same nine columns as the axial table, because loadRow fills rows 1 and 2. Row 3 puts cbx
        // and cby in the columns that hold the load and its factor above, and leaves column 9
        // empty.
        ReportTable t(control, 3, {3, 2.5, 2, 2, 2, 1.5, 1.5, 1.5, 1.5});
        loadRow(t, 1, QStringLiteral("UDL 1:"), v.UDL1, QStringLiteral("UFac1:"), v.UFac1, v.LoadFactoredUl1);
        t.label(2, 1, QStringLiteral("x-x Def. Limit:"));
        t.value(2, 2, number(v.xxDeflectionLimit, "0.00"));
        loadRow(t, 2, QStringLiteral("UDL 2:"), v.UDL2, QStringLiteral("UFac2:"), v.UFac2, v.LoadFactoredUl2);
        t.label(3, 1, QStringLiteral("UDL 1 Def. Limit:"));
        t.value(3, 2, number(v.DeflectionLimitUDL1, "0.00"));
        t.label(3, 4, QStringLiteral("cbx:"));
        t.value(3, 5, number(v.cbx, "0.00"));
        t.value(3, 7, QStringLiteral("cby:"));
        t.value(3, 8, number(v.cby, "0.00"));
        t.close();
    }
    {
        ReportTable t(control, 2, {3, 2.5});
        t.label(1, 1, QStringLiteral("UDL 2 Def. Limit:"));
        t.value(1, 2, number(v.DeflectionLimitUDL2, "0.00"));
        t.label(2, 1, QStringLiteral("y-y Def. Limit:"));
        t.value(2, 2, number(v.yyDeflectionLimit, "0.00"));
        t.close();
    }

    // The inputs are on the page by now. Returning here keeps the section, ratios and deflections
    // of an earlier case off it, and the document is closed because the call at the end is not
    // reached.
    if (!checked) {
        writeFailure(control, {v.Error_FailsSlenderness, v.Error_NoSectionFound});
        control.CloseDocument();
        return;
    }

    DrawSeparatorRule(control);
    control.WriteText(QStringLiteral("Selected Section:"));
    positionX(control, "6.5cm");
    control.WriteText(v.SectionReference);
    positionX(control, "10cm");
    control.WriteText(v.Shape + QStringLiteral(" Channel"));
    control.WriteText(QStringLiteral("\r\n\r\n\r\n"));

    {
        // Columns 1 and 2 hold the check ratios and columns 4 to 8 the deflections, so the two
        // groups share rows without depending on each other.
        ReportTable t(control, 3, {5, 1.5, 2, 4.5, 0.5, 1.5, 0.5, 5});
        static const int aligns[] = {ReportTable::Left, ReportTable::Right, ReportTable::Left,
                                     ReportTable::Left, ReportTable::Left,  ReportTable::Right,
                                     ReportTable::Left, ReportTable::Left};
        // Columns count from 1 and the array from 0, hence c - 1: column 6 takes aligns[5], which
        // is Right. Row 3 starts at column 3 because its first two cells carry no ratio.
        for (int r = 1; r <= 3; ++r)
            for (int c = r == 3 ? 3 : 1; c <= 8; ++c)
                t.align(r, c, aligns[c - 1]);
        t.label(1, 1, QStringLiteral("Local Capacity Check Ratio:"));
        t.value(1, 2, number(v.LocalCapacityCheckRatio, "0.000"));
        // The buckling ratio is printed for compression load types only. For the others the first
        // two cells of row 2 stay empty, while the deflection in the same row is still written.
        if (ColmInpValues::CompressionType(v.AxialLoadTypeIndex())) {
            t.label(2, 1, QStringLiteral("Overall Buckling Check Ratio:"));
            t.value(2, 2, number(v.OverallBucklingCheckRatio, "0.000"));
        }
        // Spreads one deflection over columns 4 to 8. A value of 4.5 with an over of 666.67 reads
        // "= 4.50 = Ht/666.7". The quotient is taken as stored and not worked out here.
        const auto deflection = [&t](int row, const QString& label, float value, float over) {
            t.label(row, 4, label);
            t.label(row, 5, QStringLiteral("="));
            t.value(row, 6, number(value, "0.00"));
            t.label(row, 7, QStringLiteral("="));
            t.label(row, 8, QStringLiteral("Ht/") + number(over, "0.0"));
        };
        // Only the label depends on UDL 1. Without that load the same stored deflection is printed
        // as the x-x one.
        deflection(
            1, v.UDL1 != 0 ? QStringLiteral("Deflection for UDL 1:") : QStringLiteral("Deflection for x-x:"),
            v.DeflectionUDL1, v.HeightOverDeflectionUDL1);
        // With UDL 1 = 2 and UDL 2 = 0, row 1 is labelled UDL 1 and row 2 x-x. With UDL 1 = 0 and
        // UDL 2 = 3 the labels are x-x and UDL 2. With both zero row 2 is left out, so x-x does
        // not appear twice.
        if (v.UDL2 > 0 || v.UDL1 > 0)
            deflection(2,
                       v.UDL2 > 0 ? QStringLiteral("Deflection for UDL 2:")
                                  : QStringLiteral("Deflection for x-x:"),
                       v.DeflectionUDL2, v.HeightOverDeflectionUDL2);
        deflection(3, QStringLiteral("Deflection for y-y:"), v.Deflectionyy, v.HeightOverDeflectionyy);
        t.close();
    }
    control.WriteText(QStringLiteral("\r\n"));

    if (v.ShapeIndex() == 1) {
        positionX(control, "0cm");
        control.WriteText(QStringLiteral("Compounding bolts\r\n"));
        positionX(control, "2cm");
        control.WriteText(
            QStringLiteral("12 diameter, grade 4.6 bolts provided in pairs positioned at 20 mm in from "
                           "each flange.\r\n"));
        positionX(control, "2cm");
        // A copy, since replace changes the text in place and v is const. A message without the
        // phrase is printed unchanged.
        QString bolts = v.BoltMessage;
        bolts.replace(QStringLiteral("Compound bolt longitudinal"), QStringLiteral("Max longitudinal bolt"));
        control.WriteText(bolts + QStringLiteral("\r\n\r\n"));
    }

    positionX(control, "2.6cm");
    control.WriteText(
        QStringLiteral("Capacities shown are for the section(s). A suitable connection should be "
                       "provided to support this load.\r\n"));
    positionX(control, "2.9cm");
    control.WriteText(
        QStringLiteral("Use of this product should be in accordance with details shown in Orlesk's "
                       "Technical Literature T907.\r\n\r\n"));
    positionX(control, "4cm");
    control.WriteText(QStringLiteral("NOTE: The selected section was chosen from our ") +
                      design.ColmInp_Range() + QStringLiteral(" range of Selvacs"));
    control.CloseDocument();
}

} // namespace svdesign

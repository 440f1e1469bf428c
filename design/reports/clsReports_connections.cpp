// The column top and column base connection reports.
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsReports.h"
#include "design/reports/ReportTable.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbNumbers.h"

namespace svdesign {

namespace {
// A stored number text ("16", "8.8") printed with a pattern.
QString numberText(const QString& text, const QString& pattern) {
    // For values held as text, where number() takes a numeric one. The pattern sets the decimals:
    // "8.8" gives "8.80" with "0.00" and "8.8" with "0.0".
    return vb::Format(text, pattern);
}
} // namespace

// Prints the heading line and two input tables, then the failure texts or the capacity ratio. The
// inputs come first so that a failed design still shows what was entered. Nothing here is blanked
// for a failed case, because the result is written only after the SectionSelected test.
void clsReports::repfrmColmTop(PrintControl& control) {
    const QString title = QStringLiteral("Column Top Connection Design Report");
    const ColmTopValues& v = SVDesign().ColmTop();
    control.setDocumentCaption(title);
    StartReportPage(control, title);

    control.WriteText(QStringLiteral("Shape:"));
    positionX(control, "3cm");
    control.WriteText(v.Shape);
    positionX(control, "14cm");
    control.WriteText(QStringLiteral("Section References:"));
    // This call is given the same text that the next line begins with. Keep the two in step if the
    // reference is ever printed differently.
    positionX(control, "17.75cm", v.SectionReference);
    control.WriteText(v.SectionReference + QStringLiteral("\r\n\r\n\r\n"));

    {
        // The last argument is the indent of the table. Column 3 stays empty and separates the
        // bolt data on the left from the bolt group on the right.
        ReportTable t(control, 3, {5, 2, 2.25, 5, 2}, QStringLiteral("0.75cm"));
        t.label(1, 1, QStringLiteral("Connection Surface:"));
        t.value(1, 2, v.Surface);
        t.label(1, 4, QStringLiteral("Bolt Group Type:"));
        t.value(1, 5, v.BoltGroupType);
        t.label(2, 1, QStringLiteral("Bolt Diameter:"));
        // Diameter and grade are stored as text here, so they go through numberText, while the row
        // counts below are numbers.
        t.value(2, 2, numberText(v.BoltDiameter, "0.00"));
        t.label(2, 4, QStringLiteral("No. Bolt Rows Side 1:"));
        t.value(2, 5, number(v.NumberOfBoltRowsSide1, "0"));
        t.label(3, 1, QStringLiteral("Bolt grade:"));
        t.value(3, 2, numberText(v.BoltGrade, "0.00"));
        t.label(3, 4, QStringLiteral("No. Bolt Rows Side 2:"));
        t.value(3, 5, number(v.NumberOfBoltRowsSide2, "0"));
        t.close();
    }
    control.WriteText(QStringLiteral("\r\n\r\n"));
    {
        // No indent of its own: it starts at the left margin.
        ReportTable t(control, 4, {6.75, 2, 0.5, 6.75, 2}, QStringLiteral("0cm"));
        // These two put the unit directly behind the figure: 35 becomes "35.00mm". The base report
        // has its own kN, with three decimals and a blank before the unit.
        const auto mm = [](float value) { return number(value, "0.00") + QStringLiteral("mm"); };
        const auto kN = [](float value) { return number(value, "0.00") + QStringLiteral("kN"); };
        t.label(1, 1, QStringLiteral("Top Bolt End Distance:"));
        t.value(1, 2, mm(v.TopBoltEndDistance));
        t.label(1, 4, QStringLiteral("Ultimate Vert. Load Connection Surface 1:"));
        t.value(1, 5, kN(v.UltimateVerticalLoadConnectionSurface1));
        t.label(2, 1, QStringLiteral("Vertical Bolt Spacing:"));
        t.value(2, 2, mm(v.VerticalBoltSpacing));
        t.label(2, 4, QStringLiteral("Ultimate Vert. Load Connection Surface 2:"));
        t.value(2, 5, kN(v.UltimateVerticalLoadConnectionSurface2));
        t.label(3, 1, QStringLiteral("Horizontal Bolt Spacing:"));
        t.value(3, 2, mm(v.HorizontalBoltSpacing));
        t.label(3, 4, QStringLiteral("Outstand of Vertical Load to Bolt Line:"));
        t.value(3, 5, mm(v.OutstandOfVerticalLoadToBoltLine));
        t.label(4, 1, QStringLiteral("Horizontal Dist From Datum to Left Bolt Line:"));
        t.value(4, 2, mm(v.HorizontalDistanceFromDatum));
        t.label(4, 4, QStringLiteral("Maximum Ultimate Horizontal Reaction:"));
        t.value(4, 5, kN(v.MaximumUltimateHorizontalReaction));
        t.close();
    }

    // Without a selected section the ratio has no meaning for this input, so the error texts take
    // its place and the document is closed before returning.
    if (!v.SectionSelected) {
        writeFailure(control, v.ErrorTexts());
        control.CloseDocument();
        return;
    }
    DrawSeparatorRule(control);
    positionX(control, "3.5cm");
    control.WriteText(QStringLiteral("Connection Capacity Ratio:"));
    positionX(control, "8cm");
    control.WriteText(number(v.ConnectionCapacityRatio, "0.000"));
    positionX(control, "14cm");
    // The wording rests on SectionSelected being true at this point. The ratio printed before it
    // is not compared with anything here.
    control.WriteText(QStringLiteral("Connection Satisfactory\r\n"));
    control.CloseDocument();
}

// Follows the order of the column top report: inputs, then failure texts or results. Most values
// come from the stored ConninpcValues, but the plate type is asked of the design object, which is
// why that is kept in a variable of its own.
void clsReports::repfrmConninpc(PrintControl& control) {
    const QString title = QStringLiteral("Column Base Connection Design Report");
    const clsSVDesign& design = SVDesign();
    const ConninpcValues& v = design.Conninpc();
    control.setDocumentCaption(title);
    StartReportPage(control, title);

    positionX(control, "0cm");
    control.WriteText(QStringLiteral("Section References:"));
    positionX(control, "5.35cm");
    control.WriteText(v.SectionReference + QStringLiteral("\r\n\r\n"));
    control.WriteText(QStringLiteral("Shape:"));
    positionX(control, "3cm");
    control.WriteText(v.Shape + QStringLiteral("\r\n\r\n\r\n"));

    const auto kN = [](float value) { return number(value, "0.000") + QStringLiteral(" kN"); };
    {
        ReportTable t(control, 3, {8, 2}, QStringLiteral("3.75cm"));
        // The load type becomes part of the label, so a type of "Compression" reads "Ultimate
        // Axial Compression Load:".
        t.label(1, 1, QStringLiteral("Ultimate Axial ") + v.AxialLoadType + QStringLiteral(" Load:"));
        t.value(1, 2, kN(v.UltimateAxialLoad));
        t.label(2, 1, QStringLiteral("Ultimate Maximum Base Shear parallel to web:"));
        t.value(2, 2, kN(v.UltimateMaximumBaseShearParallelToWeb));
        t.label(3, 1, QStringLiteral("Ultimate Base Shear transverse to web:"));
        t.value(3, 2, kN(v.UltimateBaseShearTransverseToWeb));
        t.close();
    }
    control.WriteText(QStringLiteral("\r\n\r\n"));
    {
        ReportTable t(control, 4, {5, 5}, QStringLiteral("3.75cm"));
        t.label(1, 1, QStringLiteral("Connection Type:"));
        t.value(1, 2, v.ConnectionType);
        t.label(2, 1, QStringLiteral("Bolt Grade:"));
        t.value(2, 2, numberText(v.BoltGrade, "0.0"));
        t.label(3, 1, QStringLiteral("Additional Plates:"));
        t.value(3, 2, design.Conninpc_PlateType());
        // The support condition is printed only for a load type that begins with a capital C; the
        // test is case-sensitive and an empty type does not pass it. The table is made with four
        // rows either way, so otherwise row 4 just stays empty.
        if (v.AxialLoadType.startsWith(u'C')) {
            t.label(4, 1, QStringLiteral("Bearing Support Condition:"));
            t.value(4, 2, v.BearingSupportCondition);
        }
        t.close();
    }

    // The return keeps the results table, the satisfactory message and the steelwork note from a
    // design that found no connection.
    if (!v.SectionSelected) {
        writeFailure(control, v.ErrorTexts());
        control.CloseDocument();
        return;
    }
    DrawSeparatorRule(control);
    {
        // Here the bolt diameter is a number and uses number(), unlike the grade, which is text in
        // both tables. Columns 4 and 5 of row 2 are left empty, and the message in row 3 has no
        // value beside it.
        ReportTable t(control, 3, {4.5, 1.5, 2, 4.5, 1.5}, QStringLiteral("2cm"));
        t.label(1, 1, QStringLiteral("Bolt Diameter:"));
        t.value(1, 2, number(v.BoltDiameter, "0"));
        t.label(1, 4, QStringLiteral("Connection Capacity Ratio:"));
        t.value(1, 5, number(v.ConnectionCapacityRatio, "0.000"));
        t.label(2, 1, QStringLiteral("Bolt Grade:"));
        t.value(2, 2, numberText(v.BoltGrade, "0.0"));
        t.label(3, 1, QStringLiteral("Number of Rows of Bolts:"));
        t.value(3, 2, number(v.NumberOfRowsOfBolts, "0"));
        t.label(3, 4, QStringLiteral("Connection Satisfactory"));
        t.close();
    }
    control.WriteText(QStringLiteral("\r\n\r\n"));
    // The note concerns the steel that carries the connection, so it is added for steel-to-steel
    // connections only. It has to come before CloseDocument.
    if (v.SteelToSteel()) {
        positionX(control, "4cm");
        control.WriteText(QStringLiteral(
            "NOTE:  Supporting steelwork should be checked for adequacy for the above connection."));
    }
    control.CloseDocument();
}

} // namespace svdesign

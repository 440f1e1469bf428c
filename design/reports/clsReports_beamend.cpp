// The beam-end connection report: the end connections of a floor beam ("M")
// or of a side rail ("S"), of one end when the right end is made as the left,
// else of both side by side.
#include "design/engine/clsSVDesign.h"
#include "design/forms/ConninmsForm.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsReports.h"
#include "design/reports/ReportTable.h"
#include "platform/print/PrintControl.h"

namespace svdesign {

namespace {
const QString CrLf = QStringLiteral("\r\n");

// The window's design type; without a window, the one it gave the design object last.
QString windowDesignType(const clsSVDesign& design) {
    // The cast gives null when no such window is open, and the type kept in the design object is
    // then used.
    if (auto* form = qobject_cast<ConninmsForm*>(DesignFormModel::openForm(ConninmsForm::name())))
        return form->DesType();
    return design.Conninms_DesignType();
}

} // namespace

void clsReports::repfrmConninms(PrintControl& control) {
    clsSVDesign& d = SVDesign();
    // Stored before anything is printed, because isM and isS read the type back from the design
    // object at each call.
    d.setConninms_DesignType(windowDesignType(d));
    const auto isM = [&] { return d.Conninms_DesignType() == QLatin1String("M"); };
    const auto isS = [&] { return d.Conninms_DesignType() == QLatin1String("S"); };

    // For "M" the three words are empty and the caption reads "Ultimate End Reaction:"; otherwise
    // it reads "Ultimate End Reaction - Wind Pressure:" or the same with suction.
    const QString separator = isM() ? QString() : QStringLiteral(" - ");
    const QString pressureWord = isM() ? QString() : QStringLiteral("Wind Pressure");
    const QString suctionWord = isM() ? QString() : QStringLiteral("Wind Suction");

    // Set before StartReportPage opens the document. For a side rail this caption is shorter than
    // the title printed on the page.
    control.setDocumentCaption(isM() ? QStringLiteral("Mezzanine Floor Beam Connection Design Report")
                                     : QStringLiteral("SideRail Connection Report"));
    StartReportPage(control, isM() ? QStringLiteral("Mezzanine Floor Beam Connection Design Report")
                                   : QStringLiteral("SideRail Connection Design Report"));

    const auto kN = [](float value) { return number(value, "0.000") + QStringLiteral(" kN"); };
    const auto reaction = [&](const QString& word) {
        return QStringLiteral("Ultimate End Reaction") + separator + word + QStringLiteral(":");
    };
    {
        const ConninmsStore& m = d.Conninms_M();
        const ConninmsStore& s = d.Conninms_S();
        // The widths add up to 18 cm, the space between the margins of a 21 cm sheet. There are
        // three rows for both types; a floor beam leaves the last one empty, so what follows
        // starts at the same height.
        ReportTable t(control, 3, {4, 12, 2});
        t.label(1, 1, QStringLiteral("Section Reference"));
        t.value(1, 2, reaction(pressureWord));
        t.value(1, 3, kN(isM() ? m.UltimateEndReactionWindPressure : s.UltimateEndReactionWindPressure));
        // The reference stands under its heading in the first column, while the same row's other
        // cells carry the suction reaction of a side rail.
        t.label(2, 1, isM() ? m.SectionReference : s.SectionReference);
        if (isS()) {
            t.value(2, 2, reaction(suctionWord));
            t.value(2, 3, kN(s.UltimateEndReactionWindSuction));
            t.value(3, 2, QStringLiteral("Ultimate End Reaction - Vertical:"));
            t.value(3, 3, kN(s.UltimateEndReactionVertical));
        }
        t.close();
    }
    control.WriteText(CrLf);

    const ConninmsResults& r = d.Conninms_Results();
    // The reactions above are printed even when the check failed. This way out has to close the
    // document itself, as writeFailure leaves it open.
    if (!r.SectionSelected) {
        writeFailure(control, r.ErrorTexts());
        control.CloseDocument();
        return;
    }

    const ConninmsStore& in = d.Conninms();
    // An index of -1 means that no connection type is picked for the right end. A value that is
    // not a number converts to 0 and so gives the layout with both ends.
    const bool oneEnd = d.Conninms_ConnectionTypeRightIndex().toInt() == -1;
    if (oneEnd) {
        ReportTable t(control, 2, {4, 3, 3}, QStringLiteral("5cm"), ReportTable::AsText);
        t.value(1, 2, QStringLiteral("Connection Data"));
        t.label(2, 1, QStringLiteral("Connection Type:"));
        t.value(2, 2, in.ConnectionTypeLeft);
        t.close();
    } else {
        ReportTable t(control, 2, {4, 3, 4}, QStringLiteral("2.5cm"), ReportTable::AsText);
        t.value(1, 2, QStringLiteral("Left Connection"));
        t.value(1, 3, QStringLiteral("Right Connection"));
        t.label(2, 1, QStringLiteral("Connection Type:"));
        t.value(2, 2, in.ConnectionTypeLeft);
        t.value(2, 3, in.ConnectionTypeRight);
        t.close();
    }

    {
        // The first four rows come from the results of the check, the last three from the inputs.
        // The order here is the printed order, and a row added needs the count of 7 raised in both
        // tables below.
        const struct {
            const char* label;
            float left, right;
        } rows[] = {
            {"Cleat Thickness", r.CurrentCleatThicknessLeft, r.CurrentCleatThicknessRight},
            {"Bolt Diameter", r.CurrentBoltDiameterLeft, r.CurrentBoltDiameterRight},
            {"Bolt Grade", r.CurrentBoltGradeLeft, r.CurrentBoltGradeRight},
            {"No. of Web Bolts", r.CurrentNumberOfWebBoltsLeft, r.CurrentNumberOfWebBoltsRight},
            {"Top Notch Depth", in.TopNotchDepthLeft, in.TopNotchDepthRight},
            {"Bottom Notch Depth", in.BottomNotchDepthLeft, in.BottomNotchDepthRight},
            {"Notch Length", in.NotchLengthLeft, in.NotchLengthRight},
        };
        // The values go to the control as numbers, without pattern or unit.
        if (oneEnd) {
            // Only the left values are printed, as they stand for both ends.
            ReportTable t(control, 7, {4, 3}, QStringLiteral("5cm"), ReportTable::AsText);
            for (int row = 1; row <= 7; ++row) {
                t.label(row, 1, QLatin1String(rows[row - 1].label) + QStringLiteral(":"));
                t.single(row, 2, rows[row - 1].left, ReportTable::Right);
            }
            t.close();
        } else {
            // The third column is an empty 1 cm gap, so the right end's values go into column 4.
            ReportTable t(control, 7, {4, 3, 1, 3}, QStringLiteral("2.5cm"));
            for (int row = 1; row <= 7; ++row) {
                t.label(row, 1, QLatin1String(rows[row - 1].label));
                t.single(row, 2, rows[row - 1].left, ReportTable::Right);
                t.single(row, 4, rows[row - 1].right, ReportTable::Right);
            }
            t.close();
        }
    }
    DrawSeparatorRule(control);

    {
        // One heading row, then the pressure ratio, and for a side rail the suction ratio as well.
        const int rows = isS() ? 3 : 2;
        // ReportTable cannot be copied. This compiles because both branches are temporaries of the
        // same type, so the chosen one is built directly in t; a named table in either branch
        // would need a copy.
        ReportTable t = oneEnd ? ReportTable(control, rows, {4.5}, QStringLiteral("5cm"))
                               : ReportTable(control, rows, {4.5, 4, 4.5}, QStringLiteral("2.5cm"));
        // A side rail's ratio follows its wind word, a colon and a tab.
        const QString colon = oneEnd ? QStringLiteral(":") : QStringLiteral(": ");
        // Fills one end's column. A floor beam has a single ratio, passed as the pressure, and its
        // suction argument is not printed.
        const auto end = [&](int col, float pressure, float suction) {
            const QString heading = QStringLiteral("Connection Capacity Ratio");
            t.label(1, col, heading);
            if (isM()) t.cell(2, col, number(pressure, "0.000"), ReportTable::Centre);
            if (isS()) {
                t.label(2, col, QStringLiteral("Wind Pressure") + colon + u'\t' + number(pressure, "0.000"));
                t.label(3, col, QStringLiteral("Wind Suction") + colon + u'\t' + number(suction, "0.000"));
            }
        };
        end(1, r.ConnectionCapacityRatioPressureLeft, r.ConnectionCapacityRatioSuctionLeft);
        // Column 2 is the 4 cm gap between the ends, which is why the right end goes into column
        // 3.
        if (!oneEnd) end(3, r.ConnectionCapacityRatioPressureRight, r.ConnectionCapacityRatioSuctionRight);
        t.close();
    }

    const QString satisfactory = QStringLiteral("Connection Satisfactory");
    control.WriteText(CrLf);
    if (oneEnd) {
        // Measured from the page edge, whereas the table's indent counts from the left margin: 1.5
        // + 5 = 6.5 cm is the table's edge, and the text starts 0.1 cm inside it.
        positionX(control, "6.6cm");
        control.WriteText(satisfactory);
    } else {
        // The table's left edge is at 1.5 + 2.5 = 4 cm and its third column at 4 + 4.5 + 4 = 12.5
        // cm, so each text stands under its own end. There is no line break between them, which
        // keeps both on one line.
        positionX(control, "4.1cm");
        control.WriteText(satisfactory);
        positionX(control, "12.5cm");
        control.WriteText(satisfactory);
        // A notch at one end only is no difference to warn of.
        const auto differ = [](float a, float b) { return a != 0 && b != 0 && a != b; };
        // Depths of 50 and 60 bring the warning; 50 and 50, or 0 and 60, do not. Notch lengths are
        // not compared.
        if (differ(in.TopNotchDepthLeft, in.TopNotchDepthRight) ||
            differ(in.BottomNotchDepthLeft, in.BottomNotchDepthRight)) {
            // The first break ends the line of the two texts above, the second leaves an empty
            // line before the warning.
            control.WriteText(CrLf + CrLf);
            control.WriteText(
                QStringLiteral("WARNING: Corresponding notch depths must be the same each side for "
                               "manufacturing purposes.  Contact Orlesk Technical Services."));
            control.WriteText(CrLf);
        }
    }

    control.WriteText(CrLf + CrLf);
    positionX(control, "4cm");
    control.WriteText(
        QStringLiteral("NOTE: Supporting beams should be checked for adequacy for the above connections"));
    // Ends the recorded page, so nothing may be written after it.
    control.CloseDocument();
}

} // namespace svdesign

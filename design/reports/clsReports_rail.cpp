// The side-rail report.
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsReports.h"
#include "design/reports/ReportTable.h"
#include "platform/print/PrintControl.h"

namespace svdesign {

namespace {
const QString CrLf = QStringLiteral("\r\n");
} // namespace

// Uses the same opening, result test and closing as the mezzanine report, with wind pressure and
// wind suction as the two loads. The results are printed for both, a load of zero included; only
// the warning on deflection looks at whether a load was entered.
void clsReports::repfrmRailInp(PrintControl& control) {
    const QString title = QStringLiteral("Siderail Design Report");
    const clsSVDesign& d = SVDesign();
    const RailInpValues& v = d.RailInp();
    // The factored loads and the results are the last successful selection's.
    // Span and centres carry their unit without a blank.
    startSpanReport(control, title,
                    {number(v.Span, "0.000") + QStringLiteral("m"), QStringLiteral("Wind Pressure:"),
                     v.WindPressure, v.PLF, v.LoadFactoredPressure},
                    {number(v.Centres, "0.000") + QStringLiteral("m"), QStringLiteral("Wind Suction:"),
                     v.WindSuction, v.SLF, v.LoadFactoredSuction},
                    v.SectionSelected);

    {
        // The first two widths, 5.2 + 3.8, add up to 9 as the mezzanine report's 4 + 5 do, so the
        // deflection limit starts at the same place in both.
        ReportTable t(control, 2, {5.2, 3.8, 9});
        t.label(1, 1, QStringLiteral("Type of use:"));
        t.label(1, 2, v.TypeOfUse);
        t.value(1, 3,
                QStringLiteral("Deflection Limit:   ") + number(v.DeflectionLimit, "0") +
                    QStringLiteral(" Span/'n'"));
        t.label(2, 1, QStringLiteral("Flange Width Restriction:"));
        t.label(2, 2, v.FlangeWidthRestriction);
        t.close();
    }

    // The failure text and the closing of the document have been dealt with when this returns
    // false.
    if (!spanResultsFollow(control, v)) return;

    // Bolts failing under either load are enough for the message. It is written once, with the one
    // stored capacity, even if both fail.
    if (d.RailInp_BoltsFailedP() || d.RailInp_BoltsFailedS()) {
        // The full stop belongs to the text because writeJointExceeded puts nothing but a line
        // break after the capacity.
        writeJointExceeded(control, number(v.MaximumBoltCapacity, "0.000") + QStringLiteral(" kN."),
                           v.SectionReference);
    } else {
        control.WriteText(QStringLiteral("Selected Section:   ") + v.SectionReference + CrLf);
    }
    control.WriteText(CrLf);

    {
        // Column 1 is an empty margin; the ratio column keeps the control's own width.
        ReportTable t(control, 3, {1.5, 4, 4, 4, 0});
        t.label(1, 2, QStringLiteral("Load Data"));
        t.cell(1, 3, QStringLiteral("Applied (kN/m²)"), ReportTable::Centre);
        t.cell(1, 4, QStringLiteral("Capacity (kN/m²)"), ReportTable::Centre);
        t.cell(1, 5, QStringLiteral("Ratio"), ReportTable::Centre);
        // The ratio is printed as stored and not divided out here, so a change to the applied or
        // capacity figure does not carry over to it.
        const auto row = [&](int r, const QString& label, float applied, float capacity, float ratio) {
            t.label(r, 2, label);
            t.cell(r, 3, number(applied, "0.000"), ReportTable::Centre);
            t.cell(r, 4, number(capacity, "0.000"), ReportTable::Centre);
            t.cell(r, 5, number(ratio, "0.000"), ReportTable::Centre);
        };
        row(2, QStringLiteral("Ultimate Wind Pressure:"), v.UltimateLoadAppliedPressure,
            v.UltimateLoadCapacityPressure, v.RatioPressure);
        row(3, QStringLiteral("Ultimate Wind Suction:"), v.UltimateLoadAppliedSuction,
            v.UltimateLoadCapacitySuction, v.RatioSuction);
        t.close();
    }
    control.WriteText(CrLf);

    {
        ReportTable t(control, 2, {5.5, 0.5, 1.5, 1, 0.5, 5}, QStringLiteral("3cm"));
        control.setTableRuleStyle(0);
        // A deflection of 8.25 over a span of 6 m reads "= 8.250 mm = span / 727.3", as 6000 /
        // 8.25 = 727.27. The unit has its own column so that the figures stay in line.
        const auto row = [&](int r, const QString& label, float deflection, float spanOver) {
            t.label(r, 1, label);
            t.cell(r, 2, QStringLiteral("="), ReportTable::Centre);
            t.value(r, 3, number(deflection, "0.000"));
            t.label(r, 4, QStringLiteral("mm"));
            t.cell(r, 5, QStringLiteral("="), ReportTable::Centre);
            t.label(r, 6, QStringLiteral(" span / ") + number(spanOver, "0.0"));
        };
        row(1, QStringLiteral("Deflection Under Wind Pressure"), v.DeflectionPressure,
            v.SpanOverDeflectionPressure);
        row(2, QStringLiteral("Deflection Under Wind Suction"), v.DeflectionSuction,
            v.SpanOverDeflectionSuction);
        t.close();
    }
    control.WriteText(CrLf);

    // A case without load has no deflection to hold to the limit; the restraint
    // line follows on the same line.
    if ((v.WindPressure > 0 && v.SpanOverDeflectionPressure < 150) ||
        (v.WindSuction > 0 && v.SpanOverDeflectionSuction < 150))
        control.WriteText(QStringLiteral("Deflection of section exceeds normal limits. "));
    // The span is tested first, so Quistor matters only above 6.1. A span of 6 gets the mid-span
    // strut either way; at 7.5 the text is the consult line with Quistor and the third points
    // without it.
    if (v.Span <= 6.1f)
        control.WriteText(QStringLiteral("Restraint strut at mid span."));
    else if (d.Quistor())
        control.WriteText(QStringLiteral("Restraints  - Consult Orlesk Technical"));
    else
        control.WriteText(QStringLiteral("Restraint strut at third points."));
    control.WriteText(CrLf + CrLf);

    positionX(control, "3.5cm");
    control.WriteText(
        QStringLiteral(
            "Capacities shown assume that the siderail is fixed in accordance with the detail shown in") +
        CrLf);
    positionX(control, "7.5cm");
    control.WriteText(QStringLiteral("Orlesk's Technical Literature T907") + CrLf + CrLf);
    control.WriteText(CrLf);

    // Writes the range note and closes the document, so it has to stay last.
    closeSpanReport(control, d.RailInp_Range());
}

} // namespace svdesign

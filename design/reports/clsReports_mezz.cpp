// The mezzanine floor beam report.
#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignGlobals.h"
#include "design/reports/clsReports.h"
#include "design/reports/ReportTable.h"
#include "platform/print/PrintControl.h"

namespace svdesign {

namespace {
// The unnamed namespace keeps the name local to this source file, so another one can define its
// own CrLf without a clash at link time.
const QString CrLf = QStringLiteral("\r\n");
} // namespace

// The frame is shared with the side-rail report: startSpanReport opens the page and prints the
// loads, spanResultsFollow decides whether results are printed, and closeSpanReport writes the
// last note and closes. What lies between is particular to this beam. Each SpanLoad is filled in
// the order length, label, load, factor, factored load.
void clsReports::repfrmMezzInp(PrintControl& control) {
    const QString title = QStringLiteral("Mezzanine Floor Beam Design Report");
    const clsSVDesign& d = SVDesign();
    const MezzInpValues& v = d.MezzInp();
    // The factored loads and the results are the last successful selection's.
    startSpanReport(control, title,
                    {number(v.Span, "0.000") + QStringLiteral(" m"), QStringLiteral("UDL Dead Load:"),
                     v.UDLDeadLoad, v.DLF, v.LoadFactoredDead},
                    {number(v.Centres, "0.000") + QStringLiteral(" m"), QStringLiteral("UDL Super Load:"),
                     v.UDLSuperLoad, v.SLF, v.LoadFactoredSuper},
                    v.SectionSelected);

    // Used twice: for the bearing length just below and for the choice of closing note near the
    // end.
    const qint16 use = v.TypeOfUseIndex();
    {
        // The table always has three rows. For a beam with cleats row 2 stays empty and the flange
        // restriction keeps its place in row 3.
        ReportTable t(control, 3, {4, 5, 9});
        t.label(1, 1, QStringLiteral("Type of use:"));
        t.label(1, 2, v.TypeOfUse);
        t.value(1, 3,
                QStringLiteral("Deflection Limit:  ") + number(v.DeflectionLimit, "0") +
                    QStringLiteral(" Span/'n'"));
        // Only a beam without cleats bears on its supports.
        if (MezzInpValues::WithoutCleats(use)) {
            t.label(2, 1, QStringLiteral("Bearing Length"));
            t.label(2, 2, number(v.BearingLength, "0") + QStringLiteral(" mm"));
        }
        t.label(3, 1, QStringLiteral("Flange width restriction:"));
        t.label(3, 2, v.FlangeWidthRestriction);
        t.close();
    }

    // On false the failure text is written and the document already closed, so nothing more may be
    // sent to the control.
    if (!spanResultsFollow(control, v)) return;

    // A section has been found here, but its bolts do not carry the load. The reference is then
    // printed as satisfactory for the lower load the bolts allow, not as the selected section.
    if (d.MezzInp_BoltsFailed()) {
        // Made once because the same figure appears in the bolt sentence and in the load sentence.
        // The # places pad no zeros: 12.5 stays "12.5".
        const QString capacity = number(v.MaximumBoltCapacity, "##.##");
        writeJointExceeded(control, capacity + QStringLiteral(" kN"), v.SectionReference);
        control.WriteText(d.MezzInp_DeadOnly() ? QStringLiteral("for a maximum factored dead load of ") +
                                                     capacity + QStringLiteral("kN") + CrLf
                                               : QStringLiteral("for a maximum load of ") + capacity +
                                                     QStringLiteral(" kN") + CrLf);
    } else {
        control.WriteText(QStringLiteral("Selected Section:      ") + v.SectionReference + CrLf);
    }
    control.WriteText(CrLf);

    {
        ReportTable t(control, 2, {3.5, 3.5, 3.5, 2.5}, QStringLiteral("2.25cm"), ReportTable::AsText);
        t.label(1, 1, QStringLiteral("Load Data"));
        t.cell(1, 2, QStringLiteral("Applied (kN/m²)"), ReportTable::Centre);
        t.cell(1, 3, QStringLiteral("Capacity (kN/m²)"), ReportTable::Centre);
        t.cell(1, 4, QStringLiteral("Ratio"), ReportTable::Centre);
        t.label(2, 1, QStringLiteral("Ultimate Load:"));
        t.cell(2, 2, number(v.UltimateLoadApplied, "0.000"), ReportTable::Centre);
        t.cell(2, 3, number(v.UltimateLoadCapacity, "0.000"), ReportTable::Centre);
        t.cell(2, 4, number(v.Ratio, "0.000"), ReportTable::Centre);
        t.close();
    }
    control.WriteText(CrLf);

    {
        ReportTable t(control, 2, {5, 1.5, 2.5, 2.5, 3.5}, QStringLiteral("2.75cm"), ReportTable::AsText);
        // Writes one line such as "= 12.000 mm = Span / 500.0", which fits a span of 6 m: 6000 /
        // 12 = 500. Both figures come from the stored results, and the divisor has a column of its
        // own.
        const auto row = [&](int r, const QString& label, float deflection, float spanOver) {
            t.label(r, 1, label);
            t.value(r, 2, QStringLiteral("="));
            t.value(r, 3, number(deflection, "0.000") + QStringLiteral(" mm"));
            t.value(r, 4, QStringLiteral("=       Span / "));
            t.label(r, 5, number(spanOver, "0.0"));
        };
        row(1, QStringLiteral("Deflection under Total Load"), v.DeflectionTotal, v.SpanOverDeflectionTotal);
        row(2, QStringLiteral("Deflection under Super Load"), v.DeflectionSuper, v.SpanOverDeflectionSuper);
        t.close();
    }
    control.WriteText(CrLf);

    // Only the total load's deflection is held to the limit here.
    if (v.SpanOverDeflectionTotal < 250)
        control.WriteText(QStringLiteral("Deflection of section exceeds normal limits") + CrLf + CrLf);
    // The brackets matter, since + binds tighter than the conditional. Without them the line
    // breaks would belong to the second text only.
    control.WriteText((d.Quistor() ? QStringLiteral("Restraints  - Consult Orlesk Technical")
                                   : QStringLiteral("Selvac restraint provided at mid span.")) +
                      CrLf + CrLf);

    // Use 0 gets the note about a suitable connection, uses 1 to 4 the note about how the floor is
    // fixed. Any other index prints neither and goes straight on to the line breaks.
    if (use == 0) {
        positionX(control, "2.6cm");
        control.WriteText(
            QStringLiteral("Capacities shown are for the section.  A suitable connection should be "
                           "provided to support this product.") +
            CrLf);
        positionX(control, "2.9cm");
        control.WriteText(QStringLiteral("Use of this product should be in accordance with details shown in "
                                         "Orlesk's Technical Literature T907."));
    } else if (use >= 1 && use <= 4) {
        control.WriteText(
            QStringLiteral("Capacities shown assume that the mezzanine floor is fixed in accordance "
                           "with the details shown in Orlesk's") +
            CrLf);
        control.WriteText(QStringLiteral("Technical Literature, T907"));
    }

    // Both notes end without a line break, so this one finishes their last line and leaves a blank
    // one before the range note.
    control.WriteText(CrLf + CrLf);
    closeSpanReport(control, d.MezzInp_Range());
}

// Opening part of the mezzanine and side-rail reports. The factored flag is handed on to the
// table, which leaves its last column empty when the flag is false.
void clsReports::startSpanReport(PrintControl& control, const QString& title, const SpanLoad& span,
                                 const SpanLoad& centres, bool factored) {
    control.setDocumentCaption(title);
    StartReportPage(control, title);
    drawSpanLoadTable(control, span, centres, factored);
    control.WriteText(CrLf + CrLf);
}

// Tells the caller whether to go on. True means that the rule is drawn and the document still
// open; false means that the failure is written and the document closed. Both reports pass their
// values as SpanMemberValues, so only the fields common to the two can be used here.
bool clsReports::spanResultsFollow(PrintControl& control, const SpanMemberValues& v) {
    if (!v.SectionSelected) {
        writeFailure(control, {v.Error_FlangeRestrictionInconsistent, v.Error_NoSectionFound});
        control.CloseDocument();
        return false;
    }
    DrawSeparatorRule(control);
    return true;
}

// The capacity comes as finished text with its unit, because the two reports format it
// differently. The caller adds whatever follows the third line.
void clsReports::writeJointExceeded(PrintControl& control, const QString& capacity,
                                    const QString& reference) {
    control.WriteText(QStringLiteral("THE INPUT LOADING EXCEEDS THE JOINT CAPACITY") + CrLf);
    control.WriteText(QStringLiteral("The maximum bolt capacity is ") + capacity + CrLf);
    control.WriteText(QStringLiteral("Section ") + reference + QStringLiteral(" would be satisfactory") +
                      CrLf);
}

// Must be the last call of a report, as it closes the document. The range is set between "our "
// and " range", so it is passed without blanks around it.
void clsReports::closeSpanReport(PrintControl& control, const QString& range) {
    positionX(control, "4cm");
    control.WriteText(QStringLiteral("NOTE: The selected section was chosen from our ") + range +
                      QStringLiteral(" range of Selvacs"));
    control.CloseDocument();
}

void clsReports::drawSpanLoadTable(PrintControl& control, const SpanLoad& span, const SpanLoad& centres,
                                   bool factored) {
    // Columns 5 and 7 are narrow gaps.
    ReportTable t(control, 3, {1.7, 3.5, 3, 3.5, 0.1, 3, 0.1, 3.3});
    t.cell(1, 4, QStringLiteral("Unfactored (kN/m²)"), ReportTable::Centre);
    t.cell(1, 6, QStringLiteral("Load Factors"), ReportTable::Centre);
    t.cell(1, 8, QStringLiteral("Factored (kN/m²)"), ReportTable::Centre);
    // Lets one loop fill both lines: row 2 takes rows[0], the span, and row 3 takes rows[1], the
    // centres. Row 1 holds the headings.
    const SpanLoad* rows[] = {&span, &centres};
    for (int row = 2; row <= 3; ++row) {
        const SpanLoad& r = *rows[row - 2];
        t.label(row, 1, row == 2 ? QStringLiteral("Span:") : QStringLiteral("Centres:"));
        t.label(row, 2, r.length);
        t.label(row, 3, r.label);
        t.cell(row, 4, number(r.load, "0.000"), ReportTable::Centre);
        t.cell(row, 6, number(r.factor, "0.00"), ReportTable::Centre);
        // Skipped for a failed selection, whose factored loads belong to an earlier case. The
        // heading above the empty cells stays.
        if (factored) t.cell(row, 8, number(r.factored, "0.000"), ReportTable::Centre);
    }
    t.close();
}

} // namespace svdesign

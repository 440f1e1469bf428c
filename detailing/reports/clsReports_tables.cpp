// The caption tables of the reports: each prints its captions as a centred
// table of its own, in the phased, in-house or standard variant.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "detailing/reports/clsReports.h"
#include "detailing/reports/DetailedReport.h"
#include "platform/print/PrintControl.h"

namespace {
enum class Variant { Phased, InHouse, Standard };

// The phased test comes first, so a phased project gets the phased columns even when in-house data
// services are on.
Variant variant() {
    if (OpenProject::IsPhased()) return Variant::Phased;
    if (Detailing().InHouseDataServices()) return Variant::InHouse;
    return Variant::Standard;
}
} // namespace

// format and captions are lists split by "|", and must agree in number and order: the third width
// belongs to the third caption. The second format, then, is set once the table exists, so a
// changed column width has to be changed in both.
void clsReports::headerTable(PrintControl& control, const QString& format, const QString& captions,
                             const QString& body, const QString& then) {
    control.StartTable();
    control.setTableCell(PrintControl::tcFontSize, 10);
    control.setTableBorder(PrintControl::tbNone);
    // The callers here pass an empty body, so the captions print alone and the table holds no data
    // rows.
    control.AddTable(format, captions, body);
    control.setTableFormat(then);
    // Centring comes after the last format is set, so that it works with the final column widths,
    // and before EndTable closes the table.
    centreTable(control);
    control.EndTable();
}

// Each variant's captions, first format and second format describe the same columns, so adding a
// column means editing three strings. The second format differs from the first only by its closing
// semicolon.
void clsReports::repSummaryHeader(PrintControl& control) {
    switch (variant()) {
    case Variant::Phased:
        // Eleven columns, 19.25 cm in all. This is the widest summary, so an added column has to
        // be weighed against the page width here first.
        headerTable(
            control,
            QStringLiteral("<+2.3cm|<+1.75cm|^+1.5cm|^+1.0cm|^+2.3cm|^+1.0cm|^+2.5cm|>+1.65cm|>+1.75cm|"
                           ">+1.75cm|>+1.75cm"),
            QStringLiteral("Section Reference|Mark (bar/asb)|Phase|Rev|Revised (date/time)|Ext|"
                           "Extracted (date/time)|Qty (bar/asb)|Length (m)|Linear (m)|Weight (kgs)"),
            QString(),
            QStringLiteral("<+2.3cm|<+1.75cm|^+1.5cm|^+1.0cm|^+2.3cm|^+1.0cm|^+2.5cm|>+1.65cm|>+1.75cm|"
                           ">+1.75cm|>+1.75cm;"));
        break;
    case Variant::InHouse:
        // Phase, revision and extraction columns are left out, which leaves six columns and 10.95
        // cm.
        headerTable(control, QStringLiteral("<+2.3cm|<+1.75cm|>+1.65cm|>+1.75cm|>+1.75cm|>+1.75cm"),
                    QStringLiteral("Section Reference|Mark (bar/asb)|Qty (bar/asb)|Length (m)|Linear (m)|"
                                   "Weight (kgs)"),
                    QString(), QStringLiteral("<+2.3cm|<+1.75cm|>+1.65cm|>+1.75cm|>+1.75cm|>+1.75cm;"));
        break;
    case Variant::Standard:
        // The phased layout without its 1.5 cm Phase column: ten columns, 17.75 cm.
        headerTable(
            control,
            QStringLiteral(
                "<+2.3cm|<+1.75cm|^+1.0cm|^+2.3cm|^+1.0cm|^+2.5cm|>+1.65cm|>+1.75cm|>+1.75cm|>+1.75cm"),
            QStringLiteral(
                "Section Reference|Mark (bar/asb)|Rev|Revised (date/time)|Ext|Extracted (date/time)|"
                "Qty (bar/asb)|Length (m)|Linear (m)|Weight (kgs)"),
            QString(),
            QStringLiteral(
                "<+2.3cm|<+1.75cm|^+1.0cm|^+2.3cm|^+1.0cm|^+2.5cm|>+1.65cm|>+1.75cm|>+1.75cm|>+1.75cm;"));
        break;
    }
}

// Compared with the summary, the two extraction columns give way to Unit Rate and Cost Total, and
// several of the shared columns are slightly narrower. The two sets of widths are therefore kept
// apart.
void clsReports::repCostingHeader(PrintControl& control) {
    switch (variant()) {
    case Variant::Phased:
        // Eleven columns, 18.65 cm in all.
        headerTable(
            control,
            QStringLiteral("<+2.2cm|<+1.65cm|^+1.35cm|^+1.0cm|^+2.3cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.65cm|"
                           ">+1.75cm|>+1.5cm"),
            QStringLiteral("Section Reference|Mark (bar/asb)|Phase|Rev|Revised (date/time)|Qty (bar/asb)|"
                           "Length (m)|Linear (m)|Weight (kgs)|Unit Rate|Cost Total"),
            QString(),
            QStringLiteral("<+2.2cm|<+1.65cm|^+1.35cm|^+1.0cm|^+2.3cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.65cm|"
                           ">+1.75cm|>+1.5cm;"));
        break;
    case Variant::InHouse:
        // Eight columns, 14 cm in all, again with no phase or revision data.
        headerTable(control,
                    QStringLiteral("<+2.2cm|<+1.65cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.65cm|>+1.75cm|>+1.5cm"),
                    QStringLiteral("Section Reference|Mark (bar/asb)|Qty (bar/asb)|Length (m)|Linear (m)|"
                                   "Weight (kgs)|Unit Rate|Cost Total"),
                    QString(),
                    QStringLiteral("<+2.2cm|<+1.65cm|>+1.65cm|>+1.8cm|>+1.8cm|>+1.65cm|>+1.75cm|>+1.5cm;"));
        break;
    case Variant::Standard:
        // The blanks only line the columns up with their captions in the source. Both formats hold
        // the same ten widths in the same order, 17.3 cm in all, though their blanks fall
        // differently.
        headerTable(
            control,
            QStringLiteral("<+2.2cm          |<+1.65cm      |^+1.0cm|        ^+2.3cm|     >+1.65cm|   "
                           ">+1.8cm|   >+1.8cm|>+1.65cm    |>+1.75cm |>+1.5cm"),
            QStringLiteral("Section Reference|Mark (bar/asb)|Rev|Revised (date/time)|Qty (bar/asb)|"
                           "Length (m)|Linear (m)|Weight (kgs)|Unit Rate|Cost Total"),
            QString(),
            QStringLiteral("<+2.2cm          |<+1.65cm      |^+1.0cm|^+2.3cm        |>+1.65cm     |>+1.8cm "
                           "  |>+1.8cm   |>+1.65cm    |>+1.75cm |>+1.5cm;"));
        break;
    }
}

namespace {
// The phase-table captions and format of a detailed report of single pieces.
std::pair<QString, QString> beamPhaseTable() {
    // Both strings of a pair must keep the same columns: nine when phased, four in-house, eight
    // otherwise.
    switch (variant()) {
    case Variant::Phased:
        return {
            QStringLiteral(">+2cm|^+2cm|^+2.5cm|^+1cm|^+2.5cm|>+1.02cm|>+2.5cm|>+2.5cm|>+2.5cm;"),
            QStringLiteral("Phase|Rev|Revised Date/Time|Ext|Extracted Date/Time|Qty|Length (m)|Linear (m)|"
                           "Weight (kgs)")};
    case Variant::InHouse:
        return {QStringLiteral(">+1.02cm|>+2.5cm   |>+2.5cm   |>+2.5cm;"),
                QStringLiteral("Qty     |Length (m)|Linear (m)|Weight (kgs)")};
    // Standard leaves the switch for the return below it, so the function ends with a value on
    // every path.
    case Variant::Standard:
        break;
    }
    return {QStringLiteral("^+2cm|^+2.5cm|^+1cm|^+2.5cm|>+1.02cm|>+2.5cm|>+2.5cm|>+2.5cm;"),
            QStringLiteral(
                "Rev|Revised Date/Time|Ext|Extracted Date/Time|Qty|Length (m)|Linear (m)|Weight (kgs)")};
}
} // namespace

// These formats already end in a semicolon, so one string serves as both the first and the second
// format of headerTable().
void detailedreport::beamPhaseHeader(clsReports& reports, PrintControl& control) {
    const auto [format, captions] = beamPhaseTable();
    reports.headerTable(control, format, captions, QString(), format);
}

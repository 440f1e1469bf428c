#pragma once
// The Selvac detailed report, on the reports' detailed-report frame.
class PrintControl;
class clsReports;

namespace SelvacReport {
// The Selvac bar in hand of the entry window, or with All Detailed Marks every
// Selvac bar of the project; landscape pages. A run that fails still ends and
// numbers the pages it drew.
void repDetailing_SV(clsReports& reports, PrintControl& control);
// The same on a reports object of its own (the report the program runs).
void repDetailing_SV(PrintControl& control);
// Its caption tables: the holes' and the quantities by phase.
void repDetailing_SV1_Header(clsReports& reports, PrintControl& control);
void repDetailing_SV2_Header(clsReports& reports, PrintControl& control);
} // namespace SelvacReport

#pragma once
// The eaves-beam detailed report, on the reports' detailed-report frame.
class PrintControl;
class clsReports;

namespace EavesBeamReport {
// The eaves beam in hand of the entry window, or with All Detailed Marks
// every eaves beam of the project; landscape pages. A run that fails still
// ends and numbers the pages it drew.
void repDetailing_EB(clsReports& reports, PrintControl& control);
// The same on a reports object of its own (the report the program runs).
void repDetailing_EB(PrintControl& control);
} // namespace EavesBeamReport

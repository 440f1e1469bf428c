#pragma once
// The Torvane detailed report, on the reports' detailed-report frame.
class PrintControl;
class clsReports;

namespace TorvaneReport {
// The Torvane bar in hand of the entry window, or with All Detailed Marks
// every Torvane bar of the project; landscape pages. A run that fails still
// ends and numbers the pages it drew.
void repDetailing_TV(clsReports& reports, PrintControl& control);
// The same on a reports object of its own (the report the program runs).
void repDetailing_TV(PrintControl& control);
// The hole table's captions.
void repDetailing_TV1_Header(clsReports& reports, PrintControl& control);
} // namespace TorvaneReport

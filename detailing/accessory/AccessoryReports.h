#pragma once
// The accessories in the summary and costing reports: one row per accessory
// (per accessory and selected phase in a phased project) with its part
// reference, mark, type, lengths and unit weight.
#include "detailing/reports/clsReports.h"

class clsAccessory;

namespace AccessoryReports {
// An accessory as the row builder takes it.
clsReports::ReportMark reportMark(const clsAccessory& a);
// Visits the open project's accessories in collection order.
void visitMarks(const clsReports::MarkVisitor& visit);
} // namespace AccessoryReports

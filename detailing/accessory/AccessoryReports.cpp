/*
 * Feeds the open project's accessories to a report visitor, copying each one's values into a row
 * by reportMark. With no project open, or none holding accessories, nothing is visited.
 */
#include "detailing/accessory/AccessoryReports.h"

#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/project/basGlobals.h"

namespace AccessoryReports {

clsReports::ReportMark reportMark(const clsAccessory& a) {
    clsReports::ReportMark r;
    // The row points at the accessory's own phase quantities, so it must not outlive the
    // accessory.
    r.PhaseQtys = &a.PhaseQtys();
    r.FamilyCode = QStringLiteral("AC");
    r.SecRef = a.SecRef();
    r.Mark = a.mark();
    r.AccType = a.AccTypeName();
    r.Length = a.Length();
    r.Length2 = a.Length2();
    r.LinearLength = false;
    r.UnitWeight = a.Weight();
    r.Qty = a.Qty();
    r.RevCode = a.RevCode();
    r.Revised = a.revised();
    r.ExtCode = a.ExtCode();
    r.Extracted = a.extracted();
    return r;
}

void visitMarks(const clsReports::MarkVisitor& visit) {
    // HasProject is asked first, so Project() is not called without an open project.
    const clsAccessories* accessories = HasProject() ? AccessoryProject::accessoriesOf(&Project()) : nullptr;
    if (!accessories) return;
    for (const clsAccessory& a : *accessories) {
        clsReports::ReportMark m = reportMark(a);
        visit(m);
    }
}

} // namespace AccessoryReports

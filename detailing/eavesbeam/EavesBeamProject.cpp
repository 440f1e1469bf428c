/*
 * Describes the eaves beams to the project core and gives typed access to a project's collection
 * of them. Descriptor() gathers captions, report, mark and transfer hooks, and RegisterFamily()
 * passes a descriptor on to FamilyMarks. The accessors look the collection up under the
 * FamilyIndex that the descriptor carries, so the two must stay the same.
 */
#include "detailing/eavesbeam/EavesBeamProject.h"

#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamReport.h"
#include "detailing/eavesbeam/EavesBeamTransfer.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/FamilyMarks.h"
#include "detailing/project/ReportMark.h"

namespace EavesBeamProject {

FamilyDescriptor Descriptor() {
    FamilyDescriptor family;
    family.Name = QStringLiteral("EavesBeam");
    family.Index = FamilyIndex;
    family.SectionName = QStringLiteral("EavesBeams");
    family.ViewItem = 2;
    family.ViewCaption = QStringLiteral("&Eaves Beam Entry...");
    family.WindowName = QStringLiteral("frmEBEntry");
    family.GraphicHelpText = QStringLiteral("Click the Eavesbeam graphic to view the Eavesbeam entry screen");
    family.OrderLineTypes = {2};
    family.OrderLineText = QStringLiteral("a line of eaves beams");
    family.TraceOrderLine = true;
    family.DetailedReportName = QStringLiteral("repDetailing_EB");
    // The report function is overloaded; the lambda picks the form that makes its own clsReports.
    family.DetailedReport = [](PrintControl& control) { EavesBeamReport::repDetailing_EB(control); };
    family.ReportCode = QStringLiteral("EB");
    family.ReportCaption = QStringLiteral("Eaves Beam");
    FamilyMarks::setMarks<clsEavesBeams>(family, [](const clsEBSection& beam) { return reportMark(beam); });
    family.Transfer = EavesBeamTransfer::Hooks();
    return family;
}

void RegisterFamily() {
    RegisterFamily(Descriptor());
}

// Takes the descriptor by value, so a caller can extend it first, as EavesBeamFamily does.
void RegisterFamily(FamilyDescriptor family) {
    FamilyMarks::Register(std::move(family));
}

clsEavesBeams* eavesBeamsOf(clsProject* project) {
    return FamilyMarks::of<clsEavesBeams>(project, FamilyIndex);
}

clsEavesBeams& eavesBeams(clsProject& project) {
    // Turns a null from eavesBeamsOf() into an exception, so the caller receives a reference
    // without testing it.
    return requiredSection(eavesBeamsOf(&project), "The project holds no eaves beams");
}

ReportMark reportMark(const clsEBSection& beam) {
    return barReportMark(beam, QStringLiteral("EB"));
}

} // namespace EavesBeamProject

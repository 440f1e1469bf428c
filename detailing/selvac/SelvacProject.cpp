/*
 * Ties the Selvac bars and assemblies to the project core. Descriptor() gathers the names,
 * captions and callbacks of the family, and RegisterFamily() hands them over together with a
 * factory for the assemblies. The accessors then fetch the typed collections: the pointer forms
 * give null when a collection is not there, and the reference forms build on them and insist on
 * it.
 */
#include "detailing/selvac/SelvacProject.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/FamilyMarks.h"
#include "detailing/project/ReportMark.h"
#include "detailing/selvac/Assemblies.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacReport.h"
#include "detailing/selvac/SelvacTransfer.h"

namespace SelvacProject {

FamilyDescriptor Descriptor() {
    FamilyDescriptor family;
    family.Name = QStringLiteral("Selvac");
    family.Index = FamilyIndex;
    family.SectionName = QStringLiteral("Selvacs");
    family.ViewItem = 1;
    family.ViewCaption = QStringLiteral("Selva&c Entry...");
    family.WindowName = QStringLiteral("frmSVEntry");
    family.GraphicHelpText = QStringLiteral("Click the Selvac graphic to view the Selvac entry screen");
    family.CopiesOppositeHand = true;
    family.OrderLineTypes = {1};
    family.OrderLineText = QStringLiteral("a line of Selvac bars");
    family.DetailedReportName = QStringLiteral("repDetailing_SV");
    family.DetailedReport = [](PrintControl& control) { SelvacReport::repDetailing_SV(control); };
    family.ReportCode = QStringLiteral("SV");
    family.ReportCaption = QStringLiteral("Selvac");
    // The lambda turns a bar into its report row through reportMark below, so the family's marks
    // and the detailed report share one conversion.
    FamilyMarks::setMarks<clsSelvacs>(family, [](const clsSVSection& bar) { return reportMark(bar); });
    family.Transfer = SelvacTransfer::Hooks();
    return family;
}

void RegisterFamily() {
    RegisterFamily(Descriptor());
}

void RegisterFamily(FamilyDescriptor family) {
    // The descriptor is moved away here, so family must not be read after this line.
    FamilyMarks::Register(std::move(family));
    ProjectFamilies::RegisterAssemblies([] { return std::make_unique<Assemblies>(); });
}

clsSelvacs* selvacsOf(clsProject* project) {
    return FamilyMarks::of<clsSelvacs>(project, FamilyIndex);
}

Assemblies* assembliesOf(clsProject* project) {
    // A null project gives null here rather than being dereferenced.
    return project ? sectionAs<Assemblies>(&project->Assemblies()) : nullptr;
}

clsSelvacs& selvacs(clsProject& project) {
    return requiredSection(selvacsOf(&project), "The project holds no Selvac bars");
}

Assemblies& assemblies(clsProject& project) {
    return requiredSection(assembliesOf(&project), "The project holds no Selvac assemblies");
}

Assemblies& assemblies() {
    return assemblies(Project());
}

clsSelvacs& selvacs() {
    return selvacs(Project());
}

ReportMark reportMark(const clsSVSection& bar) {
    ReportMark m = barReportMark(bar, QStringLiteral("SV"));
    // The assembly's mark and quantity are added to what barReportMark fills in from the bar.
    m.AssemblyMark = bar.assembly();
    m.AssemblyQty = bar.AssemblyQty();
    return m;
}

} // namespace SelvacProject

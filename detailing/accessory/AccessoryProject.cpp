/*
 * Describes the accessories to the project core and finds them again in a project. Descriptor
 * gathers names, captions and the hooks for reports, prices and transfer; RegisterFamily passes
 * that description, or an extended one, to FamilyMarks. The accessors look the collection up under
 * the same FamilyIndex that the descriptor carries.
 */
#include "detailing/accessory/AccessoryProject.h"

#include "detailing/accessory/AccessoryPrices.h"
#include "detailing/accessory/AccessoryReports.h"
#include "detailing/accessory/AccessoryTransfer.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/FamilyMarks.h"

#include <utility>

namespace AccessoryProject {

FamilyDescriptor Descriptor() {
    FamilyDescriptor family;
    family.Name = QStringLiteral("Accessory");
    family.Index = FamilyIndex;
    family.SectionName = QStringLiteral("Accessories");
    family.MakeMarks = FamilyMarks::newSection<clsAccessories>;
    family.ViewItem = 3;
    family.ViewCaption = QStringLiteral("&Accessory Entry...");
    family.WindowName = QStringLiteral("frmAccEntry");
    family.GraphicHelpText =
        QStringLiteral("Select the Accessory graphic to view the Accessory entry screen");
    // These are the line types that AccessoryInHouse::TypeOfLine maps to an accessory type; keep
    // the two in step.
    family.OrderLineTypes = {3, 4, 5};
    family.OrderLineText = QStringLiteral("a line of accessories");
    family.ReportCode = QStringLiteral("AC");
    family.ReportCaption = QStringLiteral("Accessories");
    family.ReportMarks = AccessoryReports::visitMarks;
    family.Prices = AccessoryPrices::Hooks();
    family.Transfer = AccessoryTransfer::Hooks();
    return family;
}

void RegisterFamily() {
    RegisterFamily(Descriptor());
}

// Taken by value so that a caller can extend Descriptor() first and then move it in.
void RegisterFamily(FamilyDescriptor family) {
    FamilyMarks::Register(std::move(family));
}

clsAccessories* accessoriesOf(clsProject* project) {
    return FamilyMarks::of<clsAccessories>(project, FamilyIndex);
}

clsAccessories& accessories(clsProject& project) {
    return requiredSection(accessoriesOf(&project), "The project holds no accessories");
}

} // namespace AccessoryProject

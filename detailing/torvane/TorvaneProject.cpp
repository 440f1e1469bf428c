/*
 * Describes the Torvane family to the project core and gives typed access to a project's bars.
 * Descriptor gathers names, report, marks and transfer hooks in one value, which a caller may
 * extend before passing it to RegisterFamily. The accessors find the collection by the same
 * FamilyIndex that the descriptor registers, so the two must agree.
 */
#include "detailing/torvane/TorvaneProject.h"

#include "detailing/project/clsProject.h"
#include "detailing/project/FamilyMarks.h"
#include "detailing/project/ReportMark.h"
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/clsTVSection.h"
#include "detailing/torvane/TorvaneReport.h"
#include "detailing/torvane/TorvaneTransfer.h"

namespace TorvaneProject {

FamilyDescriptor Descriptor() {
    FamilyDescriptor family;
    family.Name = QStringLiteral("Torvane");
    family.Index = FamilyIndex;
    family.SectionName = QStringLiteral("Torvanes");
    family.ViewItem = 0;
    family.ViewCaption = QStringLiteral("&Torvane Entry...");
    family.WindowName = QStringLiteral("frmSecEntry");
    family.GraphicHelpText = QStringLiteral("Click the Torvane graphic to view the Torvane entry screen");
    family.OrderLineTypes = {0};
    family.OrderLineText = QStringLiteral("a line of Torvane bars");
    family.DetailedReportName = QStringLiteral("repDetailing_TV");
    family.DetailedReport = [](PrintControl& control) { TorvaneReport::repDetailing_TV(control); };
    family.ReportCode = QStringLiteral("TV");
    family.ReportCaption = QStringLiteral("Torvane");
    // The lambda settles which reportMark is meant and gives the report layer a mark for each bar
    // without its knowing clsTVSection.
    FamilyMarks::setMarks<clsTorvanes>(family, [](const clsTVSection& bar) { return reportMark(bar); });
    family.Transfer = TorvaneTransfer::Hooks();
    return family;
}

// Registers the family without window hooks; a program with the entry window passes its extended
// descriptor to the other overload.
void RegisterFamily() {
    RegisterFamily(Descriptor());
}

void RegisterFamily(FamilyDescriptor family) {
    FamilyMarks::Register(std::move(family));
}

clsTorvanes* torvanesOf(clsProject* project) {
    return FamilyMarks::of<clsTorvanes>(project, FamilyIndex);
}

// For callers that cannot go on without the bars: the null that torvanesOf may return becomes an
// exception here.
clsTorvanes& torvanes(clsProject& project) {
    return requiredSection(torvanesOf(&project), "The project holds no Torvane bars");
}

ReportMark reportMark(const clsTVSection& bar) {
    return barReportMark(bar, QStringLiteral("TV"));
}

} // namespace TorvaneProject

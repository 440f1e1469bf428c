#pragma once
// What every family does alike with its collection: the descriptor makes it
// new for each project and visits the open project's marks for the reports,
// the typed accessor finds it in a project, and the registration keeps its
// project file section.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/MarkFamilySection.h"
#include "detailing/project/ProjectFamilies.h"
#include "detailing/project/ReportMark.h"

#include <memory>
#include <utility>

namespace FamilyMarks {

// The project's collection of that index as Marks; null when the project is
// null or holds another class there.
template <class Marks> Marks* of(const clsProject* project, int index) {
    auto* section = project ? sectionAs<MarkFamilySection<Marks>>(project->Family(index)) : nullptr;
    return section ? &section->marks() : nullptr;
}

// A new section holding an empty Marks, as a project holds a family's collection.
template <class Marks> std::unique_ptr<MarkFamily> newSection() {
    return std::make_unique<MarkFamilySection<Marks>>();
}

// Sets family.MakeMarks to a new Marks and family.ReportMarks to the open
// project's Marks (under family.Index), each as toReportMark gives it.
template <class Marks, class ToReportMark>
void setMarks(FamilyDescriptor& family, ToReportMark toReportMark) {
    family.MakeMarks = newSection<Marks>;
    family.ReportMarks = [index = family.Index, toReportMark](const ReportMarkVisitor& visit) {
        visitReportMarks(of<Marks>(&Project(), index), visit, toReportMark);
    };
}

// Registers the family's project file section and its descriptor.
inline void Register(FamilyDescriptor family) {
    ProjectFamilies::RegisterFileSection(family.Index, family.SectionName);
    ProjectFamilies::Register(std::move(family));
}

} // namespace FamilyMarks

/*
 * Finds the project behind a collection's section and gathers its phase references for the mark
 * lists.
 */
#include "detailing/model/MarkFamilyList.h"

#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectSection.h"

clsProject* holdingProject(const ProjectSection* holder) {
    return holder ? holder->OwnerProject() : nullptr;
}

QStringList holdingProjectPhaseRefs(const ProjectSection* holder) {
    QStringList refs;
    // No section and a section without a project both give an empty list.
    if (const clsProject* project = holdingProject(holder))
        for (const clsPhase& phase : project->Phases())
            refs.append(phase.Ref());
    return refs;
}

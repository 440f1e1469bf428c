#pragma once
// What the detailing windows' screenshots start from: the program's company
// object, options, shipped catalogues and families, a main window, and an
// empty project of the given name with one phase.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/Catalogues.h"

namespace shots {
inline mdiMain* detailingMain(const QString& projectName, const QString& phase) {
    clsHaldor& haldor = Haldor();
    haldor.setApplicationTitle(basDetailing::ApplicationTitle());
    haldor.SetProgramPaths(basDetailing::ProgramName());
    SetDetailing(
        std::make_unique<clsDetailing>(haldor.PathToApplicationINI(), basDetailing::ApplicationTitle()));
    Catalogues::loadSections(Common().AppPathWithSlash());
    Catalogues::loadHoleTypes(Common().AppPathWithSlash());
    basDetailing::RegisterFamilies();
    auto* window = new mdiMain;
    SetNewProject();
    OpenProject::setProjectName(projectName);
    clsPhases phases;
    phases.Add().setRef(phase);
    OpenProject::setPhases(std::move(phases));
    return window;
}
} // namespace shots

/*
 * Points the application path at a test's own folder, then sets the title and program paths, and
 * lifts the override afterwards.
 */
#include "EntryWindowFixture.h"

#include "framework/clsCommon.h"

namespace entrywindow {

void enterFreshProgramFolder() {
    Common().overrideAppPath(testsupport::freshFolder(QStringLiteral("program")));
    Haldor().setApplicationTitle(basDetailing::ApplicationTitle());
    Haldor().SetProgramPaths(basDetailing::ProgramName());
}

void leaveProgramFolder() {
    Common().overrideAppPath(QString());
}

} // namespace entrywindow

/*
 * Points the program at a fresh test folder by overriding its application path, and later lifts
 * that override.
 */
#include "ProgramFolder.h"

#include "detailing/app/basDetailing.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "TestSupport.h"

#include <QString>

namespace entrywindow {

void enterFreshProgramFolder() {
    // Comes first, so that the program paths set below fall in the fresh folder.
    Common().overrideAppPath(testsupport::freshFolder(QStringLiteral("program")));
    Haldor().setApplicationTitle(basDetailing::ApplicationTitle());
    Haldor().SetProgramPaths(basDetailing::ProgramName());
}

void leaveProgramFolder() {
    // Only the override is undone; the title and program paths set on entering are not reset here.
    Common().overrideAppPath(QString());
}

} // namespace entrywindow

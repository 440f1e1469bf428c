// The detailing program's main window as a user finds it after start-up, and
// its text viewer with an import error log.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/app/OutputTextForm.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/OpenProject.h"
#include "framework/clsHaldor.h"
#include "platform/controls/RQHelpLine.h"
#include "tools/screenshots/ScreenshotRegistry.h"

namespace {
mdiMain* startedMainWindow() {
    clsHaldor& haldor = Haldor();
    haldor.setApplicationTitle(basDetailing::ApplicationTitle());
    haldor.SetProgramPaths(basDetailing::ProgramName());
    SetDetailing(
        std::make_unique<clsDetailing>(haldor.PathToApplicationINI(), basDetailing::ApplicationTitle()));
    basDetailing::RegisterFamilies();
    auto* window = new mdiMain;
    SetNewProject();
    window->setAutoRefreshMDIBackground(true);
    window->hlpMain()->setDefaultText(haldor.CompanyAddress());
    window->hlpMain()->setText(haldor.CompanyAddress());
    return window;
}
} // namespace

static const ScreenshotRegistry::Entry mainWindow(QStringLiteral("mdiMain"), QSize(1100, 760),
                                                  [] { return startedMainWindow(); });

static const ScreenshotRegistry::Entry namedProject(QStringLiteral("mdiMain_project"), QSize(1100, 760), [] {
    mdiMain* window = startedMainWindow();
    OpenProject::setProjectName(QStringLiteral("Warehouse Extension"));
    OpenProject::setContractNo(QStringLiteral("C-24-0117"));
    OpenProject::setDirty(true);
    return window;
});

static const ScreenshotRegistry::Entry textViewer(QStringLiteral("OutputTextForm"), QSize(760, 420), [] {
    auto* viewer = new OutputTextForm;
    viewer->setWindowTitle(QStringLiteral("Import Error Log"));
    viewer->setOutputText(
        QStringLiteral("The following selvac details have been ignored: -\r\r"
                       "Record 4, Mark B7: Section L200/65/18 is not in the section catalogue\r"
                       "Record 9, Mark C2: Hole 3 is closer than 30 mm to hole 2\r\r"
                       "The following accessory details have been ignored: -\r\r"
                       "Record 12: Accessory type \"Sleeve 140\" is not a valid accessory type\r"));
    return viewer;
});

// The channel design program's main window as a user finds it after start-up,
// and with a design saved under a name and changed since.
#include "design/app/basSVDesign.h"
#include "design/app/mdiMain.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/controls/RQHelpLine.h"
#include "tools/screenshots/ScreenshotRegistry.h"

namespace {
svdesign::mdiMain* startedDesignWindow() {
    clsHaldor& haldor = Haldor();
    haldor.setApplicationTitle(basSVDesign::ApplicationTitle());
    haldor.SetProgramPaths(basSVDesign::ProgramName());
    basSVDesign::SetApplicationNames();
    auto* window = new svdesign::mdiMain;
    basSVDesign::SetUpDesignObjects(window);
    window->hlpMain()->setDefaultText(haldor.CompanyAddress());
    window->hlpMain()->setText(haldor.CompanyAddress());
    return window;
}
} // namespace

static const ScreenshotRegistry::Entry designMain(QStringLiteral("SVDesign_mdiMain"), QSize(1000, 640),
                                                  [] { return startedDesignWindow(); });

static const ScreenshotRegistry::Entry
    designNamed(QStringLiteral("SVDesign_mdiMain_named"), QSize(1000, 640), [] {
        svdesign::mdiMain* window = startedDesignWindow();
        window->SaveFile()->setBlank(false);
        window->SaveFile()->setFileName(QStringLiteral("/home/engineer/designs/Warehouse columns.SVW"));
        window->SaveFile()->setDirty(true);
        return window;
    });

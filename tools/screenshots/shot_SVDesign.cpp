// The channel design program's main window as a user finds it after start-up,
// and with a design saved under a name and changed since.
#include "design/app/basSVDesign.h"
#include "design/app/mdiMain.h"
#include "design/forms/frmColmInp.h"
#include "framework/clsHaldor.h"
#include "framework/clsSaveFile.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QAction>
#include <QPushButton>

namespace {
// Builds the channel design program's main window the way start-up does, for three registered
// pictures. The title, program paths and application names are set on the shared objects first,
// then the window is made, and the design objects are set up against it. One entry goes on to
// alter the window's save object, and another prepares forms and Word output beforehand, then
// drives the menu and the column window once the main window is handed back to it.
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
        // The name and the changed mark are put straight on the save object, without going through
        // a save.
        window->SaveFile()->setBlank(false);
        window->SaveFile()->setFileName(QStringLiteral("/home/engineer/designs/Warehouse columns.SVW"));
        window->SaveFile()->setDirty(true);
        return window;
    });

// The column window opened from the Design menu, a column selected: the
// Window menu in place of Design and Connections, printing and Word output
// allowed.
static const ScreenshotRegistry::Entry designColumn(
    QStringLiteral("SVDesign_column"), QSize(1000, 720),
    [] {
        // The forms and Word output are set up before the main window exists, so it is built with
        // both already in place.
        registerColumnDesignForms();
        basSVDesign::SetUpWordOutput();
        basSVDesign::Startup().WordReports();
        basSVDesign::Startup().WordOutput();
        basSVDesign::SetWordOutputAvailable(true);
        return startedDesignWindow();
    },
    [](QWidget* shown) {
        auto* window = static_cast<svdesign::mdiMain*>(shown);
        window->mnuDesign[2]->trigger();
        // The cast gives null when no form is active or the active one is of another kind; the
        // picture is then left at the main window alone.
        auto* column = dynamic_cast<frmColmInp*>(window->ActiveDesignForm());
        if (!column) return;
        const std::pair<const char*, const char*> typed[] = {
            {"txtArray(0)", "3"}, {"txtArray(1)", "40"}, {"txtArray(12)", "200"}, {"txtArray(19)", "200"}};
        for (const auto& [field, text] : typed) {
            // The cast is unchecked, so each name in the table has to belong to an RQTextBox.
            auto* box = static_cast<RQTextBox*>(column->control(QString::fromLatin1(field)));
            box->setText(QString::fromLatin1(text));
            box->applyFormat();
        }
        column->cmdSelect->click();
        // click() runs its connected slots before returning, so the focus is placed after the
        // selection and not disturbed by it.
        column->control(QStringLiteral("txtArray(1)"))->setFocus();
    });

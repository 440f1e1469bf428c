// The accessory entry window's Selected grid on purlin/rail cleats: the
// reference list open over a double cleat's row, and the text editor over a
// row's Dim X.
#include "detailing/accessory/AccEntryGrids.h"
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/accessory/frmAccEntry.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/grid/MSGrid.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QCoreApplication>

namespace {
// Builds the state first and hands back the main window, which the screenshots program then owns
// and deletes. Each call starts a new project, so the two pictures do not share cleats.
mdiMain* mainWithCleats() {
    clsHaldor& haldor = Haldor();
    haldor.setApplicationTitle(basDetailing::ApplicationTitle());
    haldor.SetProgramPaths(basDetailing::ProgramName());
    SetDetailing(
        std::make_unique<clsDetailing>(haldor.PathToApplicationINI(), basDetailing::ApplicationTitle()));
    // Writes to the options object, so it has to come after SetDetailing.
    AccessoryOptions::setChosenTab(Detailing(), 2);
    Catalogues::loadSections(Common().AppPathWithSlash());
    basDetailing::RegisterFamilies();
    auto* window = new mdiMain;
    SetNewProject();
    // Fetched after SetNewProject so that the cleats go into the new project.
    clsAccessories& list = AccessoryProject::accessories(Project());
    const struct {
        const char* mark;
        const char* fixing;
        const char* form;
        qint32 depth;
    } cleats[] = {{"PC1", "Bolt On", "Double", 145},
                  {"PC2", "Weld On", "Single", 205},
                  {"PC3", "Bolt On", "Double", 265},
                  {"PC4", "Bolt On", "Single", 350}};
    for (const auto& c : cleats) {
        clsAccessory& a = list.Add({.AccType = AccessoryType::PurlinRailCleats,
                                    .Mark = QString::fromLatin1(c.mark),
                                    .Qty = qint16(4)});
        a.setField_String(0, QString::fromLatin1(c.fixing));
        a.setField_String(1, QString::fromLatin1(c.form));
        a.setField_Integer(0, c.depth);
        a.setField_Integer(1, c.depth + 6);
        // Composes the reference from form, depth and fixing: PC1 becomes "MD 145B", while PC2,
        // single and welded, becomes "MS 205" with no closing letter.
        a.setField_String(2, QStringLiteral("%1 %2%3")
                                 .arg(QLatin1String(c.form) == QLatin1String("Double") ? "MD" : "MS")
                                 .arg(c.depth)
                                 .arg(QLatin1String(c.fixing) == QLatin1String("Bolt On") ? "B" : ""));
    }
    return window;
}

// Focus goes to the grid first, and its events are handled before the cell changes, so a late
// focus event cannot disturb the new cell. The second round lets whatever the move has queued
// finish before the picture.
void goTo(frmAccEntry& w, int row, int col) {
    clsRQGrid& rq = *w.grids().RQGrid_SelAccessories();
    w.grdArray[0]->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    rq.SetRowCol(row, col);
    QCoreApplication::processEvents();
}
} // namespace

static const ScreenshotRegistry::Entry reference(
    QStringLiteral("frmAccEntry_grid_cleats"), QSize(1100, 600), [] { return mainWithCleats(); },
    [](QWidget*) {
        // The widget passed in is the main window, so the entry window is fetched through Entry()
        // instead.
        frmAccEntry* w = frmAccEntry::Entry();
        // Choosing the type comes before goTo, with events handled between, so that the grid is
        // addressed only once the choice has been dealt with.
        w->cboArray[0]->setText(QStringLiteral("Purlin/Rail Cleats"));
        QCoreApplication::processEvents();
        // Column 8, where the reference list opens.
        goTo(*w, 3, 4 + 4);
    });

static const ScreenshotRegistry::Entry dimX(
    QStringLiteral("frmAccEntry_grid_dimx"), QSize(1100, 600), [] { return mainWithCleats(); },
    [](QWidget*) {
        frmAccEntry* w = frmAccEntry::Entry();
        w->cboArray[0]->setText(QStringLiteral("Purlin/Rail Cleats"));
        QCoreApplication::processEvents();
        // Column 11, Dim X, on a different row from the other picture.
        goTo(*w, 2, 4 + 7);
    });

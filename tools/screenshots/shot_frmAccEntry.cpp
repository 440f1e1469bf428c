// The accessory entry window inside the main window, on a phased project
// with eaves struts and apex ties: the Details tab on the first strut, the
// Selected tab, and the apex ties' details.
#include "detailing/accessory/AccessoryOptions.h"
#include "detailing/accessory/AccessoryProject.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessoriesNewAccessory.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/accessory/frmAccEntry.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/OpenProject.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/Catalogues.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QTabBar>

namespace {
// Opens the accessory entry window inside a main window, over a project holding two angle cleat
// marks and one apex tie mark. Each entry builds the whole state again through
// mainWithAccessories(): options, section catalogue, families, window, project and accessories, in
// that order. Its second function then opens the entry window and picks the tab or accessory type
// to be shown.
void setField(clsAccessory& a, int n, qint32 value) {
    // Field numbers count within one accessory type, and the type's table gives the slot the value
    // is stored in. The lookup result is used unchecked, so n must exist for that type;
    // setField(apex, 1, 15) writes 15 to the slot of field 1 of the apex ties.
    a.setField_Integer(AccessoryTypes::Field(a.AccType(), n)->slot, value);
}

mdiMain* mainWithAccessories() {
    clsHaldor& haldor = Haldor();
    haldor.setApplicationTitle(basDetailing::ApplicationTitle());
    haldor.SetProgramPaths(basDetailing::ProgramName());
    SetDetailing(
        std::make_unique<clsDetailing>(haldor.PathToApplicationINI(), basDetailing::ApplicationTitle()));
    // Sets the tab explicitly, so the pictures do not depend on what the options held. It needs
    // the options object installed just above.
    AccessoryOptions::setChosenTab(Detailing(), 1);
    // The catalogue is loaded and the families are registered before the main window and the
    // project are made.
    Catalogues::loadSections(Common().AppPathWithSlash());
    basDetailing::RegisterFamilies();
    auto* window = new mdiMain;
    // The OpenProject calls below name no project and work on the open one, so it has to be
    // created first.
    SetNewProject();
    OpenProject::setProjectName(QStringLiteral("Warehouse Extension"));
    clsPhases phases;
    phases.Add().setRef(QStringLiteral("Phase 1"));
    OpenProject::setPhases(std::move(phases));
    clsAccessories& list = AccessoryProject::accessories(Project());
    // Adds one accessory and returns a reference to it, which lets the caller set further values
    // on the stored item.
    const auto add = [&](AccessoryType type, const char* mark, qint16 qty) -> clsAccessory& {
        return list.Add({.AccType = type, .Mark = QString::fromLatin1(mark), .Qty = qty});
    };
    setField(add(AccessoryType::AngleCleats, "AC1", 12), 0, 175);
    add(AccessoryType::AngleCleats, "AC2", 8).setRevCode(QStringLiteral("A"));
    // This is the last accessory added, so the reference is not held while the list grows.
    clsAccessory& apex = add(AccessoryType::ApexTies, "AT1", 6);
    setField(apex, 0, 300);
    setField(apex, 1, 15);
    setField(apex, 2, 175);
    return window;
}
} // namespace

static const ScreenshotRegistry::Entry details(
    QStringLiteral("frmAccEntry_details"), QSize(1000, 700), [] { return mainWithAccessories(); },
    [](QWidget*) { frmAccEntry::Entry(); });

static const ScreenshotRegistry::Entry selected(
    QStringLiteral("frmAccEntry_selected"), QSize(1000, 700), [] { return mainWithAccessories(); },
    [](QWidget*) {
        frmAccEntry* w = frmAccEntry::Entry();
        // Tab indexes start at 0, so this is the second tab.
        w->tabArray0->setCurrentIndex(1);
    });

static const ScreenshotRegistry::Entry apex(
    QStringLiteral("frmAccEntry_apexties"), QSize(1000, 700), [] { return mainWithAccessories(); },
    [](QWidget*) {
        frmAccEntry* w = frmAccEntry::Entry();
        // The type is picked by its text, so this string has to match the name the list uses.
        w->cboArray[0]->setText(QStringLiteral("Apex Ties"));
    });

// Types opened on their default choice: their drawing and the fields it needs.
static const ScreenshotRegistry::Entry basePlates(
    QStringLiteral("frmAccEntry_baseplates"), QSize(1000, 700), [] { return mainWithAccessories(); },
    [](QWidget*) {
        frmAccEntry* w = frmAccEntry::Entry();
        // The project has no accessory of this type, so the window shows a new one and no stored
        // mark.
        w->cboArray[0]->setText(QStringLiteral("Selvac Base Plates"));
    });

static const ScreenshotRegistry::Entry strutSystem(
    QStringLiteral("frmAccEntry_strutsystem"), QSize(1000, 700), [] { return mainWithAccessories(); },
    [](QWidget*) {
        frmAccEntry* w = frmAccEntry::Entry();
        w->cboArray[0]->setText(QStringLiteral("Angle Strut System (Tiled)"));
    });

static const ScreenshotRegistry::Entry torvaneSleeves(
    QStringLiteral("frmAccEntry_torvanesleeves"), QSize(1000, 700), [] { return mainWithAccessories(); },
    [](QWidget*) {
        frmAccEntry* w = frmAccEntry::Entry();
        w->cboArray[0]->setText(QStringLiteral("Sleeves (Torvane)"));
    });

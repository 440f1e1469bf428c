// The program's one wiring: its families and what start-up and the main
// window are given of the other parts. Nothing else in the program lists the
// families.
#include "detailing/accessory/AccessoryFamily.h"
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/eavesbeam/EavesBeamFamily.h"
#include "detailing/entry/EntryWindows.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/reports/clsReports.h"
#include "detailing/reports/clsWordReports.h"
#include "detailing/reports/frmReport.h"
#include "detailing/selvac/SelvacFamily.h"
#include "detailing/torvane/TorvaneFamily.h"
#include "framework/clsCommon.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <memory>

namespace basDetailing {

void RegisterFamilies() {
    AccessoryFamily::Register();
    SelvacFamily::Register();
    TorvaneFamily::Register();
    EavesBeamFamily::Register();
}

void WireProgram() {
    RegisterFamilies();
    Startup().WordReports = [] { clsWordReports::setCurrent(std::make_unique<clsWordReports>()); };
    Startup().Reports = [] {
        clsReports::TraceLog() = &ErrorLog();
        clsReports::registerReports();
    };
    // In in-house mode: the order lines come from the order database.
    Startup().OrderSelection = [] {
        try {
            OrderSelection::setCurrent(std::make_unique<OrderSelection>(Detailing().PathToOrderDatabase()));
        } catch (const CatalogueError& e) {
            Common().MsgBox(e.message() + "\r\rThere are no order lines to work through.",
                            vb::vbExclamation | vb::vbOKOnly, ApplicationTitle());
            throw;
        }
    };
    Startup().OrderLine_Entry = &OrderLine_Entry;
    mdiMain::services().ShowReportDetails = [] { return frmReport::ShowDialog(mdiMain::instance()); };
    // The open entry windows answer the project about their marks in hand.
    mdiMain::services().EntryWindows = &EntryWindows::instance();
}

} // namespace basDetailing

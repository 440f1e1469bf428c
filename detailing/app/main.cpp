// The detailing program.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/eavesbeam/frmEBEntry.h"
#include "detailing/entry/EntryWindows.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/reports/clsReports.h"
#include "detailing/reports/frmReport.h"
#include "detailing/selvac/frmSVEntry.h"
#include "detailing/torvane/frmSecEntry.h"
#include "framework/clsCommon.h"
#include "framework/clsWinAPI.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/OrderSelection.h"
#include "platform/drawing/ProgramHeap.h"
#include "platform/drawing/SystemFonts.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/QtPrompts.h"
#include "platform/vb/VbError.h"

#include <exception>
#include <QApplication>

int main(int argc, char** argv) {
    ProgramHeap::UseLargePages();
    SystemFonts::Load();
    QApplication app(argc, argv);
    basDetailing::SetApplicationNames();

    QtPrompts prompts;
    Prompts::install(&prompts);

    basDetailing::Startup().Reports = [] {
        clsReports::TraceLog() = &basDetailing::ErrorLog();
        clsReports::registerReports();
    };
    // In-house mode: the order lines come from the order database.
    basDetailing::Startup().OrderSelection = [] {
        try {
            OrderSelection::setCurrent(std::make_unique<OrderSelection>(Detailing().PathToOrderDatabase()));
        } catch (const CatalogueError& e) {
            Common().MsgBox(e.message() + "\r\rThere are no order lines to work through.",
                            vb::vbExclamation | vb::vbOKOnly, basDetailing::ApplicationTitle());
            throw;
        }
    };
    basDetailing::Startup().OrderLine_Entry = &basDetailing::OrderLine_Entry;
    mdiMain::services().ShowReportDetails = [] { return frmReport::ShowDialog(mdiMain::instance()); };
    // The open entry windows answer the project about their marks in hand.
    mdiMain::services().EntryWindows = &EntryWindows::instance();
    mdiMain::services().Entry[0] = [] { frmSecEntry::Entry(); };
    mdiMain::services().Entry[1] = [] { frmSVEntry::Entry(); };
    basDetailing::OrderWindows().Selvac = [] { return frmSVEntry::Entry() != nullptr; };
    mdiMain::services().Entry[2] = [] { frmEBEntry::Entry(); };
    basDetailing::OrderWindows().EavesBeam = [] { return frmEBEntry::Entry() != nullptr; };
    // The eaves-beam detailed report's beam in hand: the eaves-beam window's, while it is open.
    clsReports::Current_EBSection() = []() -> clsEBSection* {
        frmEBEntry* w = frmEBEntry::instance();
        return w ? w->core().Current_EBSection() : nullptr;
    };
    basDetailing::OrderWindows().Torvane = [] { return frmSecEntry::Entry() != nullptr; };
    // The detailed reports' bars in hand: the entry windows', while they are open.
    clsReports::Current_SVSection() = []() -> clsSVSection* {
        frmSVEntry* w = frmSVEntry::instance();
        return w ? w->core().Current_SVSection() : nullptr;
    };
    clsReports::Current_TVSection() = []() -> clsTVSection* {
        frmSecEntry* w = frmSecEntry::instance();
        return w ? w->core().Current_TVSection() : nullptr;
    };

    // A launcher that finds the program running brings its main window forward.
    clsWinAPI::OpenActivationEndpoint(basDetailing::ApplicationTitle());
    try {
        basDetailing::Main();
    } catch (const std::exception& e) {
        QString text = QString::fromLocal8Bit(e.what());
        if (const auto* error = dynamic_cast<const vb::Error*>(&e))
            text = "Error " + QString::number(error->number()) + ": " + error->description();
        Common().MsgBox("A fatal error has occurred and the program will close.\r\r" + text,
                        vb::vbCritical | vb::vbOKOnly, basDetailing::ApplicationTitle());
        return 1;
    }
    // The program runs on while its main window is loaded.
    if (!mdiMain::instance()) return 0;
    return app.exec();
}

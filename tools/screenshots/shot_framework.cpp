// The framework's own windows: client and job details, disclaimer, title
// picture and the main-window background.
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/frmAbout.h"
#include "framework/frmClient.h"
#include "framework/frmDisclaimer.h"
#include "framework/frmJobDetails.h"
#include "framework/frmTitle.h"
#include "framework/RQMdiBackground.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "platform/prompts/PrintSetupDialog.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>

namespace {
// Shows the framework's own windows, most of them fed from the one shared clsHaldor object. This
// helper gives that object the program title and paths and returns it, so an entry calls it before
// reading a path, an address or a title. The entries then fill in sample details, build their
// window and return it. The client and job entries add a second function that only places the
// focus.
clsHaldor& company() {
    clsHaldor& haldor = Haldor();
    haldor.setApplicationTitle(QStringLiteral("Detailing Software"));
    haldor.SetProgramPaths(QStringLiteral("Detailing"));
    return haldor;
}
} // namespace

static const ScreenshotRegistry::Entry client(
    QStringLiteral("frmClient"), QSize(),
    [] {
        clsHaldor& haldor = company();
        haldor.setClientName(QStringLiteral("Northfield Steel Frames Ltd"));
        haldor.setClientAdd1(QStringLiteral("Unit 4, Canal Side Industrial Estate"));
        haldor.setClientAdd2(QStringLiteral("Wharf Road"));
        haldor.setClientAdd3(QStringLiteral("Castleford"));
        haldor.setClientAdd4(QStringLiteral("WF10 2XY"));
        haldor.setClientTel(QStringLiteral("01632 960123"));
        haldor.setClientFax(QStringLiteral("01632 960124"));
        haldor.setClientEmail(QStringLiteral("drawing.office@example.com"));
        // The details are set and saved before the dialog is constructed, so it opens on a
        // complete client.
        haldor.SaveClient();
        auto* dialog = new frmClient;
        return dialog;
    },
    [](QWidget* w) { static_cast<frmClient*>(w)->txtAdd2->setFocus(); });

static const ScreenshotRegistry::Entry job(
    QStringLiteral("frmJobDetails"), QSize(),
    [] {
        clsHaldor& haldor = company();
        // The job details are set on the shared object before the dialog is made; unlike the
        // client's, they are not saved here.
        haldor.setJobNumber(QStringLiteral("J-24-0117"));
        haldor.setJobDescription(QStringLiteral("Warehouse extension, bay 3"));
        return new frmJobDetails;
    },
    [](QWidget* w) { static_cast<frmJobDetails*>(w)->txtNumber->setFocus(); });

static const ScreenshotRegistry::Entry disclaimer(QStringLiteral("frmDisclaimer"), QSize(), [] {
    clsHaldor& haldor = company();
    // The texts have to be set up before the loop below reads them back.
    haldor.SetDetailingDisclaimerTexts();
    auto* dialog = new frmDisclaimer;
    // Disclaimer texts are numbered from 1 to 5, and the dialog uses the same numbers as the
    // source.
    for (int i = 1; i <= 5; ++i)
        dialog->setDisclaimerText(i, haldor.DisclaimerText(i));
    return dialog;
});

static const ScreenshotRegistry::Entry title(QStringLiteral("frmTitle"), QSize(), [] {
    auto* window = new frmTitle;
    // Closing the window must not delete it, as the pointer returned below is still in use by the
    // caller.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // company() is called here for its effect as well, since it sets the program paths before the
    // picture's path is asked for.
    window->OpenImage(company().PathToLogoBMP());
    return window;
});

static const ScreenshotRegistry::Entry background(QStringLiteral("RQMdiBackground"), QSize(1000, 700), [] {
    auto* main = new QMainWindow;
    main->setWindowTitle(QStringLiteral("Detailing Software - New Project"));
    // The parts are given the main window as parent, so the one pointer returned is enough to
    // release them all.
    auto* area = new QMdiArea(main);
    main->setCentralWidget(area);
    auto* help = new RQHelpLine(main);
    help->setDefaultText(company().CompanyAddress());
    // The stretch of 1 lets the help line take the spare width of the status bar.
    main->statusBar()->addWidget(help, 1);
    auto* painter = new RQMdiBackground(main);
    painter->setClient(main);
    painter->setBackStyle(0);
    painter->setBackImage(RQMdiBackground::StandardBackImage());
    painter->setBackImagePosition(3);
    painter->setForeImage(1, RQMdiBackground::StandardForeImage(1));
    painter->setForeImage(2, RQMdiBackground::StandardForeImage(2));
    painter->setForeImagePosition(4);
    // Automatic refresh is switched on last, once the images and their positions are all set.
    painter->setAutoRefresh(true);
    return main;
});

static const ScreenshotRegistry::Entry about(QStringLiteral("frmAbout"), QSize(), [] {
    clsHaldor& haldor = company();
    // The version is set before AppVersion() is read for the dialog below.
    clsCommon::setProgramVersion(1, 0, 181);
    return new frmAbout(haldor.ApplicationTitle(), Common().AppVersion(), clsHaldor::LegalNotice(),
                        QIcon(QPixmap::fromImage(RQMdiBackground::ProgramIcon())));
});

static const ScreenshotRegistry::Entry printSetup(QStringLiteral("dlgPrintSetup"), QSize(), [] {
    // What the Print Setup command offers on a machine whose print service has no printer.
    PrintRequest request;
    request.setupOnly = true;
    request.printers = PrintSetupDialog::offeredPrinters({}, PrintSetupDialog::systemPrinters());
    // first() needs a list that is not empty, so offeredPrinters has to give at least one name
    // even for the empty list passed to it.
    request.printerName = request.printers.first();
    return new PrintSetupDialog(request);
});

// The report details dialog and report pages in the preview window, over a
// phased project with Selvac bars on the shipped catalogues (ReportProjects.h).
#include "detailing/reports/clsReports.h"
#include "detailing/reports/frmReport.h"
#include "framework/frmPreview.h"
#include "platform/print/PrintControl.h"
#include "tools/screenshots/ReportProjects.h"
#include "tools/screenshots/ScreenshotRegistry.h"

namespace {
// The preview of a detailed report of the mark in hand, on landscape pages.
frmPreview* detailedPreview(const QString& report) {
    clsReports::registerReports();
    static PrintControl main;
    main.setOrientation(PrintControl::orLandscape);
    auto* preview = new frmPreview;
    preview->setMainPrintControl(&main);
    preview->setReport(report);
    return preview;
}

} // namespace

static const ScreenshotRegistry::Entry dialog(QStringLiteral("frmReport"), QSize(), [] {
    shots::reportProject(true);
    return new frmReport;
});

static const ScreenshotRegistry::Entry summary(QStringLiteral("frmPreview_repSummary"), QSize(1000, 900), [] {
    shots::reportProject(false);
    clsReports::registerReports();
    auto* preview = new frmPreview;
    preview->setReport(QStringLiteral("repSummary"));
    return preview;
});

// The Selvac detailed report of the first bar, on landscape pages as the main window asks for it.
static const ScreenshotRegistry::Entry selvac(QStringLiteral("frmPreview_repDetailing_SV"), QSize(1200, 900),
                                              [] {
                                                  shots::reportProject(false);
                                                  shots::selvacMarkInHand();
                                                  return detailedPreview(QStringLiteral("repDetailing_SV"));
                                              });

static const ScreenshotRegistry::Entry torvane(QStringLiteral("frmPreview_repDetailing_TV"), QSize(1200, 900),
                                               [] {
                                                   shots::beamProject();
                                                   shots::torvaneMarkInHand();
                                                   return detailedPreview(QStringLiteral("repDetailing_TV"));
                                               });

static const ScreenshotRegistry::Entry
    eavesBeam(QStringLiteral("frmPreview_repDetailing_EB"), QSize(1200, 900), [] {
        shots::beamProject();
        shots::eavesBeamMarkInHand();
        return detailedPreview(QStringLiteral("repDetailing_EB"));
    });

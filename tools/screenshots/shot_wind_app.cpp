// The wind-speed program: its main window with a site, the marker and text dialogs for
// heights and diagonals, and the about box.
#include "framework/frmPreview.h"
#include "framework/ReportRegistry.h"
#include "tools/screenshots/ScreenshotRegistry.h"
#include "wind/app/TAboutF.h"
#include "wind/app/TGalern2_2F.h"
#include "wind/app/THaEditF.h"
#include "wind/app/THaEnterF.h"
#include "wind/app/tRichEditEx.h"
#include "wind/app/TVersionInfo.h"
#include "wind/engine/TGln2_2X.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextDocument>

namespace {
TGln2_2X& engine() {
    static TGln2_2X e;
    return e;
}
QString scratchSettings() {
    return QDir::tempPath() + QStringLiteral("/galern-shot.ini");
}
} // namespace

static const ScreenshotRegistry::Entry mainWindow(QStringLiteral("TGalern2_2F"), QSize(1100, 420), [] {
    QFile::remove(scratchSettings());
    auto* w = new TGalern2_2F(engine(), scratchSettings());
    w->ShowSiteCaption();
    w->EnableMainControls();
    w->SetSaveEnabled(true);
    w->SetReportingEnabled(true);
    return w;
});

static const ScreenshotRegistry::Entry edit(QStringLiteral("THaEditF"), QSize(), [] {
    auto* d = new THaEditF;
    d->setValue(31.5);
    return d;
});

static const ScreenshotRegistry::Entry enter(QStringLiteral("THaEnterF"), QSize(), [] {
    auto* d = new THaEnterF;
    for (const char* v : {"2.0", "5.0", "10.0", "15.0", "20.0", "30.0", "50.0", "100.0"})
        d->HeightMemo->appendPlainText(QLatin1String(v));
    for (const char* v : {"5.0", "20.0", "50.0"})
        d->DiagonalMemo->appendPlainText(QLatin1String(v));
    return d;
});

static const ScreenshotRegistry::Entry about(QStringLiteral("TAboutF"), QSize(), [] {
    static TVersionInfo version = TVersionInfo::forThisProgram();
    return new TAboutF(version, engine());
});

static const ScreenshotRegistry::Entry reported(
    QStringLiteral("TGalern2_2F_report"), QSize(1200, 700),
    [] {
        QFile::remove(scratchSettings());
        auto* w = new TGalern2_2F(engine(), scratchSettings());
        w->EnableMainControls();
        w->SetReportingEnabled(true);
        w->RepQA = true;
        w->RepDirectional = true;
        w->RepMean = true;
        return w;
    },
    [](QWidget* w) { static_cast<TGalern2_2F*>(w)->Report2Click(); });

// The print preview of the default site's full report with the intermediate factors.
static const ScreenshotRegistry::Entry preview(QStringLiteral("TRepForm_preview"), QSize(900, 1000), [] {
    QFile::remove(scratchSettings());
    static TGalern2_2F* w = nullptr;
    delete w;
    w = new TGalern2_2F(engine(), scratchSettings());
    w->EnableMainControls();
    w->SetReportingEnabled(true);
    w->RepQA = true;
    w->RepDirectional = true;
    w->RepMean = true;
    w->Report2Click();
    w->RepForm.setData(w->RepMem->document());
    w->RepForm.repTitle = QStringLiteral("Galern2_2 : Version ") + w->VersionInfo1.FileVersion() +
                          QStringLiteral(" - Design wind speeds to EN 1991-1-4");
    w->RepForm.ID = w->RepForm.footID = engine().SiteID();
    w->RepForm.Title = engine().Title();
    ReportRegistry::instance().add(TGalern2_2F::RepFormReport,
                                   [](PrintControl& control) { w->RepForm.Print(control); });
    auto* preview = new frmPreview;
    preview->setReport(TGalern2_2F::RepFormReport);
    preview->Form_Load();
    return preview;
});

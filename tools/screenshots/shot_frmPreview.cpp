#include "framework/frmPreview.h"
#include "framework/ReportRegistry.h"
#include "tools/screenshots/ScreenshotRegistry.h"

static const ScreenshotRegistry::Entry shot(QStringLiteral("frmPreview"), QSize(1000, 760), [] {
    ReportRegistry::registerSample();
    auto* preview = new frmPreview;
    preview->setReport(ReportRegistry::SampleReport);
    return preview;
});

static const ScreenshotRegistry::Entry lastPage(
    QStringLiteral("frmPreview_lastPage"), QSize(1000, 760),
    [] {
        ReportRegistry::registerSample();
        auto* preview = new frmPreview;
        preview->setReport(ReportRegistry::SampleReport);
        return preview;
    },
    [](QWidget* window) {
        auto* preview = static_cast<frmPreview*>(window);
        preview->runButton(10);
        preview->runButton(2);
    });

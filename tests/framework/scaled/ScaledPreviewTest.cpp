// The print preview on a screen scaled to 150 %: at every zoom the page shown
// is the page printing draws, at the screen's own pixels, and the page itself
// does not depend on the screen.
#include "framework/clsRQCommonDialog.h"
#include "framework/frmPreview.h"
#include "framework/ReportRegistry.h"
#include "platform/controls/RQComboBox.h"
#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintControl.h"
#include "platform/print/PrintPreview.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QApplication>

namespace {

class ScaledPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 1.5) << "a screen at 150 %";
        ApplicationPrinter::setInstalledPrinters({{"Office Laser", "laser", "USB1", true, true}},
                                                 "Office Laser");
        ReportRegistry::registerSample();
        main.setDevice("Office Laser");
    }
    void TearDown() override { ApplicationPrinter::setInstalledPrinters({}); }

    PrintControl main;
    clsRQCommonDialog dialog;
};

TEST_F(ScaledPreviewTest, EachZoomShowsThePageAsPrintingDrawsIt) {
    frmPreview preview;
    preview.setMainPrintControl(&main);
    preview.setCommonDialog(&dialog);
    preview.setReport(ReportRegistry::SampleReport);
    preview.resize(900, 1200);
    preview.show();
    PrintPreview& view = *preview.vspPreview;
    const double ratio = view.devicePixelRatioF();
    ASSERT_DOUBLE_EQ(ratio, 1.5);
    // The page in twips is the printer's, whatever the screen.
    EXPECT_EQ(view.control().page(1).size, QSizeF(view.control().PageWidth(), view.control().PageHeight()));
    for (const double zoom : {50.0, 100.0, 150.0}) {
        SCOPED_TRACE(zoom);
        preview.cboZoomMode->setText("Percentage");
        preview.setPreviewZoom(zoom);
        const QImage shown = view.grabViewport();
        ASSERT_DOUBLE_EQ(shown.devicePixelRatio(), ratio);
        const QRectF page = view.pageRect();
        // At 100 % a page inch is the screen's inch: 96 of the window's pixels.
        EXPECT_NEAR(page.width(), view.control().PageWidth() / 1440.0 * 96 * zoom / 100, 1.0);
        const QImage printed = view.control().PageImage(1, 96 * zoom / 100 * ratio);
        int differ = 0, compared = 0;
        for (int y = 0; y < printed.height() - 1; y += 3)
            for (int x = 0; x < printed.width() - 1; x += 3) {
                const QPoint at(int(std::lround(page.left() * ratio)) + x,
                                int(std::lround(page.top() * ratio)) + y);
                if (!shown.rect().contains(at)) continue;
                ++compared;
                if (std::abs(qGray(shown.pixel(at)) - qGray(printed.pixel(x, y))) > 64) ++differ;
            }
        ASSERT_GT(compared, 10000);
        // A page placed between two screen pixels smears its lines and letters over both.
        EXPECT_LT(differ, compared / 1000);
    }
}

} // namespace

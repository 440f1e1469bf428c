/*
 * Checks how a print preview widget answers to page, zoom and scroll requests, including ones out
 * of range. Each test shows its own view, prints a small document through the control the view
 * owns, then sets a value and reads it back.
 */
#include "platform/print/PrintPreview.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace {
void document(PrintControl& c, int pages) {
    c.StartDoc();
    for (int p = 1; p <= pages; ++p) {
        // The first page needs no break, so 4 pages take 3 NewPage calls.
        if (p > 1) c.NewPage();
        c.Paragraph(QStringLiteral("Page %1").arg(p));
    }
    c.EndDoc();
}
} // namespace

TEST(PrintPreview, ShownPageStaysWithinTheDocument) {
    PrintPreview view;
    view.resize(600, 500);
    view.show();
    view.setPreviewPage(3);
    EXPECT_EQ(view.PreviewPage(), 1); // no document yet
    document(view.control(), 4);
    EXPECT_EQ(view.PageCount(), 4);
    for (const auto& [asked, shown] : {std::pair{0, 1}, {-5, 1}, {3, 3}, {99, 4}}) {
        view.setPreviewPage(asked);
        EXPECT_EQ(view.PreviewPage(), shown) << asked;
    }
    // A new, shorter document pulls the shown page back into it.
    QSignalSpy changed(&view, &PrintPreview::documentChanged);
    // The loop's last request, 99, left page 4 shown, which a 2-page document no longer has.
    document(view.control(), 2);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(view.PreviewPage(), 2);
}

TEST(PrintPreview, ZoomIsClampedAndSettingItLeavesTheFittedModes) {
    PrintPreview view;
    view.resize(600, 500);
    view.show();
    document(view.control(), 1);
    view.setZoomMode(PrintPreview::zmWholePage);
    EXPECT_EQ(view.ZoomMode(), PrintPreview::zmWholePage);
    const double fitted = view.Zoom();
    EXPECT_GT(fitted, 10);
    EXPECT_LT(fitted, 100);
    view.setZoom(5);
    EXPECT_EQ(view.ZoomMode(), PrintPreview::zmPercentage);
    EXPECT_DOUBLE_EQ(view.Zoom(), PrintPreview::MinZoom);
    view.setZoom(5000);
    EXPECT_DOUBLE_EQ(view.Zoom(), PrintPreview::MaxZoom);
    view.setZoomMode(42); // unknown modes are refused
    EXPECT_EQ(view.ZoomMode(), PrintPreview::zmPercentage);
    // At 100 % a page is its real size on the screen.
    view.setZoom(100);
    // Page width in twips, 1440 to the inch: 11906 is 8.27 inches, about 794 pixels at 96 dpi.
    EXPECT_NEAR(view.pageRect().width(), 11906.0 / 1440 * view.logicalDpiX(), 1);
}

TEST(PrintPreview, ScrollPositionsAreTwips) {
    PrintPreview view;
    view.resize(400, 300);
    view.show();
    document(view.control(), 1);
    view.setZoom(200);
    view.setScrollTop(1500);
    // Scrolling in whole pixels rounds the position: at 200 % and 96 dpi one pixel is 1440 / 192 =
    // 7.5 twips, hence the tolerance of 10.
    EXPECT_NEAR(view.ScrollTop(), 1500, 10);
    view.setScrollLeft(300);
    EXPECT_NEAR(view.ScrollLeft(), 300, 10);
    view.setScrollTop(-100);
    EXPECT_EQ(view.ScrollTop(), 0);
}

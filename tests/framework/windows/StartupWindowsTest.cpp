#include "framework/clsHaldor.h"
#include "framework/frmDisclaimer.h"
#include "framework/frmTitle.h"
#include "framework/RQMdiBackground.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQUnits.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "QtPrinting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
int topOf(const QWidget* w) {
    return rqunits::topTwips(w);
}
int bottomOf(const QWidget* w) {
    return rqunits::topTwips(w) + rqunits::heightTwips(w);
}
} // namespace

TEST(frmDisclaimer, SizesItselfToTheFilledParagraphs) {
    Haldor().setPathToWindowPositionsINI(testsupport::freshFolder() + "/WindowPositions.INI");
    frmDisclaimer d;
    d.setDisclaimerText1("First paragraph.");
    d.setDisclaimerText2(QString("A long second paragraph that wraps. ").repeated(12));
    d.setDisclaimerText3("Third.");
    d.show();
    EXPECT_EQ(d.windowTitle(), "");
    EXPECT_EQ(d.lblArray[0]->Caption(), "First paragraph.");
    EXPECT_EQ(topOf(d.lblArray[0]), 90);
    // The text keeps a margin from both edges of the window.
    EXPECT_EQ(rqunits::leftTwips(d.lblArray[1]), 240);
    EXPECT_EQ(rqunits::widthTwips(d.lblArray[1]), 7410 - 2 * 240);
    EXPECT_EQ(topOf(d.lblArray[1]), bottomOf(d.lblArray[0]) + 120);
    EXPECT_GT(d.lblArray[1]->height(), 2 * d.lblArray[0]->height()); // wrapped, pushing the rest down
    EXPECT_EQ(topOf(d.lblArray[2]), bottomOf(d.lblArray[1]) + 120);
    EXPECT_EQ(topOf(d.cmdOK), bottomOf(d.lblArray[2]) + 150);
    EXPECT_EQ(rqunits::heightTwips(&d), bottomOf(d.cmdOK) + 210);
    EXPECT_EQ(rqunits::widthTwips(&d), 7410);
    EXPECT_TRUE(d.cmdOK->isDefault());
    EXPECT_EQ(d.rqfrm->DefaultHeight(), rqunits::heightTwips(&d));
    EXPECT_FALSE(d.rqfrm->StartAtLastPosition());

    QTest::keyClick(d.cmdOK, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
}

TEST(frmDisclaimer, EmptyAndBlankParagraphsTakeNoRoom) {
    {
        frmDisclaimer d;
        d.setDisclaimerText1("");
        d.setDisclaimerText2("Second.");
        d.setDisclaimerText3("   ");
        d.setDisclaimerText4("Fourth.");
        d.show();
        EXPECT_EQ(topOf(d.lblArray[1]), 120);
        EXPECT_EQ(topOf(d.lblArray[2]), bottomOf(d.lblArray[1]) + 120);
        EXPECT_EQ(topOf(d.lblArray[3]), bottomOf(d.lblArray[1]) + 120); // the blank one counts as empty
        EXPECT_EQ(topOf(d.cmdOK), bottomOf(d.lblArray[3]) + 150);
    }
    {
        frmDisclaimer d;
        d.show();
        EXPECT_EQ(topOf(d.cmdOK), 150);
        EXPECT_EQ(rqunits::heightTwips(&d), 150 + 375 + 210);
    }
}

TEST(frmTitle, OpensTheLogoAndClosesOnAKeyOrAClickOnThePicture) {
    const QString folder = testsupport::freshFolder("title");
    ScriptedPrompts prompts;
    {
        QPointer<frmTitle> title = new frmTitle;
        EXPECT_FALSE(title->OpenImage(" " + folder + "/Logo.BMP "));
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(prompts.messages()[0].text, "Unable to Access Image File: " + folder + "/Logo.BMP");
        EXPECT_EQ(prompts.messages()[0].title, "Warning");
        EXPECT_EQ(prompts.messages()[0].buttons, vb::vbCritical);
        delete title;
    }
    QImage logo(300, 200, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(folder + "/Logo.BMP", "BMP"));
    QPointer<frmTitle> title = new frmTitle;
    ASSERT_TRUE(title->OpenImage(folder + "/Logo.BMP"));
    title->show();
    const int margin = rqunits::toPixels(15);
    EXPECT_EQ(title->size(), QSize(300 + 2 * margin, 200 + 2 * margin));
    EXPECT_EQ(title->imgTitle->geometry(), QRect(margin, margin, 300, 200));
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(0, 0)); // the margin does nothing
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->isVisible());
    QTest::mouseClick(title->imgTitle, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(title.isNull());

    QPointer<frmTitle> again = new frmTitle;
    ASSERT_TRUE(again->OpenImage(folder + "/Logo.BMP"));
    again->show();
    QTest::keyClick(again, Qt::Key_X);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(again.isNull());
}

// A logo saved as a 32-bit bitmap whose fourth bytes are 0 shows its colours,
// not the window behind it.
TEST(frmTitle, ShowsAThirtyTwoBitLogoInItsColours) {
    const QString folder = testsupport::freshFolder("title32");
    testsupport::writeAll(folder + "/Logo.BMP", testsupport::bmp32(60, 40, 0xC02010, 0, true));
    QPointer<frmTitle> title = new frmTitle;
    ASSERT_TRUE(title->OpenImage(folder + "/Logo.BMP"));
    title->show();
    ASSERT_EQ(title->imgTitle->size(), QSize(60, 40));
    const QImage shown = title->imgTitle->grab().toImage();
    EXPECT_EQ(shown.pixel(30, 20), qRgb(0xC0, 0x20, 0x10));
    title->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(frmTitle, WaitsWhileShownThenClosesWhenTheTimeIsUp) {
    const QString folder = testsupport::freshFolder("titlewait");
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(folder + "/Logo.BMP", "BMP"));
    const auto shownTitle = [&] {
        auto* title = new frmTitle;
        EXPECT_TRUE(title->OpenImage(folder + "/Logo.BMP"));
        title->show();
        return QPointer<frmTitle>(title);
    };

    // The time runs out: the title is closed after about that long.
    QPointer<frmTitle> title = shownTitle();
    QElapsedTimer clock;
    clock.start();
    frmTitle::WaitWhileShown(title, 150);
    EXPECT_GE(clock.elapsed(), 140);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(title.isNull());

    // Time already spent: closed at once. The bounds below sit far under the
    // 20 s waits a fault would take, so a loaded machine cannot trip them.
    title = shownTitle();
    clock.restart();
    frmTitle::WaitWhileShown(title, -5);
    EXPECT_LT(clock.elapsed(), 10000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(title.isNull());

    // A key dismisses it long before the time is up.
    title = shownTitle();
    QTimer::singleShot(50, title, [title] { QTest::keyClick(title, Qt::Key_Space); });
    clock.restart();
    frmTitle::WaitWhileShown(title, 20000);
    EXPECT_LT(clock.elapsed(), 10000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(title.isNull());

    // A title not shown, or none, is not waited for and is left alone.
    title = new frmTitle;
    clock.restart();
    frmTitle::WaitWhileShown(title, 20000);
    frmTitle::WaitWhileShown(nullptr, 20000);
    EXPECT_LT(clock.elapsed(), 10000);
    ASSERT_FALSE(title.isNull());
    EXPECT_FALSE(title->isVisible());
    delete title;
}

TEST(RQMdiBackground, ChoosesAndPlacesTheForeImage) {
    const QSize small(400, 300), large(1000, 750);
    const struct {
        int cw, ch;
        int index;
        QRect rect;
    } cases[] = {
        {800, 600, 2, QRect(0, 0, 800, 600)},  // image 1 would need 800 > 410
        {405, 200, 1, QRect(69, 0, 267, 200)}, // 267 <= 410
        {1200, 300, 1, QRect(400, 0, 400, 300)},  {300, 900, 1, QRect(0, 338, 300, 225)}, // full width
        {2000, 1500, 2, QRect(0, 0, 2000, 1500)}, // neither fits: image 2 at its size
    };
    for (const auto& c : cases) {
        const auto p = RQMdiBackground::placeForeImage(c.cw, c.ch, small, large);
        EXPECT_EQ(p.index, c.index) << c.cw << "x" << c.ch;
        EXPECT_EQ(p.rect, c.rect) << c.cw << "x" << c.ch;
    }
}

TEST(RQMdiBackground, PaintsWithPureRedTransparent) {
    QMdiArea area;
    area.resize(405, 200);
    QImage back(8, 8, QImage::Format_RGB32);
    back.fill(QColor(0, 0, 128));
    QImage fore(400, 300, QImage::Format_RGB32);
    fore.fill(QColor(255, 0, 0));
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 300; ++x)
            fore.setPixelColor(x, y, QColor(0, 200, 0));
    QImage large(1000, 750, QImage::Format_RGB32);
    large.fill(Qt::white);

    RQMdiBackground painter;
    painter.setClient(&area);
    painter.setBackStyle(0);
    painter.setBackImage(back);
    painter.setBackImagePosition(3);
    painter.setForeImage(1, fore);
    painter.setForeImage(2, large);
    painter.setForeImagePosition(4);
    EXPECT_EQ(painter.paintCount(), 0);
    painter.setAutoRefresh(true); // hidden: nothing painted
    EXPECT_EQ(painter.paintCount(), 0);
    painter.Refresh();
    EXPECT_EQ(painter.paintCount(), 0);

    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    painter.Refresh();
    ASSERT_GE(painter.paintCount(), 1);
    const QImage canvas = painter.canvas().toImage();
    ASSERT_EQ(canvas.size(), QSize(405, 200));
    EXPECT_EQ(canvas.pixelColor(10, 100), QColor(0, 0, 128));       // outside the fore image
    EXPECT_EQ(canvas.pixelColor(75, 5), QColor(0, 0, 128));         // red of the fore image: see-through
    EXPECT_EQ(canvas.pixelColor(69 + 133, 100), QColor(0, 200, 0)); // the fore image's own colour

    const int before = painter.paintCount();
    area.resize(800, 600);
    EXPECT_GT(painter.paintCount(), before);
    EXPECT_EQ(painter.canvas().size(), QSize(800, 600));

    EXPECT_EQ(painter.Color(0), painter.Color(1));
    EXPECT_EQ(painter.Color(2), 0);
    painter.setColor(2, 255);
    EXPECT_EQ(painter.Color(2), 0);
}

// A repaint with nothing changed leaves the canvas as it is; a new picture or
// size is painted, never an earlier one kept from before.
TEST(RQMdiBackground, RepaintsWhatChangedOnly) {
    QMdiArea area;
    area.resize(400, 300);
    const auto filled = [](QSize size, QColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    QImage fore = filled(QSize(400, 300), QColor(255, 0, 0));
    fore.setPixelColor(200, 150, QColor(0, 200, 0));
    RQMdiBackground painter;
    painter.setClient(&area);
    painter.setBackImage(filled(QSize(4, 4), QColor(0, 0, 128)));
    painter.setForeImage(1, fore);
    painter.setForeImage(2, filled(QSize(1000, 750), Qt::white));
    painter.setAutoRefresh(true);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    painter.Refresh();
    const int painted = painter.paintCount();
    ASSERT_GE(painted, 1);
    const QPoint middle(painter.canvas().width() / 2, painter.canvas().height() / 2);
    EXPECT_EQ(painter.canvas().toImage().pixelColor(middle), QColor(0, 200, 0));
    EXPECT_EQ(painter.canvas().toImage().pixelColor(2, 2), QColor(0, 0, 128));

    painter.Refresh();
    EXPECT_EQ(painter.paintCount(), painted);

    QImage blue = filled(QSize(400, 300), QColor(255, 0, 0));
    for (int y = 140; y < 160; ++y)
        for (int x = 190; x < 210; ++x)
            blue.setPixelColor(x, y, QColor(0, 0, 255));
    painter.setForeImage(1, blue);
    EXPECT_EQ(painter.paintCount(), painted + 1);
    EXPECT_EQ(painter.canvas().toImage().pixelColor(middle), QColor(0, 0, 255));
    painter.setBackImage(filled(QSize(4, 4), QColor(9, 9, 9)));
    EXPECT_EQ(painter.canvas().toImage().pixelColor(2, 2), QColor(9, 9, 9));

    area.resize(401, 300);
    EXPECT_EQ(painter.canvas().size().width(), 401);
    EXPECT_EQ(painter.canvas().toImage().pixelColor(2, 2), QColor(9, 9, 9));
    EXPECT_EQ(painter.canvas().toImage().pixelColor(middle), QColor(0, 0, 255));
}

// The sizes a window passes through before it reaches the screen are never
// painted: the picture is composed once, for the size it is first drawn at,
// and from then on at once for every change.
TEST(RQMdiBackground, AWindowResizedBeforeItIsOnTheScreenIsPaintedOnceAtTheSizeItShowsWith) {
    QMdiArea area;
    area.resize(300, 200);
    QImage back(4, 4, QImage::Format_RGB32);
    back.fill(QColor(0, 0, 128));
    QImage fore(400, 300, QImage::Format_RGB32);
    fore.fill(QColor(0, 200, 0));
    RQMdiBackground painter;
    painter.setClient(&area);
    painter.setBackImage(back);
    painter.setForeImage(1, fore);
    painter.setAutoRefresh(true);
    area.show();
    area.resize(500, 400);
    area.resize(640, 480);
    painter.setBackImage(back);
    EXPECT_EQ(painter.paintCount(), 0);

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QApplication::processEvents();
    EXPECT_EQ(painter.paintCount(), 1);
    EXPECT_EQ(painter.canvas().size(), area.viewport()->size());
    EXPECT_EQ(area.background().texture().cacheKey(), painter.canvas().cacheKey());

    area.resize(700, 500);
    EXPECT_EQ(painter.paintCount(), 2);
    EXPECT_EQ(painter.canvas().size(), area.viewport()->size());
}

namespace {
// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};
} // namespace

// A window shown with its picture is drawn once: the area is not drawn a second
// time for the picture composed as it first reaches the screen, whether the
// painter is given the area itself or the main window holding it; what is
// drawn is the picture.
TEST(RQMdiBackground, AWindowFirstShownIsDrawnOnceWithItsPicture) {
    for (const bool inMainWindow : {false, true}) {
        SCOPED_TRACE(inMainWindow);
        QMainWindow main;
        auto* area = new QMdiArea;
        main.setCentralWidget(area);
        QWidget& window = inMainWindow ? static_cast<QWidget&>(main) : *area;
        if (!inMainWindow) area->setParent(nullptr);
        std::unique_ptr<QMdiArea> ownArea(inMainWindow ? nullptr : area);
        window.resize(300, 200);
        QImage back(4, 4, QImage::Format_RGB32);
        back.fill(QColor(0, 0, 128));
        QImage fore(400, 300, QImage::Format_RGB32);
        fore.fill(QColor(0, 200, 0));
        RQMdiBackground painter;
        painter.setClient(&window);
        painter.setBackImage(back);
        painter.setForeImage(1, fore);
        painter.setAutoRefresh(true);
        PaintCounter counter;
        area->viewport()->installEventFilter(&counter);
        window.show();
        window.resize(800, 300);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();

        EXPECT_EQ(painter.paintCount(), 1);
        EXPECT_EQ(counter.paints, 1);
        QPaintDevice* device = window.backingStore()->paintDevice();
        ASSERT_EQ(device->devType(), QInternal::Image);
        const QImage& drawn = *static_cast<const QImage*>(device);
        const QPoint middle = area->viewport()->mapTo(&window, area->viewport()->rect().center());
        EXPECT_EQ(drawn.pixelColor(middle), QColor(0, 200, 0));
        EXPECT_EQ(drawn.pixelColor(area->viewport()->mapTo(&window, QPoint(1, 1))), QColor(0, 0, 128));

        // A later change is drawn again, once.
        painter.setForeImage(1, back);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(counter.paints, 2);
        area->viewport()->removeEventFilter(&counter);
    }
}

namespace {
// The standard pictures painted on a shown area of the given size, the back
// one and the fore ones each given as its built-in file or as its decoded
// picture; the painter is kept for what it is asked afterwards.
QImage paintStandardPictures(QMdiArea& area, RQMdiBackground& painter, QSize size, bool backFromFile,
                             bool foreFromFiles) {
    area.resize(size);
    painter.setClient(&area);
    if (backFromFile)
        painter.setBackImageFile(RQMdiBackground::StandardBackImageFile());
    else
        painter.setBackImage(RQMdiBackground::StandardBackImage());
    for (int i = 1; i <= 2; ++i) {
        if (foreFromFiles)
            painter.setForeImageFile(i, RQMdiBackground::StandardForeImageFile(i));
        else
            painter.setForeImage(i, RQMdiBackground::StandardForeImage(i));
    }
    painter.setAutoRefresh(true);
    area.show();
    painter.Refresh();
    return painter.canvas().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage decodedStandardPictures(QSize size) {
    QMdiArea area;
    RQMdiBackground painter;
    return paintStandardPictures(area, painter, size, false, false);
}
} // namespace

// Fore images given as files are read only when painted or asked for: the
// canvas is the one the decoded pictures give, at sizes that choose each.
TEST(RQMdiBackground, ForeImagesFromFilesPaintAsTheDecodedOnes) {
    for (const QSize size : {QSize(700, 450), QSize(1200, 800)}) {
        SCOPED_TRACE(size.width());
        QMdiArea area;
        RQMdiBackground painter;
        const QImage canvas = paintStandardPictures(area, painter, size, false, true);
        const QImage decoded = decodedStandardPictures(size);
        ASSERT_FALSE(decoded.isNull());
        EXPECT_TRUE(canvas == decoded);
        EXPECT_EQ(painter.ForeImage(1), RQMdiBackground::StandardForeImage(1));
        EXPECT_EQ(painter.ForeImage(2), RQMdiBackground::StandardForeImage(2));
    }
    // A file that cannot be read leaves no fore image.
    RQMdiBackground painter;
    painter.setForeImageFile(1, QStringLiteral(":/framework/none.png"));
    EXPECT_TRUE(painter.ForeImage(1).isNull());
}

// The built-in pictures, given as their files, are painted from their runs:
// the canvas is the one their decoded pixels give, enlarged and reduced, for
// areas that choose either fore image, and down to a few pixels; asked for,
// the pictures are their decoded pixels.
TEST(RQMdiBackground, BuiltInRunPicturesPaintAsTheirDecodedPixels) {
    for (const QSize size :
         {QSize(700, 450), QSize(1200, 800), QSize(1021, 649), QSize(300, 900), QSize(4, 3)}) {
        SCOPED_TRACE(size.width());
        QMdiArea area;
        RQMdiBackground painter;
        const QImage canvas = paintStandardPictures(area, painter, size, true, true);
        const QImage decoded = decodedStandardPictures(size);
        ASSERT_FALSE(decoded.isNull());
        EXPECT_TRUE(canvas == decoded);
        EXPECT_EQ(painter.BackImage(), RQMdiBackground::StandardBackImage());
        EXPECT_EQ(painter.ForeImage(2), RQMdiBackground::StandardForeImage(2));
    }
    // A back picture file that cannot be read paints nothing.
    QWidget client;
    client.resize(200, 100);
    RQMdiBackground painter;
    painter.setClient(&client);
    painter.setBackImageFile(QStringLiteral(":/framework/none.runs"));
    client.show();
    painter.Refresh();
    EXPECT_EQ(painter.paintCount(), 0);
    EXPECT_TRUE(painter.BackImage().isNull());
}

// A window of run pictures resized before it reaches the screen, and its
// pictures changed meanwhile, is painted once, at the size it shows with, with
// the pictures it has then: the picture the decoded ones give at that size.
TEST(RQMdiBackground, RunPicturesOfAWindowNotYetShownPaintAtTheSizeItShowsWith) {
    QMdiArea area;
    area.resize(300, 200);
    RQMdiBackground painter;
    painter.setClient(&area);
    painter.setBackImageFile(RQMdiBackground::StandardBackImageFile());
    painter.setForeImageFile(1, RQMdiBackground::StandardForeImageFile(1));
    painter.setAutoRefresh(true);
    area.show();
    area.resize(500, 400);
    painter.setForeImageFile(2, RQMdiBackground::StandardForeImageFile(2));
    area.resize(1100, 700);
    area.resize(640, 480);
    EXPECT_EQ(painter.paintCount(), 0);

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QApplication::processEvents();
    EXPECT_EQ(painter.paintCount(), 1);
    const QSize shown = area.viewport()->size();
    ASSERT_EQ(painter.canvas().size(), shown);
    EXPECT_TRUE(painter.canvas().toImage().convertToFormat(QImage::Format_RGB32) ==
                decodedStandardPictures(shown));

    area.resize(700, 500);
    EXPECT_EQ(painter.paintCount(), 2);
    EXPECT_TRUE(painter.canvas().toImage().convertToFormat(QImage::Format_RGB32) ==
                decodedStandardPictures(area.viewport()->size()));
}

namespace {
// The picture composed for a shown client of the given size.
QImage composedCanvas(QSize size, const QImage& back, const QImage& fore) {
    QWidget client;
    client.resize(size);
    RQMdiBackground painter;
    painter.setClient(&client);
    painter.setBackImage(back);
    if (!fore.isNull()) painter.setForeImage(1, fore);
    client.show();
    painter.Refresh();
    return painter.canvas().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

// A 24-bit fore image (the built-in ones are) is scaled and keyed in one pass:
// each pixel of the area shows the picture's pixel under its centre, or the
// back image where that pixel is the see-through red (and only there).
TEST(RQMdiBackground, TwentyFourBitForeImagesShowThePixelUnderEachCentreAndRedSeeThrough) {
    const QRgb red = qRgb(255, 0, 0);
    const QRgb cells[2][4] = {{red, qRgb(0, 0, 200), qRgb(254, 0, 0), red},
                              {qRgb(10, 200, 10), red, qRgb(255, 0, 1), qRgb(90, 90, 90)}};
    QImage fore(4, 2, QImage::Format_RGB888);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            fore.setPixel(x, y, cells[y][x]);
    QImage back(8, 8, QImage::Format_RGB32);
    back.fill(qRgb(1, 2, 3));
    for (const QSize size : {QSize(80, 40), QSize(30, 15), QSize(7, 50)}) {
        SCOPED_TRACE(size.width());
        const QImage canvas = composedCanvas(size, back, fore);
        const QRect rect = RQMdiBackground::placeForeImage(size.width(), size.height(), fore.size(), {}).rect;
        ASSERT_FALSE(rect.isEmpty());
        int wrong = 0;
        for (int y = 0; y < rect.height(); ++y)
            for (int x = 0; x < rect.width(); ++x) {
                const QRgb cell =
                    cells[(2 * y + 1) * 2 / (2 * rect.height())][(2 * x + 1) * 4 / (2 * rect.width())];
                const QRgb expected = cell == red ? qRgb(1, 2, 3) : cell;
                // The placement may overhang the area by a rounding pixel.
                if (canvas.valid(rect.x() + x, rect.y() + y) &&
                    canvas.pixel(rect.x() + x, rect.y() + y) != expected)
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A 24-bit back picture (the built-in one is) fills the area: each pixel shows
// the picture's pixel under its centre, enlarged (rows repeat) or reduced, up
// to the picture's last pixel.
TEST(RQMdiBackground, TwentyFourBitBackImagesShowThePixelUnderEachCentre) {
    QImage back(5, 3, QImage::Format_RGB888);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            back.setPixel(x, y, qRgb(10 + x, 20 + y, 255 - x - y));
    for (const QSize size : {QSize(80, 40), QSize(3, 2), QSize(5, 3), QSize(11, 97)}) {
        SCOPED_TRACE(size.width());
        const QImage canvas = composedCanvas(size, back, QImage());
        ASSERT_EQ(canvas.size(), size);
        int wrong = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (canvas.pixel(x, y) !=
                    back.pixel((2 * x + 1) * 5 / (2 * size.width()), (2 * y + 1) * 3 / (2 * size.height())))
                    ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}

// Both pictures 24-bit (the built-in ones are): every pixel of the area shows
// the fore picture's pixel under its centre where the fore picture lies and is
// not the see-through red, and the back picture's pixel under it everywhere
// else, above, below and beside the fore picture too.
TEST(RQMdiBackground, TwentyFourBitPicturesComposeBackUnderForeInEveryPixel) {
    const QRgb red = qRgb(255, 0, 0);
    QImage back(6, 4, QImage::Format_RGB888);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            back.setPixel(x, y, qRgb(10 + x, 20 + y, 200 - x - y));
    const QRgb cells[2][4] = {{red, qRgb(0, 0, 200), qRgb(254, 0, 0), red},
                              {qRgb(10, 200, 10), red, qRgb(255, 0, 1), red}};
    QImage fore(4, 2, QImage::Format_RGB888);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            fore.setPixel(x, y, cells[y][x]);
    for (const QSize size : {QSize(80, 40), QSize(30, 15), QSize(7, 50), QSize(200, 13), QSize(6, 4)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        const QImage canvas = composedCanvas(size, back, fore);
        ASSERT_EQ(canvas.size(), size);
        const QRect rect = RQMdiBackground::placeForeImage(size.width(), size.height(), fore.size(), {}).rect;
        int wrong = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                QRgb expected =
                    back.pixel((2 * x + 1) * 6 / (2 * size.width()), (2 * y + 1) * 4 / (2 * size.height()));
                if (rect.contains(x, y)) {
                    const QRgb cell = cells[(2 * (y - rect.y()) + 1) * 2 / (2 * rect.height())]
                                           [(2 * (x - rect.x()) + 1) * 4 / (2 * rect.width())];
                    if (cell != red) expected = cell;
                }
                if (canvas.pixel(x, y) != expected) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The area shows the composed picture, whole and in part, as its own tiled
// background would; a background set over it by others is shown instead.
TEST(RQMdiBackground, TheAreaShowsTheComposedPicture) {
    QMdiArea area;
    area.resize(640, 420);
    RQMdiBackground painter;
    painter.setClient(&area);
    painter.setBackImage(RQMdiBackground::StandardBackImage());
    painter.setForeImageFile(1, RQMdiBackground::StandardForeImageFile(1));
    painter.setForeImageFile(2, RQMdiBackground::StandardForeImageFile(2));
    painter.setAutoRefresh(true);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QWidget* viewport = area.viewport();
    const QImage canvas = painter.canvas().toImage().convertToFormat(QImage::Format_RGB32);
    const auto shown = [&](const QRect& rect) {
        return viewport->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(shown(viewport->rect()), canvas.copy(viewport->rect()));
    const QRect part(100, 50, 200, 120);
    EXPECT_EQ(shown(part), canvas.copy(part));

    area.setBackground(QBrush(Qt::darkGreen));
    QImage green(viewport->size(), QImage::Format_RGB32);
    green.fill(QColor(Qt::darkGreen));
    EXPECT_EQ(shown(viewport->rect()), green);
}

TEST(RQMdiBackground, StandardPicturesAreBuiltIn) {
    EXPECT_EQ(RQMdiBackground::StandardBackImage().size(), QSize(800, 600));
    const QImage small = RQMdiBackground::StandardForeImage(1);
    const QImage large = RQMdiBackground::StandardForeImage(2);
    EXPECT_EQ(small.size(), QSize(756, 480));
    EXPECT_EQ(large.size(), QSize(1020, 648));
    for (const QImage& fore : {small, large}) { // the products stand on see-through red
        EXPECT_EQ(fore.pixelColor(0, 0), QColor(255, 0, 0));
        EXPECT_EQ(fore.pixelColor(fore.width() / 2, fore.height() / 2), QColor(255, 0, 0));
        EXPECT_NE(fore.pixelColor(fore.width() / 4, fore.height() / 4), QColor(255, 0, 0));
    }
    EXPECT_FALSE(RQMdiBackground::ProgramIcon().isNull());
}

/*
 * Drives the print preview window as a user would, through its toolbar buttons, keys and lists,
 * and checks what it shows, prints and hands back. A report is a function registered by name. The
 * preview runs it on showing or loading, the report draws its pages into the preview's print
 * control, and the view and the lists follow from those pages. Printing passes through a dialog
 * whose answers are queued beforehand, and the resulting PDF is checked by its bytes. Printers,
 * reports, the company object and the Word setting are shared by the whole program, so tests that
 * change the printers, the company object or the Word setting reset them.
 */
#include "framework/frmPreview.h"

#include "framework/clsHaldor.h"
#include "framework/clsRQCommonDialog.h"
#include "framework/ReportRegistry.h"
#include "LayoutChecks.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/help/module/HelpWindow.h"
#include "platform/ini/IniFile.h"
#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintControl.h"
#include "platform/print/PrintPreview.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

namespace {
// Counts the page objects in the raw bytes of a PDF. The lookahead leaves out the page tree node,
// so a file holding one "/Type /Pages" and two "/Type /Page" gives 2. Latin-1 turns each byte into
// one character, so binary streams between the objects do no harm, and empty input gives 0.
int pdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

// Draws a document of n pages, each holding just its number. StartDoc already opens the first
// page, so NewPage is called from the second on; calling it for page 1 as well would leave a blank
// page in front. The orientation has to be set before StartDoc to hold from the first page.
void pages(PrintControl& c, int n, bool landscape = false) {
    if (landscape) c.setOrientation(PrintControl::orLandscape);
    c.StartDoc();
    for (int p = 1; p <= n; ++p) {
        if (p > 1) c.NewPage();
        c.Paragraph(QStringLiteral("Page %1").arg(p));
    }
    c.EndDoc();
}

// Gives each test one known printer, a few small reports and a main print control set to that
// printer. The members are built before SetUp runs, so main exists before the printer does and
// gets its device at the end of SetUp.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationPrinter::setInstalledPrinters({{"Office Laser", "laser", "USB1", true, true}},
                                                 "Office Laser");
        ReportRegistry::registerSample();
        ReportRegistry::instance().add("repOnePage", [](PrintControl& c) { pages(c, 1); });
        ReportRegistry::instance().add("repFourPages", [](PrintControl& c) { pages(c, 4); });
        ReportRegistry::instance().add("repLandscape", [](PrintControl& c) { pages(c, 2, true); });
        // Fails with a document still open: a one-page document is finished, then a second is
        // started and broken off by the throw. The failure test expects a page count of 1, so the
        // pages of the two must not add up.
        ReportRegistry::instance().add("repBroken", [](PrintControl& c) {
            pages(c, 1);
            c.StartDoc();
            c.Paragraph("half");
            throw vb::Error(9, "Subscript out of range");
        });
        main.setDevice("Office Laser");
    }
    // The printer list outlives the test, so it is emptied here to keep one test's printers from
    // reaching the next.
    void TearDown() override { ApplicationPrinter::setInstalledPrinters({}); }

    // A preview of report, loaded and shown.
    std::unique_ptr<frmPreview> open(const QString& report) {
        auto preview = std::make_unique<frmPreview>();
        // All three are set before show, because showing loads the form and runs the report at
        // once.
        preview->setMainPrintControl(&main);
        preview->setCommonDialog(&dialog);
        preview->setReport(report);
        preview->show();
        return preview;
    }

    // Plays the main window's print control: the preview takes its setup from here and writes it
    // back on closing. The preview holds main and dialog by address, so it must be gone before the
    // fixture is; a preview local to the test body is.
    PrintControl main;
    clsRQCommonDialog dialog;
};
} // namespace

TEST_F(PreviewTest, LoadingRendersTheReportAndSetsUpTheWindow) {
    // The main window's Print button, as the main window hands it to the company object.
    QAction mainPrint;
    // The key 5 is the button's position in the main window's toolbar. The preview is expected to
    // write the printer's name into this button's tooltip as well as its own.
    Haldor().setMainWindow(nullptr, {}, {{5, &mainPrint}});
    frmPreview preview;
    preview.setMainPrintControl(&main);
    preview.setReport("repFourPages");
    // Before show the title has no printer name; it gains one while the form loads, which is why
    // it is checked on both sides of the call.
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Print Preview"));
    preview.show();
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Print Preview [Office Laser]"));
    EXPECT_EQ(preview.Button(12)->toolTip(), QStringLiteral("Print (Ctrl+P) [Office Laser]"));
    EXPECT_EQ(mainPrint.toolTip(), QStringLiteral("Print (Ctrl+P) [Office Laser]"));
    // mainPrint is a local of this test, so the company object has to let go of it before it is
    // destroyed.
    Haldor().setMainWindow(nullptr, {}, {});
    EXPECT_EQ(preview.Button(1)->toolTip(), QStringLiteral("Zoom In (Ctrl+Plus)"));
    EXPECT_EQ(preview.Button(7)->toolTip(), QStringLiteral("Previous Page (Ctrl+LeftArrow)"));
    EXPECT_EQ(preview.Button(18)->toolTip(), QStringLiteral("Close Preview (Escape)"));
    // Word output is a static setting of the form and is off here, so its buttons 15 and 16 are
    // hidden, and 14 with them.
    for (int position : {14, 15, 16})
        EXPECT_FALSE(preview.Button(position)->isVisible()) << position;
    EXPECT_FALSE(preview.tabReports->isVisible());
    EXPECT_EQ(preview.vspPreview->PageCount(), 4);
    ASSERT_EQ(preview.cboPage->ListCount(), 4);
    EXPECT_EQ(preview.cboPage->List(0), QStringLiteral("1 of 4"));
    EXPECT_EQ(preview.cboPage->Text(), QStringLiteral("1 of 4"));
    EXPECT_EQ(preview.cboZoomMode->ListCount(), 4);
    // Index 5 is the last entry: the percentages listed are 25, 50, 100, 150, 200 and 400.
    EXPECT_EQ(preview.cboZoomPercentage->List(5), QStringLiteral("400%"));
    // A portrait document opens fitted to the page width.
    EXPECT_EQ(preview.cboZoomMode->Text(), QStringLiteral("Page Width"));
    EXPECT_EQ(preview.vspPreview->ZoomMode(), PrintPreview::zmPageWidth);
    EXPECT_FALSE(preview.cboZoomPercentage->isEnabled());
    // While the page is fitted the box shows the zoom in effect, rounded, and not an entry of the
    // list: a zoom of 87.6 would read "88%".
    EXPECT_EQ(preview.cboZoomPercentage->Text(), QStringLiteral("%1%").arg(qRound(preview.PreviewZoom())));
    // The scroll key test below relies on these two steps: an arrow key moves by 150 and Page Down
    // by 600.
    EXPECT_EQ(preview.vspPreview->SmallChangeVert(), 150);
    EXPECT_EQ(preview.vspPreview->LargeChangeVert(), 600);
}

TEST_F(PreviewTest, ALandscapeDocumentOpensAsAWholePage) {
    main.setOrientation(PrintControl::orLandscape);
    auto preview = open("repLandscape");
    EXPECT_EQ(preview->cboZoomMode->Text(), QStringLiteral("Whole Page"));
    const QRectF page = preview->vspPreview->pageRect();
    // Whole Page has to fit both ways, so both sides are checked; the last check makes sure the
    // page really is landscape.
    EXPECT_LE(page.width(), preview->vspPreview->viewport()->width());
    EXPECT_LE(page.height(), preview->vspPreview->viewport()->height());
    EXPECT_GT(page.width(), page.height());
}

TEST_F(PreviewTest, PagesAreReachedByButtonsKeysAndThePageList) {
    auto preview = open("repFourPages");
    // Sums up the paging state as the page number followed by one digit each for the buttons
    // first, previous, next and last, 1 meaning enabled. "1 0011" is page 1 with nothing before it
    // and pages after it.
    auto state = [&] {
        QString s;
        for (int b : {6, 7, 9, 10})
            s += preview->Button(b)->isEnabled() ? '1' : '0';
        return QStringLiteral("%1 %2").arg(preview->vspPreview->PreviewPage()).arg(s);
    };
    EXPECT_EQ(state(), QStringLiteral("1 0011"));
    preview->runButton(9);
    EXPECT_EQ(state(), QStringLiteral("2 1111"));
    preview->runButton(10);
    EXPECT_EQ(state(), QStringLiteral("4 1100"));
    EXPECT_EQ(preview->cboPage->Text(), QStringLiteral("4 of 4"));
    preview->runButton(9); // already last
    EXPECT_EQ(state(), QStringLiteral("4 1100"));
    preview->runButton(7);
    EXPECT_EQ(state(), QStringLiteral("3 1111"));
    preview->runButton(6);
    EXPECT_EQ(state(), QStringLiteral("1 0011"));

    // The keys go to the view, the lists and the form itself in turn: they must turn pages
    // whichever of them has the focus, so the form has to see them before a list uses them for
    // itself.
    QTest::keyClick(preview->vspPreview, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(preview->vspPreview->PreviewPage(), 4);
    QTest::keyClick(preview->cboZoomMode, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(preview->vspPreview->PreviewPage(), 3);
    QTest::keyClick(preview.get(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(preview->vspPreview->PreviewPage(), 1);
    QTest::keyClick(preview->cboPage, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(preview->vspPreview->PreviewPage(), 2);

    // List positions count from 0 and pages from 1, so position 2 is page 3.
    preview->cboPage->setListIndex(2);
    EXPECT_EQ(preview->vspPreview->PreviewPage(), 3);
    // A page past the end is held to the last one, here 4 of 4, and the page list follows.
    preview->setPage(99);
    EXPECT_EQ(preview->vspPreview->PreviewPage(), 4);
    EXPECT_EQ(preview->cboPage->Text(), QStringLiteral("4 of 4"));
}

TEST_F(PreviewTest, AOnePageDocumentDisablesPagingAndTheKeysChangeNothing) {
    auto preview = open("repOnePage");
    EXPECT_FALSE(preview->cboPage->isEnabled());
    EXPECT_FALSE(preview->lblPage->isEnabled());
    for (int b : {6, 7, 9, 10})
        EXPECT_FALSE(preview->Button(b)->isEnabled()) << b;
    // The keys reach the form even though the buttons are disabled, so the key handling must
    // itself stay within the one page.
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right}) {
        QTest::keyClick(preview->vspPreview, key, Qt::ControlModifier);
        EXPECT_EQ(preview->vspPreview->PreviewPage(), 1);
    }
    EXPECT_EQ(preview->cboPage->Text(), QStringLiteral("1 of 1"));
}

TEST_F(PreviewTest, NearestZoomPercentageStaysWithTheSmallerValueOnATie) {
    // 300 lies 100 away from both 200 and 400 and goes to 200, while 301 is 101 from 200 but 99
    // from 400 and goes to 400. Values outside the list, such as 0 and 1000, end at its first or
    // last entry.
    const std::pair<double, int> cases[] = {{37.5, 25}, {75, 50},   {120, 100}, {130, 150},  {0, 25},
                                            {10, 25},   {300, 200}, {301, 400}, {1000, 400}, {175, 150}};
    for (const auto& [value, nearest] : cases)
        EXPECT_EQ(frmPreview::NearestZoomPercentage(value), nearest) << value;
}

TEST_F(PreviewTest, ZoomButtonsStepThroughThePercentagesAndStopAtTheEnds) {
    auto preview = open("repFourPages");
    // Button 1 goes to the next listed percentage above the zoom and button 2 to the next one
    // below, whatever the nearest is. From 130 zooming in gives 150; a step up from its nearest
    // entry, 150, would give 200. From 60 zooming out gives 50, not 25. At 400 and at 25 the zoom
    // stays.
    struct Case {
        double start;
        int button;
        double expected;
    } cases[] = {{120, 1, 150}, {130, 1, 150}, {400, 1, 400}, {100, 1, 150}, {25, 2, 25},
                 {120, 2, 100}, {60, 2, 50},   {50, 2, 25},   {200, 1, 400}};
    for (const Case& k : cases) {
        // The order matters: choosing Percentage moves the zoom to a listed value, so an unlisted
        // start such as 130 has to be set after it. The assertion makes sure setPreviewZoom keeps
        // such a value as given.
        preview->cboZoomMode->setText("Percentage");
        preview->setPreviewZoom(k.start);
        ASSERT_DOUBLE_EQ(preview->PreviewZoom(), k.start);
        preview->runButton(k.button);
        EXPECT_DOUBLE_EQ(preview->PreviewZoom(), k.expected) << k.start << " button " << k.button;
        EXPECT_EQ(preview->cboZoomPercentage->Text(), QStringLiteral("%1%").arg(k.expected));
        EXPECT_EQ(preview->cboZoomMode->Text(), QStringLiteral("Percentage"));
    }
    // At either end the button that could go no further is disabled; 150 lies between them and
    // leaves both enabled.
    preview->setPreviewZoom(25);
    EXPECT_TRUE(preview->Button(1)->isEnabled());
    EXPECT_FALSE(preview->Button(2)->isEnabled());
    preview->setPreviewZoom(400);
    EXPECT_FALSE(preview->Button(1)->isEnabled());
    EXPECT_TRUE(preview->Button(2)->isEnabled());
    preview->setPreviewZoom(150);
    EXPECT_TRUE(preview->Button(1)->isEnabled());
    EXPECT_TRUE(preview->Button(2)->isEnabled());
    QTest::keyClick(preview->vspPreview, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(preview->PreviewZoom(), 200);
    QTest::keyClick(preview->vspPreview, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(preview->PreviewZoom(), 150);

    // Choosing a percentage from the list applies it.
    preview->cboZoomPercentage->setListIndex(1);
    EXPECT_DOUBLE_EQ(preview->PreviewZoom(), 50);
}

TEST_F(PreviewTest, ZoomModesFitThePageAndShowTheZoomInEffect) {
    auto preview = open("repFourPages");
    preview->resize(900, 700);
    PrintPreview* view = preview->vspPreview;
    preview->cboZoomMode->setText("Whole Page");
    EXPECT_EQ(view->ZoomMode(), PrintPreview::zmWholePage);
    EXPECT_FALSE(preview->cboZoomPercentage->isEnabled());
    // A fitted zoom is seldom one of the listed values, and a box with an edit field can show any
    // text. In percentage mode, further down, the box becomes a plain list again.
    EXPECT_EQ(preview->cboZoomPercentage->ComboStyle(), RQComboBox::DropdownCombo);
    EXPECT_EQ(preview->cboZoomPercentage->Text(), QStringLiteral("%1%").arg(qRound(preview->PreviewZoom())));
    QRectF page = view->pageRect();
    EXPECT_LE(page.height(), view->viewport()->height());
    // The upper bound alone would also pass for a tiny page, so the page must come within 40
    // pixels of the view as well. That leaves room for the margin around it.
    EXPECT_GT(page.height(), view->viewport()->height() - 40);

    preview->cboZoomMode->setText("Page Width");
    page = view->pageRect();
    EXPECT_LE(page.width(), view->viewport()->width());
    EXPECT_GT(page.width(), view->viewport()->width() - 40);

    // Fitted zoom follows the window.
    const double before = preview->PreviewZoom();
    preview->resize(600, 700);
    // A narrower window must make a page fitted to its width smaller without the mode being chosen
    // again, and the percentage shown must change with it.
    EXPECT_LT(preview->PreviewZoom(), before);
    EXPECT_EQ(preview->cboZoomPercentage->Text(), QStringLiteral("%1%").arg(qRound(preview->PreviewZoom())));

    preview->cboZoomMode->setText("Stretch");
    QCoreApplication::processEvents(); // scroll bars that are no longer needed go
    page = view->pageRect();
    // Stretch fits width and height separately and so gives up the page's proportions. It leaves
    // 24 pixels free in each direction; the tolerance of 2 takes up rounding.
    EXPECT_NEAR(page.width(), view->viewport()->width() - 24, 2);
    EXPECT_NEAR(page.height(), view->viewport()->height() - 24, 2);

    // Back to percentages: the nearest listed one.
    preview->cboZoomMode->setText("Percentage");
    EXPECT_TRUE(preview->cboZoomPercentage->isEnabled());
    EXPECT_EQ(preview->cboZoomPercentage->ComboStyle(), RQComboBox::DropdownList);
    // A zoom that is its own nearest percentage is one of the listed ones, so this holds whatever
    // the stretched zoom was.
    EXPECT_EQ(preview->PreviewZoom(), frmPreview::NearestZoomPercentage(preview->PreviewZoom()));
}

TEST_F(PreviewTest, ScrollKeysMoveByTheControlsSteps) {
    auto preview = open("repFourPages");
    // A small window and a zoom of 200 make the page larger than the view both ways; without that
    // there would be nothing to scroll.
    preview->resize(500, 400);
    preview->cboZoomMode->setText("Percentage");
    preview->setPreviewZoom(200);
    PrintPreview* view = preview->vspPreview;
    view->setScrollTop(0);
    QTest::keyClick(view, Qt::Key_PageDown);
    // Starting from 0, Page Down gives 600, Down adds 150 for 750 and Up takes it back to 600.
    EXPECT_NEAR(view->ScrollTop(), 600, 10);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_NEAR(view->ScrollTop(), 750, 10);
    // Sent to a list, where Up would normally change the selection: the form must scroll the page
    // instead.
    QTest::keyClick(preview->cboZoomMode, Qt::Key_Up);
    EXPECT_NEAR(view->ScrollTop(), 600, 10);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_NEAR(view->ScrollLeft(), 150, 10);
    // Without Ctrl the arrows scroll, they do not turn pages.
    EXPECT_EQ(view->PreviewPage(), 1);
}

TEST_F(PreviewTest, F1OpensHelpAndWordKeysDoNothingWhileTheWordButtonsAreHidden) {
    QList<int> help;
    // Stands in for the main window's help menu and notes each call. The list must stay empty,
    // because F1 in the preview opens the preview's own help page and not a menu item.
    Haldor().setHelpMenuHandler([&](int item) { help << item; });
    const QString before = Haldor().PathToHelp();
    Haldor().setPathToHelp(help::collectionBeside(QCoreApplication::applicationDirPath(), "Detailing"));
    frmPreview preview;
    preview.setReport("repOnePage");
    preview.show();
    QTest::keyClick(preview.vspPreview, Qt::Key_F1);
    // The handler refers to a local list, so it is taken out as soon as the key has been handled.
    Haldor().setHelpMenuHandler({});
    // The preview's own page, not the contents.
    EXPECT_TRUE(help.isEmpty());
    HelpWindow* window = HelpWindow::of(Haldor().PathToHelp());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->page()->source().fileName(), "reports.html");
    EXPECT_EQ(window->page()->source().fragment(), "preview");
    // The help window does not belong to the preview, so it is closed here, and the help path is
    // put back for the tests that follow.
    HelpWindow::closeAll();
    Haldor().setPathToHelp(before);
    QTest::keyClick(preview.vspPreview, Qt::Key_W, Qt::ControlModifier);
    QTest::keyClick(preview.vspPreview, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(preview.isVisible());
}

TEST_F(PreviewTest, TheDesignProgramOffersWordOutputWhenItsComponentIsAvailable) {
    // Records the calls in the order they come, so the test can see that the report's name is set
    // before each output. The available flag plays a Word component that is present or missing.
    struct FakeWord : frmPreview::WordOutput {
        bool available = true;
        QStringList calls;
        bool Available() override { return available; }
        void setReportName(const QString& name) override { calls << "name " + name; }
        void OutputToWord() override { calls << "word"; }
        void OutputToDocumentFile() override { calls << "file"; }
    } word;
    // The setting is static and keeps the address of word, so each preview lives in an inner block
    // that ends before word does.
    frmPreview::setWordOutput(true, &word);
    {
        auto preview = open("repOnePage");
        EXPECT_TRUE(preview->Button(15)->isVisible());
        EXPECT_TRUE(preview->Button(16)->isEnabled());
        QTest::keyClick(preview->vspPreview, Qt::Key_W, Qt::ControlModifier);
        QTest::keyClick(preview->vspPreview, Qt::Key_D, Qt::ControlModifier);
        // Ctrl+W sends to Word and Ctrl+D to a document file, and the name is given anew each
        // time.
        EXPECT_EQ(word.calls, (QStringList{"name repOnePage", "word", "name repOnePage", "file"}));
    }
    word.available = false;
    word.calls.clear();
    {
        auto preview = open("repOnePage");
        EXPECT_TRUE(preview->Button(15)->isVisible());
        // With the component missing the buttons stay visible but disabled, unlike in a program
        // without Word output, where they are hidden. The key must respect that too and call
        // nothing.
        EXPECT_FALSE(preview->Button(15)->isEnabled());
        QTest::keyClick(preview->vspPreview, Qt::Key_W, Qt::ControlModifier);
        EXPECT_TRUE(word.calls.isEmpty());
    }
    // Drops the address of word before it goes out of scope and hides the Word buttons again for
    // later tests.
    frmPreview::setWordOutput(false, nullptr);
}

TEST_F(PreviewTest, PrintingFromThePreviewGoesThroughThePrintDialogToAPdfFile) {
    // Answers the dialogs from a queue. An answer has to be queued before the key or button that
    // opens the dialog, because the dialog runs to its end within that call.
    ScriptedPrompts prompts;
    const QString folder = testsupport::freshFolder();
    auto preview = open(ReportRegistry::SampleReport);
    const int m = preview->vspPreview->PageCount();
    // The range printed further down asks for page 2, so a shorter sample report would make the
    // rest meaningless.
    ASSERT_GE(m, 2);

    PrintRequest all;
    all.printerName = QString(); // the dialog's PDF printer has no name
    all.outputFile = folder + "/all.pdf";
    all.copies = 1;
    prompts.answerPrint(all);
    QTest::keyClick(preview->vspPreview, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().kind, ScriptedPrompts::Kind::Print);
    EXPECT_EQ(pdfPageCount(testsupport::readAll(folder + "/all.pdf")), m);
    // Printing makes the device chosen in the dialog the preview's own, and the title follows.
    EXPECT_EQ(preview->windowTitle(),
              QStringLiteral("Print Preview [%1]").arg(ApplicationPrinter::PdfDeviceName));

    PrintRequest range = all;
    range.outputFile = folder + "/range.pdf";
    range.allPages = false;
    // One page, 2 to 2, in two copies gives 1 x 2 = 2 page objects in the file, fewer or more if
    // either the range or the copies were ignored.
    range.fromPage = 2;
    range.toPage = 2;
    range.copies = 2;
    range.collate = true;
    prompts.answerPrint(range);
    preview->runButton(12);
    EXPECT_EQ(pdfPageCount(testsupport::readAll(folder + "/range.pdf")), 2);

    // A cancelled dialog prints nothing.
    prompts.cancel();
    preview->runButton(12);
    EXPECT_FALSE(QFile::exists(folder + "/cancelled.pdf"));
    // Cancelling is not an error, and neither of the printed files raised a message either.
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The main window's control is made before the system's printers are known: the
// preview follows the default printer's Letter paper, shows it, and every page
// of the PDF printed from it is Letter, the last page's number included.
TEST_F(PreviewTest, AMainControlMadeBeforeALetterPrinterWasKnownPreviewsAndPrintsOnLetter) {
    ApplicationPrinter::setInstalledPrinters({});
    PrintControl early;
    ApplicationPrinter::setInstalledPrinters(
        {{"US Laser", "laser", "USB1", true, true, PrintControl::pprLetter}}, "US Laser");
    ScriptedPrompts prompts;
    const QString folder = testsupport::freshFolder();
    auto preview = std::make_unique<frmPreview>();
    preview->setMainPrintControl(&early);
    preview->setCommonDialog(&dialog);
    preview->setReport(ReportRegistry::SampleReport);
    preview->show();
    PrintControl& shown = preview->vspPreview->control();
    const int m = shown.PageCount();
    ASSERT_GE(m, 2);
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Print Preview [US Laser]"));
    // Letter is 8.5 by 11 inches; at 1440 units to the inch that is 12240 by 15840.
    for (int p = 1; p <= m; ++p)
        EXPECT_EQ(shown.page(p).size, QSizeF(12240, 15840)) << p;

    PrintRequest pdf;
    pdf.outputFile = folder + "/letter.pdf";
    pdf.paperSize = PrintControl::pprLetter;
    prompts.answerPrint(pdf);
    QTest::keyClick(preview->vspPreview, Qt::Key_P, Qt::ControlModifier);
    const QString written = QString::fromLatin1(testsupport::readAll(folder + "/letter.pdf"));
    EXPECT_EQ(pdfPageCount(written.toLatin1()), m);
    // The same paper in PDF points, 72 to the inch: 8.5 x 72 = 612 and 11 x 72 = 792. The pattern
    // also takes the numbers with zero decimals, and the count must match the number of pages.
    static const QRegularExpression letter(QStringLiteral("/MediaBox \\[0 0 612(\\.0+)? 792(\\.0+)?\\]"));
    EXPECT_EQ(int(written.count(letter)), m);
    preview->close();
    // Closing hands the setup back, so the control made without a printer now has the Letter paper
    // as well.
    EXPECT_EQ(early.PaperSize(), PrintControl::pprLetter);
}

// The dialog takes any page number: a range running past the last page prints
// what there is, one starting past it says so (it printed nothing, unsaid).
TEST_F(PreviewTest, APageRangePastTheLastPagePrintsWhatThereIsOrSaysSo) {
    ScriptedPrompts prompts;
    const QString folder = testsupport::freshFolder();
    auto preview = open("repFourPages");
    ASSERT_EQ(preview->vspPreview->PageCount(), 4);
    struct Case {
        int from, to;
        int printed; // pages in the PDF; 0: none written
    };
    // Of the report's 4 pages, 3 to 9 leaves pages 3 and 4, so 2 are printed; 4 to 4 prints the
    // last page alone; 5 to 9 starts past the end and prints none.
    for (const Case& c : {Case{3, 9, 2}, Case{4, 4, 1}, Case{5, 9, 0}}) {
        SCOPED_TRACE(c.from);
        // Where pages are printed no message appears and the OK queued for it is left over.
        // Clearing also restarts the message count for each case.
        prompts.clear();
        PrintRequest range;
        // Each range gets a file of its own, so a file left by an earlier case cannot satisfy or
        // spoil the check for this one.
        range.outputFile = folder + QStringLiteral("/pages%1-%2.pdf").arg(c.from).arg(c.to);
        range.allPages = false;
        range.fromPage = c.from;
        range.toPage = c.to;
        prompts.answerPrint(range);
        prompts.answer(vb::vbOK);
        QTest::keyClick(preview->vspPreview, Qt::Key_P, Qt::ControlModifier);
        if (c.printed > 0) {
            EXPECT_EQ(pdfPageCount(testsupport::readAll(range.outputFile)), c.printed);
            EXPECT_TRUE(prompts.messages().isEmpty());
        } else {
            EXPECT_FALSE(QFile::exists(range.outputFile));
            ASSERT_EQ(prompts.messages().size(), 1);
            EXPECT_EQ(prompts.messages().first().title, "Print");
            EXPECT_EQ(prompts.messages().first().text,
                      "The report could not be printed.\r\n\r\n"
                      "There is nothing to print in pages 5 to 9: the report has 4 pages.");
        }
    }
}

TEST_F(PreviewTest, PrintingPrintsTheDocumentShownAndRunsTheReportAgainOnlyForANewPage) {
    // A report that asks a question as it runs, as the costing report asks
    // for its discount: printing what was previewed asks nothing again.
    ScriptedPrompts prompts;
    int runs = 0;
    ReportRegistry::instance().add("repAsking", [&](PrintControl& c) {
        ++runs;
        // The report asks through the current prompts, which the test answers from its queue. A
        // cancelled question gives no value and counts as an empty answer.
        const QString answer =
            Prompts::current().inputBox("Discount?", "Asking", QString()).value_or(QString());
        c.StartDoc();
        c.Paragraph("Discount " + answer);
        c.EndDoc();
    });
    // Queued before the preview is opened, since the report asks its question while the preview
    // loads.
    prompts.answer(QStringLiteral("5"));
    auto preview = open("repAsking");
    ASSERT_EQ(runs, 1);
    const QString folder = testsupport::freshFolder();

    PrintRequest same;
    same.printerName = QString();
    same.outputFile = folder + "/same.pdf";
    same.copies = 1;
    prompts.answerPrint(same);
    preview->runButton(12);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(pdfPageCount(testsupport::readAll(folder + "/same.pdf")), 1);
    // Looks for the answer in the drawing operations of page 1: after printing, the preview must
    // still hold the document made with the 5.
    bool previewed = false;
    for (const PrintOp& op : preview->vspPreview->control().page(1).ops)
        previewed |= op.text == "Discount 5";
    EXPECT_TRUE(previewed);
    EXPECT_EQ(preview->windowTitle(),
              QStringLiteral("Print Preview [%1]").arg(ApplicationPrinter::PdfDeviceName));

    // Turned to landscape in the dialog: the report runs again for the new page.
    PrintRequest turned = same;
    turned.outputFile = folder + "/turned.pdf";
    // Orientation 2 is landscape, as the check after printing shows. The page changes shape, so
    // the pages already made no longer fit and the report has to run again.
    turned.orientation = 2;
    prompts.answerPrint(turned);
    // The second run asks its question again, after the print dialog has closed, so its answer is
    // queued behind the dialog's.
    prompts.answer(QStringLiteral("5"));
    preview->runButton(12);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(preview->vspPreview->control().Orientation(), PrintControl::orLandscape);
    EXPECT_TRUE(QFile::exists(folder + "/turned.pdf"));
}

TEST_F(PreviewTest, PrinterSetupRendersAgainAndClosingHandsTheSetupBack) {
    ScriptedPrompts prompts;
    int runs = 0;
    ReportRegistry::instance().add("repCounted", [&](PrintControl& c) {
        ++runs;
        pages(c, 2);
    });
    auto preview = open("repCounted");
    EXPECT_EQ(runs, 1);
    PrintRequest setup;
    // Asks for the setup alone: the preview takes over the printer, orientation and copies without
    // printing anything.
    setup.setupOnly = true;
    setup.printerName = "Office Laser";
    setup.orientation = 2;
    setup.copies = 3;
    prompts.answerPrint(setup);
    // Moves off the first page beforehand, so that a return to page 1 after the second run would
    // be noticed.
    preview->setPage(2);
    QTest::keyClick(preview->vspPreview, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(preview->vspPreview->PreviewPage(), 2); // the page shown stays
    EXPECT_EQ(preview->cboPage->Text(), QStringLiteral("2 of 2"));
    EXPECT_EQ(preview->vspPreview->control().Orientation(), PrintControl::orLandscape);
    EXPECT_GT(preview->vspPreview->control().page(1).size.width(),
              preview->vspPreview->control().page(1).size.height());
    // Button 13 opens the same setup as Ctrl+U. Cancelled, it changes nothing, so the report must
    // not run a third time.
    prompts.cancel();
    preview->runButton(13);
    EXPECT_EQ(runs, 2);

    // The main control keeps its old setup while the preview is open; orientation and copies reach
    // it when the preview closes.
    EXPECT_EQ(main.Orientation(), PrintControl::orPortrait);
    preview->runButton(18);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(main.Orientation(), PrintControl::orLandscape);
    EXPECT_EQ(main.Copies(), 3);
}

TEST_F(PreviewTest, AReportThatFailsIsReportedAndWhatItDrewIsShown) {
    ScriptedPrompts prompts;
    auto preview = open("repBroken");
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().first().title, QStringLiteral("Print Preview"));
    EXPECT_TRUE(prompts.messages().first().text.contains("Subscript out of range"));
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->vspPreview->PageCount(), 1);

    // Clears the first failure's message, so that the count of 1 below belongs to the unknown
    // report alone.
    prompts.clear();
    auto unknown = open("repNoSuchReport");
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().text.contains("repNoSuchReport"));
    // A name that is not registered is reported like a failing report, but nothing was drawn: the
    // window opens with no pages and the page list disabled.
    EXPECT_EQ(unknown->vspPreview->PageCount(), 0);
    EXPECT_FALSE(unknown->cboPage->isEnabled());
}

TEST_F(PreviewTest, ThePreviewShowsThePageAsPrintingDrawsIt) {
    auto preview = open(ReportRegistry::SampleReport);
    preview->resize(900, 1200);
    preview->cboZoomMode->setText("Percentage");
    preview->setPreviewZoom(100);
    const QImage shown = preview->vspPreview->grabViewport();
    const QRectF page = preview->vspPreview->pageRect();
    // Drawn at the view's own resolution, to match the screen at a zoom of 100 percent, so that a
    // pixel of one image can be compared with the same pixel of the other.
    const QImage printed = preview->vspPreview->control().PageImage(1, preview->vspPreview->logicalDpiX());
    // Compare a band of the page: the same pixels, give or take anti-aliasing.
    int differ = 0, compared = 0;
    // Samples every third pixel both ways, within the part of the page that lies inside both
    // images.
    for (int y = 0; y < qMin(printed.height(), int(shown.height() - page.top())) - 1; y += 3)
        for (int x = 0; x < qMin(printed.width(), int(shown.width() - page.left())) - 1; x += 3) {
            const QPoint at(int(page.left()) + x, int(page.top()) + y);
            if (!shown.rect().contains(at)) continue;
            ++compared;
            // A difference counts from 65 of the 255 grey levels on, which lets softened edges of
            // letters pass.
            if (std::abs(qGray(shown.pixel(at)) - qGray(printed.pixel(x, y))) > 64) ++differ;
        }
    // Guards against a comparison over next to nothing, which would pass without showing anything.
    ASSERT_GT(compared, 10000);
    // Fewer than one sampled pixel in 200 may differ: with 20000 compared, at most 99.
    EXPECT_LT(differ, compared / 200);
}

// The preview keeps its place and uses the help line as the program's other windows do.
TEST_F(PreviewTest, WindowPositionsAndHelpLineComeFromTheCompanyObject) {
    const QString folder = testsupport::freshFolder("preview");
    clsHaldor& haldor = Haldor();
    // Both paths point into a fresh folder, so no position saved earlier can affect what the
    // window starts with.
    haldor.setPathToApplicationINI(folder + "/Detailing.INI");
    haldor.setPathToWindowPositionsINI(folder + "/WindowPositions.INI");
    RQHelpLine help;
    haldor.setHelpLine(&help);
    {
        auto preview = open("repOnePage");
        ASSERT_NE(preview->rqfrm, nullptr);
        EXPECT_EQ(preview->rqfrm->PathToWindowPositionsINI(), folder + "/WindowPositions.INI");
        EXPECT_EQ(preview->rqfrm->HelpLine(), &help);
        EXPECT_TRUE(preview->rqfrm->StartAtLastSize());
        EXPECT_TRUE(preview->rqfrm->StartAtLastPosition());
        EXPECT_EQ(preview->rqfrm->DefaultWindowState(), 2);
        preview->close();
    }
    // Closing the window writes its state under the form's name; with nothing saved before, that
    // is the default state 2 checked above.
    EXPECT_EQ(ini::readString(folder + "/WindowPositions.INI", "frmPreview", "WindowState"), "2");
    // The help line is a local and the company object outlives the test, so the address and both
    // paths are taken out again.
    haldor.setHelpLine(nullptr);
    haldor.setPathToWindowPositionsINI({});
    haldor.setPathToApplicationINI({});
}

TEST_F(PreviewTest, ToolbarLabelsKeepClearOfTheirLists) {
    auto preview = open("repFourPages");
    // The helper returns the labels that touch a neighbour or are cut off; comparing with an empty
    // list names the offenders when the test fails.
    EXPECT_EQ(testsupport::labelsTouchingOrClipped(preview.get()), QStringList());
}

TEST_F(PreviewTest, TheFirstPageIsOnShowWhileTheRestOfTheReportIsMade) {
    // What the report sees of the preview window while it makes its later pages.
    struct Seen {
        bool visible = false;
        int page = 0;
        QString pageBox;
        bool pageDrawn = false;
    };
    // Gets one entry for page 2 and one for page 3, noted from inside the running report; hence
    // the size of 2 below.
    QList<Seen> seen;
    ReportRegistry::instance().add("repWatched", [&seen](PrintControl& c) {
        c.StartDoc();
        for (int p = 1; p <= 3; ++p) {
            if (p > 1) c.NewPage();
            frmPreview* window = nullptr;
            // The report is given a print control and not the window, so it looks for the preview
            // among the program's top-level windows.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* preview = qobject_cast<frmPreview*>(w)) window = preview;
            // On page 1 nothing is finished yet. From page 2 on, the call to NewPage has completed
            // a page that the window can show.
            if (p > 1 && window) {
                // The page area shows more than a blank page: the first page's text.
                const QImage shown = window->vspPreview->grabViewport();
                const QRectF area = window->vspPreview->pageRect();
                bool inked = false;
                // Starts one pixel inside the page to keep clear of its edge, looks at every
                // second pixel, and stops at the first one darker than mid-grey.
                for (int y = int(area.top()) + 1; y < int(area.bottom()) && !inked; y += 2)
                    for (int x = int(area.left()) + 1; x < int(area.right()) && !inked; x += 2)
                        inked = shown.rect().contains(x, y) && qGray(shown.pixel(x, y)) < 128;
                seen.append(
                    {window->isVisible(), window->vspPreview->PreviewPage(), window->cboPage->Text(), inked});
            }
            c.Paragraph(QStringLiteral("Page %1").arg(p));
        }
        c.EndDoc();
    });

    auto preview = open("repWatched");
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].visible);
    EXPECT_EQ(seen[0].page, 1);
    // Just one page is finished at this moment, so the box reads 1 of 1; the total grows to 3 once
    // the report is complete.
    EXPECT_EQ(seen[0].pageBox, QStringLiteral("1 of 1"));
    EXPECT_TRUE(seen[0].pageDrawn);
    // Once complete the page list holds every page.
    EXPECT_EQ(preview->cboPage->Text(), QStringLiteral("1 of 3"));
    EXPECT_EQ(preview->cboPage->ListCount(), 3);
    EXPECT_TRUE(preview->Button(9)->isEnabled());

    // Loading without showing makes the report without showing the window.
    preview.reset();
    seen.clear();
    frmPreview hidden;
    hidden.setMainPrintControl(&main);
    hidden.setReport("repWatched");
    hidden.Form_Load();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_FALSE(seen[0].visible);
    EXPECT_EQ(hidden.cboPage->Text(), QStringLiteral("1 of 3"));
}

// The window closed (its close box, Alt+F4) while its report is still being made:
// the report is made to its end and the window then closes, once; it did not stay
// open with nothing on show, nor leave the program waiting on a window gone.
TEST_F(PreviewTest, ClosedWhileTheReportIsMadeItClosesOnceTheReportIsComplete) {
    int pagesMade = 0;
    bool shownToTheEnd = false;
    // Asks for the close in the middle of its own run, on page 2, when the first page is already
    // on show, and then goes on to the end.
    ReportRegistry::instance().add("repClosedWhileMade", [&](PrintControl& c) {
        frmPreview* shown = nullptr;
        c.StartDoc();
        for (int p = 1; p <= 3; ++p) {
            if (p > 1) c.NewPage();
            if (p == 2) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* preview = qobject_cast<frmPreview*>(w); preview && preview->isVisible())
                        shown = preview;
                // A failed assertion here leaves the report function and not the whole test, which
                // still keeps the line for page 3 from using a null pointer.
                ASSERT_TRUE(shown);
                // As the close box asks, from the event queue.
                QMetaObject::invokeMethod(shown, "close", Qt::QueuedConnection);
                // Long enough for the pages made to be shown again, and the close to come in.
                QThread::msleep(300);
            }
            // Still visible on page 3 means that the close was held back until the report was
            // done, and did not take the window away under it.
            if (p == 3) shownToTheEnd = shown->isVisible();
            c.Paragraph(QStringLiteral("Page %1").arg(p));
            ++pagesMade;
        }
        c.EndDoc();
    });
    frmPreview preview;
    preview.setMainPrintControl(&main);
    preview.setReport("repClosedWhileMade");
    bool stillOpen = false;
    // Ends the dialog after two seconds if it has not closed by itself, so a fault shows as a
    // failed check and not as a test that hangs. The timer is tied to the preview and cannot fire
    // once that is destroyed.
    QTimer::singleShot(2000, &preview, [&] {
        stillOpen = true;
        preview.done(0);
    });
    // Run as a modal dialog, because the point is that exec returns by itself once the report is
    // complete and the window has closed.
    preview.exec();
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(pagesMade, 3);
    EXPECT_TRUE(shownToTheEnd);
    EXPECT_FALSE(preview.isVisible());
}

/*
 * Tests the printing path from the print dialog to the print backend: clsRQCommonDialog holds the
 * page range and flags and keeps a PrintControl and the application printer in step, while
 * ReportRegistry lays a report out and sends it in one or more runs. Prompt objects play the user:
 * a test queues a PrintRequest as the answer before the dialog is shown, then reads the messages
 * back. Backends and a fake print service record or refuse the runs. The printer list, installed
 * backend, help opener and report registry outlive a single test, so what is installed and put
 * back, and when, matters.
 */
#include "framework/clsRQCommonDialog.h"

#include "framework/ReportRegistry.h"
#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintBackend.h"
#include "platform/print/PrintControl.h"
#include "platform/print/SystemPrinters.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "FakePrintService.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {
// Scripted prompts that also keep the print request the dialog was shown with.
class CapturingPrompts : public ScriptedPrompts {
public:
    QList<PrintRequest> shown;
    bool printDialog(PrintRequest& request) override {
        // The copy is taken before the base class handles the scripted answer, so it shows what
        // the dialog was offered and not what the user chose.
        shown << request;
        return ScriptedPrompts::printDialog(request);
    }
};

// Prints nothing: each run is kept as its page range and the copies the control asked for at that
// moment, so a test can tell two single-copy runs from one run of two.
struct RecordingBackend : PrintBackend {
    struct Call {
        int from, to, copies;
        bool operator==(const Call&) const = default;
    };
    QList<Call> calls;
    void print(const PrintControl& control, int from, int to) override {
        calls.append({from, to, control.Copies()});
    }
};

class PrinterSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Plotter is the printer the collation tests rely on: it cannot collate, so copies in sets
        // have to be sent to it as separate runs.
        ApplicationPrinter::setInstalledPrinters({{"Office Laser", "laser", "USB1", true, true},
                                                  {"Plotter", "plot", "LPT1", false, false},
                                                  {"Colour Inkjet", "ink", "USB2", true, true}},
                                                 "Office Laser");
    }
    void TearDown() override { ApplicationPrinter::setInstalledPrinters({}); }

    static PrintRequest answer(const QString& printer) {
        PrintRequest r;
        r.printerName = printer;
        r.flags = clsRQCommonDialog::PrintFlags;
        return r;
    }
};
} // namespace

TEST_F(PrinterSetupTest, PageRangeSettersKeepMinFromToMaxInOrder) {
    // One setter call and the whole range expected after it; a max of -1 means no upper limit.
    struct Step {
        char field; // m, M, f, t
        qint16 value;
        qint16 min, from, to, max;
    };
    // The value just set wins, and the other bounds move to keep min <= from <= to <= max. From 1,
    // 1, 1 with max 10, setting from to 12 pulls to and max up to 12. From 1, 5, 7 with no max,
    // setting max to 4 pulls from and to down to 4.
    const QList<QList<Step>> tables = {
        {{'m', 5, 5, 5, 5, -1}, {'t', 3, 3, 3, 3, -1}},
        {{'M', 10, 1, 1, 1, 10}, {'f', 12, 1, 12, 12, 12}},
        {{'t', 7, 1, 1, 7, -1}, {'f', 5, 1, 5, 7, -1}, {'M', 4, 1, 4, 4, 4}},
        {{'t', 7, 1, 1, 7, -1}, {'m', 3, 3, 3, 7, -1}, {'M', -1, 3, 3, 7, -1}},
        {{'M', 6, 1, 1, 1, 6}, {'m', 8, 8, 8, 8, 8}},
        {{'t', 9, 1, 1, 9, -1}, {'f', 0, 0, 0, 9, -1}, {'t', -2, -2, -2, -2, -1}},
    };
    for (const auto& table : tables) {
        clsRQCommonDialog d;
        EXPECT_EQ(d.Min(), 1);
        EXPECT_EQ(d.FromPage(), 1);
        EXPECT_EQ(d.ToPage(), 1);
        EXPECT_EQ(d.Max(), -1);
        for (const Step& s : table) {
            switch (s.field) {
            case 'm':
                d.setMin(s.value);
                break;
            case 'M':
                d.setMax(s.value);
                break;
            case 'f':
                d.setFromPage(s.value);
                break;
            case 't':
                d.setToPage(s.value);
                break;
            }
            EXPECT_EQ(d.Min(), s.min) << s.field << s.value;
            EXPECT_EQ(d.FromPage(), s.from) << s.field << s.value;
            EXPECT_EQ(d.ToPage(), s.to) << s.field << s.value;
            EXPECT_EQ(d.Max(), s.max) << s.field << s.value;
        }
    }
}

TEST_F(PrinterSetupTest, TakingAControlMovesItsSetupIntoTheApplicationPrinterWithEachNumbering) {
    PrintControl control;
    control.setDevice("Colour Inkjet");
    control.setOrientation(PrintControl::orLandscape);
    control.setCopies(3);
    control.setCollate(0);
    control.setDuplex(PrintControl::dupVertical);
    clsRQCommonDialog d;
    // Taking the control copies its device, orientation, copies, collation and duplex into the
    // application printer, which is why the control is set up first.
    d.setVSPrinter(&control);
    const ApplicationPrinter& printer = ApplicationPrinter::instance();
    EXPECT_EQ(printer.DeviceName(), QStringLiteral("Colour Inkjet"));
    // A4 is 210 mm or 11906 twips wide; the figure is that of the upright sheet although the
    // orientation is landscape.
    EXPECT_EQ(printer.Width(), 11906);
    EXPECT_EQ(printer.Orientation(), 2);
    EXPECT_EQ(printer.Copies(), 3);
    EXPECT_FALSE(d.PrinterCollate());
    EXPECT_EQ(printer.Duplex(), 3); // control 2 (vertical) is the printer's 3
    EXPECT_EQ(control.Duplex(), PrintControl::dupVertical);

    // Each setter writes back what the printer took.
    d.setOrientation(1);
    EXPECT_EQ(control.Orientation(), PrintControl::orPortrait);
    d.setOrientation(7);
    EXPECT_EQ(d.Orientation(), 1);
    EXPECT_EQ(control.Orientation(), PrintControl::orPortrait);
    // The printer counts duplex from 1 for single-sided, so its 2 is horizontal, where the
    // control's 2 is vertical.
    d.setPrinterDuplex(2);
    EXPECT_EQ(control.Duplex(), PrintControl::dupHorizontal);
    d.setPrinterCollate(true);
    EXPECT_EQ(control.Collate(), 1);
    EXPECT_TRUE(d.Flags() & clsRQCommonDialog::PD_COLLATE);
    // The flags are replaced as a whole: the collate bit seen just above is not among the new
    // ones, so collation goes off on the control too.
    d.setFlags(clsRQCommonDialog::PD_NOSELECTION);
    EXPECT_EQ(control.Collate(), 0);
    d.setPrinterWidth(12240.4);
    EXPECT_EQ(control.PaperWidth(), 12240);

    // A control naming a printer that is not installed follows the application printer.
    PrintControl stranger;
    stranger.setDevice("Nowhere Printer");
    d.setVSPrinter(&stranger);
    EXPECT_EQ(printer.DeviceName(), QStringLiteral("Colour Inkjet"));
    EXPECT_EQ(stranger.Device(), QStringLiteral("Colour Inkjet"));
}

TEST_F(PrinterSetupTest, TheDialogIsShownWithThePageRangeAndThePrinter) {
    CapturingPrompts prompts;
    prompts.cancel();
    PrintControl control;
    clsRQCommonDialog d;
    d.setVSPrinter(&control);
    d.setFlags(clsRQCommonDialog::PrintFlags);
    EXPECT_FALSE(d.ShowPrinter());
    ASSERT_EQ(prompts.shown.size(), 1);
    const PrintRequest& shown = prompts.shown.first();
    EXPECT_EQ(shown.flags, 1048596);
    EXPECT_EQ(shown.minPage, 1);
    // The dialog object's max of -1, no limit, goes out as the largest 16-bit page number: -1 read
    // as unsigned is 65535.
    EXPECT_EQ(shown.maxPage, 65535);
    EXPECT_EQ(shown.fromPage, 1);
    EXPECT_EQ(shown.toPage, 1);
    EXPECT_TRUE(shown.allPages);
    EXPECT_EQ(shown.printerName, QStringLiteral("Office Laser"));
    // Cancelling changes nothing.
    EXPECT_EQ(d.Flags(), 1048596);
    EXPECT_EQ(ApplicationPrinter::instance().DeviceName(), QStringLiteral("Office Laser"));
}

TEST_F(PrinterSetupTest, AConfirmedDialogTakesPrinterRangeCopiesCollationDuplexAndOrientation) {
    ScriptedPrompts prompts;
    PrintControl control;
    clsRQCommonDialog d;
    d.setVSPrinter(&control);
    d.setParent(nullptr);
    d.setFlags(clsRQCommonDialog::PrintFlags);

    PrintRequest pages = answer("Colour Inkjet");
    pages.allPages = false;
    pages.fromPage = 2;
    pages.toPage = 3;
    pages.copies = 2;
    pages.collate = true;
    pages.duplex = 2; // vertical in the dialog's numbering
    pages.orientation = 2;
    prompts.answerPrint(pages);
    ASSERT_TRUE(d.ShowPrinter());
    EXPECT_EQ(d.PrinterDeviceName(), QStringLiteral("Colour Inkjet"));
    EXPECT_EQ(control.Device(), QStringLiteral("Colour Inkjet"));
    EXPECT_TRUE(d.Flags() & clsRQCommonDialog::PD_PAGENUMS);
    EXPECT_EQ(d.FromPage(), 2);
    EXPECT_EQ(d.ToPage(), 3);
    EXPECT_EQ(d.Copies(), 2);
    EXPECT_EQ(control.Copies(), 2);
    EXPECT_TRUE(d.PrinterCollate());
    EXPECT_EQ(control.Collate(), 1);
    // Vertical is 2 in the dialog and the control but 3 in the printer's numbering, which
    // PrinterDuplex uses. A number passed across without conversion would turn the pages the wrong
    // way.
    EXPECT_EQ(d.PrinterDuplex(), 3);
    EXPECT_EQ(control.Duplex(), PrintControl::dupVertical);
    EXPECT_EQ(d.Orientation(), 2);
    EXPECT_EQ(control.Orientation(), PrintControl::orLandscape);

    // Page numbers beyond the 16-bit fields are held at their largest value.
    PrintRequest far = pages;
    // A plain cast of 40000 to 16 bits would give -25536, so larger numbers stop at 32767.
    far.fromPage = 40000;
    far.toPage = 65535;
    prompts.answerPrint(far);
    ASSERT_TRUE(d.ShowPrinter());
    EXPECT_EQ(d.FromPage(), 32767);
    EXPECT_EQ(d.ToPage(), 32767);
    // Back to a range that differs from the defaults, so the next dialog can show that it is left
    // alone.
    d.setFromPage(2);
    d.setToPage(3);

    // All pages: the range stays for next time and the page-numbers bit goes.
    PrintRequest all = answer("Office Laser");
    all.copies = 1;
    all.collate = false;
    prompts.answerPrint(all);
    ASSERT_TRUE(d.ShowPrinter());
    EXPECT_FALSE(d.Flags() & clsRQCommonDialog::PD_PAGENUMS);
    EXPECT_EQ(d.FromPage(), 2);
    EXPECT_EQ(d.ToPage(), 3);
    EXPECT_FALSE(d.PrinterCollate());
    EXPECT_EQ(control.Collate(), 0);
    EXPECT_EQ(d.PrinterDuplex(), 1);
    EXPECT_EQ(d.Orientation(), 1);
    EXPECT_EQ(control.Orientation(), PrintControl::orPortrait);

    // A PDF file chosen in the dialog prints to that file.
    PrintRequest pdf = answer(QString());
    pdf.outputFile = "/tmp/out.pdf";
    prompts.answerPrint(pdf);
    ASSERT_TRUE(d.ShowPrinter());
    EXPECT_EQ(control.Device(), ApplicationPrinter::PdfDeviceName);
    EXPECT_EQ(control.OutputFile(), QStringLiteral("/tmp/out.pdf"));
    prompts.answerPrint(answer("Office Laser"));
    ASSERT_TRUE(d.ShowPrinter());
    // The file name belongs to the PDF choice; choosing an installed printer clears it.
    EXPECT_TRUE(control.OutputFile().isEmpty());
}

// The dialog is shown with the paper the control lays out on, and the paper the
// user chooses there is the one the report is then laid out and printed on: an
// A4 layout sent to Letter paper lost its foot and its page numbers.
TEST_F(PrinterSetupTest, ThePaperChosenInTheDialogIsThePaperTheReportIsLaidOutAndPrintedOn) {
    RecordingBackend backend;
    // install returns the backend that was in place. It is put back at the end, since the
    // recording one is a local of this test.
    PrintBackend* previous = PrintBackend::install(&backend);
    CapturingPrompts prompts;
    PrintControl control;
    ASSERT_EQ(control.PaperSize(), PrintControl::pprA4);
    clsRQCommonDialog d;
    ReportRegistry::instance().add(QStringLiteral("repPaperProbe"), [](PrintControl& c) {
        c.StartDoc();
        // 120 lines are more than one page holds, so page breaks and the foot of full pages are
        // put to the test.
        for (int i = 1; i <= 120; ++i)
            c.Paragraph(QStringLiteral("Line %1").arg(i));
        c.EndDoc();
    });

    PrintRequest letter = answer("Office Laser");
    letter.paperSize = PrintControl::pprLetter;
    prompts.answerPrint(letter);
    // Runs the whole path: the dialog opens with the control's A4, the answer changes the control
    // to Letter, and the report is laid out on that.
    ASSERT_TRUE(ReportRegistry::printReport(QStringLiteral("repPaperProbe"), control, d, nullptr, {}));
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].paperSize, PrintControl::pprA4);
    EXPECT_EQ(control.PaperSize(), PrintControl::pprLetter);
    // Letter is 8.5 by 11 inches; at 1440 twips an inch that is 12240 by 15840.
    EXPECT_EQ(d.PrinterWidth(), 12240);
    ASSERT_GT(control.PageCount(), 1);
    EXPECT_EQ(backend.calls, (QList<RecordingBackend::Call>{{1, control.PageCount(), 1}}));
    for (int p = 1; p <= control.PageCount(); ++p) {
        EXPECT_EQ(control.page(p).size, QSizeF(12240, 15840)) << p;
        // A4 is about 16838 twips high, so lines placed for A4 could run past the 15840 of Letter.
        // The y1 of each item must not pass the bottom margin.
        for (const PrintOp& op : control.page(p).ops)
            EXPECT_LE(op.y1, 15840 - control.MarginBottom()) << p << " " << op.text.toStdString();
    }

    // Shown again with the paper now held; a custom or unknown answer keeps it.
    PrintRequest odd = answer("Office Laser");
    odd.paperSize = PrintControl::pprUser;
    prompts.answerPrint(odd);
    ASSERT_TRUE(d.ShowPrinter());
    EXPECT_EQ(prompts.shown.last().paperSize, PrintControl::pprLetter);
    EXPECT_EQ(control.PaperSize(), PrintControl::pprLetter);
    odd.paperSize = 0;
    prompts.answerPrint(odd);
    ASSERT_TRUE(d.ShowPrinter());
    EXPECT_EQ(control.PaperSize(), PrintControl::pprLetter);
    PrintBackend::install(previous);
}

// The main window's control is made before the system's printers are known (they
// are asked for at the first print command): it then follows the system's default
// printer and its paper, unless a printer or paper was chosen for it since.
TEST_F(PrinterSetupTest, AControlMadeBeforeThePrintersWereKnownFollowsTheDefaultPrinter) {
    // An empty list is the state before the system has been asked, and a control made in it is set
    // to the PDF device.
    ApplicationPrinter::setInstalledPrinters({});
    PrintControl vspMain;
    PrintControl chosenPaper;
    chosenPaper.setPaperSize(PrintControl::pprA3);
    ApplicationPrinter::setInstalledPrinters(
        {{"Office Laser", "laser", "USB1", true, true, PrintControl::pprLetter}}, "Office Laser");
    // Installing printers does not touch existing controls; the switch to the default printer
    // comes with the next print command.
    ASSERT_EQ(vspMain.Device(), ApplicationPrinter::PdfDeviceName);

    CapturingPrompts prompts; // each dialog cancelled
    // Cancelling returns false, yet the control keeps the default printer and its paper, since it
    // took them over before the dialog opened.
    EXPECT_FALSE(ReportRegistry::printSetup(vspMain));
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].printerName, QStringLiteral("Office Laser"));
    EXPECT_EQ(prompts.shown[0].paperSize, PrintControl::pprLetter);
    EXPECT_EQ(vspMain.Device(), QStringLiteral("Office Laser"));
    EXPECT_EQ(vspMain.PaperSize(), PrintControl::pprLetter);
    EXPECT_DOUBLE_EQ(vspMain.PageHeight(), 15840);

    EXPECT_FALSE(ReportRegistry::printSetup(chosenPaper));
    EXPECT_EQ(prompts.shown.last().paperSize, PrintControl::pprA3);
    EXPECT_EQ(chosenPaper.PaperSize(), PrintControl::pprA3);

    // Once followed, the printer and paper chosen later are kept.
    RecordingBackend backend;
    PrintBackend* previous = PrintBackend::install(&backend);
    ReportRegistry::instance().add(QStringLiteral("repPaperProbe"), [](PrintControl& c) {
        c.StartDoc();
        c.Paragraph(QStringLiteral("Line"));
        c.EndDoc();
    });
    // The PDF device is now the user's own choice, so the setup below must not move the control
    // back to Office Laser.
    PrintRequest pdf = answer(QString());
    pdf.outputFile = testsupport::homeFolder() + "/report.pdf";
    pdf.paperSize = PrintControl::pprA4;
    prompts.answerPrint(pdf);
    clsRQCommonDialog d;
    EXPECT_TRUE(ReportRegistry::printReport(QStringLiteral("repPaperProbe"), vspMain, d, nullptr, {}));
    EXPECT_EQ(vspMain.Device(), ApplicationPrinter::PdfDeviceName);
    EXPECT_FALSE(ReportRegistry::printSetup(vspMain));
    // The PDF device is offered to the dialog as an empty printer name, the same form in which the
    // answer above chose it.
    EXPECT_EQ(prompts.shown.last().printerName, QString());
    EXPECT_EQ(prompts.shown.last().paperSize, PrintControl::pprA4);
    EXPECT_EQ(vspMain.PaperSize(), PrintControl::pprA4);
    EXPECT_EQ(backend.calls.size(), 1);
    PrintBackend::install(previous);
}

TEST_F(PrinterSetupTest, ManualCollationPrintsTheRangeOncePerCopyOnAControlThatCannotCollate) {
    RecordingBackend backend;
    PrintBackend* previous = PrintBackend::install(&backend);
    ScriptedPrompts prompts;
    PrintControl control;
    // StartDoc opens page 1 and the two NewPage calls add pages 2 and 3, so the range 2 to 3 lies
    // within the document.
    control.StartDoc();
    control.NewPage();
    control.NewPage();
    control.EndDoc();
    clsRQCommonDialog d;
    d.setVSPrinter(&control);
    d.setFlags(clsRQCommonDialog::PrintFlags);
    PrintRequest r = answer("Plotter");
    r.allPages = false;
    r.fromPage = 2;
    r.toPage = 3;
    r.copies = 2;
    r.collate = true;
    prompts.answerPrint(r);
    ASSERT_TRUE(d.ShowPrinter());
    // Collation was asked for, but Plotter cannot do it, so the control stays uncollated and
    // printHeldDocument makes the sets itself.
    EXPECT_EQ(control.Collate(), 0);
    ReportRegistry::printHeldDocument(control, d);
    // Two copies of pages 2 to 3 become two runs with one copy each. The control's Copies reads 1
    // during each run and is 2 again afterwards; left at 2, each set would be asked for twice.
    EXPECT_EQ(backend.calls, (QList<RecordingBackend::Call>{{2, 3, 1}, {2, 3, 1}}));
    EXPECT_EQ(control.Copies(), 2);

    // A failing run still leaves the control with the copies asked for.
    struct FailingBackend : PrintBackend {
        void print(const PrintControl&, int, int) override {
            throw std::runtime_error("Printer out of paper");
        }
    } failing;
    PrintBackend::install(&failing);
    // The exception passes through to the caller, but Copies has to be put back to 2 on the way
    // out.
    EXPECT_THROW(ReportRegistry::printHeldDocument(control, d), std::runtime_error);
    EXPECT_EQ(control.Copies(), 2);
    PrintBackend::install(&backend);

    // A printer that collates gets one run and makes the copies itself.
    backend.calls.clear();
    r.printerName = "Office Laser";
    r.allPages = true;
    prompts.answerPrint(r);
    ASSERT_TRUE(d.ShowPrinter());
    ReportRegistry::printHeldDocument(control, d);
    // All pages were chosen this time, so the run covers 1 to 3 although the request still carries
    // 2 to 3, and both copies go in one call.
    EXPECT_EQ(backend.calls, (QList<RecordingBackend::Call>{{1, 3, 2}}));
    PrintBackend::install(previous);
}

// Copies sent one at a time to a stopped printer that cannot collate: the
// user is told once that it is stopped, not once a copy; a print after it is
// told again.
TEST_F(PrinterSetupTest, AStoppedPrinterIsToldOnceForCopiesSentOneAtATime) {
    FakePrintService service(QStringLiteral("Plotter"));
    // Held means the system took the job but the printer is stopped, so the copies count as sent
    // and the user gets a notice.
    service.outcome = SystemPrintService::Outcome::Held;
    // The system backend is used in place of a recording one, so that the runs reach the fake
    // service and its outcome turns into a message.
    PrintBackend* previous = PrintBackend::install(&SystemPrinters::backend());
    ScriptedPrompts prompts;
    PrintControl control;
    control.StartDoc();
    control.NewPage();
    control.EndDoc();
    clsRQCommonDialog d;
    d.setVSPrinter(&control);
    d.setFlags(clsRQCommonDialog::PrintFlags);
    PrintRequest r = answer("Plotter");
    r.copies = 3;
    r.collate = true;
    prompts.answerPrint(r);
    ASSERT_TRUE(d.ShowPrinter());
    ASSERT_EQ(control.Collate(), 0);
    const QString stopped = "The document was sent to the printer \"Plotter\", which is stopped: it will "
                            "print when the printer is started again.";
    // The second pass shows that the notice is held back within one print and not for good: each
    // pass sends 3 jobs and shows 1 message.
    for (int print = 1; print <= 2; ++print) {
        SCOPED_TRACE(print);
        prompts.clear();
        service.jobs.clear();
        ReportRegistry::printHeldDocument(control, d);
        EXPECT_EQ(service.jobs.size(), 3);
        const auto messages = prompts.messages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, stopped);
    }
    PrintBackend::install(previous);
}

// Copies sent one at a time to a printer that cannot collate: one refused
// after others were printed said the report could not be printed, and the
// user printed again the copies already out. The message says how many are.
TEST_F(PrinterSetupTest, ACopyRefusedAfterOthersPrintedSaysHowManyWere) {
    struct FailingAt : PrintBackend {
        int failAt = 0; // the run that fails, from 1
        int runs = 0;
        void print(const PrintControl&, int, int) override {
            // Runs count from 1, so a failAt of 0 matches none and every copy is printed.
            if (++runs == failAt) throw std::runtime_error("Printer out of paper");
        }
    } backend;
    PrintBackend* previous = PrintBackend::install(&backend);
    ReportRegistry::instance().add(QStringLiteral("repCopiesProbe"), [](PrintControl& c) {
        c.StartDoc();
        c.Paragraph(QStringLiteral("Line"));
        c.EndDoc();
    });
    // A failure on run 1 means nothing came out, so the plain message is used. On run 2 of 3, one
    // copy is out and the text says "was"; on run 3, two are out and it says "were". Printing
    // stops at the failed run, so runs equals failAt there.
    const struct {
        int failAt;
        int runs;
        const char* said;
    } cases[] = {
        {1, 1, "The report could not be printed.\r\n\r\nPrinter out of paper"},
        {2, 2, "Only 1 of the 3 copies of the report was printed.\r\n\r\nPrinter out of paper"},
        {3, 3, "Only 2 of the 3 copies of the report were printed.\r\n\r\nPrinter out of paper"},
        {0, 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failAt);
        backend.failAt = c.failAt;
        backend.runs = 0;
        ScriptedPrompts prompts;
        PrintRequest r = answer("Plotter");
        r.copies = 3;
        r.collate = true;
        prompts.answerPrint(r);
        PrintControl vspMain;
        clsRQCommonDialog d;
        // True only when every copy went out; a failure is shown to the user and returned as
        // false, not thrown.
        EXPECT_EQ(ReportRegistry::printReport(QStringLiteral("repCopiesProbe"), vspMain, d, nullptr, {}),
                  c.said == nullptr);
        EXPECT_EQ(backend.runs, c.runs);
        EXPECT_EQ(vspMain.Copies(), 3);
        const auto messages = prompts.messages();
        ASSERT_EQ(messages.size(), c.said ? 1 : 0);
        if (c.said) {
            EXPECT_EQ(messages[0].title, "Print");
            EXPECT_EQ(messages[0].text, QLatin1String(c.said));
        }
    }
    ReportRegistry::instance().remove(QStringLiteral("repCopiesProbe"));
    PrintBackend::install(previous);
}

TEST_F(PrinterSetupTest, HelpOpensTheFileForContentsAndSearchOnly) {
    QList<std::tuple<QString, qint16, QString>> opened;
    // The opener is static and this one writes to a local list, so it must be cleared before the
    // test ends.
    clsRQCommonDialog::setHelpOpener([&](const QString& file, qint16 command, const QString& key) {
        opened.append({file, command, key});
        return true;
    });
    const QString help = testsupport::freshFolder("help") + "/Detailing.HLP";
    testsupport::writeAll(help, "help");
    clsRQCommonDialog d;
    d.setHelpFile(help);
    d.ShowHelp(); // command 0, never set
    // 5 is neither of the two commands that open help, so the opener is not called, just as with
    // 0.
    d.setHelpCommand(5);
    d.ShowHelp();
    EXPECT_TRUE(opened.isEmpty());
    d.setHelpCommand(clsRQCommonDialog::HELP_CONTENTS);
    d.ShowHelp();
    d.setHelpCommand(clsRQCommonDialog::HELP_PARTIALKEY);
    d.ShowHelp();
    clsRQCommonDialog::setHelpOpener({});
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], std::make_tuple(help, qint16(3), QString()));
    EXPECT_EQ(std::get<1>(opened[1]), 261);
    // The text ends at the first null byte, as in a C string, and a byte above 127 is read as a
    // single character: E9 becomes e acute. A null pointer gives an empty string.
    EXPECT_EQ(clsRQCommonDialog::GetStrFromPtrA("HP LaserJet\0ignored"), QStringLiteral("HP LaserJet"));
    EXPECT_EQ(clsRQCommonDialog::GetStrFromPtrA("Caf\xe9"), QString::fromUtf8("Café"));
    EXPECT_EQ(clsRQCommonDialog::GetStrFromPtrA(nullptr), QString());
}

TEST_F(PrinterSetupTest, HelpThatCannotBeShownSaysSoAndNamesTheFile) {
    ScriptedPrompts prompts;
    int opened = 0;
    bool viewer = false;
    clsRQCommonDialog::setHelpOpener([&](const QString&, qint16, const QString&) {
        ++opened;
        return viewer;
    });
    const QString folder = testsupport::freshFolder("help");
    clsRQCommonDialog d;
    d.setHelpCommand(clsRQCommonDialog::HELP_CONTENTS);
    d.setHelpFile(folder + "/Detailing.HLP"); // not there
    d.ShowHelp();
    testsupport::writeAll(folder + "/Detailing.HLP", "help");
    d.ShowHelp(); // there, but nothing can show it
    viewer = true;
    d.ShowHelp();
    clsRQCommonDialog::setHelpOpener({});
    // Three calls reach the opener twice, because the missing file is caught before it is asked.
    // The third call succeeds, so just two messages appear.
    EXPECT_EQ(opened, 2);
    const auto messages = prompts.messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].text, "The help file cannot be found:\r\r" + folder + "/Detailing.HLP");
    EXPECT_EQ(messages[0].title, "Help");
    EXPECT_EQ(messages[0].buttons, vb::vbExclamation);
    EXPECT_EQ(messages[1].text, "The help file cannot be opened:\r\r" + folder + "/Detailing.HLP");
}

// The object never keeps a print control that is gone.
TEST_F(PrinterSetupTest, AControlDestroyedAfterBeingHandedOverIsForgotten) {
    clsRQCommonDialog d;
    {
        PrintControl control;
        d.setVSPrinter(&control);
        EXPECT_EQ(d.VSPrinter(), &control);
    }
    // Must read null once the control is destroyed, or the setters below would write through a
    // dangling pointer.
    EXPECT_EQ(d.VSPrinter(), nullptr);
    d.setCopies(2); // reaches only the application printer
    d.setFlags(clsRQCommonDialog::PrintFlags);
    d.setOrientation(2);
    EXPECT_EQ(d.Copies(), 2);
    EXPECT_EQ(d.Orientation(), 2);
}

// A report sent to a queue that rejects jobs said nothing and returned as
// printed; now the user reads why it was not printed, in the print system's words.
TEST_F(PrinterSetupTest, AReportTheQueueRefusesIsReportedNotPrinted) {
    FakePrintService service(QStringLiteral("Office Laser"));
    PrintBackend* previous = PrintBackend::install(&SystemPrinters::backend());
    ReportRegistry::instance().add(QStringLiteral("repRefusedProbe"), [](PrintControl& c) {
        c.StartDoc();
        c.Paragraph(QStringLiteral("Line"));
        c.NewPage();
        c.Paragraph(QStringLiteral("Line"));
        c.EndDoc();
    });
    PrintControl vspMain;
    // The refused print comes first, on the same control, so the second pass also shows that a
    // refusal does not stop a later print.
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused);
        service.outcome = refused ? SystemPrintService::Outcome::Refused : SystemPrintService::Outcome::Printed;
        service.reason = refused ? QStringLiteral("Destination \"Office Laser\" is not accepting jobs.") : QString();
        service.jobs.clear();
        ScriptedPrompts prompts;
        prompts.answerPrint(answer("Office Laser"));
        clsRQCommonDialog d;
        EXPECT_EQ(ReportRegistry::printReport(QStringLiteral("repRefusedProbe"), vspMain, d, nullptr, {}), !refused);
        // The service records the job even when it refuses it, so one entry means a single attempt
        // with no retry.
        ASSERT_EQ(service.jobs.size(), 1);
        EXPECT_EQ(service.jobs[0].printerName, "Office Laser");
        EXPECT_EQ(service.jobs[0].pages, 2);
        const auto messages = prompts.messages();
        ASSERT_EQ(messages.size(), refused ? 1 : 0);
        if (refused) {
            EXPECT_EQ(messages[0].title, "Print");
            EXPECT_EQ(messages[0].text, "The report could not be printed.\r\n\r\nThe printer \"Office Laser\" did not "
                                        "take the document: Destination \"Office Laser\" is not accepting jobs.");
        }
    }
    PrintBackend::install(previous);
}

// Print Setup offered the printers the program found at start: one deleted
// since was still offered, one added since was not.
TEST_F(PrinterSetupTest, PrintSetupOffersThePrintersTheSystemHasNow) {
    FakePrintService service(QStringLiteral("Office Laser"));
    service.list << FakePrintService::printerNamed(QStringLiteral("Plotter"));
    ASSERT_TRUE(SystemPrinters::refresh());
    CapturingPrompts prompts;
    PrintControl vspMain;
    prompts.cancel();
    EXPECT_FALSE(ReportRegistry::printSetup(vspMain));
    ASSERT_EQ(prompts.shown.size(), 1);
    // The PDF device is not one of the system's printers; it is added after them.
    EXPECT_EQ(prompts.shown[0].printers,
              QStringList({"Office Laser", "Plotter", ApplicationPrinter::PdfDeviceName}));

    service.list.removeLast();
    service.list << FakePrintService::printerNamed(QStringLiteral("Colour Inkjet"));
    prompts.cancel();
    // The test calls no refresh after changing the list, so printSetup has to ask the system
    // itself before it opens the dialog.
    EXPECT_FALSE(ReportRegistry::printSetup(vspMain));
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[1].printers,
              QStringList({"Office Laser", "Colour Inkjet", ApplicationPrinter::PdfDeviceName}));
}

// A printer chosen in the print dialog that the program does not know (added
// while the dialog was open) left the printer before in place: the report
// printed there and was said printed. Now nothing prints and the user is told.
TEST_F(PrinterSetupTest, APrinterTheProgramDoesNotKnowPrintsNothingElsewhere) {
    RecordingBackend backend;
    PrintBackend* previous = PrintBackend::install(&backend);
    ReportRegistry::instance().add(QStringLiteral("repUnknownPrinterProbe"), [](PrintControl& c) {
        c.StartDoc();
        c.Paragraph(QStringLiteral("Line"));
        c.EndDoc();
    });
    PrintControl vspMain;
    ScriptedPrompts prompts;
    prompts.answerPrint(answer("Queue Added Later"));
    clsRQCommonDialog d;
    EXPECT_FALSE(ReportRegistry::printReport(QStringLiteral("repUnknownPrinterProbe"), vspMain, d, nullptr, {}));
    // The report must stop before the backend is reached; falling back to Office Laser would print
    // on a device the user did not choose.
    EXPECT_TRUE(backend.calls.isEmpty());
    const auto messages = prompts.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, "Print");
    EXPECT_EQ(messages[0].text, "The printer \"Queue Added Later\" is not available. Print again to choose from "
                                "the printers there are now.");
    // The refused choice leaves no trace: the application printer and the control keep the printer
    // from before.
    EXPECT_EQ(ApplicationPrinter::instance().DeviceName(), "Office Laser");
    EXPECT_EQ(vspMain.Device(), "Office Laser");

    // A printer it knows prints as before.
    prompts.clear();
    prompts.answerPrint(answer("Plotter"));
    // The same dialog object is used again, so the earlier refusal must not carry over into this
    // print.
    EXPECT_TRUE(ReportRegistry::printReport(QStringLiteral("repUnknownPrinterProbe"), vspMain, d, nullptr, {}));
    EXPECT_EQ(backend.calls.size(), 1);
    EXPECT_EQ(vspMain.Device(), "Plotter");
    EXPECT_TRUE(prompts.messages().isEmpty());
    PrintBackend::install(previous);
}

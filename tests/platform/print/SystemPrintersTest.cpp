#include "platform/print/SystemPrinters.h"

#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintBackend.h"
#include "platform/print/PrintControl.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/prompts/SystemPrintService.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "FakePrintService.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

// A printer the program still lists but the system no longer has is refused
// by its name, through the print support module, before anything is sent.
TEST(SystemPrinters, APrinterTheSystemDoesNotHaveIsRefusedByName) {
    const QString name = QStringLiteral("Printer Taken Away 39");
    ApplicationPrinter::setInstalledPrinters({{name, "laser", "USB1", true, true}}, name);
    PrintControl c;
    c.StartDoc();
    c.Paragraph("x");
    c.EndDoc();
    c.setDevice(name);
    try {
        SystemPrinters::backend().print(c, 1, 1);
        ADD_FAILURE() << "printed to a printer the system does not have";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::errInvalidCall);
        EXPECT_EQ(e.description(), "The printer \"" + name + "\" is not available.");
    }
    ApplicationPrinter::setInstalledPrinters({});
}

// What the print system does with a job is what the user is told: a job it
// did not take is an error that says why in the print system's words (it was
// reported printed), and one held by a stopped printer is printed but said
// to wait for the printer.
TEST(SystemPrinters, AJobThePrintSystemRefusesOrHoldsIsNotReportedPrinted) {
    const QString name = QStringLiteral("Queue 7");
    ApplicationPrinter::setInstalledPrinters({{name, "laser", QString(), true, true}}, name);
    FakePrintService service(name);
    PrintControl c;
    c.StartDoc();
    c.Paragraph("one");
    c.NewPage();
    c.Paragraph("two");
    c.NewPage();
    c.Paragraph("three");
    c.EndDoc();
    c.setDevice(name);
    c.setCopies(2);

    using O = SystemPrintService::Outcome;
    const QString held = "The document was sent to the printer \"Queue 7\", which is stopped: "
                         "it will print when the printer is started again.";
    const struct {
        O outcome;
        QString reason;
        QString error;   // empty: printed
        QString message; // the message shown beside, if any
    } cases[] = {
        {O::Printed, {}, {}, {}},
        {O::Held, {}, {}, held},
        {O::Refused, "Destination \"Queue 7\" is not accepting jobs.",
         "The printer \"Queue 7\" did not take the document: Destination \"Queue 7\" is not accepting jobs.", {}},
        {O::Refused, {}, "The printer \"Queue 7\" did not take the document.", {}},
        {O::PrinterUnavailable, {}, "The printer \"Queue 7\" is not available.", {}},
        {O::NotStarted, {}, "The printer \"Queue 7\" could not start the document.", {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(int(k.outcome));
        ScriptedPrompts prompts;
        service.outcome = k.outcome;
        service.reason = k.reason;
        service.jobs.clear();
        service.pagesDrawn = 0;
        QString error;
        try {
            SystemPrinters::backend().print(c, 2, 3);
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::errInvalidCall);
            error = e.description();
        }
        EXPECT_EQ(error, k.error);
        const auto messages = prompts.messages();
        ASSERT_EQ(messages.size(), k.message.isEmpty() ? 0 : 1);
        if (!k.message.isEmpty()) {
            EXPECT_EQ(messages[0].text, k.message);
            EXPECT_EQ(messages[0].title, "Print");
            EXPECT_EQ(messages[0].buttons, vb::vbInformation);
        }
        // The job sent holds every page of the range, and the copies.
        ASSERT_EQ(service.jobs.size(), 1);
        EXPECT_EQ(service.jobs[0].printerName, name);
        EXPECT_EQ(service.jobs[0].pages, 2);
        EXPECT_EQ(service.jobs[0].copies, 2);
        EXPECT_EQ(service.pagesDrawn, 2);
    }
    ApplicationPrinter::setInstalledPrinters({});
}

namespace {
QStringList installedNames() {
    QStringList names;
    for (const PrinterInfo& p : ApplicationPrinter::installedPrinters())
        names << p.name;
    return names;
}
} // namespace

// Printers added and deleted while the program runs: the list stayed as the
// program found it at start, a deleted printer offered and a new one not.
TEST(SystemPrinters, TheListFollowsPrintersAddedAndDeletedWhileTheProgramRuns) {
    const QString pdf = ApplicationPrinter::PdfDeviceName;
    FakePrintService service(QStringLiteral("Queue A"));
    service.list << FakePrintService::printerNamed(QStringLiteral("Queue B"));
    ASSERT_TRUE(SystemPrinters::refresh());
    EXPECT_EQ(installedNames(), QStringList({"Queue A", "Queue B", pdf}));
    ApplicationPrinter& printer = ApplicationPrinter::instance();
    EXPECT_EQ(printer.DeviceName(), "Queue A");
    ASSERT_TRUE(printer.selectPrinter(QStringLiteral("Queue B")));
    printer.setCopies(3);

    // A printer added and made the default: the one chosen stays, with its copies.
    service.list << FakePrintService::printerNamed(QStringLiteral("Queue C"));
    service.defaultName = QStringLiteral("Queue C");
    SystemPrinters::install();
    EXPECT_EQ(installedNames(), QStringList({"Queue A", "Queue B", "Queue C", pdf}));
    EXPECT_EQ(printer.DeviceName(), "Queue B");
    EXPECT_EQ(printer.Copies(), 3);

    // The chosen printer deleted: the system's default takes its place.
    service.list.removeAt(1);
    SystemPrinters::install();
    EXPECT_EQ(installedNames(), QStringList({"Queue A", "Queue C", pdf}));
    EXPECT_EQ(printer.DeviceName(), "Queue C");
    EXPECT_FALSE(ApplicationPrinter::findPrinter(QStringLiteral("Queue B")));

    // A list set by another (a test's) is not the system's to replace.
    ApplicationPrinter::setInstalledPrinters({{"Bench Printer", "laser", QString(), true, true}});
    SystemPrinters::install();
    EXPECT_EQ(installedNames(), QStringList({"Bench Printer", pdf}));
    ApplicationPrinter::setInstalledPrinters({});
}

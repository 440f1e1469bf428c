#include "platform/print/SystemPrinters.h"

#include "platform/print/ApplicationPrinter.h"
#include "platform/print/PrintBackend.h"
#include "platform/print/PrintControl.h"
#include "platform/vb/VbError.h"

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

#include "platform/prompts/SystemPrintService.h"

#include "platform/prompts/PrintSetupDialog.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>

// The module beside the program is the system's print service: it lists what
// the print library lists, and loading it again hands out the same service.
TEST(SystemPrintService, TheModuleBesideTheProgramIsTheSystemsPrintService) {
    EXPECT_EQ(SystemPrintService::moduleFile(),
              QCoreApplication::applicationDirPath() + "/liborlesk_printsupport.so");
    QString error;
    SystemPrintService* service = SystemPrintService::instance(&error);
    ASSERT_NE(service, nullptr) << error.toStdString();
    EXPECT_EQ(SystemPrintService::load(SystemPrintService::moduleFile()), service);
    EXPECT_EQ(service->printerNames(), QPrinterInfo::availablePrinterNames());
    EXPECT_EQ(service->defaultPrinterName(), QPrinterInfo::defaultPrinterName());
    EXPECT_EQ(service->printers().size(), QPrinterInfo::availablePrinters().size());
    EXPECT_EQ(PrintSetupDialog::systemPrinters(), QPrinterInfo::availablePrinterNames());
}

// A module that is missing, or is no module of this program, is refused with
// a message that names the file and says why.
TEST(SystemPrintService, AMissingOrForeignModuleIsRefusedSayingWhy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath("liborlesk_printsupport.so");
    const QString text = folder.filePath("notes.so");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    file.close();
    for (const QString& path : {missing, text}) {
        SCOPED_TRACE(path.toStdString());
        QString error;
        EXPECT_EQ(SystemPrintService::load(path, &error), nullptr);
        EXPECT_TRUE(error.startsWith("The print support module \"" + path + "\" could not be loaded: "))
            << error.toStdString();
        EXPECT_GT(error.size(), path.size() + 50);
    }
}

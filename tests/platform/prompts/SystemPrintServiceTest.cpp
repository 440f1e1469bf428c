#include "platform/prompts/SystemPrintService.h"

#include "platform/prompts/PrintSetupDialog.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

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

// The system's print dialog opens on the paper the report is laid out on, and
// gives back the paper it holds when confirmed: it showed A4 on a Letter layout.
TEST(SystemPrintService, ThePrintDialogOpensOnTheRequestsPaperAndGivesItsPaperBack) {
    QString error;
    SystemPrintService* service = SystemPrintService::instance(&error);
    ASSERT_NE(service, nullptr) << error.toStdString();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const int paper : {1, 8}) { // Letter, A3
        int shown = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->printer()->pageLayout().pageSize().windowsId();
            dialog->accept();
        });
        PrintRequest request;
        request.minPage = 1;
        request.maxPage = 2;
        request.paperSize = paper;
        request.orientation = 2;
        request.outputFile = folder.filePath(QStringLiteral("report.pdf"));
        ASSERT_TRUE(service->printDialog(request, nullptr)) << paper;
        EXPECT_EQ(shown, paper);
        EXPECT_EQ(request.paperSize, paper);
        EXPECT_EQ(request.orientation, 2);
    }
}

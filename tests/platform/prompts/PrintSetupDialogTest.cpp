// Printer setup as the programs show it: the printer chosen with paper,
// orientation and copies, never a page setup that cannot choose the printer.
#include "platform/prompts/PrintSetupDialog.h"

#include "platform/prompts/QtPrompts.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

// The three cases fix the order of preference. A list given by the program is used as it stands,
// so the system's "Other" is not merged into it. The PDF entry is supplied only when both lists
// are empty.
TEST(PrintSetupDialog, OffersTheGivenPrintersElseTheSystemsElsePrintingToPdf) {
    const QString pdf = "Print to File (PDF)";
    EXPECT_EQ(PrintSetupDialog::offeredPrinters({"Office Laser", pdf}, {"Other"}),
              (QStringList{"Office Laser", pdf}));
    EXPECT_EQ(PrintSetupDialog::offeredPrinters({}, {"Office Laser", "Plotter"}),
              (QStringList{"Office Laser", "Plotter"}));
    EXPECT_EQ(PrintSetupDialog::offeredPrinters({}, {}), QStringList{pdf});
    EXPECT_EQ(PrintRequest::pdfPrinterName(), pdf);
}

// The constructor fills the controls from the request, and apply writes the choices back into it.
// One request goes both ways here, so a value left over from before would show as a failed
// expectation.
TEST(PrintSetupDialog, ShowsTheRequestAndTakesTheChoicesBack) {
    PrintRequest request;
    request.setupOnly = true;
    request.printers = {"Office Laser", "Plotter", "Print to File (PDF)"};
    request.printerName = "Plotter";
    request.paperSize = 8; // A3
    // Orientation is 2 for landscape and 1 for portrait, so the request must read 1 once
    // optPortrait is checked below.
    request.orientation = 2;
    request.copies = 3;
    request.duplex = 2;
    PrintSetupDialog dialog(request);
    EXPECT_EQ(dialog.windowTitle(), "Print Setup");
    ASSERT_EQ(dialog.cboPrinter->count(), 3);
    EXPECT_EQ(dialog.cboPrinter->currentText(), "Plotter");
    EXPECT_EQ(dialog.cboPaper->currentText(), "A3");
    EXPECT_TRUE(dialog.optLandscape->isChecked());
    EXPECT_EQ(dialog.spnCopies->value(), 3);
    // Small dialog: no minimise or maximise button.
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    dialog.cboPrinter->setCurrentText("Print to File (PDF)");
    dialog.cboPaper->setCurrentText("A4");
    dialog.optPortrait->setChecked(true);
    dialog.spnCopies->setValue(2);
    dialog.apply(request);
    EXPECT_EQ(request.printerName, "Print to File (PDF)");
    EXPECT_EQ(request.paperSize, 9);
    EXPECT_EQ(request.orientation, 1);
    EXPECT_EQ(request.copies, 2);
    EXPECT_EQ(request.duplex, 2); // not offered here, kept

    // The PDF printer asked for by no name.
    request.printerName.clear();
    // This request was last applied with the PDF printer and then lost its name. An empty name
    // must select the PDF entry, third in the list, and not fall to "Office Laser" at the top.
    PrintSetupDialog pdf(request);
    EXPECT_EQ(pdf.cboPrinter->currentText(), "Print to File (PDF)");
}

// "1,5" pasted as the number of copies printed 15.
TEST(PrintSetupDialog, CopiesTakeNoMarkBetweenDigits) {
    PrintRequest request;
    request.setupOnly = true;
    request.printers = {"Office Laser"};
    request.copies = 1;
    PrintSetupDialog dialog(request);
    dialog.show();
    dialog.spnCopies->setFocus();
    // Both marks are tried because the locale decides which of them groups thousands, and a number
    // field may skip a grouping mark.
    for (const char* pasted : {"1,5", "1.5"}) {
        QApplication::clipboard()->setText(pasted);
        // Selecting everything makes the paste replace the 1 already there instead of going in
        // beside it.
        QTest::keySequence(dialog.spnCopies, QKeySequence::SelectAll);
        QTest::keySequence(dialog.spnCopies, QKeySequence::Paste);
        EXPECT_EQ(dialog.spnCopies->text(), "1") << pasted;
    }
    dialog.apply(request);
    EXPECT_EQ(request.copies, 1);
}

TEST(PrintSetupDialog, TheProgramsPrinterSetupIsThisDialog) {
    QtPrompts prompts;
    PrintRequest request;
    request.setupOnly = true;
    request.printers = {"Office Laser", "Plotter"};
    request.printerName = "Office Laser";
    QString shown;
    // Queued before printDialog because that call blocks until the dialog closes; the timer fires
    // inside the dialog's own event loop and works it from there.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PrintSetupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "another dialog was shown";
        shown = dialog->windowTitle();
        dialog->cboPrinter->setCurrentText("Plotter");
        dialog->cmdOK->click();
    });
    ASSERT_TRUE(prompts.printDialog(request));
    EXPECT_EQ(shown, "Print Setup");
    EXPECT_EQ(request.printerName, "Plotter");

    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<PrintSetupDialog*>(QApplication::activeModalWidget()))
            dialog->cmdCancel->click();
    });
    // The request still holds "Plotter" from the accepted round, and a cancelled dialog must
    // return false and leave that name in place.
    EXPECT_FALSE(prompts.printDialog(request));
    EXPECT_EQ(request.printerName, "Plotter");
}

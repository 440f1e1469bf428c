// Run on one screen of 911 x 512, what a 1366 x 768 screen leaves at 150 %.
#include "platform/prompts/Prompts.h"
#include "platform/prompts/SystemPrintService.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Options >> grows the print dialog downwards; it is moved up, so that Print
// and Cancel stay on the screen.
TEST(PrintDialogOnAShortScreen, ShowingTheOptionsKeepsPrintAndCancelOnTheScreen) {
    QString error;
    SystemPrintService* service = SystemPrintService::instance(&error);
    ASSERT_NE(service, nullptr) << error.toStdString();
    QRect screen;
    int heightBefore = 0;
    int heightAfter = 0;
    bool wholeAfter = false;
    QStringList offScreen;
    // The zero delay lets this wait in the event queue until printDialog() below runs its modal
    // loop, so the lambda finds the dialog open. The locals it captures by reference stay alive
    // because that call returns only after the dialog closes.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        screen = dialog->screen()->availableGeometry();
        heightBefore = dialog->frameGeometry().height();
        QPushButton* options = nullptr;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text().contains("Options") && b->isVisible()) options = b;
        ASSERT_NE(options, nullptr);
        QTest::mouseClick(options, Qt::LeftButton);
        // Growing and moving may take several rounds of events, so both conditions are polled
        // together: the frame has to be taller than before and lie wholly within the available
        // area. On a timeout this gives false.
        wholeAfter = QTest::qWaitFor([&] {
            return dialog->frameGeometry().height() > heightBefore &&
                   screen.contains(dialog->frameGeometry());
        });
        heightAfter = dialog->frameGeometry().height();
        auto* box = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            if (!screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) offScreen << b->text();
        // Ends the modal loop as Cancel would, which is why printDialog() is expected to return
        // false.
        dialog->reject();
    });
    PrintRequest request;
    request.minPage = 1;
    request.maxPage = 3;
    request.allPages = true;
    EXPECT_FALSE(service->printDialog(request, nullptr));
    // A null rectangle here means the lambda never got as far as reading the screen.
    ASSERT_EQ(screen.size(), QSize(911, 512));
    EXPECT_GT(heightAfter, heightBefore);
    EXPECT_TRUE(wholeAfter) << heightAfter;
    EXPECT_TRUE(offScreen.isEmpty()) << offScreen.join(", ").toStdString();
}

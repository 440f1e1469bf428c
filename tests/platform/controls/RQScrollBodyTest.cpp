/*
 * Checks how a scrolling body sizes its fields in a dialog, once with fields that fit the screen
 * and once with fields 400 pixels taller than it. Both tests build the same window, show it and
 * wait until it is exposed, since scroll bar visibility and positions on the screen mean little
 * before that.
 */
#include "platform/controls/RQScrollBody.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace {
// A window of fields of at least that size over an OK button.
struct Window {
    explicit Window(QSize fieldsAtLeast) {
        auto* outer = new QVBoxLayout(&dialog);
        body = new RQScrollBody(&dialog);
        fields = new QLabel(QStringLiteral("fields"));
        fields->setMinimumSize(fieldsAtLeast);
        body->fields()->addWidget(fields);
        // Stretch 1 gives the body the spare height, so the button below keeps its own.
        outer->addWidget(body, 1);
        ok = new QPushButton(QStringLiteral("&OK"), &dialog);
        outer->addWidget(ok);
    }
    QDialog dialog;
    RQScrollBody* body;
    QLabel* fields;
    QPushButton* ok;
};
} // namespace

TEST(RQScrollBody, WhereTheScreenHasRoomTheFieldsGetAllTheyNeed) {
    Window w(QSize(300, 200));
    EXPECT_EQ(w.body->minimumSizeHint(), QSize(300, 200));
    EXPECT_EQ(w.body->sizeHint(), w.fields->sizeHint().expandedTo(QSize(300, 200)));
    w.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.dialog));
    EXPECT_FALSE(w.body->verticalScrollBar()->isVisible());
    EXPECT_FALSE(w.body->horizontalScrollBar()->isVisible());
}

// Fields taller than the screen scroll, beside room for their scroll bar;
// the button below them stays on the screen.
TEST(RQScrollBody, FieldsTallerThanTheScreenScrollAndTheButtonsStayOnIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Window w(QSize(300, screen.height() + 400));
    w.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.dialog));
    // The smallest size the layout allows is the hardest case; pending layout events are run
    // before anything is measured.
    w.dialog.resize(w.dialog.minimumSizeHint());
    QApplication::processEvents();
    EXPECT_LE(w.dialog.frameGeometry().height(), screen.height());
    EXPECT_TRUE(screen.contains(QRect(w.ok->mapToGlobal(QPoint(0, 0)), w.ok->size())));
    EXPECT_TRUE(w.body->verticalScrollBar()->isVisible());
    EXPECT_FALSE(w.body->horizontalScrollBar()->isVisible());
    // Still the full 300: the vertical bar takes no width from the fields.
    EXPECT_EQ(w.fields->width(), 300);
}

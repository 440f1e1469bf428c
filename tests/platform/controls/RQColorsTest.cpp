#include "platform/controls/RQColors.h"

#include "DesktopPalettes.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQTextBox.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using desktoppalettes::contrast;

namespace {
// A window with a text box, a drop-down list and a button, shown and active,
// the focus on the button.
struct Window {
    QWidget w;
    RQTextBox* box = new RQTextBox(&w);
    RQComboBox* list = new RQComboBox(&w);
    QPushButton* button = new QPushButton("Go", &w);
    Window() {
        auto* layout = new QVBoxLayout(&w);
        for (QWidget* x : std::initializer_list<QWidget*>{box, list, button})
            layout->addWidget(x);
        box->setText("R101");
        list->setComboStyle(RQComboBox::DropdownList);
        list->AddItem("Standard");
        list->setListIndex(0);
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        button->setFocus();
    }
};

// The most a pixel of the field's text stands out from its background: what
// the user sees of the text.
double textContrast(QWidget* field, const QColor& background) {
    const QImage image = field->grab().toImage();
    double best = 1;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() / 2; ++x)
            best = std::max(best, contrast(image.pixelColor(x, y), background));
    return best;
}
} // namespace

// The pale-yellow focus colour is a fixed one: under a dark desktop the text
// on it is dark, and it is the desktop's own again once the focus moves on.
// The light desktop's look is as it always was: black on yellow and on white.
TEST(RQColors, AFieldWithTheFocusReadsOnThePaleYellowUnderEveryPalette) {
    const QColor yellow(255, 255, 128);
    for (const auto& [name, palette] :
         {std::pair{"light", QPalette(QApplication::palette())}, std::pair{"dark", desktoppalettes::dark()},
          std::pair{"high contrast", desktoppalettes::highContrast()}}) {
        SCOPED_TRACE(name);
        desktoppalettes::Scoped scoped(palette);
        Window win;
        for (auto* field : std::initializer_list<QWidget*>{win.box, win.list}) {
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(8, field->height() / 2));
            if (field == win.list) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            ASSERT_TRUE(field->hasFocus());
            const QPalette shown = field->palette();
            EXPECT_EQ(shown.color(QPalette::Base), yellow);
            EXPECT_GE(contrast(shown.color(QPalette::Text), yellow), 4.5);
            EXPECT_GE(contrast(shown.color(QPalette::ButtonText), yellow), 4.5);
            EXPECT_GE(textContrast(field, yellow), 4.5);
            if (QString(name) == "light") {
                EXPECT_EQ(shown.color(QPalette::Text), QColor(Qt::black));
            }

            QTest::mouseClick(win.button, Qt::LeftButton);
            const QPalette left = field->palette();
            EXPECT_EQ(left.color(QPalette::Base), palette.color(QPalette::Base));
            EXPECT_EQ(left.color(QPalette::Text), palette.color(QPalette::Text));
        }
    }
}

// A desktop that changes its colours while the window is open: the fields take
// the new ones, not the light window colour they were made with.
TEST(RQColors, FieldsFollowThePaletteChangedWhileTheyAreOpen) {
    Window win;
    const QColor light = win.box->palette().color(QPalette::Base);
    {
        desktoppalettes::Scoped dark(desktoppalettes::dark());
        QApplication::processEvents();
        const QPalette shown = win.box->palette();
        EXPECT_EQ(shown.color(QPalette::Base), desktoppalettes::dark().color(QPalette::Base));
        EXPECT_EQ(shown.color(QPalette::Text), desktoppalettes::dark().color(QPalette::Text));
        EXPECT_EQ(win.box->BackColor(), desktoppalettes::dark().color(QPalette::Base));
    }
    QApplication::processEvents();
    EXPECT_EQ(win.box->palette().color(QPalette::Base), light);
}

// A colour the form gives the text keeps its meaning: a red that reads is left
// as it is, a red that would not is made lighter or darker, still red.
TEST(RQColors, ReadableOnKeepsWhatReadsAndMendsWhatDoesNot) {
    struct Case {
        QColor colour, background;
        bool kept;
    };
    const QColor darkWindow(53, 53, 53), yellow(255, 255, 128);
    const Case cases[] = {
        {Qt::black, Qt::white, true},
        {Qt::black, yellow, true},
        {QColor(255, 0, 0), Qt::white, true},
        {QColor(255, 0, 0), yellow, true},
        {QColor(192, 0, 0), QColor(239, 239, 239), true},
        {QColor(255, 0, 0), darkWindow, true},
        {QColor(230, 230, 230), yellow, false},
        {QColor(230, 230, 230), Qt::white, false},
        {Qt::white, Qt::white, false},
        {QColor(192, 0, 0), darkWindow, false},
        {Qt::black, darkWindow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour.name().toStdString() + " on " + c.background.name().toStdString());
        const QColor shown = rqcolors::readableOn(c.colour, c.background);
        EXPECT_GE(contrast(shown, c.background), 3.0);
        if (c.kept) {
            EXPECT_EQ(shown, c.colour);
        } else if (c.colour.hsvSaturation() > 100) {
            EXPECT_EQ(shown.hsvHue(), c.colour.hsvHue());
        }
    }
}

// A label's colour given by the form reads on what lies behind it: a dark red
// on a dark desktop's window turns a lighter red, the desktop's light text on a
// white the form gave turns dark, also when the desktop changes its colours
// with the window open. On the light desktop both show as given.
TEST(RQColors, ALabelsGivenColoursReadOnWhatLiesBehindIt) {
    const QColor darkRed(192, 0, 0);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* warning = new RQ2Label("Members are shortened", &window);
    warning->setBackStyle(0);
    warning->setForeColor(darkRed);
    auto* onWhite = new RQ2Label("Dim A", &window);
    onWhite->setBackStyle(1);
    onWhite->setBackColor(Qt::white);
    layout->addWidget(warning);
    layout->addWidget(onWhite);
    window.show();
    const auto shown = [](const RQ2Label* label) {
        return label->palette().color(QPalette::Active, QPalette::WindowText);
    };
    EXPECT_EQ(shown(warning), darkRed);
    EXPECT_EQ(shown(onWhite), QApplication::palette().color(QPalette::WindowText));
    for (const QPalette& palette : {desktoppalettes::dark(), desktoppalettes::highContrast()}) {
        desktoppalettes::Scoped scoped(palette);
        QApplication::processEvents();
        EXPECT_GE(contrast(shown(warning), palette.color(QPalette::Window)), 3.0);
        EXPECT_EQ(shown(warning).hsvHue(), 0);
        EXPECT_EQ(warning->ForeColor(), darkRed);
        EXPECT_GE(contrast(shown(onWhite), Qt::white), 3.0);
        EXPECT_EQ(onWhite->BackColor(), QColor(Qt::white));
    }
    QApplication::processEvents();
    EXPECT_EQ(shown(warning), darkRed);
}

// The Selvac entry window on a screen scaled to 150 %: the bar drawn sharp at
// the screen's own pixels, and the mouse picking the hole row under it.
#include "../entry/EntryWindowFixture.h"
#include "../selvac/SelvacTestBars.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/selvac/frmSVEntry.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacOptions.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacValidator.h"
#include "framework/Clock.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/grid/MSGrid.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {

using entrywindow::settle;

class ScaledEntryWindowTest : public entrywindow::EntryWindowFixture<frmSVEntry, 1> {
protected:
    void SetUp() override {
        ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 1.5) << "a screen at 150 %";
        startProgram();
        SelvacOptions::setChosenTab(Detailing(), 1);
        selvacbars::useEntryCatalogues();
        Clock::setFixed(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
        createMain();
        newProjectWithPhase();
        selvacbars::Bar bar = selvacbars::addS100Bar(QStringLiteral("B1"));
        for (int i = 1; i <= 4; ++i)
            bar.addHole({.ID = QStringLiteral("H%1").arg(i),
                         .Datum = 2,
                         .Dimension = 500 * i,
                         .DimA = 50,
                         .HQFCode = QString("14")});
        showMain(QSize(700, 500));
    }
};

TEST_F(ScaledEntryWindowTest, TheBarIsDrawnAtTheScreensOwnPixels) {
    frmSVEntry& w = open();
    QWidget* pic = w.picArray[4];
    ASSERT_DOUBLE_EQ(pic->devicePixelRatioF(), 1.5);
    const QImage& picture = w.SectionPicture();
    ASSERT_FALSE(picture.isNull());
    // Drawn at the window's pixels and enlarged, the bar's lines and texts
    // would show blurred.
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), 1.5);
    EXPECT_EQ(picture.size(), (QSizeF(pic->size()) * 1.5).toSize());
    EXPECT_TRUE(entrywindow::drawn(picture));
    // What the screen shows is that picture, pixel for pixel.
    const QImage shown = pic->grab().toImage().convertToFormat(picture.format());
    ASSERT_EQ(shown.size(), picture.size());
    EXPECT_TRUE(shown == picture);

    // Made larger, the bar is drawn again at the new size, still sharp.
    w.parentWidget()->resize(w.parentWidget()->size() + QSize(120, 0));
    settle();
    EXPECT_DOUBLE_EQ(w.SectionPicture().devicePixelRatio(), 1.5);
    EXPECT_EQ(w.SectionPicture().size(), (QSizeF(pic->size()) * 1.5).toSize());
}

TEST_F(ScaledEntryWindowTest, AClickOnAHoleRowPicksTheRowUnderThePointer) {
    frmSVEntry& w = open();
    MSGrid& grid = *w.grdArray[1];
    ASSERT_GE(grid.Rows(), 5);
    for (int row : {3, 1, 4}) {
        SCOPED_TRACE(row);
        entrywindow::clickCell(grid, row, 3);
        EXPECT_EQ(grid.Row(), row);
        EXPECT_EQ(grid.Col(), 3);
    }
}

} // namespace

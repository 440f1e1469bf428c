// Torvane bars on the bar-drawing object: every punched hole of a hole group
// is drawn on its line at its place along the bar.
#include "detailing/torvane/TorvaneDrawing.h"

#include "../model/HoleCanvas.h"
#include "detailing/torvane/clsTVHoles.h"
#include "TorvaneTestProject.h"

#include <gtest/gtest.h>

using namespace drawingtest;
using namespace torvanetest;

class TorvaneDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        useTestCatalogues();
        newProject();
    }
};

TEST_F(TorvaneDrawingTest, PunchedHolesOfATorvaneBarStandOnTheirLines) {
    clsTVSection& bar = torvanes().Add();
    bar.setDatum_LOH(1000);
    bar.setDatum_1t2(4000);
    bar.Holes().Add(
        clsTVHoles::NewHole{.Datum = 2, .LeftOrRight = 1, .Dimension = 1000, .HoleType = 3}); // pair
    bar.Holes().Add(
        clsTVHoles::NewHole{.Datum = 6, .LeftOrRight = 0, .Dimension = 500, .HoleType = 5}); // offset slots
    SectionDrawing d;
    TorvaneDrawing::Fill(d, bar);
    EXPECT_EQ(d.Family, &TorvaneDrawing::Family());
    const HoleCanvas canvas = drawn(d);
    ASSERT_EQ(canvas.circles.size(), 2); // the pair: top and bottom flange at 2000 of 5000
    EXPECT_NEAR(canvas.circles[0].x(), canvas.circles[1].x(), 0.01);
    EXPECT_LT(canvas.circles[0].y(), canvas.circles[1].y());
    ASSERT_EQ(canvas.slots.size(), 2); // the offset slots at 4500 and 4600
    const double perMm = (canvas.slots[1].x() - canvas.slots[0].x()) / 100.0;
    EXPECT_GT(perMm, 0.0);
    EXPECT_NEAR(canvas.slots[0].x() - canvas.circles[0].x(), 2500 * perMm, 0.5);
    EXPECT_LT(canvas.slots[0].y(), canvas.slots[1].y()); // top line, then bottom line
}

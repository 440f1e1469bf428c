// Eaves beams on the bar-drawing object: holes are measured from either end
// of the beam.
#include "detailing/eavesbeam/EavesBeamDrawing.h"

#include "../model/HoleCanvas.h"
#include "../torvane/TorvaneTestProject.h"
#include "detailing/eavesbeam/clsEBHoles.h"

#include <gtest/gtest.h>

using namespace drawingtest;
using namespace torvanetest;

class EavesBeamDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        useTestCatalogues();
        newProject();
    }
};

TEST_F(EavesBeamDrawingTest, AnEavesBeamsHolesAreMeasuredFromEitherEnd) {
    clsEBSection& beam = eavesBeams().Add();
    beam.setSecRef("E265/200");
    beam.setSpan(6000);
    beam.setFlangeAngle(-6);
    beam.Holes().Add(clsEBHoles::NewHole{.Datum = 2, .LeftOrRight = 1, .Dimension = 1000, .HoleDiam = 0});
    beam.Holes().Add(clsEBHoles::NewHole{.Datum = 3, .LeftOrRight = 0, .Dimension = 1000, .HoleDiam = 0});
    SectionDrawing d;
    EavesBeamDrawing::Fill(d, beam);
    EXPECT_EQ(d.Family, &EavesBeamDrawing::Family());
    EXPECT_EQ(d.totalLength(), 6000);
    const HoleCanvas canvas = drawn(d);
    ASSERT_EQ(canvas.circles.size(), 2);
    // 1000 from the left and from the right end lie symmetrically about the middle.
    EXPECT_NEAR(canvas.circles[0].x() + canvas.circles[1].x(), 2 * (d.Left + d.Right) / 2.0, 2.0);
    EXPECT_NEAR(canvas.circles[0].y(), canvas.circles[1].y(), 0.01);
}

// Torvane bars and eaves beams on the bar-drawing object: every punched hole
// of a hole group is drawn on its line at its place along the bar.
#include "detailing/torvane/TorvaneDrawing.h"

#include "detailing/eavesbeam/EavesBeamDrawing.h"
#include "platform/drawing/DrawingCanvas.h"
#include "platform/drawing/SectionDrawing.h"
#include "TorvaneTestProject.h"

#include <gtest/gtest.h>

using namespace torvanetest;

namespace {
// Keeps the centres of the circles and boxes drawn inside the bar.
struct HoleCanvas : DrawingCanvas {
    QList<QPointF> circles, slots;
    void line(QPointF, QPointF, const Pen&) override {}
    void rectangle(const QRectF& box, const Pen&, std::optional<QRgb> fill) override {
        if (!fill) slots.append(box.center());
    }
    void ellipse(const QRectF& box, const Pen&, std::optional<QRgb>) override {
        circles.append(box.center());
    }
    void text(QPointF, const QString&, double, Align, QRgb) override {}
    double textWidth(const QString& text, double heightPx) const override {
        return text.size() * heightPx * 0.5;
    }
};

// Draws on a 1000 x 200 canvas; x of a place along a bar of length total.
HoleCanvas drawn(SectionDrawing& d) {
    d.setRect(QRect(0, 0, 1000, 200));
    d.holeTypes = &Catalogues::holeTypes();
    d.sections = &Catalogues::sections();
    HoleCanvas canvas;
    d.draw(canvas);
    return canvas;
}
} // namespace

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
    EXPECT_EQ(d.Kind, SectionDrawing::TorvaneBar);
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

TEST_F(TorvaneDrawingTest, AnEavesBeamsHolesAreMeasuredFromEitherEnd) {
    clsEBSection& beam = eavesBeams().Add();
    beam.setSecRef("E265/200");
    beam.setSpan(6000);
    beam.setFlangeAngle(-6);
    beam.Holes().Add(clsEBHoles::NewHole{.Datum = 2, .LeftOrRight = 1, .Dimension = 1000, .HoleDiam = 0});
    beam.Holes().Add(clsEBHoles::NewHole{.Datum = 3, .LeftOrRight = 0, .Dimension = 1000, .HoleDiam = 0});
    SectionDrawing d;
    EavesBeamDrawing::Fill(d, beam);
    EXPECT_EQ(d.Kind, SectionDrawing::EavesBeam);
    EXPECT_EQ(d.totalLength(), 6000);
    const HoleCanvas canvas = drawn(d);
    ASSERT_EQ(canvas.circles.size(), 2);
    // 1000 from the left and from the right end lie symmetrically about the middle.
    EXPECT_NEAR(canvas.circles[0].x() + canvas.circles[1].x(), 2 * (d.Left + d.Right) / 2.0, 2.0);
    EXPECT_NEAR(canvas.circles[0].y(), canvas.circles[1].y(), 0.01);
}

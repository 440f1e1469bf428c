#include "platform/drawing/SectionDrawing.h"

#include "detailing/selvac/SelvacBarDrawing.h"
#include "detailing/torvane/TorvaneDrawing.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/drawing/DrawingCanvas.h"
#include "platform/print/PrintControl.h"
#include "tests/platform/drawing/BusyBar.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

namespace {
const HoleTypes& holeTypes() {
    // A function-local static is built on the first call and lives to the end of the run, so
    // drawings can keep a pointer to it and the tests share one table.
    static const HoleTypes h(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/HoleTypes.XML"));
    return h;
}
const Sections& sections() {
    static const Sections s(QStringLiteral(ORLESK_SOURCE_DIR "/detailing/resources/Sections.XML"));
    return s;
}

SectionDrawing busyBar() {
    // The leading :: is needed: without it the name would find this function, which takes no
    // arguments and hides the global one.
    return ::busyBar(holeTypes(), sections());
}

// Counts what a drawing asks of its canvas and where.
struct CountingCanvas : DrawingCanvas {
    int lines = 0, boxes = 0, ellipses = 0, texts = 0;
    QRectF bounds;
    QStringList words;
    // A QRectF is null only when width and height are both zero, so the flat box of a horizontal
    // line still counts as a start for the bounds.
    void grow(const QRectF& r) { bounds = bounds.isNull() ? r : bounds.united(r); }
    void line(QPointF a, QPointF b, const Pen&) override {
        ++lines;
        // Normalized because a line may run leftwards or upwards, which would give a box of
        // negative size.
        grow(QRectF(a, b).normalized());
    }
    void rectangle(const QRectF& box, const Pen&, std::optional<QRgb>) override {
        ++boxes;
        grow(box);
    }
    void ellipse(const QRectF& box, const Pen&, std::optional<QRgb>) override {
        ++ellipses;
        grow(box);
    }
    void text(QPointF at, const QString& text, double h, Align align, QRgb) override {
        ++texts;
        words << text;
        const double w = textWidth(text, h);
        // The point is the text's left edge, middle or right edge by its alignment. Four letters
        // at height 10 are 20 wide, so at x = 100 they start at 100, 90 or 80.
        const double x = align == AlignLeft ? at.x() : align == AlignCentre ? at.x() - w / 2 : at.x() - w;
        grow(QRectF(x, at.y(), w, h));
    }
    // Half the height for each character, so layouts come out the same whatever fonts the machine
    // has.
    double textWidth(const QString& text, double h) const override { return text.size() * h * 0.5; }
};
} // namespace

TEST(SectionDrawing, ABusyBarIsDrawnInsideItsLimits) {
    for (const int shown : {0, 5, 2}) {
        SCOPED_TRACE(shown);
        SectionDrawing d = busyBar();
        d.Compound = shown == 0; // a compound bar is always drawn whole
        d.ShownDatum = shown;
        // The image leaves 50 pixels free left and right and 30 above and below these limits, so
        // ink that strays has somewhere to show.
        const QRect limits(50, 30, 1600, 200);
        d.setRect(limits);
        QImage image(1700, 260, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // pixels are saved and read.
            QPainter painter(&image);
            d.draw(painter);
        }
        // ORLESK_DRAWING_PNG=<file> keeps the picture to look at.
        if (const QString keep = qEnvironmentVariable("ORLESK_DRAWING_PNG"); !keep.isEmpty())
            image.save(keep);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
                // QRect counts its edge pixels as inside: x from 50 to 1649 and y from 30 to 229.
                // The first stray pixel ends the test, so a bad drawing does not report thousands.
                ASSERT_TRUE(limits.contains(x, y)) << "ink at " << x << "," << y;
                ++inked;
            }
        EXPECT_GT(inked, 5000); // a real picture, not a blank
    }
}

TEST(SectionDrawing, EveryHoleAndEveryPartIsDrawn) {
    SectionDrawing d = busyBar();
    d.setRect(QRect(0, 0, 1600, 200));
    CountingCanvas canvas;
    d.draw(canvas);
    EXPECT_TRUE(QRectF(0, 0, 1600, 200).contains(canvas.bounds))
        << canvas.bounds.x() << " " << canvas.bounds.width();
    // Holes on both flanges (positions 9, 10) and second holes (DimB) draw twice.
    int symbols = 0;
    for (const SectionDrawingHole& h : d.Holes) {
        const bool both = h.Position == 9 || h.Position == 10;
        // With 9 and 10 taken by the case above, this leaves positions up to 2. A hole at position
        // 0 with DimB 105 counts two symbols in group 2, but one in group 1, where DimB adds no
        // second hole.
        const bool second =
            !both && h.Position != 3 && h.Position != 4 && h.Position < 5 && h.DimB > 0 && h.HoleType != 1;
        symbols += both || second ? 2 : 1;
    }
    int slots = 0;
    for (const SectionDrawingHole& h : d.Holes) {
        const bool both = h.Position == 9 || h.Position == 10;
        const bool second = !both && h.Position <= 2 && h.DimB > 0 && h.HoleType != 1;
        // Holes with these codes are not drawn as ellipses unless their type is 9, so they are
        // counted apart, with the same doubling as above, and added to the ellipses to reach the
        // total.
        if (h.HoleType != 9 && (h.Code == "OB" || h.Code == "S3")) slots += both || second ? 2 : 1;
    }
    EXPECT_EQ(canvas.ellipses + slots, symbols);
    EXPECT_TRUE(canvas.words.contains("6000"));
    EXPECT_TRUE(canvas.words.contains("LOH"));
    EXPECT_TRUE(canvas.words.contains("ROH"));
    EXPECT_TRUE(canvas.words.contains("4"));
    EXPECT_TRUE(canvas.words.contains("17500 overall"));
    // The words are joined because contains on a list matches whole entries only, and this text
    // may be part of a longer label.
    EXPECT_TRUE(canvas.words.join("|").contains("crimpend in 150"));
    EXPECT_TRUE(canvas.words.join("|").contains("crimpend out 200"));
    EXPECT_TRUE(canvas.words.join("|").contains("notch 40 x 120"));
}

TEST(SectionDrawing, FireSlotsAreDrawnOnlyWhereTheBarHasThem) {
    // The option draws no slot of its own: a bar with fire slots and no holes
    // shows the same symbols as without them, and says so in its title.
    SectionDrawing d = busyBar();
    // Without holes, any difference in boxes or ellipses between the two drawings can come only
    // from the fire slots option.
    d.Holes.clear();
    d.setRect(QRect(0, 0, 1600, 200));
    CountingCanvas plain;
    d.FireSlots = false;
    d.draw(plain);
    CountingCanvas slotted;
    d.FireSlots = true;
    d.draw(slotted);
    EXPECT_EQ(slotted.boxes, plain.boxes);
    EXPECT_EQ(slotted.ellipses, plain.ellipses);
    EXPECT_TRUE(slotted.words.join("|").contains("fire slots"));
}

// Records where the drawing puts its circles: along the bar (x) and across it (y).
struct CircleCanvas : CountingCanvas {
    QList<double> centres, heights;
    void ellipse(const QRectF& box, const Pen& pen, std::optional<QRgb> fill) override {
        // The base call keeps the counts and the bounds going, which the tests also read from this
        // canvas.
        CountingCanvas::ellipse(box, pen, fill);
        centres << box.center().x();
        heights << box.center().y();
    }
};

TEST(SectionDrawing, TheShownDatumSpansThePictureWithItsSegment) {
    // A round hole in the middle of every segment.
    SectionDrawing d;
    d.SpanType = 2;
    d.Overhang = 3;
    // The five lengths add up to 17500: left overhang, three spans, right overhang.
    d.SegmentLength = {600, 6000, 5500, 5000, 400};
    // Each is the start of its segment plus half its length, such as 600 + 3000 = 3600 and 6600 +
    // 2750 = 9350.
    for (const double mm : {300.0, 3600.0, 9350.0, 14600.0, 17300.0}) {
        SectionDrawingHole h;
        h.Dimension = qint32(mm);
        d.Holes.append(h);
    }
    d.setRect(QRect(0, 0, 1600, 200));
    const struct {
        int shown;
        bool compound;
        int circles;
        const char* overall;
    } cases[] = {
        {0, false, 5, "17500 overall"},
        {1, false, 1, "left overhang of 17500 overall"},
        {2, false, 1, "span 1-2 of 17500 overall"},
        {4, false, 1, "span 3-4 of 17500 overall"},
        {5, false, 1, "right overhang of 17500 overall"},
        {2, true, 5, "17500 overall"}, // a compound bar is drawn whole
        {6, false, 5, "17500 overall"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        d.ShownDatum = c.shown;
        d.Compound = c.compound;
        CircleCanvas canvas;
        d.draw(canvas);
        EXPECT_TRUE(QRectF(0, 0, 1600, 200).contains(canvas.bounds));
        // Must stop here on a mismatch, since the first centre is read below.
        ASSERT_EQ(canvas.centres.size(), c.circles);
        EXPECT_TRUE(canvas.words.contains(QString::fromLatin1(c.overall)))
            << canvas.words.join("|").toStdString();
        // The segment's middle hole stands in the picture's middle.
        if (c.circles == 1) {
            // Half of the 1600 wide rectangle, with 2 units allowed for rounding.
            EXPECT_NEAR(canvas.centres[0], 800, 2);
        }
    }
    // A segment of no length shows the whole bar.
    d.Compound = false;
    // Index 3 is the segment that shown 4 asks for. Losing its 5000 leaves 12500 of the 17500.
    d.SegmentLength[3] = 0;
    d.ShownDatum = 4;
    CircleCanvas whole;
    d.draw(whole);
    EXPECT_TRUE(whole.words.contains("12500 overall"));
}

TEST(SectionDrawing, HolesStandAcrossTheWebByTheirGroup) {
    SectionDrawing d;
    d.Family = &SelvacDrawingFamily();
    d.SecRef = QStringLiteral("L145/65/16");
    d.sections = &sections();
    d.SegmentLength = {0, 6000, 0, 0, 0};
    d.setRect(QRect(0, 0, 1600, 400));
    // Draws the same bar with just this one hole and returns the heights of its circles in drawing
    // order, so results differ only through the group and the two dimensions.
    auto heights = [&d](qint32 group, qint32 dimA, qint32 dimB) {
        SectionDrawingHole h;
        h.Dimension = 3000;
        h.HoleType = group;
        h.DimA = dimA;
        h.DimB = dimB;
        d.Holes = {h};
        CircleCanvas canvas;
        d.draw(canvas);
        return canvas.heights;
    };
    const QList<double> centre = heights(7, 0, 0); // a restraint hole: on the centre line
    ASSERT_EQ(centre.size(), 1);
    EXPECT_EQ(heights(1, 30, 0), centre); // C/L whatever Dim A says
    const QList<double> offset = heights(2, 20, 105);
    ASSERT_EQ(offset.size(), 2);
    // A cleat pair and a pair about C/L stand as far apart, about the middle.
    for (const qint32 group : {3, 4, 5, 6}) {
        SCOPED_TRACE(group);
        const QList<double> pair = heights(group, group == 3 ? 40 : 0, 105);
        ASSERT_EQ(pair.size(), 2);
        EXPECT_NEAR(pair[1] - pair[0], offset[1] - offset[0], 0.01);
        EXPECT_NEAR((pair[0] + pair[1]) / 2, centre[0], 0.01);
    }
    // The offset pair starts Dim A below the top: 20 of 145 above the middle's 72.5.
    EXPECT_LT(offset[0], centre[0]);
    // Dividing by the pair's own distance cancels the drawing's scale: 52.5 / 105 = 0.5. The holes
    // lie at 20 and 125 of 145, so this pair too is centred on the middle.
    EXPECT_NEAR((centre[0] - offset[0]) / (offset[1] - offset[0]), (72.5 - 20) / 105, 0.01);
}

TEST(SectionDrawing, HolesAreMeasuredFromTheirDatum) {
    SectionDrawing d;
    // The bar is 11800 long, with its datums at 500, 6500 and 11500. A hole's datum field is one
    // higher than the datum's name: 1 is the left end, 2 is datum 1, 6 is the right end. Side 0
    // measures to the left and side 1 to the right, so datum 2, side 0 and 50 give 500 - 50 = 450.
    d.SegmentLength = {500, 6000, 5000, 0, 300};
    const struct {
        qint32 position, datum, side, dimension;
        double expected;
    } cases[] = {
        {0, 1, 1, 100, 100},   // from the left end
        {0, 2, 0, 50, 450},    // datum 1 lies at the left overhang
        {0, 3, 1, 10, 6510},   // datum 2
        {0, 4, 0, 100, 11400}, // datum 3
        {0, 6, 0, 75, 11725},  // the right end
        {1, 0, 1, 60, 60},     // in the left formed end
        {2, 0, 1, 60, 11740},  // in the right formed end, from that end
        {0, 1, 0, 100, 0},     // beyond the end: kept on the bar
        {0, 7, 1, 80, 80},     // no datum: from the left end
        // formed-end holes typed in the grid or read from a transfer file
        // carry datum 7; their side is the forming's, not the distance's
        {1, 7, 0, 20, 20},
        {1, 7, 1, 20, 20},
        {2, 7, 0, 20, 11780},
        {2, 7, 1, 20, 11780},
        {2, 0, 0, 20, 11780},
    };
    for (const auto& c : cases) {
        SectionDrawingHole h;
        h.Position = c.position;
        h.Datum = c.datum;
        h.LeftOrRight = c.side;
        h.Dimension = c.dimension;
        EXPECT_DOUBLE_EQ(d.holeOffset(h), c.expected) << c.datum << "/" << c.dimension;
    }
}

TEST(SectionDrawing, OnThePrintControlItStaysInsideAndMovesTheCursorBelow) {
    PrintControl control;
    control.setOrientation(PrintControl::orLandscape);
    control.StartDoc();
    // Pen colour and font size are set to known values first, so the end of the test can tell that
    // drawing gave them back.
    control.setPenColor(0x00FF00);
    control.setFontSize(10);
    SectionDrawing d = busyBar();
    // Twips in one unit of the drawing's rectangle: the page's measures are divided by it to set
    // the rectangle, and the rectangle is multiplied by it to compare with the printed shapes.
    const double twips = control.PixelUnit() / 360.0 * control.TwipsPerPixelX();
    const QRect px(int(control.MarginLeft() / twips), int(3000 / twips),
                   int((control.PageWidth() - 2 * control.MarginLeft()) / twips), 430);
    d.setRect(px);
    d.draw(control);
    // Worked out from the whole-number rectangle, not from the margins again, so the rounding down
    // above does not shift the limits.
    const QRectF limits(px.left() * twips, px.top() * twips, px.width() * twips, px.height() * twips);
    int shapes = 0;
    for (const PrintOp& op : control.page(1).ops) {
        const QRectF inside = limits.adjusted(-1, -1, 1, 1);
        // A text entry holds its width in x2 and its vertical extent between y2 and y1, while
        // other shapes hold two corner points. Both are brought to two points to test.
        const QPointF a(op.x1, op.kind == PrintOp::Kind::Text ? op.y2 : op.y1);
        const QPointF b =
            op.kind == PrintOp::Kind::Text ? QPointF(op.x1 + op.x2, op.y1) : QPointF(op.x2, op.y2);
        EXPECT_TRUE(inside.contains(a) && inside.contains(b)) << int(op.kind) << " " << op.text.toStdString();
        ++shapes;
    }
    // Guards against a nearly empty page, on which the loop above would pass with little to check.
    EXPECT_GT(shapes, 220);
    EXPECT_NEAR(control.CurrentY(), limits.bottom(), 0.5);
    EXPECT_EQ(control.PenColor(), 0x00FF00);
    EXPECT_EQ(control.FontSize(), 10);
}

// Where the drawing writes the datums' names.
struct NameCanvas : CountingCanvas {
    QList<std::pair<QString, QRectF>> names;
    void text(QPointF at, const QString& text, double h, Align align, QRgb colour) override {
        CountingCanvas::text(at, text, h, align, colour);
        static const QStringList datumNames{"LOH", "1", "2", "3", "4", "ROH"};
        // Only a text that is exactly a datum's name is kept, so a label such as "17500 overall"
        // is passed over.
        if (datumNames.contains(text)) names.append({text, QRectF(at, QSizeF(textWidth(text, h), h))});
    }
};

TEST(SectionDrawing, DatumNamesCloseTogetherStandSideBySide) {
    struct Case {
        const char* name;
        const SectionDrawingFamily* family;
        int spanType, overhang;
        std::array<qint32, 5> lengths;
        QStringList expected; // names drawn, left to right
    };
    // With no length all datums fall on one spot, and at true scale a span of 40 in 12040 would
    // put its two names about 3 units apart on a width of 1000. The names must be moved apart to
    // be readable.
    const Case cases[] = {
        {"a new Torvane bar of no length", &TorvaneDrawing::Family(), 0, 0, {0, 0, 0, 0, 0}, {"1", "2"}},
        {"a new triple span", &TorvaneDrawing::Family(), 2, 0, {0, 0, 0, 0, 0}, {"1", "2", "3", "4"}},
        {"a short middle span", &SelvacDrawingFamily(), 2, 0, {0, 6000, 40, 6000, 0}, {"1", "2", "3", "4"}},
        {"overhangs named where there is room",
         &TorvaneDrawing::Family(),
         1,
         3,
         {450, 6000, 6000, 0, 450},
         {"LOH", "1", "2", "3", "ROH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionDrawing d;
        d.Family = c.family;
        d.SecRef = QStringLiteral("Z145/14");
        d.SpanType = c.spanType;
        d.Overhang = c.overhang;
        d.SegmentLength = c.lengths;
        d.holeTypes = &holeTypes();
        d.sections = &sections();
        d.setRect(QRect(0, 0, 1000, 190));
        NameCanvas canvas;
        d.draw(canvas);
        QStringList drawn;
        for (qsizetype i = 0; i < canvas.names.size(); ++i) {
            drawn << canvas.names[i].first;
            // Each name is compared with those after it, which covers every pair once. Boxes that
            // merely touch do not intersect.
            for (qsizetype j = i + 1; j < canvas.names.size(); ++j)
                EXPECT_FALSE(canvas.names[i].second.intersects(canvas.names[j].second))
                    << canvas.names[i].first.toStdString() << " runs into "
                    << canvas.names[j].first.toStdString();
        }
        // Names are listed in the order they were written, so this checks which were drawn and
        // also that they were written from left to right.
        EXPECT_EQ(drawn, c.expected);
    }
}

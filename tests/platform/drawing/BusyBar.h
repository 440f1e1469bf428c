#pragma once
// A Selvac bar that exercises every part of the drawing: triple span with both
// overhangs, formed ends, a notch at every corner and 220 holes of every kind
// along it. The drawing tests check it; the drawing benchmark times it.
#include "detailing/selvac/SelvacBarDrawing.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "platform/drawing/SectionDrawing.h"

inline SectionDrawing busyBar(const HoleTypes& holeTypes, const Sections& sections) {
    SectionDrawing d;
    d.Family = &SelvacDrawingFamily();
    d.SecRef = QStringLiteral("L145/65/16x2");
    d.Compound = true;
    d.FireSlots = true;
    d.SpanType = 2;
    d.Overhang = 3;
    d.SegmentLength = {600, 6000, 5500, 5000, 400};
    d.CrimpendLeft = 1;
    d.CrimpendLeftLength = 150;
    d.CrimpendRight = 2;
    d.CrimpendRightLength = 200;
    d.NotchLeftType = 1;
    d.NotchRightType = 2;
    d.NotchDepth = {40, 40, 35, 30};
    d.NotchLength = {120, 100, 120, 90};
    const char* codes[] = {"14", "18", "4I", "4O", "OB", "S3"};
    for (int i = 0; i < 220; ++i) {
        SectionDrawingHole h;
        h.Position = i % 11;
        h.Datum = qint32(1 + i % 6);
        h.LeftOrRight = h.Datum == 6 ? 0 : 1;
        h.Dimension = 40 + 23 * (i % 97);
        h.HoleType = i % 10;
        h.DimA = i % 3 == 0 ? 40 : 0;
        h.DimB = i % 5 == 0 ? 65 : 0;
        h.Code = QString::fromLatin1(codes[i % 6]);
        d.Holes.append(h);
    }
    d.holeTypes = &holeTypes;
    d.sections = &sections;
    return d;
}

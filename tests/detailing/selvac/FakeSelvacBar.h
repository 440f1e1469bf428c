/*
 * Answers the bar interface from plain public fields that a test assigns directly, and the
 * overrides read those fields afresh at each call. Thickness and the two text answers are
 * constants, and holes are put in through addHole.
 */
#pragma once
#include "detailing/selvac/SelvacBarInterface.h"
#include "detailing/selvac/SelvacHoleTypeList.h"

// A bar whose every answer the test sets.
struct FakeSelvacBar : SelvacBarInterface {
    qint32 span = 0, web = 0, flange = 0, left = 0, right = 0;
    // Forming of each end: 0 is none, 1 is in, 2 is out. With any other number all three queries
    // for that end answer false.
    qint32 leftForming = 0, rightForming = 0;
    SelvacValidatorHoleList holes;
    SelvacHoleTypeList holeTypes;

    qint32 OverallSpan() const override { return span; }
    qint32 WebDepth() const override { return web; }
    qint32 FlangeDepth() const override { return flange; }
    qint32 CrimpendLeftDepth() const override { return left; }
    qint32 CrimpendRightDepth() const override { return right; }
    // The deeper end counts: left 40 and right 55 give 55.
    qint32 CrimpendDepth() const override { return std::max(left, right); }
    double Thickness() const override { return 0; }
    bool LeftCrimpendNone() const override { return leftForming == 0; }
    bool LeftCrimpendIn() const override { return leftForming == 1; }
    bool LeftCrimpendOut() const override { return leftForming == 2; }
    bool RightCrimpendNone() const override { return rightForming == 0; }
    bool RightCrimpendIn() const override { return rightForming == 1; }
    bool RightCrimpendOut() const override { return rightForming == 2; }
    QString WizardReference() const override { return {}; }
    QString SectionLine() const override { return {}; }
    SelvacValidatorHoleList BarHoles() const override { return holes; }
    // Returns a reference into this object, so the fake must outlive its use.
    const SelvacHoleTypeList& SelvacHoleTypes() const override { return holeTypes; }

    void addHole(const QString& code, qint32 position = 0) {
        SelvacValidatorHole h;
        h.HQFCode = code;
        h.Position = position;
        holes.Add(h);
    }
};

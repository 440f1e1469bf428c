#pragma once
// One hole as the catalogue objects and the validator see it: the values of a
// Selvac hole row, without its key.
#include <QString>

struct SelvacValidatorHole {
    qint32 Position = 0;
    qint16 Datum = 2;
    qint16 LeftOrRight = 1;
    qint32 Dimension = 0;
    qint16 HoleType = 0;
    qint32 DimA = 0;
    qint32 DimB = 0;
    QString HQFCode;

    // Signed distance from the datum: minus to the left, plus to the right.
    qint32 DimShift() const { return LeftOrRight == 0 ? -Dimension : LeftOrRight == 1 ? Dimension : 0; }
    bool operator==(const SelvacValidatorHole&) const = default;
};

#pragma once
// The values a new Selvac hole takes (clsSVHoles::NewHole); those not given
// keep the new hole's. Apart from the list so that the hole generators, and
// code that only hands holes over, can name it without the list.
#include <optional>
#include <QString>

struct SVNewHole {
    std::optional<QString> ID{};
    std::optional<qint32> Position{};
    std::optional<qint16> Datum{};
    std::optional<qint16> LeftOrRight{};
    std::optional<qint32> Dimension{};
    std::optional<qint16> HoleType{};
    std::optional<qint32> DimA{};
    std::optional<qint32> DimB{};
    std::optional<QString> HQFCode{};
};

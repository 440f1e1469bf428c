#pragma once
// The holes of one bar handed to the validator, numbered from 1 in the order added.
#include "detailing/selvac/SelvacValidatorHole.h"

#include <QList>

class SelvacValidatorHoleList {
public:
    void Add(const SelvacValidatorHole& hole) { m_holes.append(hole); }
    // The n-th hole, 1-based; a number outside 1..Count is a CatalogueError.
    const SelvacValidatorHole& Item(int n) const;
    int Count() const { return int(m_holes.size()); }
    const QList<SelvacValidatorHole>& holes() const { return m_holes; }

private:
    QList<SelvacValidatorHole> m_holes;
};

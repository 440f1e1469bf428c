#pragma once
// Where a hole group of any bar family lies: its key in the collection and a
// distance on one side of a datum. The families' hole classes build on it and
// add their own type and datum codes.
#include "detailing/model/HoleText.h"

#include <QString>
#include <utility>

class HolePlacement {
public:
    // The key of the hole in its collection; only the first ID given sticks.
    const QString& ID() const { return m_ID.text(); }
    void setID(const QString& value) {
        if (m_IDSet) return;
        m_ID = HoleText::id(value);
        m_IDSet = true;
    }
    void setID(const HoleText& value) {
        if (m_IDSet) return;
        m_ID = value;
        m_IDSet = true;
    }
    qint16 Datum() const { return m_Datum; }
    void setDatum(qint16 value) { m_Datum = value; }
    // 0 to the left of the datum ("-"), 1 to the right ("+").
    qint16 LeftOrRight() const { return m_LeftOrRight; }
    void setLeftOrRight(qint16 value) { m_LeftOrRight = value; }
    qint32 Dimension() const { return m_Dimension; }
    void setDimension(qint32 value) { m_Dimension = value; }

    // Signed distance from the datum: -Dimension for side 0, +Dimension for 1,
    // 0 for any other side code.
    qint32 DimShift() const {
        switch (m_LeftOrRight) {
        case 0:
            return -m_Dimension;
        case 1:
            return m_Dimension;
        default:
            return 0;
        }
    }

protected:
    explicit HolePlacement(qint16 datum) : m_Datum(datum) {}
    // With its ID given.
    HolePlacement(qint16 datum, HoleText&& id) : m_ID(std::move(id)), m_Datum(datum), m_IDSet(true) {}

    // Gives a clone the ID (if it has none yet) and the placement.
    void copyPlacementTo(HolePlacement& copy) const {
        copy.setID(m_ID);
        copy.m_Datum = m_Datum;
        copy.m_LeftOrRight = m_LeftOrRight;
        copy.m_Dimension = m_Dimension;
    }

    // Widest first, so that a family's hole can keep its own numbers in the
    // room left at the end.
    HoleText m_ID;
    qint32 m_Dimension = 0;
    qint16 m_Datum;
    qint16 m_LeftOrRight = 1;
    bool m_IDSet = false;
};

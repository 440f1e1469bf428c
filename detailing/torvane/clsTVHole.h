#pragma once
// One hole group of a Torvane bar: all the punched holes of one hole type,
// placed at a distance on one side of a datum (an end of the bar or one of
// its supports).
#include "detailing/model/HolePlacement.h"

#include <memory>
#include <QString>

class clsSaveFile;

class clsTVHole : public HolePlacement {
public:
    // Datum codes.
    enum {
        datumLeftEnd = 1,
        datumPoint1 = 2,
        datumPoint2 = 3,
        datumPoint3 = 4,
        datumPoint4 = 5,
        datumRightEnd = 6
    };

    // A new hole: 0 mm on the "+" side of datum point 1, of the catalogue's
    // default type (the first group a user may pick; 0 without a catalogue).
    clsTVHole();

    // The number of the hole type in the Torvane hole-type list.
    qint16 HoleType() const { return m_HoleType; }
    void setHoleType(qint16 value) { m_HoleType = value; }

    std::unique_ptr<clsTVHole> Clone() const;

    // prefix & "ID", "Datum", "LeftOrRight", "Dimension", "HoleType".
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Reads the values but the ID back. A number beyond its width is a vb::Error.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix);

    // The catalogue's default type for a new hole.
    static qint16 DefaultHoleType();

private:
    qint16 m_HoleType = 0;
};

#pragma once
// One hole group of an eaves beam: all the punched holes of one hole type,
// placed at a distance from one of the beam's two ends.
#include "detailing/model/HolePlacement.h"

#include <memory>
#include <QString>

class clsSaveFile;

class clsEBHole : public HolePlacement {
public:
    // Datum codes: the left end (shown "1") and the right end (shown "2").
    enum { datumLeftEnd = 2, datumRightEnd = 3 };

    // A new hole: 0 mm to the right of the left end, of the catalogue's first
    // "Additional Hole" type (0 without a catalogue).
    clsEBHole();

    // The index of the hole type in the eaves-beam hole-type list.
    qint16 HoleDiam() const { return m_HoleDiam; }
    void setHoleDiam(qint16 value) { m_HoleDiam = value; }

    // Where the hole lies from the left end of a beam of that span.
    qint64 Position(qint32 span) const { return (m_Datum == datumRightEnd ? qint64(span) : 0) + DimShift(); }

    std::unique_ptr<clsEBHole> Clone() const;

    // prefix & "ID", "Datum" ("1" at the left end, "2" at the right end),
    // "LeftOrRight", "Dimension", "HoleDiam".
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Reads the values but the ID back. A number beyond its width is a vb::Error.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix);

    static qint16 DefaultHoleDiam();

private:
    qint16 m_HoleDiam = 0;
};

#pragma once
// One hole group of an eaves beam: all the punched holes of one hole type,
// placed at a distance from one of the beam's two ends.
#include <memory>
#include <QString>

class clsSaveFile;

class clsEBHole {
public:
    // Datum codes: the left end (shown "1") and the right end (shown "2").
    enum { datumLeftEnd = 2, datumRightEnd = 3 };

    // A new hole: 0 mm to the right of the left end, of the catalogue's first
    // "Additional Hole" type (0 without a catalogue).
    clsEBHole();

    const QString& ID() const { return m_ID; }
    void setID(const QString& value);
    qint16 Datum() const { return m_Datum; }
    void setDatum(qint16 value) { m_Datum = value; }
    qint16 LeftOrRight() const { return m_LeftOrRight; }
    void setLeftOrRight(qint16 value) { m_LeftOrRight = value; }
    qint32 Dimension() const { return m_Dimension; }
    void setDimension(qint32 value) { m_Dimension = value; }
    // The index of the hole type in the eaves-beam hole-type list.
    qint16 HoleDiam() const { return m_HoleDiam; }
    void setHoleDiam(qint16 value) { m_HoleDiam = value; }

    // Signed distance from the datum: -Dimension for side 0, +Dimension for 1, else 0.
    qint32 DimShift() const;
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
    QString m_ID;
    bool m_IDSet = false;
    qint16 m_Datum = datumLeftEnd;
    qint16 m_LeftOrRight = 1;
    qint32 m_Dimension = 0;
    qint16 m_HoleDiam = 0;
};

#pragma once
// One hole group of a Torvane bar: all the punched holes of one hole type,
// placed at a distance on one side of a datum (an end of the bar or one of
// its supports).
#include <memory>
#include <QString>

class clsSaveFile;

class clsTVHole {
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

    // The key of the hole in its collection; only the first ID given sticks.
    const QString& ID() const { return m_ID; }
    void setID(const QString& value);
    qint16 Datum() const { return m_Datum; }
    void setDatum(qint16 value) { m_Datum = value; }
    // 0 to the left of the datum ("-"), 1 to the right ("+").
    qint16 LeftOrRight() const { return m_LeftOrRight; }
    void setLeftOrRight(qint16 value) { m_LeftOrRight = value; }
    qint32 Dimension() const { return m_Dimension; }
    void setDimension(qint32 value) { m_Dimension = value; }
    // The number of the hole type in the Torvane hole-type list.
    qint16 HoleType() const { return m_HoleType; }
    void setHoleType(qint16 value) { m_HoleType = value; }

    // Signed distance from the datum: -Dimension for side 0, +Dimension for 1, else 0.
    qint32 DimShift() const;

    std::unique_ptr<clsTVHole> Clone() const;

    // prefix & "ID", "Datum", "LeftOrRight", "Dimension", "HoleType".
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // Reads the values but the ID back. A number beyond its width is a vb::Error.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix);

    // The catalogue's default type for a new hole.
    static qint16 DefaultHoleType();

private:
    QString m_ID;
    bool m_IDSet = false;
    qint16 m_Datum = datumPoint1;
    qint16 m_LeftOrRight = 1;
    qint32 m_Dimension = 0;
    qint16 m_HoleType = 0;
};

#pragma once
// One hole group of a Selvac bar: a row of the entry window's hole grid, at one
// position of the section, measured from one datum of the bar.
#include "detailing/model/HolePlacement.h"
#include "detailing/selvac/SelvacValidatorHole.h"

#include <memory>
#include <QString>
#include <utility>

class clsSVSection;
class clsSaveFile;

class clsSVHole : public HolePlacement {
public:
    // Position codes.
    enum {
        posWeb = 0,
        posLeftCrimpend = 1,
        posRightCrimpend = 2,
        posTopFlange = 3,
        posBottomFlange = 4,
        posBar1Top = 5,
        posBar1Bottom = 6,
        posBar2Top = 7,
        posBar2Bottom = 8,
        posBothFlanges = 9,
        posAllFlanges = 10
    };

    // A new hole: on the web, 0 mm to the right of datum 2.
    clsSVHole() : HolePlacement(2) {}

    qint32 Position() const { return m_Position; }
    void setPosition(qint32 value) { m_Position = value; }
    qint16 HoleType() const { return m_HoleType; }
    void setHoleType(qint16 value) { m_HoleType = value; }
    qint32 DimA() const { return m_DimA; }
    void setDimA(qint32 value) { m_DimA = value; }
    qint32 DimB() const { return m_DimB; }
    void setDimB(qint32 value) { m_DimB = value; }
    const QString& HQFCode() const { return m_HQFCode.text(); }
    void setHQFCode(const QString& value) {
        // Holes are mostly given the code they hold, or one they share with others.
        const QString& held = m_HQFCode.text();
        if (held.constData() != value.constData() || held.size() != value.size() ||
            held.isNull() != value.isNull())
            m_HQFCode = HoleText::shared(value);
    }
    // The code another hole holds, or one made by HoleText::shared.
    void setHQFCode(const HoleText& value) { m_HQFCode = value; }

    // The hole-type catalogue's default code for the section and the current
    // Position: the first size of the first shape offered there. Catalogue
    // errors (an unknown section, nothing offered) pass to the caller.
    void Class_New(const QString& SecRef);
    // Whether the catalogue counts the hole's type as a connection.
    bool Connection() const;
    // How many hole details the hole puts in the bar's transfer records: the
    // details of its group (1 for groups 0, 1 and 7, 2 for 2-6 and 9, 5 for
    // 8, none for another code) once on each line of its position (2 on both
    // flanges, 4 on all flanges, none for an unknown position). The entry
    // window's weighted hole count is this number.
    qint32 DetailCount() const;

    std::unique_ptr<clsSVHole> Clone() const;
    // The hole's values as the catalogue objects take them.
    SelvacValidatorHole ValidatorHole() const;
    // Where the hole lies, without its code: all the pitch check looks at.
    SelvacValidatorHole PitchHole() const;

    // Key lines of one hole under prefix: "Position" ... "HQFCode" (not the ID,
    // which the collection writes).
    void SaveFile(clsSaveFile& store, const QString& section, const QString& prefix) const;
    // The same through the store's key writer (clsSaveFile::KeyWriter), its prefix the hole's.
    template <class KeyWriter> void SaveFile(KeyWriter& w) const;
    // Reads the values back (the ID is set by the collection). Numbers that are no
    // number read as 0; a number beyond its property's range is a vb::Error.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& prefix);

    // The code an older project file gives through its "HoleDiam" number; empty
    // for a number without one.
    static QString CodeFromHoleDiam(qint32 holeDiam);

private:
    friend class clsSVHoles;
    // A new hole with its ID, as a list makes it.
    explicit clsSVHole(HoleText&& id) : HolePlacement(2, std::move(id)) {}

    // In this order the numbers fill the placement's tail and a big project's
    // many holes take less memory.
    qint16 m_HoleType = 0;
    qint32 m_Position = 0;
    qint32 m_DimA = 0;
    qint32 m_DimB = 0;
    HoleText m_HQFCode;
};

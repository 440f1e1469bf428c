#pragma once
// The eaves beams of a project as the tests of the layers above the family
// (reports, the main window, the entry windows, the walk) build and read them:
// through a handle and plain values, so that those tests compile without the
// family's classes. Defined in EavesBeamTestBars.cpp.
#include "MarkHandles.h"

#include <optional>

class clsEavesBeams;
class clsEBSection;

namespace eavesbeambars {

// A hole as the beam holds it.
struct Hole {
    QString ID;
    qint16 Datum = 0;
    qint16 LeftOrRight = 0;
    qint32 Dimension = 0;
    qint16 HoleDiam = 0;
};

// One beam, under the names the beam gives its values.
class Beam : public testmarks::BarHandle<clsEBSection, Hole> {
public:
    using BarHandle::BarHandle;

    QString SecRef() const;
    void setSecRef(const QString& value) const;
    qint32 Span() const;
    void setSpan(qint32 value) const;
    qint16 FlangeAngle() const;
    void setFlangeAngle(qint16 value) const;
    bool CleatHoles() const;
    void setCleatHoles(bool value) const;
    bool StrutHoles() const;
    void setStrutHoles(bool value) const;
    qint16 StrutPos() const;
    void setStrutPos(qint16 value) const;
};

// The beams of a project, from 1.
class Beams : public testmarks::MarkList<Beam, clsEavesBeams> {
public:
    using MarkList::MarkList;
    // The place of the beam of that mark; 0 for none.
    int IndexByMark(const QString& mark) const;
};

Beams beams(clsProject& project);

// A new beam of the project made from the values given; those not given keep
// the new beam's.
struct NewBeam {
    QString Mark;
    std::optional<qint16> Qty{};
    std::optional<qint32> Span{};
    std::optional<qint32> FlangeAngle{};
};
Beam addNewBeam(clsProject& project, const NewBeam& values);

} // namespace eavesbeambars

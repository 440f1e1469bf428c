#pragma once
// The eaves beams of a project as the tests of the layers above the family
// (the main window, the entry windows, the walk) build and read them: through
// a handle and plain values, so that those tests compile without the family's
// classes. Defined in EavesBeamTestBars.cpp.
#include "detailing/project/clsPhaseQty.h"

#include <QList>
#include <QString>

class clsProject;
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
class Beam {
public:
    explicit Beam(clsEBSection& beam) : m_beam(&beam) {}

    QString ID() const;
    QString mark() const;
    void setMark(const QString& value);
    qint16 Qty() const;
    void setQty(qint16 value);
    QString RevCode() const;
    void setRevCode(const QString& value);
    QString SecRef() const;
    void setSecRef(const QString& value);
    qint32 Span() const;
    void setSpan(qint32 value);
    qint16 FlangeAngle() const;
    void setFlangeAngle(qint16 value);
    bool CleatHoles() const;
    void setCleatHoles(bool value);
    bool StrutHoles() const;
    void setStrutHoles(bool value);
    qint16 StrutPos() const;
    void setStrutPos(qint16 value);

    // The holes, in order.
    int HoleCount() const;
    QList<Hole> Holes() const;
    void removeHole(int position);

    // The quantity rows, in order.
    QList<clsPhaseQty> PhaseQtys() const;

private:
    clsEBSection* m_beam;
};

// The beams of a project, from 1.
class Beams {
public:
    explicit Beams(clsProject& project) : m_project(&project) {}
    int Count() const;
    Beam Item(int position) const;
    // A new beam at the end, as the collection makes it.
    Beam Add() const;
    void Remove(int position) const;
    // The place of the beam of that mark; 0 for none.
    int IndexByMark(const QString& mark) const;

private:
    clsProject* m_project;
};

Beams beams(clsProject& project);

} // namespace eavesbeambars

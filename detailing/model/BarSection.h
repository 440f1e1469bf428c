#pragma once
// What a bar of every family keeps beside its mark's stamps: its section
// reference and its holes; how those are copied, saved and read back (the
// last two in BarSectionFile.h, for the families' own files).
//
// The holes are held apart, so that a file that only uses a bar's other
// values does not need the holes' type. The constructor, destructor, setHoles
// and copyBarInto need it: the code that makes, copies or gives a bar holes
// includes the holes' header.
#include "detailing/model/MarkStamps.h"

#include <memory>
#include <QString>
#include <utility>

template <class HoleList> class BarSection : public MarkStamps {
public:
    HoleList& Holes() { return *m_Holes; }
    const HoleList& Holes() const { return *m_Holes; }
    void setHoles(HoleList holes) { *m_Holes = std::move(holes); }

    const QString& SecRef() const { return m_SecRef; }
    void setSecRef(const QString& value) { m_SecRef = value; }

protected:
    explicit BarSection(const QString& secRef = QString())
        : m_Holes(std::make_unique<HoleList>()), m_SecRef(secRef) {}
    ~BarSection() override = default;

    // The shared values, holes and quantity rows into a new bar, which takes the ID.
    void copyBarInto(BarSection& copy) const {
        copyStampsInto(copy);
        copy.m_SecRef = m_SecRef;
        *copy.m_Holes = m_Holes->Clone();
    }

    // Saving and reading (BarSectionFile.h): the reference, quantity and
    // stamps, in the order every family stores them;
    void saveStamps(const BarKeyWriter& w) const;
    void openStamps(const BarKeyReader& r);
    // the quantity rows (prefix & "PhaseQtys"), then the holes (prefix & "Holes");
    void saveLists(const BarKeyWriter& w) const;
    // the quantity rows, going on from the line after the bar's last key read;
    void openPhaseQtys(const BarKeyReader& r);
    // the quantity rows, then the holes.
    template <class... Error> void openLists(const BarKeyReader& r, Error&... error);

    // Never null.
    std::unique_ptr<HoleList> m_Holes;
    QString m_SecRef;
};

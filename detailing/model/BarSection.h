#pragma once
// What a bar of every family keeps beside its mark's stamps: its section
// reference and its holes; how those are copied, saved and read back.
#include "detailing/model/MarkStamps.h"

#include <QString>
#include <utility>

template <class HoleList> class BarSection : public MarkStamps {
public:
    HoleList& Holes() { return m_Holes; }
    const HoleList& Holes() const { return m_Holes; }
    void setHoles(HoleList holes) { m_Holes = std::move(holes); }

    const QString& SecRef() const { return m_SecRef; }
    void setSecRef(const QString& value) { m_SecRef = value; }

protected:
    explicit BarSection(const QString& secRef = QString()) : m_SecRef(secRef) {}
    ~BarSection() override = default;

    // The shared values, holes and quantity rows into a new bar, which takes the ID.
    void copyBarInto(BarSection& copy) const {
        copyStampsInto(copy);
        copy.m_SecRef = m_SecRef;
        copy.m_Holes = m_Holes.Clone();
    }

    // The reference, quantity and stamps, in the order every family stores them.
    void saveStamps(const BarKeyWriter& w) const {
        w.text("SecRef", m_SecRef);
        MarkStamps::saveStamps(w);
    }
    void openStamps(const BarKeyReader& r) {
        m_SecRef = r.text("SecRef");
        MarkStamps::openStamps(r);
    }
    // The quantity rows (prefix & "PhaseQtys"), then the holes (prefix & "Holes").
    void saveLists(const BarKeyWriter& w) const {
        m_PhaseQtys.SaveFile(w.store(), w.section(), w.key("PhaseQtys"));
        m_Holes.SaveFile(w.store(), w.section(), w.key("Holes"));
    }
    // The quantity rows (prefix & "PhaseQtys"), going on from the line after
    // the bar's last key read.
    void openPhaseQtys(const BarKeyReader& r) {
        ItemLines::Prefix list(r.prefixBytes());
        list.add("PhaseQtys");
        m_PhaseQtys.OpenFile(r.lines(), list.view(), r.store(), r.section(),
                             ItemLines::PrefixText(r.prefix(), "PhaseQtys"));
    }
    // The quantity rows, then the holes. The holes' reader takes the mark
    // and, in some families, the error text; one that reads from the lines
    // goes on from there, its keys' text made only where it needs them.
    template <class... Error> void openLists(const BarKeyReader& r, Error&... error) {
        openPhaseQtys(r);
        if constexpr (requires(ItemLines & lines, const ItemLines::PrefixText& prefix) {
                          m_Holes.OpenFile(lines, QByteArrayView(), r.store(), r.section(), prefix, m_mark,
                                           error...);
                      }) {
            ItemLines::Prefix list(r.prefixBytes());
            list.add("Holes");
            m_Holes.OpenFile(r.lines(), list.view(), r.store(), r.section(),
                             ItemLines::PrefixText(r.prefix(), "Holes"), m_mark, error...);
        } else {
            m_Holes.OpenFile(r.store(), r.section(), r.key("Holes"), m_mark, error...);
        }
    }

    HoleList m_Holes;
    QString m_SecRef;
};

#pragma once
// How BarSection saves and reads back its values and lists, for the
// families' own files.
#include "detailing/model/BarKeys.h"
#include "detailing/model/BarSection.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/project/ItemLines.h"

#include <QByteArrayView>
#include <QString>

template <class HoleList> void BarSection<HoleList>::saveStamps(const BarKeyWriter& w) const {
    w.text("SecRef", m_SecRef);
    MarkStamps::saveStamps(w);
}

template <class HoleList> void BarSection<HoleList>::openStamps(const BarKeyReader& r) {
    m_SecRef = r.text("SecRef");
    MarkStamps::openStamps(r);
}

template <class HoleList> void BarSection<HoleList>::saveLists(const BarKeyWriter& w) const {
    m_PhaseQtys->SaveFile(w.store(), w.section(), w.key("PhaseQtys"));
    m_Holes->SaveFile(w.store(), w.section(), w.key("Holes"));
}

template <class HoleList> void BarSection<HoleList>::openPhaseQtys(const BarKeyReader& r) {
    ItemLines::Prefix list(r.prefixBytes());
    list.add("PhaseQtys");
    m_PhaseQtys->OpenFile(r.lines(), list.view(), r.store(), r.section(),
                          ItemLines::PrefixText(r.prefix(), "PhaseQtys"));
}

// The holes' reader takes the mark and, in some families, the error text;
// one that reads from the lines goes on from there, its keys' text made only
// where it needs them.
template <class HoleList>
template <class... Error>
void BarSection<HoleList>::openLists(const BarKeyReader& r, Error&... error) {
    openPhaseQtys(r);
    if constexpr (requires(ItemLines & lines, const ItemLines::PrefixText& prefix) {
                      m_Holes->OpenFile(lines, QByteArrayView(), r.store(), r.section(), prefix, m_mark,
                                        error...);
                  }) {
        ItemLines::Prefix list(r.prefixBytes());
        list.add("Holes");
        m_Holes->OpenFile(r.lines(), list.view(), r.store(), r.section(),
                          ItemLines::PrefixText(r.prefix(), "Holes"), m_mark, error...);
    } else {
        m_Holes->OpenFile(r.store(), r.section(), r.key("Holes"), m_mark, error...);
    }
}

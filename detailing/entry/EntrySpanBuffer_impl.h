#pragma once
// The members of EntrySpanBuffer, for the core sources that instantiate it.
#include "detailing/entry/EntryBuffer_impl.h"
#include "detailing/entry/EntryDatumTabs.h"
#include "detailing/entry/EntrySpanBuffer.h"

#include <array>

#define ORLESK_SPAN_VALUE(Type, Name)                                                                        \
    template <class Core, class Section, class Sections>                                                     \
    Type EntrySpanBuffer<Core, Section, Sections>::Buffer_##Name() const {                                   \
        return this->m_buffer->Name();                                                                       \
    }                                                                                                        \
    template <class Core, class Section, class Sections>                                                     \
    void EntrySpanBuffer<Core, Section, Sections>::setBuffer_##Name(Type value) {                            \
        if (this->m_buffer->Name() == value) return;                                                         \
        this->m_buffer->set##Name(value);                                                                    \
        Q_EMIT this->core().fieldChanged(Core::f##Name);                                                     \
    }
ORLESK_SPAN_VALUE(qint16, SpanType)
ORLESK_SPAN_VALUE(qint16, Overhang)
ORLESK_SPAN_VALUE(qint32, Datum_LOH)
ORLESK_SPAN_VALUE(qint32, Datum_1t2)
ORLESK_SPAN_VALUE(qint32, Datum_2t3)
ORLESK_SPAN_VALUE(qint32, Datum_3t4)
ORLESK_SPAN_VALUE(qint32, Datum_ROH)
ORLESK_SPAN_VALUE(bool, CleatHoles)
ORLESK_SPAN_VALUE(bool, StayHoles)
ORLESK_SPAN_VALUE(bool, FireSlots)
ORLESK_SPAN_VALUE(qint16, SleeveHoles)
ORLESK_SPAN_VALUE(qint16, Restraints)
ORLESK_SPAN_VALUE(qint16, RestraintPos)
#undef ORLESK_SPAN_VALUE

#define ORLESK_SPAN_DATUM(Name)                                                                              \
    template <class Core, class Section, class Sections>                                                     \
    bool EntrySpanBuffer<Core, Section, Sections>::Name() const {                                            \
        return this->m_buffer->Name();                                                                       \
    }
ORLESK_SPAN_DATUM(DatumLOH)
ORLESK_SPAN_DATUM(Datum1)
ORLESK_SPAN_DATUM(Datum2)
ORLESK_SPAN_DATUM(Datum3)
ORLESK_SPAN_DATUM(Datum4)
ORLESK_SPAN_DATUM(DatumROH)
#undef ORLESK_SPAN_DATUM

template <class Core, class Section, class Sections>
qint32 EntrySpanBuffer<Core, Section, Sections>::Buffer_Span() const {
    return this->m_buffer->Span();
}

template <class Core, class Section, class Sections>
bool EntrySpanBuffer<Core, Section, Sections>::DatumUsed(qint16 n) const {
    switch (n) {
    case 0:
        return true;
    case 1:
        return DatumLOH();
    case 2:
        return Datum1() && Datum2();
    case 3:
        return Datum2() && Datum3();
    case 4:
        return Datum3() && Datum4();
    case 5:
        return DatumROH();
    default:
        return false;
    }
}

template <class Core, class Section, class Sections>
void EntrySpanBuffer<Core, Section, Sections>::setDisplayDatum(qint16 value) {
    const qint16 previous = m_DisplayDatum;
    m_DisplayDatum = value;
    Q_EMIT this->core().displayDatumChanged(previous, value);
    this->core().sDisplayPreview();
}

template <class Core, class Section, class Sections>
void EntrySpanBuffer<Core, Section, Sections>::spanOrOverhangEnabling(qint16 Index) {
    const bool apply = !this->LoadingMark();
    if (Index == 2) {
        const qint16 span = Buffer_SpanType();
        if (span < 0 || span > 2) return;
        if (apply && span < 1) setBuffer_Datum_2t3(0);
        if (apply && span < 2) setBuffer_Datum_3t4(0);
        this->setEnabled(Core::enDatum_2t3, span >= 1);
        this->setEnabled(Core::enDatum_3t4, span == 2);
    } else {
        const qint16 overhang = Buffer_Overhang();
        if (overhang < 0 || overhang > 3) return;
        const bool left = overhang == 1 || overhang == 3, right = overhang == 2 || overhang == 3;
        if (apply && !left) setBuffer_Datum_LOH(0);
        if (apply && !right) setBuffer_Datum_ROH(0);
        this->setEnabled(Core::enDatum_LOH, left);
        this->setEnabled(Core::enDatum_ROH, right);
    }
}

template <class Core, class Section, class Sections>
bool EntrySpanBuffer<Core, Section, Sections>::AltKeyDown(int key) {
    if (!this->DetailsTabChosen()) return false;
    std::array<bool, 6> used{};
    for (qint16 n = 0; n < 6; ++n)
        used[size_t(n)] = DatumUsed(n);
    const qint16 tab = EntryDatumTabs::AltKeyTab(key, Buffer_Overhang(), DisplayDatum(), used);
    if (tab < 0) return false;
    this->core().picDatumTab_Click(tab);
    return true;
}

// ---- the Selected grid

template <class Core, class Section, class Sections>
QStringList EntrySpanBuffer<Core, Section, Sections>::SelSections_RowTexts(const Section& bar) const {
    const Core& c = this->core();
    const qint16 n = c.SelSections_ColumnCount();
    QStringList out;
    out.reserve(n);
    for (qint16 col = 0; col < n; ++col)
        out << c.SelSections_FieldText(bar, c.Field_FromGridColumn(col));
    return out;
}

template <class Core, class Section, class Sections>
std::vector<GridCells::Column>
EntrySpanBuffer<Core, Section, Sections>::selColumns(const std::vector<GridCells::Column>& byField) const {
    const Core& c = this->core();
    const qint16 n = c.SelSections_ColumnCount();
    std::vector<GridCells::Column> out;
    out.reserve(size_t(n));
    for (qint16 col = 0; col < n; ++col) {
        const qint16 f = c.Field_FromGridColumn(col);
        const qint16 at = f == Core::gfNotes_2   ? qint16(Core::gfColumnCount)
                          : f == Core::gfNotes_3 ? qint16(Core::gfColumnCount + 1)
                                                 : f;
        out.push_back(byField[size_t(at)]);
    }
    return out;
}

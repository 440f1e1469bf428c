/*
 * Carries a bar's span type, overhang, five segment lengths and standard-hole options between the
 * buffered bar, the Details boxes and the Selected grid. Values are read from and written to
 * m_buffer, and a write names the field that changed. A new span type or overhang settles which
 * lengths apply, and the boxes and grid cells of the others are locked and cleared. Datum tabs
 * follow the segments the bar uses, whether picked by an Alt key or set directly. In in-house mode
 * the section comes from the order line instead of the user. The grid's fields are built once as
 * closures that commit cells through the core and rows through deferred writes.
 */
#pragma once
// The members of EntrySpanBuffer, for the core sources that instantiate it.
#include "detailing/entry/EntryBuffer_impl.h"
#include "detailing/entry/EntryDatumTabs.h"
#include "detailing/entry/EntrySpanBuffer.h"

#include <array>

// One pair per value: the getter reads the buffered bar, and the setter hands setBufferValue the
// bar's own getter and setter with the field to name. Name is pasted into four identifiers, so
// ORLESK_SPAN_VALUE(qint16, SpanType) needs SpanType and setSpanType on Section and fSpanType on
// Core, and the header must declare the pair with the same type.
#define ORLESK_SPAN_VALUE(Type, Name)                                                                        \
    template <class Core, class Section, class Sections>                                                     \
    Type EntrySpanBuffer<Core, Section, Sections>::Buffer_##Name() const {                                   \
        return this->m_buffer->Name();                                                                       \
    }                                                                                                        \
    template <class Core, class Section, class Sections>                                                     \
    void EntrySpanBuffer<Core, Section, Sections>::setBuffer_##Name(Type value) {                            \
        this->setBufferValue(&Section::Name, &Section::set##Name, value, Core::f##Name);                     \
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
QString EntrySpanBuffer<Core, Section, Sections>::Buffer_SecRef() const {
    // The order line's section wins here even when the buffered bar holds another one.
    return this->core().InHouse() ? m_orderSecRef : this->m_buffer->SecRef();
}

template <class Core, class Section, class Sections>
void EntrySpanBuffer<Core, Section, Sections>::setOrderSecRef(const QString& value) {
    // Stored in either mode, and before the call below, which copies the member into the bar.
    m_orderSecRef = value;
    takeOrderSecRef();
}

template <class Core, class Section, class Sections>
void EntrySpanBuffer<Core, Section, Sections>::takeOrderSecRef() {
    // Written straight to the bar, not through setBufferValue, so no field is named as changed
    // from here. Outside in-house mode the bar keeps its own section.
    if (this->core().InHouse()) this->m_buffer->setSecRef(m_orderSecRef);
}

// A span segment is in use only when the datums at both its ends are: with datums 1, 2 and 3
// present, segments 2 and 3 are used, but 4 is not because Datum4 is missing. The overhangs each
// depend on a single flag, and a number outside 0 to 5 is never used.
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
    // The old tab is kept for the signal, which carries both. The member changes before the signal
    // and the redraw, so whatever reads DisplayDatum during either gets the new tab.
    const qint16 previous = m_DisplayDatum;
    m_DisplayDatum = value;
    Q_EMIT this->core().displayDatumChanged(previous, value);
    this->core().sDisplayPreview();
}

// Any Index but 2 is handled as the overhang. The code is read from the buffer, so the new value
// must be stored before this is called.
template <class Core, class Section, class Sections>
void EntrySpanBuffer<Core, Section, Sections>::spanOrOverhangEnabling(qint16 Index) {
    // False while a mark loads: clearing lengths then would overwrite the values just read from
    // the stored bar.
    const bool apply = !this->LoadingMark();
    if (Index == 2) {
        const qint16 span = Buffer_SpanType();
        // An unknown code leaves both lengths and boxes as they were.
        if (span < 0 || span > 2) return;
        // Span type 0 clears 2-3 and 3-4, type 1 clears only 3-4, and type 2 clears neither. Datum
        // 1-2 is used by every span type, so it is not touched here.
        if (apply && span < 1) setBuffer_Datum_2t3(0);
        if (apply && span < 2) setBuffer_Datum_3t4(0);
        this->setEnabled(Core::enDatum_2t3, span >= 1);
        this->setEnabled(Core::enDatum_3t4, span == 2);
    } else {
        const qint16 overhang = Buffer_Overhang();
        if (overhang < 0 || overhang > 3) return;
        // Overhang codes: 0 none, 1 left, 2 right, 3 both. Going from 3 to 1 thus clears and
        // disables only the right length.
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
    // Indexed by segment number as DatumUsed takes it, 0 being the whole bar.
    std::array<bool, 6> used{};
    for (qint16 n = 0; n < 6; ++n)
        used[size_t(n)] = DatumUsed(n);
    const qint16 tab = EntryDatumTabs::AltKeyTab(key, Buffer_Overhang(), DisplayDatum(), used);
    // A negative tab means the key picks none, so it is reported as not handled.
    if (tab < 0) return false;
    // Goes through the core's tab click rather than setDisplayDatum, so a key and a click take the
    // same path.
    this->core().picDatumTab_Click(tab);
    return true;
}

// ---- the Selected grid

template <class Core, class Section, class Sections>
QStringList EntrySpanBuffer<Core, Section, Sections>::SelSections_RowTexts(const Section& bar) const {
    QStringList out;
    // A field without a text still adds an empty string, otherwise the texts after it would shift
    // one column to the left.
    for (const std::optional<QString>& text : Core::SelFields().rowTexts(this->core(), bar))
        out << text.value_or(QString());
    return out;
}

// The helpers below capture by reference only what they use while this function runs. The closures
// stored in the returned fields copy what they need, lengthChanged included, because they outlive
// the call.
template <class Core, class Section, class Sections>
auto EntrySpanBuffer<Core, Section, Sections>::spanFields(bool keepUnknown,
                                                          std::function<void(Core&, qint16)> lengthChanged)
    -> std::vector<SelField> {
    using namespace GridCells;
    using B = Section;
    using S = EntrySpanBuffer;
    using Write = typename SelField::Write;
    const auto shown = [](qint16 field) {
        return [field](const Core&, const B& b) -> std::optional<QString> { return spanFieldText(b, field); };
    };
    const auto editor = [](BarField f) { return [f](const Core&) { return barFieldEditor(f); }; };
    const auto column = [](const char* caption, EditorKind kind, const char* sample) {
        return Column{QString::fromUtf8(caption), kind,
                      kind == EditorKind::Text ? Align::Right : Align::Centre, QString::fromUtf8(sample)};
    };
    // A code read from a list's text; a text the list does not hold gives the
    // bar's value where keepUnknown says so, else 0.
    const auto listCode = [keepUnknown](const Vocabulary& (*texts)(), auto get, auto set) {
        // Works in two steps: the code is settled now from the text and the bar, and the returned
        // write puts it into the row's bar later. With an unlisted text and a bar holding 2, the
        // code is 2 if keepUnknown is set and 0 if not.
        return [=](const Core&, const B& b, const QString& t, const EntryRowCells&) -> Write {
            const qint16 value = qint16(texts().codeOr(t, keepUnknown ? int(std::invoke(get, b)) : 0));
            return [=](EntryRowCommit<Core, B>& r) {
                r.write.put(
                    std::invoke(get, r.bar), value, [&](qint16 x) { std::invoke(set, r.bar, x); }, true);
            };
        };
    };
    // A length cell enabled, or locked and cleared.
    const auto follow = [](Core& c, Row& row, qint16 field, bool enabled) {
        // Negative when the current layout has no such column; there is then no cell to change.
        const qint16 at = c.GridColumn_FromField(field);
        if (at < 0) return;
        row.setEnabled(at, enabled);
        // Clears only the text in the row; the buffered length is not written here.
        if (!enabled) row.setText(at, QString());
    };
    // get and set keep the class that declares them (often a base of B), for
    // the reason writeText gives in EntryBuffer.h.
    const auto length = [&](qint16 field, const char* caption, BarField editorOf, qint16 box,
                            void (S::*setBuffer)(qint32), auto get, auto set) {
        // box is the index of the Details text box, matching the txtArray numbers that
        // lengthChecks gives the focus to: 0 and 2 to 5, with 1 left out.
        return SelField{field,
                        column(caption, EditorKind::Text, "99999"),
                        shown(field),
                        editor(editorOf),
                        [box, setBuffer, lengthChanged](Core& c, const QString& t, Row&) {
                            (c.*setBuffer)(number32(t));
                            // Runs after the buffer has taken the number, so the handler can read
                            // the new length from the core.
                            lengthChanged(c, box);
                            return true;
                        },
                        S::rowValue(get, set, number32, true)};
    };
    // A standard-hole option: the Details field takes a changed cell.
    const auto option = [&](qint16 field, const char* caption, const char* sample, BarField editorOf,
                            auto read) {
        return SelField{field,
                        column(caption, EditorKind::List, sample),
                        shown(field),
                        editor(editorOf),
                        [field](Core& c, const QString& t, Row&) {
                            // Called on the core, so a family's own optionCellCommit is the one
                            // that runs where it declares one.
                            c.optionCellCommit(field, t);
                            return false;
                        },
                        read};
    };
    // Only the exact text "Yes" counts as true; a blank or differently cased text reads as false.
    const auto isYes = [](const QString& t) { return t == QStringLiteral("Yes"); };
    // The restraint type has neither an editor nor a cell commit here, only its shown text and row
    // value.
    return {
        {Core::gfSpanType, column("Span Type", EditorKind::List, "Double span[tttt]"),
         shown(Core::gfSpanType), editor(BarField::SpanType),
         [follow](Core& c, const QString& t, Row& row) {
             // A text outside the list changes neither the buffer nor the length cells.
             if (const std::optional<int> code = SpanTypes().code(t)) {
                 // The value is stored first because cboArray_Click is given only the list's
                 // index, not the code. An unchanged code skips both, so the click handling does
                 // not run again.
                 if (c.Buffer_SpanType() != *code) c.setBuffer_SpanType(qint16(*code)), c.cboArray_Click(2);
                 // Done even when the code is unchanged, so the row's cells always agree with it:
                 // code 1 opens 2-3 and locks 3-4, and code 2 opens both.
                 follow(c, row, Core::gfDatum_2t3, *code >= 1);
                 follow(c, row, Core::gfDatum_3t4, *code == 2);
             }
             return true;
         },
         listCode(&SpanTypes, &B::SpanType, &B::setSpanType)},
        {Core::gfOverhang, column("Overhang", EditorKind::List, "Right[tttt]"), shown(Core::gfOverhang),
         editor(BarField::Overhang),
         [follow](Core& c, const QString& t, Row& row) {
             if (const std::optional<int> code = Sides().code(t)) {
                 if (c.Buffer_Overhang() != *code) c.setBuffer_Overhang(qint16(*code)), c.cboArray_Click(3);
                 // The same codes as in spanOrOverhangEnabling: 3 opens both overhang cells, 0
                 // locks and blanks both.
                 follow(c, row, Core::gfDatum_LOH, *code == 1 || *code == 3);
                 follow(c, row, Core::gfDatum_ROH, *code == 2 || *code == 3);
             }
             return true;
         },
         listCode(&Sides, &B::Overhang, &B::setOverhang)},
        length(Core::gfDatum_LOH, "Left overhang", BarField::Datum_LOH, 0, &S::setBuffer_Datum_LOH,
               &B::Datum_LOH, &B::setDatum_LOH),
        length(Core::gfDatum_1t2, "Datum 1-2", BarField::Datum_1t2, 2, &S::setBuffer_Datum_1t2, &B::Datum_1t2,
               &B::setDatum_1t2),
        length(Core::gfDatum_2t3, "Datum 2-3", BarField::Datum_2t3, 3, &S::setBuffer_Datum_2t3, &B::Datum_2t3,
               &B::setDatum_2t3),
        length(Core::gfDatum_3t4, "Datum 3-4", BarField::Datum_3t4, 4, &S::setBuffer_Datum_3t4, &B::Datum_3t4,
               &B::setDatum_3t4),
        length(Core::gfDatum_ROH, "Right overhang", BarField::Datum_ROH, 5, &S::setBuffer_Datum_ROH,
               &B::Datum_ROH, &B::setDatum_ROH),
        option(Core::gfCleatHoles, "Cleat Holes?", "Yes[tttt]", BarField::CleatHoles,
               S::rowValue(&B::CleatHoles, &B::setCleatHoles, isYes, true)),
        option(Core::gfStayHoles, "Stay Holes?", "Yes[tttt]", BarField::StayHoles,
               S::rowValue(&B::StayHoles, &B::setStayHoles, isYes, true)),
        option(Core::gfFireSlots, "Fire Slots?", "Yes[tttt]", BarField::FireSlots,
               S::rowValue(&B::FireSlots, &B::setFireSlots, isYes, true)),
        option(Core::gfSleeveHoles, "Sleeve Holes?", "None[tttt]", BarField::SleeveHoles,
               listCode(&Sides, &B::SleeveHoles, &B::setSleeveHoles)),
        {Core::gfRestraints, column("Restraint Type", EditorKind::List, "[tttt]"), shown(Core::gfRestraints),
         nullptr, nullptr, listCode(&Core::RestraintTypeTexts, &B::Restraints, &B::setRestraints)},
        option(Core::gfRestraintPos, "Position", "Mid span[tttt]", BarField::RestraintPos,
               listCode(&RestraintPositions, &B::RestraintPos, &B::setRestraintPos)),
    };
}

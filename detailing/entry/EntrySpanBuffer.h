#pragma once
// What the cores of a bar on supports share: the fields they name, the span
// type, overhang and the five lengths with the boxes they enable, the
// standard hole options, the datum segments in use and the datum tab shown
// with its Alt keys, and the order line's section in in-house mode.
//
// The members are defined in EntrySpanBuffer_impl.h, instantiated once by each
// core (see EntryBuffer).
#include "detailing/entry/EntryBuffer.h"
#include "detailing/entry/EntryMessage.h"

#include <QObject>
#include <QStringList>
#include <vector>

// The Details-tab fields of a bar on supports, as its core's fieldChanged
// names them: one list for every such core, in the order the window mirrors
// them when a mark is loaded. A core names only the fields its window has (a
// bar without assemblies or formed ends never names those).
struct SpanEntryFields {
    Q_GADGET

public:
    // fEnds stands for any formed-end or notch value.
    enum Field {
        fMark,
        fAssembly,
        fAssemblyQty,
        fQty,
        fRevCode,
        fRevised,
        fCompound,
        fSecRange,
        fSecRef,
        fSpanType,
        fOverhang,
        fDatum_LOH,
        fDatum_1t2,
        fDatum_2t3,
        fDatum_3t4,
        fDatum_ROH,
        fCleatHoles,
        fStayHoles,
        fFireSlots,
        fSleeveHoles,
        fRestraints,
        fRestraintPos,
        fNotes_2,
        fNotes_3,
        fEnds
    };
    Q_ENUM(Field)
};

// The least lengths of a bar's segments and the longest bar, in mm.
struct EntryLengthLimits {
    qint32 leftOverhang, datum1t2, datum2t3, datum3t4, rightOverhang, overall;
};

template <class Core, class Section, class Sections>
class EntrySpanBuffer : public EntryBuffer<Core, Section, Sections> {
public:
    using EntryBuffer<Core, Section, Sections>::EntryBuffer;

    // ---- values; a value written with the value it has changes nothing

    qint16 Buffer_SpanType() const;
    void setBuffer_SpanType(qint16 value);
    qint16 Buffer_Overhang() const;
    void setBuffer_Overhang(qint16 value);
    qint32 Buffer_Datum_LOH() const;
    void setBuffer_Datum_LOH(qint32 value);
    qint32 Buffer_Datum_1t2() const;
    void setBuffer_Datum_1t2(qint32 value);
    qint32 Buffer_Datum_2t3() const;
    void setBuffer_Datum_2t3(qint32 value);
    qint32 Buffer_Datum_3t4() const;
    void setBuffer_Datum_3t4(qint32 value);
    qint32 Buffer_Datum_ROH() const;
    void setBuffer_Datum_ROH(qint32 value);
    bool Buffer_CleatHoles() const;
    void setBuffer_CleatHoles(bool value);
    bool Buffer_StayHoles() const;
    void setBuffer_StayHoles(bool value);
    bool Buffer_FireSlots() const;
    void setBuffer_FireSlots(bool value);
    qint16 Buffer_SleeveHoles() const;
    void setBuffer_SleeveHoles(qint16 value);
    // A core may keep restraints to codes of its own (its Buffer_Restraints).
    qint16 Buffer_Restraints() const;
    void setBuffer_Restraints(qint16 value);
    qint16 Buffer_RestraintPos() const;
    void setBuffer_RestraintPos(qint16 value);
    // The five lengths as they stand, added up.
    qint32 Buffer_Span() const;

    // ---- the order line of in-house mode

    // The section: in in-house mode the order line's, which the buffered bar
    // takes and the user cannot change.
    QString Buffer_SecRef() const;
    void setOrderSecRef(const QString& value);
    // The order line's section name, which the in-house caption shows.
    QString OrderSectionName() const { return m_orderSectionName; }

    // ---- datums

    // Segments: 0 whole bar, 1 left overhang, 2 span 1-2, 3 span 2-3, 4 span 3-4, 5 right overhang.
    bool DatumUsed(qint16 n) const;
    bool DatumLOH() const;
    bool Datum1() const;
    bool Datum2() const;
    bool Datum3() const;
    bool Datum4() const;
    bool DatumROH() const;
    // The datum tab shown; setting it (even to the tab shown) swaps the tab
    // pictures and redraws.
    qint16 DisplayDatum() const { return m_DisplayDatum; }
    void setDisplayDatum(qint16 value);

    // ---- the Selected grid

    // What a bar's row shows, column by column of the current layout.
    QStringList SelSections_RowTexts(const Section& bar) const;
    // What a Selected column of the span type, overhang, lengths or standard-
    // hole options shows for a bar; empty for other fields.
    template <class Bar> static QString spanFieldText(const Bar& b, qint16 field) {
        using GridCells::yesNo;
        // The five lengths stand in consecutive columns.
        if (field >= Core::gfDatum_LOH && field <= Core::gfDatum_ROH) {
            const qint32 lengths[] = {b.Datum_LOH(), b.Datum_1t2(), b.Datum_2t3(), b.Datum_3t4(),
                                      b.Datum_ROH()};
            return GridCells::blankZero(lengths[field - Core::gfDatum_LOH]);
        }
        switch (field) {
        case Core::gfSpanType:
            return GridCells::SpanTypes().textOrBlank(b.SpanType());
        case Core::gfOverhang:
            return GridCells::Sides().textOrBlank(b.Overhang());
        case Core::gfCleatHoles:
            return yesNo(b.CleatHoles());
        case Core::gfStayHoles:
            return yesNo(b.StayHoles());
        case Core::gfFireSlots:
            return yesNo(b.FireSlots());
        case Core::gfSleeveHoles:
            return GridCells::Sides().textOrBlank(b.SleeveHoles());
        case Core::gfRestraints:
            return Core::RestraintTypeTexts().textOrBlank(b.Restraints());
        case Core::gfRestraintPos:
            return GridCells::RestraintPositions().textOrBlank(b.RestraintPos());
        default:
            return QString();
        }
    }

protected:
    using SelField = typename EntryBuffer<Core, Section, Sections>::SelField;
    // The Selected grid's span type, overhang, five lengths and standard-hole
    // options, in the order of their fields. A committed row's text that a
    // list does not hold gives the bar's value where keepUnknown, else 0. A
    // changed length cell runs lengthChanged with its Details box's index.
    // The restraint type's editor and cell commit are the family's.
    static std::vector<SelField> spanFields(bool keepUnknown,
                                            std::function<void(Core&, qint16)> lengthChanged);

    // A choice in the span type (Index 2), overhang (3), restraint position
    // (5) or sleeve-holes (6) list: the mark is changed, and the length boxes
    // and the standard holes follow. False for another list.
    bool spanListClick(qint16 Index) {
        Core& c = this->core();
        switch (Index) {
        case 2:
        case 3:
            c.setBuffer_Dirty(true);
            spanOrOverhangEnabling(Index);
            c.sRefreshHoles_Options();
            return true;
        case 5:
            c.setBuffer_Dirty(true);
            c.sRefreshHoles_Restraints();
            return true;
        case 6:
            c.setBuffer_Dirty(true);
            c.sRefreshHoles_Sleeve();
            return true;
        default:
            return false;
        }
    }
    // A hole-grid cell left with text (the family's HoleGroups_CellCommit):
    // none for a row outside the buffered holes or a text the cell shows
    // already; else the cell shows it, a datum or side is written into the
    // hole, and the hole is given for the family's other columns.
    template <class Holes>
    auto holeCellTaken(Holes& holes, qint32 index, qint16 column, const QString& text, GridCells::Row& row)
        -> decltype(&holes.Item(index)) {
        if (index < 1 || index > holes.Count() || text == row.text(column)) return nullptr;
        row.setText(column, text);
        auto& h = holes.Item(index);
        if (column == Core::hcDatum)
            h.setDatum(qint16(Core::HoleDatumTexts().codeOr(text, 0)));
        else if (column == Core::hcLeftOrRight)
            h.setLeftOrRight(qint16(Core::HoleSideTexts().codeOr(text, 0)));
        return &h;
    }
    // A Selected-grid cell of a standard-hole option (cleat holes, stay holes,
    // fire slots, sleeve holes, restraint position) left with text: the
    // Details field takes a value that differs and its own handling follows.
    // Other fields are left to the family.
    void optionCellCommit(qint16 field, const QString& text) {
        Core& c = this->core();
        const bool yes = text == QStringLiteral("Yes");
        switch (field) {
        case Core::gfCleatHoles:
            if (c.Buffer_CleatHoles() != yes) c.setBuffer_CleatHoles(yes), c.chkArray_Click(0);
            break;
        case Core::gfStayHoles:
            if (c.Buffer_StayHoles() != yes) c.setBuffer_StayHoles(yes), c.chkArray_Click(1);
            break;
        case Core::gfFireSlots:
            if (c.Buffer_FireSlots() != yes) c.setBuffer_FireSlots(yes), c.chkArray_Click(2);
            break;
        case Core::gfSleeveHoles: {
            const qint16 code = qint16(GridCells::Sides().codeOr(text, 0));
            if (c.Buffer_SleeveHoles() != code) c.setBuffer_SleeveHoles(code), c.cboArray_Click(6);
            break;
        }
        case Core::gfRestraintPos: {
            const qint16 code = qint16(GridCells::RestraintPositions().codeOr(text, 0));
            if (c.Buffer_RestraintPos() != code) c.setBuffer_RestraintPos(code), c.cboArray_Click(5);
            break;
        }
        default:
            break;
        }
    }
    // The section, span type, overhang, lengths and standard-hole options of
    // one bar written into another.
    template <class Bar> static void writeSpanValues(Bar& to, const Bar& from) {
        to.setSecRange(from.SecRange());
        to.setSecRef(from.SecRef());
        to.setSpanType(from.SpanType());
        to.setOverhang(from.Overhang());
        to.setDatum_LOH(from.Datum_LOH());
        to.setDatum_1t2(from.Datum_1t2());
        to.setDatum_2t3(from.Datum_2t3());
        to.setDatum_3t4(from.Datum_3t4());
        to.setDatum_ROH(from.Datum_ROH());
        to.setCleatHoles(from.CleatHoles());
        to.setStayHoles(from.StayHoles());
        to.setFireSlots(from.FireSlots());
        to.setSleeveHoles(from.SleeveHoles());
        to.setRestraints(from.Restraints());
        to.setRestraintPos(from.RestraintPos());
    }
    // The whole-mark validation's length checks, in order: each segment the
    // span type and overhang use, then the bar's overall length. A failure
    // adds its line with the limit and names the box to take the focus.
    template <class Checks> void lengthChecks(const EntryLengthLimits& limits, Checks& checks) const {
        const Core& c = this->core();
        const auto length = [&](bool passes, const char* text, qint32 limit, typename Core::Control box) {
            if (passes) return;
            EntryMessage::Append(checks.message,
                                 QLatin1String(text) + QString::number(limit) + QStringLiteral(" mm"));
            checks.failed(box);
        };
        const qint16 overhang = c.Buffer_Overhang(), spanType = c.Buffer_SpanType();
        if (overhang == 1 || overhang == 3)
            length(c.ValOK_Buffer_Datum_LOH(), "The left overhang you've entered is less than ",
                   limits.leftOverhang, Core::txtArray_0);
        length(c.ValOK_Buffer_Datum_1t2(), "The datum 1-2 you've entered is less than ", limits.datum1t2,
               Core::txtArray_2);
        if (spanType == 1 || spanType == 2)
            length(c.ValOK_Buffer_Datum_2t3(), "The datum 2-3 you've entered is less than ", limits.datum2t3,
                   Core::txtArray_3);
        if (spanType == 2)
            length(c.ValOK_Buffer_Datum_3t4(), "The datum 3-4 you've entered is less than ", limits.datum3t4,
                   Core::txtArray_4);
        if (overhang == 2 || overhang == 3)
            length(c.ValOK_Buffer_Datum_ROH(), "The right overhang you've entered is less than ",
                   limits.rightOverhang, Core::txtArray_5);
        length(c.ValOK_Buffer_Span(), "The overall bar length you've entered is greater than ",
               limits.overall, Core::txtArray_2);
    }
    // The standard-hole options the buffer gives every family's generators.
    template <class Options> void spanHoleOptions(Options& o) const {
        // Through the core, whose own rules for a value (restraints) win.
        const Core& c = this->core();
        o.SpanType = c.Buffer_SpanType();
        o.Overhang = c.Buffer_Overhang();
        o.CleatHoles = c.Buffer_CleatHoles();
        o.StayHoles = c.Buffer_StayHoles();
        o.FireSlots = c.Buffer_FireSlots();
        o.SleeveHoles = c.Buffer_SleeveHoles();
        o.Restraints = c.Buffer_Restraints();
        o.RestraintPos = c.Buffer_RestraintPos();
    }
    // The span type (Index 2) or overhang (3) changed: the length boxes it
    // leaves unused are cleared and disabled, the others enabled. While a bar
    // loads only the boxes follow: its stored lengths stay.
    void spanOrOverhangEnabling(qint16 Index);
    // Alt keys show a datum tab on the Details tab; one not shown lets the key pass on.
    bool AltKeyDown(int key) override;

    // A bar loaded into the buffer in in-house mode takes the order line's section.
    void takeOrderSecRef();

    qint16 m_DisplayDatum = 0;
    QString m_orderSecRef;
    QString m_orderSectionName;
};

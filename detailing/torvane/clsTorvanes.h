#pragma once
// The project's Torvane bars in the order added, each under its ID ("TV" and
// a number; keys compared without regard to case). It saves and opens the
// "Torvanes" section of the project file, passes phase changes to every bar
// and adds up weights.
#include "detailing/model/MarkFamilyList.h"
#include "detailing/project/clsPhaseQtys.h"
#include "detailing/torvane/clsTVSection.h"
#include "platform/vb/VbVariant.h"

#include <optional>
#include <vector>

class clsSaveFile;

class clsTorvanes : public MarkFamilyList<clsTVSection> {
public:
    clsTorvanes() = default;

    // The values Add gives a new bar; an empty Variant leaves the new bar's
    // value. Numbers go through MakeNumeric (0 for no number) to the
    // property's width; a number that does not fit is a vb::Error.
    struct NewBar {
        vb::Variant ID, mark, SecRange, SecRef, Qty, RevCode, revised, SpanType, Notes_2, Notes_3, Overhang,
            Datum_LOH, Datum_1t2, Datum_2t3, Datum_3t4, Datum_ROH, CleatHoles, StayHoles, FireSlots,
            SleeveHoles, Restraints, RestraintPos;
        // Taken over as they are, not copied.
        std::optional<clsTVHoles> Holes;
        std::optional<clsPhaseQtys> PhaseQtys;
    };
    // A new bar at the end under its ID (NextID("TV") when none is given or it
    // is null). An ID already held is a CollectionError and no bar is kept.
    clsTVSection& Add(NewBar values = {});

    KeyedCollection<clsTVSection>& Torvanes() { return m_marks; }
    const KeyedCollection<clsTVSection>& Torvanes() const { return m_marks; }
    void setTorvanes(KeyedCollection<clsTVSection> marks) { m_marks = std::move(marks); }

    std::unique_ptr<clsTorvanes> Clone() const;

    // Adds the bars of the section. A bar of a section the catalogue lacks is
    // kept as its stored keys (written back by SaveFile); it and holes of an
    // unknown type are listed in one message. A count, date or hole ID that
    // makes the section unreadable is a vb::Error.
    void OpenFile(clsSaveFile& store, const QString& section) override;
};

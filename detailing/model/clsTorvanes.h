#pragma once
// The project's Torvane bars in the order added, each under its ID ("TV" and
// a number; keys compared without regard to case). It saves and opens the
// "Torvanes" section of the project file, passes phase changes to every bar
// and adds up weights.
#include "detailing/model/clsTVSection.h"
#include "detailing/model/StoredKeys.h"
#include "detailing/project/MarkFamily.h"
#include "framework/KeyedCollection.h"
#include "platform/vb/VbVariant.h"

#include <optional>
#include <vector>

class clsSaveFile;

class clsTorvanes : public MarkFamily {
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

    QString NextID(const QString& prefix) {
        const QString folded = foldKey(prefix);
        return prefix + m_bars.NextID(folded).mid(folded.size());
    }
    // Sets the counter to the number after the prefix in id (vb::Error when there is none).
    void setNextID(const QString& prefix, const QString& id);

    qint32 Count() const { return m_bars.Count(); }
    clsTVSection& Item(int position) const { return const_cast<clsTVSection&>(m_bars.Item(position)); }
    clsTVSection& Item(const QString& key) const {
        return const_cast<clsTVSection&>(m_bars.Item(foldKey(key)));
    }
    void Remove(int position) { m_bars.Remove(position); }
    void Remove(const QString& key) { m_bars.Remove(foldKey(key)); }
    // Empties the collection, bars kept unread included; the ID counter stays.
    void Clear() {
        m_bars.Clear();
        m_unread.clear();
    }
    bool ItemAlreadyExists(int position) const { return m_bars.ItemAlreadyExists(position); }
    bool ItemAlreadyExists(const QString& key) const { return m_bars.ItemAlreadyExists(foldKey(key)); }

    // 1-based place of the first bar whose mark equals the text exactly; 0 when none.
    qint32 IndexByMark(const QString& mark) const;
    // 1-based place of the bar with that ID; 0 when none. Marks may repeat,
    // IDs never: this is how an edited copy finds its bar again.
    qint32 IndexByID(const QString& id) const;

    KeyedCollection<clsTVSection>& Torvanes() { return m_bars; }
    const KeyedCollection<clsTVSection>& Torvanes() const { return m_bars; }
    void setTorvanes(KeyedCollection<clsTVSection> bars) { m_bars = std::move(bars); }

    std::unique_ptr<clsTorvanes> Clone() const;

    // The typed accessors' tag (sectionAs).
    static const void* Type() {
        static const char tag = 0;
        return &tag;
    }
    const void* SectionType() const override { return Type(); }

    // MarkFamily
    double Weight() override;
    double WeightByPhase(const QString& ref) override;
    void ClearPhaseQtys() override;
    void PhaseDelete(const QString& oldRef) override;
    void PhaseAdd(const QString& newRef) override;
    void PhaseUpdate(const QString& oldRef, const QString& newRef) override;

    // "Count", then each bar under its place & "_", then the bars kept unread.
    void SaveFile(clsSaveFile& store, const QString& section) override;
    // Adds the bars of the section. A bar of a section the catalogue lacks is
    // kept as its stored keys (written back by SaveFile); it and holes of an
    // unknown type are listed in one message. A count, date or hole ID that
    // makes the section unreadable is a vb::Error.
    void OpenFile(clsSaveFile& store, const QString& section) override;
    qint32 UnreadCount() const { return qint32(m_unread.size()); }

    auto begin() const { return m_bars.begin(); }
    auto end() const { return m_bars.end(); }

    static QString foldKey(const QString& key) { return key.toUpper(); }

private:
    KeyedCollection<clsTVSection> m_bars;
    std::vector<StoredKeys> m_unread;
};

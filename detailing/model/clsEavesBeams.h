#pragma once
// The project's eaves beams in the order added, each under its ID ("EB" and a
// number; keys compared without regard to case). It knows the four eaves-beam
// sections, saves and opens the "EavesBeams" section of the project file,
// passes phase changes to every beam and adds up weights.
#include "detailing/model/clsEBSection.h"
#include "detailing/model/StoredKeys.h"
#include "detailing/project/MarkFamily.h"
#include "framework/KeyedCollection.h"
#include "platform/vb/VbVariant.h"

#include <optional>
#include <vector>

class clsSaveFile;

class clsEavesBeams : public MarkFamily {
public:
    clsEavesBeams() = default;

    // Whether the reference is one of the four sections (exactly, case counts).
    static bool Valid_SecRef(const QString& secRef);
    // kg per metre of a section; 0 for any other reference.
    static double KgPerMetre(const QString& secRef);
    // The four references in the order offered.
    static QStringList SectionReferences();

    struct NewBeam {
        vb::Variant ID, Mark, SecRef, Qty, RevCode, Revised, Span, Notes_2, Notes_3, FlangeAngle, CleatHoles,
            StrutHoles, StrutPos;
        std::optional<clsEBHoles> Holes;
        std::optional<clsPhaseQtys> PhaseQtys;
    };
    // A new beam at the end under its ID (NextID("EB") when none is given or
    // it is null). An ID already held is a CollectionError and no beam is kept.
    clsEBSection& Add(NewBeam values = {});

    QString NextID(const QString& prefix) {
        const QString folded = foldKey(prefix);
        return prefix + m_beams.NextID(folded).mid(folded.size());
    }
    void setNextID(const QString& prefix, const QString& id);

    qint32 Count() const { return m_beams.Count(); }
    clsEBSection& Item(int position) const { return const_cast<clsEBSection&>(m_beams.Item(position)); }
    clsEBSection& Item(const QString& key) const {
        return const_cast<clsEBSection&>(m_beams.Item(foldKey(key)));
    }
    void Remove(int position) { m_beams.Remove(position); }
    void Remove(const QString& key) { m_beams.Remove(foldKey(key)); }
    void Clear() {
        m_beams.Clear();
        m_unread.clear();
    }
    bool ItemAlreadyExists(int position) const { return m_beams.ItemAlreadyExists(position); }
    bool ItemAlreadyExists(const QString& key) const { return m_beams.ItemAlreadyExists(foldKey(key)); }

    // 1-based place of the first beam whose mark equals the text exactly; 0 when none.
    qint32 IndexByMark(const QString& mark) const;
    // 1-based place of the beam with that ID; 0 when none.
    qint32 IndexByID(const QString& id) const;

    KeyedCollection<clsEBSection>& EavesBeams() { return m_beams; }
    const KeyedCollection<clsEBSection>& EavesBeams() const { return m_beams; }
    void setEavesBeams(KeyedCollection<clsEBSection> beams) { m_beams = std::move(beams); }

    std::unique_ptr<clsEavesBeams> Clone() const;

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

    // "Count", then each beam under its place & "_", then the beams kept unread.
    void SaveFile(clsSaveFile& store, const QString& section) override;
    // Adds the beams of the section. A beam of a reference other than the four
    // is kept as its stored keys (written back by SaveFile) and each such
    // reference is named once in a message. A count, date or hole ID that
    // makes the section unreadable is a vb::Error.
    void OpenFile(clsSaveFile& store, const QString& section) override;
    qint32 UnreadCount() const { return qint32(m_unread.size()); }

    auto begin() const { return m_beams.begin(); }
    auto end() const { return m_beams.end(); }

    static QString foldKey(const QString& key) { return key.toUpper(); }

private:
    KeyedCollection<clsEBSection> m_beams;
    std::vector<StoredKeys> m_unread;
};

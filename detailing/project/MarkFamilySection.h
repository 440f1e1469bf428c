#pragma once
// A family's collection as the project holds it: the section of the project
// file it saves and opens, the follower of the phase list and the weights,
// each passed to the collection it owns. Only the families' project wiring
// includes it, so a file that uses a collection does not also take the
// project's section and phase interfaces.
#include "detailing/project/MarkFamily.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

template <class Marks> class MarkFamilySection final : public MarkFamily {
public:
    MarkFamilySection() { m_marks.setHolder(this); }
    MarkFamilySection(const MarkFamilySection&) = delete;
    MarkFamilySection& operator=(const MarkFamilySection&) = delete;

    Marks& marks() { return m_marks; }
    const Marks& marks() const { return m_marks; }

    // The typed accessors' tag (sectionAs): one for each kind of collection.
    static const void* Type() {
        static const char tag = 0;
        return &tag;
    }
    const void* SectionType() const override { return Type(); }

    void SaveFile(clsSaveFile& store, const QString& section) override { m_marks.SaveFile(store, section); }
    void OpenFile(clsSaveFile& store, const QString& section) override { m_marks.OpenFile(store, section); }

    void PhaseDelete(const QString& oldRef) override { m_marks.PhaseDelete(oldRef); }
    void PhaseAdd(const QString& newRef) override { m_marks.PhaseAdd(newRef); }
    void PhaseUpdate(const QString& oldRef, const QString& newRef) override {
        m_marks.PhaseUpdate(oldRef, newRef);
    }
    bool PhaseChangesFit(const QList<PhaseChange>& changes) const override {
        return m_marks.PhaseChangesFit(changes);
    }
    qint32 MarksWithQuantityIn(const std::optional<QStringList>& refs) const override {
        return m_marks.MarksWithQuantityIn(refs);
    }
    qint32 MarksWithOwnQuantity() const override { return m_marks.MarksWithOwnQuantity(); }

    void ClearPhaseQtys() override { m_marks.ClearPhaseQtys(); }
    double WeightByPhase(const QString& ref) override { return m_marks.WeightByPhase(ref); }
    double Weight() override { return m_marks.Weight(); }

    std::optional<QString> ItemField_String(const QString& mark, const QString& type,
                                            int fieldNo) const override {
        if constexpr (requires { m_marks.ItemField_String(mark, type, fieldNo); })
            return m_marks.ItemField_String(mark, type, fieldNo);
        else
            return MarkFamily::ItemField_String(mark, type, fieldNo);
    }

private:
    Marks m_marks;
};

#pragma once
// One of the project's four mark collections, as the project sees it: it saves
// and opens its section, keeps every mark's quantities by phase in line with the
// phase list, and adds up weights.
#include "detailing/project/PhaseFollower.h"
#include "detailing/project/ProjectSection.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class MarkFamily : public ProjectSection, public PhaseFollower {
public:
    // The phases of the project it belongs to, in order; none before it joins one.
    QStringList OwnerPhaseRefs() const;

    // Empties the quantity rows of every mark that has any; the marks' own quantities stay.
    virtual void ClearPhaseQtys() = 0;
    // Sum of weight times QtyByPhase(ref, no extraction) over the marks, in kg.
    virtual double WeightByPhase(const QString& ref) = 0;
    // Sum of weight times the mark's own quantity, in kg.
    virtual double Weight() = 0;

    // String field fieldNo (from 0) of the item of that mark and type (the
    // price list reads finishes so); nullopt when the family has none such.
    virtual std::optional<QString> ItemField_String(const QString& /*mark*/, const QString& /*type*/,
                                                    int /*fieldNo*/) const {
        return std::nullopt;
    }
};

// Stands in for a collection that has not joined the project: it has no marks the
// program can see, and keeps the keys of its section as read, so that saving writes
// them back unchanged and a project made elsewhere loses nothing. A new project's
// section holds only its count.
class VerbatimMarkFamily : public MarkFamily {
public:
    void SaveFile(clsSaveFile& store, const QString& section) override;
    void OpenFile(clsSaveFile& store, const QString& section) override;
    void PhaseDelete(const QString&) override {}
    void PhaseAdd(const QString&) override {}
    void PhaseUpdate(const QString&, const QString&) override {}
    void ClearPhaseQtys() override {}
    double WeightByPhase(const QString&) override { return 0; }
    double Weight() override { return 0; }

private:
    QList<std::pair<QString, QString>> m_keys;
};

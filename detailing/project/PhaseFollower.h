#pragma once
#include "detailing/project/PhaseChange.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

// Whatever keeps quantities by phase and follows the project's phase list when it
// changes: a mark, a mark collection, or a bare list of quantity rows.
class PhaseFollower {
public:
    virtual ~PhaseFollower() = default;
    // The phase was deleted: its rows go.
    virtual void PhaseDelete(const QString& oldRef) = 0;
    // A new phase: a zero row for it.
    virtual void PhaseAdd(const QString& newRef) = 0;
    // The phase's reference changed from oldRef to newRef.
    virtual void PhaseUpdate(const QString& oldRef, const QString& newRef) = 0;
    // Whether the changes, made in order, leave every row within what a mark
    // can hold: a rename onto a reference that has a row adds the two rows.
    virtual bool PhaseChangesFit(const QList<PhaseChange>& /*changes*/) const { return true; }
    // How many marks hold a quantity other than 0 in a phase of refs, or in any
    // phase when refs is nullopt: the marks a change of the phase list takes
    // quantities from.
    virtual qint32 MarksWithQuantityIn(const std::optional<QStringList>& /*refs*/) const { return 0; }
    // How many marks have a quantity of their own other than 0.
    virtual qint32 MarksWithOwnQuantity() const { return 0; }
};

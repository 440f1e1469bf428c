#pragma once
#include <QString>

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
};

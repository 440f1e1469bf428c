#pragma once
// A PhaseFollower that hands every call on to what keeps quantities by phase
// without being one: a mark (MarkStamps) or a bare list of rows
// (clsPhaseQtys), where the project walks every follower alike.
#include "detailing/project/PhaseFollower.h"

template <class Target> class PhaseFollowerOf final : public PhaseFollower {
public:
    explicit PhaseFollowerOf(Target& target) : m_target(&target) {}
    // Hands the calls on to another.
    void follow(Target& target) { m_target = &target; }

    void PhaseDelete(const QString& oldRef) override { m_target->PhaseDelete(oldRef); }
    void PhaseAdd(const QString& newRef) override { m_target->PhaseAdd(newRef); }
    void PhaseUpdate(const QString& oldRef, const QString& newRef) override {
        m_target->PhaseUpdate(oldRef, newRef);
    }
    bool PhaseChangesFit(const QList<PhaseChange>& changes) const override {
        return m_target->PhaseChangesFit(changes);
    }
    qint32 MarksWithQuantityIn(const std::optional<QStringList>& refs) const override {
        return m_target->MarksWithQuantityIn(refs);
    }
    qint32 MarksWithOwnQuantity() const override {
        if constexpr (requires(const Target& t) { t.MarksWithOwnQuantity(); })
            return m_target->MarksWithOwnQuantity();
        else
            return PhaseFollower::MarksWithOwnQuantity();
    }

private:
    Target* m_target;
};

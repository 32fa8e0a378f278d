#pragma once

#include <array>

#include "engine/physics/physics_world.h"
#include "gameplay/health/healthable.h"

namespace stackwagon {

class BaseAttackAreaComponent;
class EnemyDistanceAttackComponent;
class SortingGroup;

enum class AttackMode { close = 0, distance = 1 };

constexpr auto EnumNames(AttackMode) {
    return std::array{"close", "distance"};
}

/// What a unit's look brings to its attack: the reach and, for a shooter, the shot.
class AttackDescription : public Component {
public:
    AttackMode attackMode = AttackMode::close;
    Ref<BaseAttackAreaComponent> attackAreaComponent;
    Ref<EnemyDistanceAttackComponent> distanceAttackComponent;  // empty for melee units

    void Describe(Fields& fields) override;
};

/// A unit's attack on the player's tower.
class EnemyAttacker : public Component {
public:
    ContactFilter contactFilter2D;  // `Init` narrows it to the tower's layer

    void Describe(Fields& fields) override;

    virtual void Init(float attackPower, AttackDescription& description);
    virtual void Attack(const TargetList& targets) = 0;

    /// Whether the latest attack check found a target.
    bool InAttackNow() const { return _inAttackNow; }
    float AttackPower() const { return _attackPower; }  // per hit
    /// What is in reach right now.
    const Overlaps& GetContacts();

protected:
    void SetInAttackNow(bool state) { _inAttackNow = state; }

private:
    Ref<AttackDescription> Description;
    Ref<BaseAttackAreaComponent> Area;
    Overlaps ContactResults;
    float _attackPower = 0.f;
    bool _inAttackNow = false;
};

/// Melee: hits everything in reach on every check.
class DefaultEnemyAttacker : public EnemyAttacker {
public:
    void Attack(const TargetList& targets) override;
};

/// Only looks for a target. The shot leaves on an event of the attack clip.
class ShootableEnemyAttacker : public EnemyAttacker {
public:
    Ref<SortingGroup> sortingGroup;  // the shooter's

    void Describe(Fields& fields) override;

    void Init(float attackPower, AttackDescription& description) override;
    void Attack(const TargetList& targets) override;

    /// Blocks and gunner at the latest check: a measure of the tower's height.
    int EnemiesCount() const { return _enemiesCount; }

private:
    int _enemiesCount = 0;
};

}  // namespace stackwagon

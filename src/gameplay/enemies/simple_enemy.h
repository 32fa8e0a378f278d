#pragma once

#include "gameplay/health/healthable.h"
#include "gameplay/presentation/damage_number_effect.h"

namespace stackwagon {

class EnemyAnimator;
class EnemyAttacker;
class EnemyMover;
class LongDamageEffectComponent;

/// One unit of the horde. It walks left, climbs over its neighbours and attacks whatever of the tower is in reach.
class SimpleEnemy : public Healthable {
public:
    Ref<EnemyAnimator> enemyAnimator;
    Ref<EnemyMover> mover;
    Ref<EnemyAttacker> enemyAttacker;
    stackwagon::DamageNumberEffect DamageNumberEffect;
    Ref<LongDamageEffectComponent> longDamageEffectComponent;

    void Describe(Fields& fields) override;

    void InitHealth(float health) override;
    void TakeDamage(float damage, Vec3 damagePos, Template<DamageEffectPrefab> damageEffect, bool isCritical) override;
    void DiedAction() override;

    virtual void AttackCheck(const TargetList& targets);
    /// Every physics step.
    virtual void Move() = 0;
};

/// Keeps walking while it attacks.
class MovableSimpleEnemy : public SimpleEnemy {
public:
    void Move() override;
};

/// Stands still while a target is in range.
class ShootableMovableSimpleEnemy : public SimpleEnemy {
public:
    void Move() override;
};

}  // namespace stackwagon

/*
 * Runs a unit's life: health, damage, attack checks, movement and death. `InitHealth` adds the
 * effect component and subscribes the mover to `OnDied`, so raising that event in `DiedAction`
 * also halts the body. `AttackCheck` refreshes the attacker's flag, which the shooting unit's
 * `Move` reads to decide whether to stand. Once the unit is dead, damage, checks and moves are
 * ignored.
 */
#include "gameplay/enemies/simple_enemy.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "gameplay/enemies/enemy_animator.h"
#include "gameplay/enemies/enemy_attacker.h"
#include "gameplay/enemies/enemy_mover.h"
#include "gameplay/enemies/long_damage_effect_component.h"

namespace stackwagon {

namespace {

constexpr float CorpseTime = 1.5f;  // seconds for the death clip to play

}  // namespace

void SimpleEnemy::Describe(Fields& fields) {
    Healthable::Describe(fields);
    fields.Required("enemyAnimator", enemyAnimator);
    fields.Required("mover", mover);
    fields.Required("enemyAttacker", enemyAttacker);
}

void SimpleEnemy::InitHealth(float health) {
    Healthable::InitHealth(health);
    DamageNumberEffect.Init(*this);
    longDamageEffectComponent = Owner().Add<LongDamageEffectComponent>();
    longDamageEffectComponent->Init(Owner());
    // Each call adds a component and a subscription, so call this once per unit.
    OnDied.Attach(*mover, &EnemyMover::OnDeath);
}

void SimpleEnemy::TakeDamage(float damage, Vec3 damagePos, Template<DamageEffectPrefab> damageEffect, bool isCritical) {
    if (!IsAlive()) return;
    // The base is told that the hit is not critical; the real flag goes to the damage number
    // alone.
    Healthable::TakeDamage(damage, damagePos, damageEffect, false);
    // The check for life is made before the damage, so the killing blow still shows its number.
    DamageNumberEffect.Handle(damage, isCritical);
}

void SimpleEnemy::DiedAction() {
    if (!IsAlive()) return;
    _isAlive = false;
    OnDied.Raise();
    enemyAnimator->Death();
    HideHealthBar();
    // The corpse stays for a while, and must not catch hits meant for the living.
    damageableCollider->SetEnabled(false);
    if (Node* remains = SpawnDiedObject()) {
        if (auto* group = remains->Get<SortingGroup>()) group->sortingOrder = OrderInLayerConstants::EnemyDiedEffect;
    }
    Owner().DestroyAfter(CorpseTime);
}

void SimpleEnemy::AttackCheck(const TargetList& targets) {
    if (!IsAlive()) return;
    enemyAttacker->Attack(targets);
    // Read after `Attack`, which has just updated the flag.
    enemyAnimator->SetAttackBoolean(enemyAttacker->InAttackNow());
}

void MovableSimpleEnemy::Move() {
    if (IsAlive()) enemyAnimator->SetVelocity(mover->Move());
}

void ShootableMovableSimpleEnemy::Move() {
    if (!IsAlive()) return;
    if (enemyAttacker->InAttackNow()) {
        mover->Stop();
        // The animator gets zero on both axes, though `Stop` keeps the body's vertical speed.
        enemyAnimator->SetVelocity(Vec2(0.f));
    } else {
        enemyAnimator->SetVelocity(mover->Move());
    }
}

}  // namespace stackwagon

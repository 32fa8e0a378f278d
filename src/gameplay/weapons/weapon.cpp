/*
 * Keeps a weapon's attack power, rolls critical hits and gates each attack pass. `InitAttack` has
 * to run first, since the power is 0 until then.
 */
#include "gameplay/weapons/weapon.h"

#include "engine/content/fields.h"
#include "frame/constants.h"
#include "gameplay/animation/weapon_animator.h"

namespace stackwagon {

namespace {

constexpr float CriticalChance = 0.02f;
constexpr float CriticalFactor = 1.5f;

}  // namespace

void Weapon::Describe(Fields& fields) {
    fields.Required("_weaponAnimator", _weaponAnimator);
    fields.Optional("ContactFilter2D", ContactFilter2D);
}

void Weapon::InitAttack(float attackPower) {
    SetAttackPower(attackPower, true);
    // Sets the layers in code, over whatever mask the content gave the filter.
    ContactFilter2D.SetLayerMask(Physics().Settings().Mask(
        {PlayerLayers::EnemyRoad1, PlayerLayers::EnemyRoad2, PlayerLayers::EnemyRoad3, PlayerLayers::EnemyTower}));
}

void Weapon::ApplyDamage(Healthable& enemy, Vec3 damagePos, Template<DamageEffectPrefab> damageEffect) {
    // About one hit in 50 is critical, and a power of 10 then deals 15.
    const bool critical = Random().Range(0.f, 1.f) <= CriticalChance;
    enemy.TakeDamage(CurrentAttackPower() * (critical ? CriticalFactor : 1.f), damagePos, damageEffect, critical);
}

void Weapon::DeactivateWeapon() {
    _weaponAnimator->DeactivateWeapon();
}

void Weapon::Attack(const TargetList& allEnemies) {
    // Set for an empty list too, so that the animator learns when to stop. `AttackLogic` can count
    // on at least one enemy.
    _weaponAnimator->SetAttackBoolean(!allEnemies.empty());
    if (!allEnemies.empty()) AttackLogic(allEnemies);
}

void Weapon::SetAttackPower(float attackPower, bool isBaseAttackNow) {
    *_currentAttackPower = attackPower;
    if (isBaseAttackNow) _startAttackPower = attackPower;
}

}  // namespace stackwagon

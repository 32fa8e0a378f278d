/*
 * Aims the gunner's barrel and fires its bullets, two jobs that run apart. Attack passes choose a
 * target for `SmoothRotation`, while the shots come from the animator's attack event and follow
 * wherever the barrel points. A finger on the screen takes over the aiming through
 * `manualAttackNow`, and letting go returns it to the next attack pass. Deactivation sets a flag
 * that blocks both ways of aiming until `InitAttack` clears it.
 */
#include "gameplay/weapons/player_weapon.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "gameplay/animation/player_animator.h"
#include "gameplay/boosters/player_booster_component.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/gameplay_tools.h"
#include "gameplay/presentation/effects_holder.h"
#include "gameplay/weapons/bullet.h"
#include "gameplay/weapons/smooth_rotation.h"

namespace stackwagon {

namespace {

constexpr int BulletsPerShot = 6;
constexpr float Spread = 0.1f;  // added to or taken from each part of the unit direction, at most
constexpr float AimSpeed = 0.2f;
constexpr float NearestManualAim = 1.f;  // world units to the right

// Gives the first tower in the list, or null, which `SetEnemyTarget` ignores so that the previous
// target stays.
Healthable* FindEnemyTower(const TargetList& enemies) {
    for (const Ref<Healthable>& enemy : enemies) {
        if (auto* tower = dynamic_cast<EnemyTower*>(enemy.Get())) return tower;
    }
    return nullptr;
}

}  // namespace

void PlayerWeapon::Describe(Fields& fields) {
    Weapon::Describe(fields);
    // `PlayerAnimator()` casts without a check of its own and relies on this one, which has to
    // follow `Weapon::Describe`, where the field is read.
    fields.Check(dynamic_cast<stackwagon::PlayerAnimator*>(_weaponAnimator.Get()) != nullptr, "_weaponAnimator",
                 "expected a PlayerAnimator");
    fields.Required("bulletSpawnPos", bulletSpawnPos);
    fields.Required("weaponTransform", weaponTransform);
    fields.Required("_bulletPrefab", _bulletPrefab);
    fields.Required("speed", speed);
    fields.Required("areaView", areaView);
    fields.Required("smoothRotation", smoothRotation);
    fields.Required("_playerBooster", _playerBooster);
    fields.Required("sortingGroup", sortingGroup);
}

// Inside the class this method hides the type of the same name, hence the `stackwagon::` in front
// of the type.
PlayerAnimator& PlayerWeapon::PlayerAnimator() const {
    return static_cast<stackwagon::PlayerAnimator&>(*_weaponAnimator);
}

void PlayerWeapon::InitAttack(float attackPower) {
    Weapon::InitAttack(attackPower);
    manualAttackNow = false;
    _isPlayerDead = false;
    _weaponAnimator->OnAttackEventCalled.Attach(*this, &PlayerWeapon::AttackEvent);
    sortingGroup->sortingOrder = OrderInLayerConstants::PlayerOnTowerWeapon;
}

void PlayerWeapon::DeactivateWeapon() {
    Weapon::DeactivateWeapon();
    _isPlayerDead = true;
    smoothRotation->DisableAiming();
}

void PlayerWeapon::AttackLogic(const TargetList& enemiesList) {
    // This holds back the automatic aim alone: `Weapon::Attack` has already set the animator's
    // attack flag, so the clip can go on firing under a finger.
    if (_isPlayerDead || manualAttackNow) return;
    float distance = 0.f;
    Healthable* target = BigTargetOnScene ? FindEnemyTower(enemiesList)
                                          : GameplayTools::GetNearestTarget(Owner(), enemiesList, distance);
    smoothRotation->SetEnemyTarget(target, AimSpeed);
}

void PlayerWeapon::AttackEvent() {
    const Placement muzzle{.position = bulletSpawnPos->Position(), .rotation = bulletSpawnPos->Rotation()};
    for (int i = 0; i < BulletsPerShot; ++i) {
        const float bulletSpeed = speed * Random().Range(0.9f, 1.1f);
        // Read afresh for each bullet, so the offsets do not add up. From (1, 0), offsets of 0.1
        // and -0.1 give (1.1, -0.1), about 5 degrees downward; the vector is not brought back to
        // unit length here.
        Vec2 direction = weaponTransform->Right();
        direction.x += Random().Range(-Spread, Spread);
        direction.y += Random().Range(-Spread, Spread);
        GetScene().Instantiate(_bulletPrefab, muzzle).Init(*this, bulletSpeed, direction, roadEffectsParent, nullptr);
    }
}

void PlayerWeapon::ManualAttackState(bool state, Vec3 pos, bool isFingerUp) {
    manualAttackNow = state && !isFingerUp && !_isPlayerDead;
    if (manualAttackNow) {
        // Drops the automatic target, or `SmoothRotation` would go on turning the barrel toward it
        // against the finger.
        smoothRotation->StopAiming();
        GameplayTools::RotateTowards(*weaponTransform, Clamp(pos), 0.f);
    }
    areaView->SetActive(manualAttackNow);
}

Vec3 PlayerWeapon::Clamp(Vec3 pos) const {
    // Keeps the aim point to the right of the gunner: with the owner at x = 4, a finger at 2
    // counts as 5 and one at 9 stays 9.
    return {std::max(pos.x, Owner().Position().x + NearestManualAim), pos.y, 0.f};
}

void PlayerWeapon::ActivateBooster(const BoosterConfig& config) {
    // The effects holder may be missing and then passes on as null, but the shake service is
    // dereferenced and must be set by now.
    Node* roadEffectsRoot = roadEffectsParent ? roadEffectsParent->RoadHitBulletEffectRoot.Get() : nullptr;
    _playerBooster->Activate(config, *this, roadEffectsRoot, *shakeCameraService);
}

}  // namespace stackwagon

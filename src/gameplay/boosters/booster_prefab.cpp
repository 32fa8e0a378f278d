/*
 * Carries a thrown projectile from spawn to destruction and deals its damage. Throw copies the
 * template and calls Init, which must come before the first frame because Launch reads the
 * direction stored there. From then on two things can end the flight: the timer in Live, through
 * the virtual OnDestroyed, or an impact found by OnPhysicsStep, through EndOnImpact. The grenade
 * overrides Launch and OnDestroyed, so that its damage comes from one scan at the end of its time.
 */
#include "gameplay/boosters/booster_prefab.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "frame/shake_camera_service.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/weapons/blow.h"
#include "gameplay/weapons/tagged_enemy.h"
#include "gameplay/weapons/weapon_attack_effect_component.h"

namespace stackwagon {

namespace {

// The harmless blast of an impact, in world units.
constexpr float ImpactAttackRadius = 0.8f;
constexpr float ImpactPushRadius = 1.5f;

constexpr float GrenadeSpin = 600.f;  // degrees per second

}  // namespace

void BoosterPrefab::Throw(const Template<BoosterPrefab>& source, Node& spawnPoint, float attackPower,
                          Vec2 sourceVelocity, Node* roadEffectsParent, ShakeCameraService& shakeCameraService) {
    spawnPoint.GetScene()
        .Instantiate(source, {.position = spawnPoint.Position(), .rotation = spawnPoint.Rotation()})
        .Init(attackPower, spawnPoint.Right(), sourceVelocity, roadEffectsParent, shakeCameraService);
}

void BoosterPrefab::Describe(Fields& fields) {
    fields.Required("vectorPower", vectorPower);
    fields.Required("_timeToDestroy", _timeToDestroy);
    fields.Required("_rigidbody2D", _rigidbody2D);
    fields.Required("attackArea", attackArea);
    fields.Optional("_effectComponent", _effectComponent);
    fields.Optional("_blowAttackRadius", _blowAttackRadius);
    fields.Optional("_blowPushPower", _blowPushPower);
    fields.Optional("_blowPushRadius", _blowPushRadius);
    fields.Optional("_onBoosterHitBlow", _onBoosterHitBlow);
    fields.Required("_contactFilter2D", _contactFilter2D);
}

void BoosterPrefab::Init(float attackPower, Vec2 weaponTransformRight, Vec2 sourceVelocity, Node* roadEffectsParent,
                         ShakeCameraService& shakeCameraService) {
    _attackPower = attackPower;
    // Unit length leaves the launch strength to vectorPower alone: with a vectorPower of 10 the
    // launch vector has length 10, whatever the length of the axis passed in.
    _weaponVector = Normalized(weaponTransformRight);
    _sourceVelocity = sourceVelocity;
    _roadEffectsParent = roadEffectsParent;
    _shakeCameraService = &shakeCameraService;
}

void BoosterPrefab::OnFirstFrame() {
    Launch();
    Start(Live());
}

void BoosterPrefab::Launch() {
    // As an impulse, this changes the velocity by vectorPower divided by the body's mass: 10 on a
    // mass of 2 adds 5 units per second. The source velocity plays no part here, unlike in the
    // grenade's launch.
    _rigidbody2D->AddImpulse(_weaponVector * vectorPower);
}

Routine BoosterPrefab::Live() {
    co_await Seconds(_timeToDestroy);
    // A virtual call, so the same timer removes a plain projectile and sets off a grenade.
    OnDestroyed();
}

void BoosterPrefab::OnDestroyed() {
    Owner().Destroy();
}

void BoosterPrefab::OnPhysicsStep() {
    for (const Collider* collider : ScanArea()) {
        if (Healthable* enemy = TaggedEnemy(*collider)) {
            // The list holds enemies, not colliders, so an enemy with two colliders in the area,
            // or one that stays in it for several steps, is hit once.
            if (std::ranges::count(alreadyDamaged, enemy, &Ref<Healthable>::Get) == 0) {
                Hit(*enemy);
                alreadyDamaged.emplace_back(enemy);
            }
            // Stands outside the check for earlier hits, so the tower ends the flight even if it
            // is already in the list.
            if (dynamic_cast<EnemyTower*>(enemy)) EndOnImpact();
        } else if (collider->Owner().Tag() == PlayerTags::MiddleRoad) {
            EndOnImpact();
        }
    }
}

void BoosterPrefab::EndOnImpact() {
    // Zero attack and push power make this blow a mere effect. It is spawned before the node is
    // destroyed because it takes its position from the owner. OnDestroyed is not called on this
    // path.
    SpawnBlow(0.f, 0.f, ImpactAttackRadius, ImpactPushRadius);
    Owner().Destroy();
}

// The result refers to a member that the next scan reuses, so finish with it before scanning
// again.
const Overlaps& BoosterPrefab::ScanArea() {
    Physics().Overlap(*attackArea, _contactFilter2D, contactResults);
    return contactResults;
}

void BoosterPrefab::Hit(Healthable& enemy) {
    enemy.TakeDamage(_attackPower, Vec3(0.f), {}, false);
    if (_effectComponent) _effectComponent->Attack(enemy);
}

void BoosterPrefab::SpawnBlow(float attackPower, float pushPower, float attackRadius, float pushRadius) {
    if (!_onBoosterHitBlow) return;
    GetScene()
        .Instantiate(_onBoosterHitBlow, {.position = Owner().Position(), .rotation = 0.f})
        .Init(attackPower, pushPower, attackRadius, pushRadius);
}

void OnceDamageBoosterPrefab::Describe(Fields& fields) {
    BoosterPrefab::Describe(fields);
    fields.Optional("_onDiedObject", _onDiedObject);
    fields.Optional("_onDiedGroundHoleObj", _onDiedGroundHoleObj);
}

void OnceDamageBoosterPrefab::Launch() {
    // The area stays off during the flight; OnDestroyed switches it on for the final scan.
    attackArea->SetEnabled(false);
    // Sets the velocity outright, so mass does not matter: a launch vector of (8, 0) from a source
    // moving at (2, 0) gives (10, 0).
    _rigidbody2D->SetVelocity(_weaponVector * vectorPower + _sourceVelocity);
    _rigidbody2D->SetAngularVelocity(GrenadeSpin);
}

void OnceDamageBoosterPrefab::OnDestroyed() {
    SpawnBlow(_attackPower, _blowPushPower, _blowAttackRadius, _blowPushRadius);
    // Crater, explosion and camera shake come together, and only if both templates are set.
    if (_onDiedGroundHoleObj && _onDiedObject) ShowExplosion();

    // Must come before the scan, since Launch switched the area off.
    attackArea->SetEnabled(true);
    for (const Collider* collider : ScanArea()) {
        if (Healthable* enemy = TaggedEnemy(*collider)) Hit(*enemy);
    }
    // Comes last, because the blow, the explosion and the scan all still need the node in place.
    BoosterPrefab::OnDestroyed();
}

void OnceDamageBoosterPrefab::ShowExplosion() {
    const Vec3 position = Owner().Position();
    // The level that it was thrown in may be gone by now.
    if (_roadEffectsParent) {
        GetScene().Instantiate(_onDiedGroundHoleObj, {_roadEffectsParent.Get(), Vec3(position.x, 0.f, 0.f), 0.f});
    }
    GetScene().Instantiate(_onDiedObject, {.position = position, .rotation = 0.f});
    _shakeCameraService->GranadeBoomShake();
}

}  // namespace stackwagon

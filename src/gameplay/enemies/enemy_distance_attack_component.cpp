/*
 * Turns an event of the attack clip into a flying shot. `Init` links the component to its shooter;
 * when the clip raises the event, `ShotEvent` reads the shooter's latest target count, works out
 * direction and speed from it, creates the bullet at the source point and hands it the shooter's
 * power, sorting order and contact filter.
 */
#include "gameplay/enemies/enemy_distance_attack_component.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "gameplay/enemies/enemy_attacker.h"
#include "gameplay/enemies/enemy_bullet.h"

namespace stackwagon {

namespace {

constexpr float MaxShotScale = 1.2f;    // a shot is this much bigger and faster at most
constexpr float SpeedPerTarget = 0.4f;  // world units per second
constexpr float RisePerTarget = 0.1f;   // added to the direction's y

}  // namespace

void EnemyDistanceAttackComponent::Describe(Fields& fields) {
    fields.Sibling<Animator>();
    fields.Required("_enemyShotPrefub", _enemyShotPrefub);
    fields.Required("_shotSourcePoint", _shotSourcePoint);
    fields.Required("_shotDirection", _shotDirection);
    fields.Required("_shotVelocity", _shotVelocity);
    fields.Optional("_onHeroHitEffect", _onHeroHitEffect);
    fields.Optional("_onRoadHitEffect", _onRoadHitEffect);
}

void EnemyDistanceAttackComponent::Init(ShootableEnemyAttacker& attacker) {
    _shootableAttacker = attacker;
}

void EnemyDistanceAttackComponent::OnAnimationEvent(std::string_view name, int /*argument*/) {
    if (name == "ShotEvent") ShotEvent();
}

void EnemyDistanceAttackComponent::ShotEvent() {
    if (!_shootableAttacker) return;  // a look that is shown on its own
    const ShootableEnemyAttacker& shooter = *_shootableAttacker;
    const auto targets = static_cast<float>(shooter.EnemiesCount());
    const float scale = Random().Range(1.f, MaxShotScale);
    // Normalized first, so that the length of `_shotDirection` does not change the slope. With
    // (-3, 0) and 5 targets the result is (-1, 0.5), which is longer than 1 and so adds a little
    // speed as well.
    const Vec2 direction = Normalized(_shotDirection) + Vec2(0.f, RisePerTarget * targets);
    // With 5 targets, a shot velocity of 6 and a scale of 1.1 this is 1.1 * (2 + 6) = 8.8.
    const float speed = scale * (SpeedPerTarget * targets + _shotVelocity);

    EnemyBullet& bullet =
        GetScene().Instantiate(_enemyShotPrefub, {&Owner().Root(), _shotSourcePoint->Position(), 0.f});
    // Multiplies the template's own scale by the factor used for the speed, so bigger shots are
    // also faster.
    bullet.Owner().SetLocalScale(bullet.Owner().LocalScale() * scale);
    bullet.Init(shooter.AttackPower(), speed, direction, _onHeroHitEffect, _onRoadHitEffect,
                shooter.sortingGroup->sortingOrder + OrderInLayerConstants::EnemiesStep, shooter.contactFilter2D);
}

}  // namespace stackwagon

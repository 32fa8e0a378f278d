/*
 * Flies on a single impulse and checks its overlaps in each physics step. Contacts go to
 * OnEnemyHit or OnGroundHit, which spawn effects and destroy the bullet; the rocket overrides both
 * to leave a blast first. Init must supply the body and the weapon's attack power before the
 * bullet can act.
 */
#include "gameplay/weapons/bullet.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "gameplay/presentation/effects_holder.h"
#include "gameplay/weapons/blow.h"
#include "gameplay/weapons/tagged_enemy.h"
#include "gameplay/weapons/weapon.h"

namespace stackwagon {

namespace {

constexpr float GrazingAngle = 30.f;        // degrees; a flatter shot passes the upper road and reaches those below
constexpr float RocketAttackRadius = 0.8f;  // world units
constexpr float RocketPushRadius = 1.5f;

}  // namespace

void Bullet::Describe(Fields& fields) {
    fields.Optional("onBulletHitGroundEffect_Upper", onBulletHitGroundEffect_Upper);
    fields.Optional("onBulletHitGroundEffect_Bottom", onBulletHitGroundEffect_Bottom);
    fields.Optional("onBulletHitEnemyEffect", onBulletHitEnemyEffect);
    fields.Required("lifeTime", lifeTime);
    fields.Optional("_contactFilter2D", _contactFilter2D);
    fields.Sibling<Body>();
}

void Bullet::Init(stackwagon::Weapon& weapon, float speed, Vec2 dir, Ref<EffectsHolder> effectsParent,
                  ShakeCameraService* shakeCameraService) {
    Weapon = weapon;
    // Shared with the weapon, so a rocket can still read the power for its blast after the weapon
    // is gone.
    _attackPower = weapon.LastingAttackPower();
    _effectsParent = std::move(effectsParent);
    _shakeCameraService = shakeCameraService;
    _rigidbody2D = Owner().Require<Body>();
    _rigidbody2D->AddImpulse(dir * speed);
}

void Bullet::OnFirstFrame() {
    // Removes a bullet that never hits anything.
    Owner().DestroyAfter(lifeTime);
}

void Bullet::OnPhysicsStep() {
    if (!_rigidbody2D) return;
    Physics().Overlap(*_rigidbody2D, _contactFilter2D, contactResults);
    // A burst bullet goes at the end of the frame, so it still hits everything else that it touches in this step.
    for (const Collider* collider : contactResults) {
        if (Healthable* enemy = TaggedEnemy(*collider)) {
            // Direct damage goes through the weapon, so a bullet that has outlived it still bursts
            // but deals none itself.
            if (Weapon) Weapon->ApplyDamage(*enemy, Owner().Position(), {});
            OnEnemyHit();
        }
        if (IsGround(*collider)) OnGroundHit();
    }
}

bool Bullet::IsGround(const Collider& collider) const {
    const Node& road = collider.Owner();
    if (road.Tag() != PlayerTags::UpperRoad) return road.Tag() == PlayerTags::BottomRoad;
    // The remainder brings the difference into -180 to 180, so angles on either side of 0 compare
    // properly: a road at 0 and a bullet at 350 differ by 10, which passes, while a bullet at 315
    // differs by 45 and hits.
    return std::abs(std::remainder(road.Rotation() - Owner().Rotation(), 360.f)) > GrazingAngle;
}

void Bullet::OnEnemyHit() {
    if (onBulletHitEnemyEffect) {
        GetScene().Instantiate(onBulletHitEnemyEffect,
                               {.position = Owner().Position(), .rotation = Owner().Rotation()});
    }
    Owner().Destroy();
}

void Bullet::OnGroundHit() {
    // Without an effects holder or its root the ground effects are left out, but the bullet is
    // still destroyed.
    if (Node* root = _effectsParent ? _effectsParent->RoadHitBulletEffectRoot.Get() : nullptr) {
        for (const Template<>& effect : {onBulletHitGroundEffect_Bottom, onBulletHitGroundEffect_Upper}) {
            if (effect) GetScene().Instantiate(effect, {root, Owner().Position(), 0.f});
        }
    }
    Owner().Destroy();
}

void RocketBullet::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields.Optional("onBulletHitBlow", onBulletHitBlow);
}

void RocketBullet::OnEnemyHit() {
    // The blast comes before the base call, which destroys this node.
    Explode();
    Bullet::OnEnemyHit();
}

void RocketBullet::OnGroundHit() {
    Explode();
    Bullet::OnGroundHit();
}

void RocketBullet::Explode() {
    if (!onBulletHitBlow) return;
    Blow& blow = GetScene().Instantiate(onBulletHitBlow, {.position = Owner().Position(), .rotation = 0.f});
    // With a push power of 0, Blow::Init only deals damage and starts no push.
    blow.Init(*_attackPower, 0.f, RocketAttackRadius, RocketPushRadius);
}

}  // namespace stackwagon

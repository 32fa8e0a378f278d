/*
 * Carries one shot from launch to its end. `Init` stores the damage, effects and filter and sets
 * the body moving; each physics step then turns the shot along its flight and tests its box for
 * contacts. A target with health is hurt, the middle road just gets its effect, and either one
 * removes the shot, as does the end of its lifetime.
 */
#include "gameplay/enemies/enemy_bullet.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "gameplay/enemies/attack_area.h"
#include "gameplay/health/healthable.h"

namespace stackwagon {

void EnemyBullet::Describe(Fields& fields) {
    fields.Sibling<SortingGroup>();
    fields.Sibling<Body>();
    fields.Required("_lifeTime", _lifeTime);
    fields.Required("attackAreaComponent", attackAreaComponent);
}

void EnemyBullet::Init(float attackPower, float speed, Vec2 dir, Template<> onHeroHitEffect, Template<> onRoadHitEffect,
                       int sortingOrder, const ContactFilter& filter) {
    _attackPower = attackPower;
    _onHeroHitEffect = onHeroHitEffect;
    _onRoadHitEffect = onRoadHitEffect;
    _sortingGroup = Owner().Require<SortingGroup>();
    _sortingGroup->sortingOrder = sortingOrder + 1;
    _rigidbody2D = Owner().Require<Body>();
    PointAlong(dir);
    // `dir` is not normalized here, so its length scales the speed too.
    _rigidbody2D->SetVelocity(dir * speed);
    _contactFilter2D = filter;
    attackAreaComponent->Init();
}

void EnemyBullet::OnFirstFrame() {
    Start(Expire());
}

void EnemyBullet::OnPhysicsStep() {
    PointAlong(_rigidbody2D->Velocity());
    Physics().OverlapBox(attackAreaComponent->GetArea(), _contactFilter2D, _contactResults);
    for (const Collider* collider : _contactResults) {
        if (Healthable* target = collider->Owner().GetInParents<Healthable>()) {
            target->TakeDamage(_attackPower, Vec3(0.f), {}, false);
            OnHit(_onHeroHitEffect);
            // One shot hurts one target, even if its box touches several.
            return;
        }
        if (collider->Owner().Tag() == PlayerTags::MiddleRoad) OnHit(_onRoadHitEffect);
    }
}

void EnemyBullet::PointAlong(Vec2 direction) {
    // The angle is measured from straight up: (0, 1) gives 0 degrees and (-1, 0) gives atan2(1,
    // 0), or 90.
    Owner().SetRotation(std::atan2(-direction.x, direction.y) * RadiansToDegrees);  // a shot is drawn flying up
}

void EnemyBullet::OnHit(Template<> effect) {
    // Several contacts in one step can lead here more than once; the first one decides the effect.
    if (_isEffectPlaying) return;
    _isEffectPlaying = true;
    // Placed under the root and not under the shot, which is about to be destroyed.
    if (effect) GetScene().Instantiate(effect, {&Owner().Root(), Owner().Position(), 0.f});
    Owner().Destroy();
}

Routine EnemyBullet::Expire() {
    co_await Seconds(_lifeTime);
    Owner().Destroy();
}

}  // namespace stackwagon

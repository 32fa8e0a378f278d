/*
 * Deals the blast's damage at once, runs its push as a timed routine, and removes the node after
 * two seconds. The push lasts 0.2 seconds, so it ends well before that.
 */
#include "gameplay/weapons/blow.h"

#include "engine/content/fields.h"
#include "engine/physics/effectors.h"
#include "engine/physics/physics_world.h"
#include "gameplay/weapons/tagged_enemy.h"

namespace stackwagon {

namespace {

constexpr float ForcePerPushPower = 1000.f;
constexpr float PushSeconds = 0.2f;
constexpr float LifeSeconds = 2.f;

}  // namespace

void Blow::Describe(Fields& fields) {
    fields.Required("_attackCollider", _attackCollider);
    fields.Required("_pushCollider", _pushCollider);
    fields.Required("_pushEffector", _pushEffector);
}

void Blow::Init(float attackPower, float pushPower, float attackRadius, float pushRadius) {
    // A power of 0 or less switches off that half of the blast; the other half still runs.
    if (attackPower > 0.f) Damage(attackPower, attackRadius);
    if (pushPower > 0.f) Start(Push(pushPower, pushRadius));
    Owner().DestroyAfter(LifeSeconds);
}

void Blow::Damage(float attackPower, float radius) {
    _attackCollider->SetRadius(radius);
    Overlaps caught;
    Physics().Overlap(*_attackCollider, ContactFilter{.useTriggers = true}, caught);
    for (const Collider* collider : caught) {
        if (Healthable* enemy = TaggedEnemy(*collider)) enemy->TakeDamage(attackPower, Vec3(0.f), {}, false);
    }
}

Routine Blow::Push(float pushPower, float radius) {
    // Radius and force are set before the effector's node is switched on, so the push starts with
    // the right values. A push power of 3 gives a force of 3000.
    _pushCollider->SetRadius(radius);
    _pushEffector->forceMagnitude = pushPower * ForcePerPushPower;
    _pushEffector->Owner().SetActive(true);
    co_await Seconds(PushSeconds);
    _pushEffector->Owner().SetActive(false);
}

}  // namespace stackwagon

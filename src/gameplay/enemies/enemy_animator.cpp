/*
 * Feeds a unit's speed, pace and death to its animator as parameters. `Init` binds the animator
 * and clears the death flag, so it comes before the other calls; `SetVelocity` then drives the
 * walk until `Death` sets the flag, after which new velocities are dropped.
 */
#include "gameplay/enemies/enemy_animator.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace stackwagon {

namespace {

constexpr float MinPace = 0.7f;
constexpr float MaxPace = 1.2f;
constexpr int DeathDraws = 21;  // a controller shares these among its death clips

}  // namespace

void EnemyAnimator::Init(float animatorSpeed, Animator& animator) {
    SetAnimator(animator);
    SetGeneralSpeed(animatorSpeed);
    SetIndividualMultiplier();
    _isDead = false;
}

void EnemyAnimator::SetGeneralSpeed(float speed) {
    Anim().speed = speed;
}

void EnemyAnimator::SetIndividualMultiplier() {
    Anim().SetFloat(IndividualMultiplierID, Random().Range(MinPace, MaxPace));
}

void EnemyAnimator::SetVelocity(Vec2 velocity) {
    if (_isDead) return;
    // Units walk towards negative x, so the sign is flipped: a velocity of -2 gives a walk speed
    // of 2.
    SetWalkSpeed(-velocity.x);
    SetVerticalVelocity(velocity.y);
}

void EnemyAnimator::SetWalkSpeed(float speed) {
    Anim().SetFloat(WalkSpeedID, speed);
}

void EnemyAnimator::SetVerticalVelocity(float velocity) {
    Anim().SetFloat(VertVelocityID, velocity);
}

void EnemyAnimator::Death() {
    // Has to come before the flag is set, or `SetVelocity` would return early and leave the last
    // walk speed in the animator.
    SetVelocity(Vec2(0.f));
    _isDead = true;
    Animator& animator = Anim();
    animator.SetLayerWeight("legs", 0.f);
    animator.SetLayerWeight("climb", 0.f);
    animator.SetTrigger(DeathID);
    animator.SetInt(DeathRandomizerID, Random().Range(0, DeathDraws));
    animator.Update(0.f);  // so that the death shows in this very frame
}

}  // namespace stackwagon

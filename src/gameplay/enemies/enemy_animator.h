#pragma once

#include "engine/core/math.h"
#include "gameplay/animation/base_animator.h"

namespace stackwagon {

/// Drives the animator of a unit's look: its walk, its climb and one of its deaths.
class EnemyAnimator : public BaseAnimator {
public:
    void Init(float animatorSpeed, Animator& animator);

    void SetGeneralSpeed(float speed);
    /// Gives the unit a pace of its own, so that a crowd does not march in step.
    void SetIndividualMultiplier();
    void SetVelocity(Vec2 velocity);
    void SetWalkSpeed(float speed);
    void SetVerticalVelocity(float velocity);
    void Death();

private:
    bool _isDead = false;
};

}  // namespace stackwagon

#pragma once

#include "gameplay/animation/base_animator.h"

namespace stackwagon {

/// Drives the animator on a weapon's own node, at a pace of its own so that equal weapons do not move in step.
class WeaponAnimator : public BaseAnimator {
public:
    void Describe(Fields& fields) override;

    Animator& Anim() override;

    void DeactivateWeapon() { Anim().SetTrigger(DeactivateID); }
    void EnableWeapon() { Anim().SetTrigger(OnEnableID); }
    void DisableWeapon() { Anim().SetTrigger(OnDisableID); }
    void ResetBoosterTrigger() { Anim().ResetTrigger(BoosterID); }

private:
    void OnFirstFrame() override { RandomizeAnimatorSpeed(); }
    void RandomizeAnimatorSpeed();

    Ref<Animator> animator;
};

}  // namespace stackwagon

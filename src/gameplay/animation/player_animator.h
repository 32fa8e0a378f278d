#pragma once

#include "gameplay/animation/weapon_animator.h"

namespace stackwagon {

/// Drives the gunner or the tower's body, which both react to hits and to changes of the stack.
class PlayerAnimator : public WeaponAnimator {
public:
    void GetDamage() { Anim().SetTrigger(DamageID); }
    void OnDeath() { ShowAtOnce(DeathID); }
    void AddBlock() { ShowAtOnce(AddBlockID); }
    void RemoveMenuBlock() { ShowAtOnce(RemoveMenuBlockID); }
    void RemoveGameBlock() { ShowAtOnce(RemoveGameBlockID); }
    void JumpIntoPortalAnimation() { Anim().SetTrigger(JumpIntoPortalID); }
    void JumpFromPortalAnimation() { Anim().SetTrigger(JumpFromPortalID); }

private:
    void OnFirstFrame() override {}  // keeps the authored speed

    void ShowAtOnce(NameId trigger) {
        Anim().SetTrigger(trigger);
        Anim().Update(0.f);
    }
};

}  // namespace stackwagon

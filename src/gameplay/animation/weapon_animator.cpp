/*
 * Finds the sibling animator when it is first needed and gives it a random speed.
 */
#include "gameplay/animation/weapon_animator.h"

#include "engine/content/fields.h"

namespace stackwagon {

void WeaponAnimator::Describe(Fields& fields) {
    fields.Sibling<Animator>();
}

Animator& WeaponAnimator::Anim() {
    // Lets calls that come before the first frame work too.
    if (!animator) animator = Owner().Require<Animator>();
    return *animator;
}

void WeaponAnimator::RandomizeAnimatorSpeed() {
    Anim().speed = Random().Range(0.8f, 1.2f);
}

}  // namespace stackwagon

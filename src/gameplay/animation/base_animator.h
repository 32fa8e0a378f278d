/*
 * Translates calls from game code into animator parameters, and a clip's event back into a C++
 * event. The setters here and in the derived classes reach the animator through the virtual
 * `Anim`, so one override redirects them all. An attack clip's event arrives in `OnAnimationEvent`
 * and goes out through `OnAttackEventCalled`.
 */
#pragma once

#include "engine/animation/animator.h"
#include "gameplay/animation/animator_constants.h"

namespace stackwagon {

/// What a fighter tells its animator, and the event by which an attack clip says that a shot leaves.
class BaseAnimator : public Component, public AnimationListener {
public:
    // The ids are computed at compile time, so setting a parameter hashes no text while the game
    // runs.
    static constexpr NameId AttackID = HashName(AnimatorConstants::AttackBoolean);
    static constexpr NameId BoosterID = HashName(AnimatorConstants::BoostTrigger);
    static constexpr NameId GeneralSpeedID = HashName(AnimatorConstants::GeneralSpeed);
    static constexpr NameId WalkSpeedID = HashName(AnimatorConstants::WalkSpeed);
    static constexpr NameId VertVelocityID = HashName(AnimatorConstants::VerticalVelocity);
    static constexpr NameId IndividualMultiplierID = HashName(AnimatorConstants::IndMultiplier);
    static constexpr NameId OnEnableID = HashName(AnimatorConstants::OnEnableTrigger);
    static constexpr NameId OnDisableID = HashName(AnimatorConstants::OnDisableTrigger);
    static constexpr NameId AddBlockID = HashName(AnimatorConstants::AddBlockTrigger);
    static constexpr NameId RemoveMenuBlockID = HashName(AnimatorConstants::RemoveMenuBlockTrigger);
    static constexpr NameId RemoveGameBlockID = HashName(AnimatorConstants::RemoveGameBlockTrigger);
    static constexpr NameId DamageID = HashName(AnimatorConstants::DamageTrigger);
    static constexpr NameId DeathID = HashName(AnimatorConstants::DeathTrigger);
    static constexpr NameId DeathRandomizerID = HashName(AnimatorConstants::DeathRandomizer);
    static constexpr NameId JumpIntoPortalID = HashName(AnimatorConstants::JumpIntoPortal);
    static constexpr NameId JumpFromPortalID = HashName(AnimatorConstants::JumpFromPortal);
    static constexpr NameId DeactivateID = HashName(AnimatorConstants::Deactivate);

    Event<> OnAttackEventCalled;

    // This version needs `SetAnimator` first. `WeaponAnimator` overrides it to find the animator
    // on its own node.
    virtual Animator& Anim() { return *_anim; }
    // Has no effect on a class whose `Anim` does not read `_anim`, such as `WeaponAnimator`.
    void SetAnimator(Animator& animator) { _anim = animator; }

    void SetAttackBoolean(bool state) { Anim().SetBool(AttackID, state); }
    void SetBoosterTrigger() { Anim().SetTrigger(BoosterID); }
    void AttackEvent() { OnAttackEventCalled.Raise(); }

    void OnAnimationEvent(std::string_view name, int /*argument*/) override {
        // The text must equal the event's name in the clip; other names are ignored.
        if (name == "AttackEvent") AttackEvent();
    }

protected:
    BaseAnimator() = default;

private:
    Ref<Animator> _anim;
};

}  // namespace stackwagon

/*
 * Plays the visual effects of blocks and their weapons: animation clips, particles, a scale punch
 * and a brief booster look. The block is passed in with each call, and effects on a weapon are
 * skipped if it has none. Punches share one tween and booster looks share the component's
 * routines, so a new one replaces the one still running.
 */
#include "gameplay/tower/block_effects.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweener.h"
#include "gameplay/boosters/block_weapon_booster_component.h"
#include "gameplay/tower/block.h"
#include "gameplay/weapons/block_weapon.h"

namespace stackwagon {

namespace {

constexpr float BoosterLookSeconds = 0.4f;
constexpr float BlockMiddleHeight = 0.6858f;  // world units
constexpr int SplintersOrder = 3;

// Takes the reference by value, so that it lives in the routine for the whole wait.
Routine ShowBoosterLook(Ref<BaseBoosterComponent> booster) {
    booster->SetView(true);
    co_await Seconds(BoosterLookSeconds);
    // The weapon may have been destroyed during the wait, and its booster with it.
    if (booster) booster->SetView(false);
}

}  // namespace

void BlockAnimationComponent::Describe(Fields& fields) {
    // Must come before the clips, since each is checked against this player.
    fields.Required("_blockAnimation", _blockAnimation);
    const auto readClip = [&](std::string_view name, const AnimationClip*& clip) {
        fields.Required(name, clip);
        _blockAnimation->CheckClip(fields, name, *clip);
    };
    readClip("_addBlockClip", _addBlockClip);
    readClip("_destroyBlockClip", _destroyBlockClip);
    readClip("_upgradeBlockClip", _upgradeBlockClip);
}

void BlockAnimationComponent::Play(const AnimationClip& clip) {
    _blockAnimation->Play(clip);
}

void WeaponBasicEffectsComponent::Describe(Fields& fields) {
    fields.Required("_attachNewWeaponParticle", _attachNewWeaponParticle);
    fields.Optional("_upgradeWeaponParticle", _upgradeWeaponParticle);
}

void WeaponBasicEffectsComponent::PlayAttachNewWeaponEffect(Block& block) {
    _attachNewWeaponParticle->Play();
    Punch(block, 1.4f, 0.2f);
}

void WeaponBasicEffectsComponent::PlayUpgradeWeaponEffect(Block& block) {
    Punch(block, 1.2f, 0.12f);
}

void WeaponBasicEffectsComponent::UseEffectMaterial(Block& block) {
    const BlockWeapon* weapon = block.CurrentWeapon();
    if (!weapon || !weapon->booster) return;
    // Otherwise the earlier look would end the new one early: with calls at 0 and 0.3 seconds, the
    // first would switch the view off at 0.4 instead of 0.7.
    StopRoutines();
    Start(ShowBoosterLook(weapon->booster));
}

void WeaponBasicEffectsComponent::Punch(Block& block, float scale, float seconds) {
    if (!block.CurrentWeapon()) return;
    Node& weapon = block.CurrentWeapon()->Owner();
    // A punch that began in the middle of another would return to that size, and the weapon would stay swollen.
    _punch.Kill();
    weapon.SetLocalScale(Vec2(1.f));
    // Two passes, out to `scale` and back to the size of 1 set above.
    _punch = Tweens().Scale(weapon, Vec2(scale), seconds).Ease(Easing::InOutSine).Yoyo(2);
}

void TowerEffectsComponent::Describe(Fields& fields) {
    fields.Required("_blockDestroyParticle", _blockDestroyParticle);
}

void TowerEffectsComponent::PlayBlockDestroyEffect(const Block& block) {
    Node& splinters = _blockDestroyParticle->Owner();
    // A block's origin is its bottom edge, so the splinters are raised to its middle: for a block
    // at y = 2 they start at 2.6858. The one particle system is moved to whichever block breaks.
    splinters.SetPosition(block.Owner().Position() + Vec3(0.f, BlockMiddleHeight, 0.f));
    if (auto* group = splinters.Get<SortingGroup>()) group->sortingOrder = SplintersOrder;
    _blockDestroyParticle->Play();
}

}  // namespace stackwagon

/*
 * Runs a boost from `OnActivated` to `OnReturned`, with a routine that waits `returnTime` in
 * between. Derived classes extend both ends and check `IsActivated` before they start another.
 */
#include "gameplay/boosters/base_booster_component.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/animation/base_animator.h"

namespace stackwagon {

void BaseBoosterComponent::Describe(Fields& fields) {
    fields.Optional("animator", animator);
    fields.Required("returnTime", returnTime);
    fields.Optional("spriteRenderers", spriteRenderers);
    fields.Optional("boosterMaterial", boosterMaterial);
}

void BaseBoosterComponent::OnCreate() {
    _rendersCount = spriteRenderers.size();
    // Saved once, at creation; the end of a boost puts these materials back, whatever was set in
    // between.
    for (const auto& renderer : spriteRenderers) startMats.push_back(renderer->material);
}

void BaseBoosterComponent::SetView(bool state) {
    if (!boosterMaterial) return;
    for (std::size_t i = 0; i < _rendersCount; ++i) {
        spriteRenderers[i]->material = state ? boosterMaterial : startMats[i];
    }
}

void BaseBoosterComponent::OnActivated() {
    _isActivated = true;
    BoosterStarted.Raise();
    if (animator) animator->SetBoosterTrigger();
    SetView(true);
    // Drops a timer that is still running, so a new activation gets its full time.
    StopRoutines();
    Start(ReturnLater());
}

Routine BaseBoosterComponent::ReturnLater() {
    co_await Seconds(returnTime);
    SetView(false);
    OnReturned();
}

void BaseBoosterComponent::OnReturned() {
    BoosterFinished.Raise();
    // Listeners to `BoosterFinished` run before this, while the boost still counts as active.
    _isActivated = false;
}

}  // namespace stackwagon

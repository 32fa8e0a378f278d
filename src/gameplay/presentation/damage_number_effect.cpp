/*
 * Lets a hit show its number only if enough frames have passed since the last one.
 */
#include "gameplay/presentation/damage_number_effect.h"

#include "engine/scene/node.h"
#include "gameplay/health/healthable.h"

namespace stackwagon {

void DamageNumberEffect::Init(Healthable& target) {
    _target = target;
}

void DamageNumberEffect::Handle(float damage, bool isCritical) {
    // The sum feeds IsReady; the number shown is the damage of the current hit.
    totalDamage += damage;
    if (framesPassed < FramesDelay) return;
    if (OnDamageTaken) OnDamageTaken(_target->DamageableTransform().Position(), ToInt(damage), isCritical);
    ResetData();
}

void DamageNumberEffect::AddFrame() {
    // Stops at the limit, so a long quiet spell can't overflow the counter.
    if (framesPassed < FramesDelay) ++framesPassed;
}

void DamageNumberEffect::ResetData() {
    framesPassed = 0;
    totalDamage = 0.f;
}

}  // namespace stackwagon

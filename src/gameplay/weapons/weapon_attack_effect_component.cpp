/*
 * Starts a saw's particles and optional clip on a hit, leaving them alone if they are already
 * running, so that rapid hits do not restart them from the beginning.
 */
#include "gameplay/weapons/weapon_attack_effect_component.h"

#include "engine/animation/clip_player.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"

namespace stackwagon {

void SawAttackEffectComponent::Describe(Fields& fields) {
    fields.Required("attackParticle", attackParticle);
    fields.Optional("_attackAnimation", _attackAnimation);
}

void SawAttackEffectComponent::Attack(Healthable& /*attackedEnemy*/) {
    if (!attackParticle->IsEmitting()) attackParticle->Play();
    if (_attackAnimation && !_attackAnimation->IsPlaying()) _attackAnimation->Play();
}

}  // namespace stackwagon

/*
 * Plays the listed particle systems when a clip's event asks for it, either all of them or the one
 * at the event's argument. Events with other names are ignored.
 */
#include "gameplay/animation/particle_player_from_animator.h"

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"

namespace stackwagon {

void ParticlePlayerFromAnimator::Describe(Fields& fields) {
    fields.Required("_particles", _particles);
}

void ParticlePlayerFromAnimator::OnAnimationEvent(std::string_view name, int argument) {
    if (name == "PlayParticles") PlayParticles();
    if (name == "PlayParticlesAtIndex") PlayParticlesAtIndex(argument);
}

void ParticlePlayerFromAnimator::PlayParticles() {
    for (const Ref<ParticleSystem>& particles : _particles) particles->Play();
}

void ParticlePlayerFromAnimator::PlayParticlesAtIndex(int index) {
    // With three systems the valid indices are 0 to 2; for -1 or 3 it logs an error and plays
    // nothing.
    if (index < 0 || index >= std::ssize(_particles)) {
        LogError(fmt::format("{}: a clip asks for particle system {} of {}", Owner().Name(), index, _particles.size()));
        return;
    }
    _particles[index]->Play();
}

}  // namespace stackwagon

#pragma once

#include <vector>

#include "engine/animation/animator.h"

namespace stackwagon {

class ParticleSystem;

/// Lets the events of a clip play particle systems.
class ParticlePlayerFromAnimator : public Component, public AnimationListener {
public:
    std::vector<Ref<ParticleSystem>> _particles;

    void Describe(Fields& fields) override;
    void OnAnimationEvent(std::string_view name, int argument) override;

    void PlayParticles();
    void PlayParticlesAtIndex(int index);
};

}  // namespace stackwagon

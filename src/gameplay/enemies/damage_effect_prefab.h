#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class ParticleSystem;
class SortingGroup;

/// The root of a hit effect, which a weapon hands along with its damage.
class DamageEffectPrefab : public Component {
public:
    Ref<SortingGroup> sortingGroup;
    Ref<ParticleSystem> _particleSystem;

    void Describe(Fields& fields) override;

    bool IsPlaying() const;
    void Play();
    void Stop();
    void SetSortingOrder(int order);
};

}  // namespace stackwagon

#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class ClipPlayer;
class Healthable;
class ParticleSystem;

/// What a weapon shows each time it hits.
class WeaponAttackEffectComponent : public Component {
public:
    virtual void Attack(Healthable& attackedEnemy) = 0;
};

/// Keeps a saw's sparks and judder going for as long as it bites.
class SawAttackEffectComponent : public WeaponAttackEffectComponent {
public:
    Ref<ParticleSystem> attackParticle;
    Ref<ClipPlayer> _attackAnimation;

    void Describe(Fields& fields) override;

    void Attack(Healthable& attackedEnemy) override;
};

}  // namespace stackwagon

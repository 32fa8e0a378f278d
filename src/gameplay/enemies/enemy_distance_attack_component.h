#pragma once

#include "engine/animation/animator.h"
#include "engine/content/template.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace stackwagon {

class EnemyBullet;
class ShootableEnemyAttacker;

/// Fires a shooter's shot when its clip says so, faster and steeper at a taller tower. It sits on the animator's node.
class EnemyDistanceAttackComponent : public Component, public AnimationListener {
public:
    Template<EnemyBullet> _enemyShotPrefub;
    Ref<Node> _shotSourcePoint;
    Vec2 _shotDirection{0.f};
    float _shotVelocity = 0.f;  // world units per second
    Template<> _onHeroHitEffect;
    Template<> _onRoadHitEffect;

    void Describe(Fields& fields) override;
    void Init(ShootableEnemyAttacker& attacker);

    void OnAnimationEvent(std::string_view name, int argument) override;
    void ShotEvent();

private:
    Ref<ShootableEnemyAttacker> _shootableAttacker;
};

}  // namespace stackwagon

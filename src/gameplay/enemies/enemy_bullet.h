#pragma once

#include "engine/content/template.h"
#include "engine/core/math.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace stackwagon {

class BaseAttackAreaComponent;
class Body;
class SortingGroup;

/// A shooter's shot. It flies by physics, and hurts the first part of the tower it meets or bursts on the middle road.
class EnemyBullet : public Component {
public:
    float _lifeTime = 0.f;  // seconds
    Ref<BaseAttackAreaComponent> attackAreaComponent;

    void Describe(Fields& fields) override;
    void Init(float attackPower, float speed, Vec2 dir, Template<> onHeroHitEffect, Template<> onRoadHitEffect,
              int sortingOrder, const ContactFilter& filter);

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void PointAlong(Vec2 direction);
    void OnHit(Template<> effect);
    Routine Expire();

    Ref<SortingGroup> _sortingGroup;
    Ref<Body> _rigidbody2D;
    ContactFilter _contactFilter2D;
    Overlaps _contactResults;
    Template<> _onHeroHitEffect;
    Template<> _onRoadHitEffect;
    float _attackPower = 0.f;
    bool _isEffectPlaying = false;
};

}  // namespace stackwagon

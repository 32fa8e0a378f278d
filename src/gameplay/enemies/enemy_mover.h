#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace stackwagon {

class Body;
class Collider;
class SurfaceEffector;

/// Makes a unit's collider a conveyor, which is how units get on top of one another.
class ClimbComponent : public Component {
public:
    void Init(Collider& collider);
    void EffectorState(bool state);

private:
    Ref<SurfaceEffector> _surfaceEffector2D;
};

/// Pushes a unit left and up, as long as it is not over its speed limit.
class EnemyMover : public Component {
public:
    static constexpr float force = 800.f;
    static constexpr float Dir = -1.f;  // along x

    Ref<ClimbComponent> climb;
    Ref<Body> _rigidbody2D;

    void Describe(Fields& fields) override;
    void Init(float limitSpeed, Collider& mainCollider);

    /// For one physics step. Returns the velocity.
    Vec2 Move();
    void Stop();
    void OnDeath();
    void ClimbPossibility(bool state);
    Vec2 GetVelocity() const;

private:
    float speedLimit = 0.f;  // world units per second
};

/// Keeps a share of the units on the ground, as footing for the rest.
class FreezeYComponent : public Component {
public:
    float freezeYPositionProbability = 0.f;

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
};

}  // namespace stackwagon

#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

/// A rigid body that moves its node; moving the node teleports it. Every operation may be used at any time, also
/// before the creation step. Authored: mass, gravityScale, linearDamping, angularDamping, kinematic, freezeRotation.
class Body : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 Position() const;
    /// Travels there during the next physics step, pushing what is in the way. The last call before the step holds.
    void MovePosition(Vec2 position);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force);  // for the next physics step
    void AddImpulse(Vec2 impulse);

    float Mass() const;
    void SetMass(float mass);
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);  // keeps the velocity
    void FreezePositionYAndRotation();
    /// Off: it stands still, and its colliders neither collide nor are found.
    void SetSimulated(bool simulated);
};

}  // namespace stackwagon

#pragma once

#include <optional>

#include "engine/scene/component.h"

class b2Body;

namespace stackwagon {

/// A rigid body that moves its node; moving the node teleports it. Every operation may be used at any time, also
/// before the creation step. Authored: mass, gravityScale, linearDamping, angularDamping, kinematic, freezeRotation,
/// freezePositionYAndRotation. It turns about its node's origin.
class Body : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 Position() const;
    /// Travels there during the next physics step, pushing what is in the way. The last call before the step holds.
    void MovePosition(Vec2 position);

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force);  // for the next physics step
    void AddImpulse(Vec2 impulse);

    float Mass() const { return _mass; }
    void SetMass(float mass);
    void SetKinematic(bool kinematic);  // keeps the velocity
    void FreezePositionYAndRotation();
    /// Off: it stands still, and its colliders neither collide nor are found.
    void SetSimulated(bool simulated);
    bool IsSimulated() const { return _simulated && IsEnabled(); }

private:
    friend class Collider;
    friend class PhysicsWorld;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The fields below are the truth between steps. The solver's body is brought up to date just before each.
    void PlaceInSolver();
    void HandMotionToSolver();
    void TakeMotionFromSolver();
    void CreateSolverBody();
    void DropSolverBody();

    float _mass = 1.f;
    float _gravityScale = 1.f;
    float _linearDamping = 0.f;
    float _angularDamping = 0.05f;
    bool _kinematic = false;
    bool _freezeRotation = false;
    bool _freezePositionYAndRotation = false;
    bool _simulated = true;

    Vec2 _velocity{0.f};
    float _angularVelocity = 0.f;  // radians per second
    Vec2 _force{0.f};
    std::optional<Vec2> _destination;

    b2Body* _solverBody = nullptr;
    bool _massIsStale = true;
    // Where the node and the solver's body last agreed, as each of them has it. Any difference since is a move.
    Vec2 _nodePosition{0.f};
    float _nodeRotation = 0.f;
    Vec2 _solverPosition{0.f};
    float _solverAngle = 0.f;
};

}  // namespace stackwagon

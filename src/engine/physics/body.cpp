/*
 * Keeps a rigid body's state in plain fields and exchanges it with a Box2D body around each
 * physics step. The setters work on the fields and at most drop the solver's body, so they need
 * none to exist. Before a step, PlaceInSolver creates or teleports that body, then the colliders
 * attach their fixtures, then HandMotionToSolver passes on mass, velocity and force; afterwards
 * TakeMotionFromSolver copies the outcome to the fields and the node. The order matters: fixtures
 * need a body, and the moment of inertia is computed from the fixtures.
 */
#include "engine/physics/body.h"

#include <algorithm>
#include <utility>

#include "engine/content/fields.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace stackwagon {
namespace {

constexpr float MinMass = 1e-4f;
constexpr float MaxMass = 1e9f;
constexpr float MaxSpeed = 1e5f;
constexpr float MaxForce = 1e12f;
constexpr float MaxRotation = 1e9f;  // degrees
/// The solver moves nothing further in one step.
constexpr float MaxTravel = b2_maxTranslation * 0.99f;

/// NaN becomes 0.
float Limited(float value, float limit) {
    return std::isnan(value) ? 0.f : std::clamp(value, -limit, limit);
}

// Limits each axis by itself, so a diagonal may be longer than the limit.
Vec2 Limited(Vec2 v, float limit) {
    return {Limited(v.x, limit), Limited(v.y, limit)};
}

/// The moment of inertia about the body's origin, per unit of mass spread evenly over its fixtures.
float InertiaPerMass(const b2Body& body) {
    float area = 0.f;
    float inertia = 0.f;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData data;
        // With density 1 the mass equals the area. A 1 by 1 box centred on the origin gives area 1
        // and inertia 1/6, so a body of mass 3 ends up with 0.5.
        fixture->GetShape()->ComputeMass(&data, 1.f);
        area += data.mass;
        inertia += data.I;
    }
    return area > 0.f ? inertia / area : 0.f;
}

}  // namespace

void Body::Describe(Fields& fields) {
    fields.Optional("mass", _mass);
    fields.Optional("gravityScale", _gravityScale);
    fields.Optional("linearDamping", _linearDamping);
    fields.Optional("angularDamping", _angularDamping);
    fields.Optional("kinematic", _kinematic);
    fields.Optional("freezeRotation", _freezeRotation);
    fields.Optional("freezePositionYAndRotation", _freezePositionYAndRotation);
    fields.Check(_mass >= MinMass && _mass <= MaxMass, "mass", "expected 0.0001 to 1e9");
    fields.Check(std::abs(_gravityScale) <= 1000.f, "gravityScale", "expected -1000 to 1000");
    fields.Check(_linearDamping >= 0.f, "linearDamping", "expected 0 or more");
    fields.Check(_angularDamping >= 0.f, "angularDamping", "expected 0 or more");
}

Vec2 Body::Position() const {
    return Owner().LocalToWorld().origin;
}

void Body::MovePosition(Vec2 position) {
    // A target out of reach, or NaN, is ignored, and an earlier target stays in force.
    if (IsWithinReach(position)) _destination = position;
}

void Body::SetVelocity(Vec2 velocity) {
    _velocity = Limited(velocity, MaxSpeed);
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = Limited(degreesPerSecond * DegreesToRadians, MaxSpeed);
}

void Body::AddForce(Vec2 force) {
    if (_simulated) _force += Limited(force, MaxForce);
}

void Body::AddImpulse(Vec2 impulse) {
    // Takes effect on Velocity() at once: an impulse of 6 on a mass of 2 adds 3 units per second.
    if (!_kinematic) SetVelocity(_velocity + Limited(impulse, MaxForce) / _mass);
}

void Body::SetMass(float mass) {
    if (mass == _mass || std::isnan(mass)) return;
    _mass = std::clamp(mass, MinMass, MaxMass);
    _massIsStale = true;
}

void Body::SetKinematic(bool kinematic) {
    // The solver's body gets its type when it is created, so a change means building a new one.
    // The velocity survives because it lives in the field.
    if (std::exchange(_kinematic, kinematic) != kinematic) DropSolverBody();
}

void Body::FreezePositionYAndRotation() {
    if (!std::exchange(_freezePositionYAndRotation, true)) DropSolverBody();
}

void Body::SetSimulated(bool simulated) {
    _simulated = simulated;
    if (simulated) return;
    DropSolverBody();
    _force = Vec2(0.f);
}

void Body::OnCreate() {
    // Colliders that were here first belong to this body from now on.
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) collider->OnNodeRelinked();
}

void Body::OnEnable() {
    Physics()._bodies.push_back(this);
}

void Body::OnDisable() {
    DropSolverBody();
    std::erase(Physics()._bodies, this);
}

void Body::PlaceInSolver() {
    if (!_simulated) return;
    const Vec2 position = Position();
    const float rotation = Owner().Rotation();
    // An exact comparison, as any difference means that something other than the solver moved the
    // node. A body that was dropped goes on even if its node stood still, and so finds its way
    // back in.
    if (_solverBody && position == _nodePosition && rotation == _nodeRotation) return;

    const bool isWithinReach = IsWithinReach(position) && std::abs(rotation) <= MaxRotation;
    if (!isWithinReach || _freezePositionYAndRotation) DropSolverBody();  // its rail has to move along
    if (!isWithinReach) return;

    _nodePosition = _solverPosition = position;
    _nodeRotation = rotation;
    _solverAngle = rotation * DegreesToRadians;
    if (_solverBody) {
        _solverBody->SetTransform(ToBox2d(_solverPosition), _solverAngle);
    } else {
        CreateSolverBody();
    }
}

void Body::CreateSolverBody() {
    b2BodyDef definition;
    definition.type = _kinematic ? b2_kinematicBody : b2_dynamicBody;
    definition.position = ToBox2d(_solverPosition);
    definition.angle = _solverAngle;
    // Gravity scale and linear damping are not set here, because HandMotionToSolver sets them
    // before each step.
    definition.angularDamping = _angularDamping;
    definition.fixedRotation = _freezeRotation || _freezePositionYAndRotation;
    PhysicsWorld& world = Physics();
    _solverBody = world._solver->CreateBody(&definition);
    _massIsStale = true;

    if (_freezePositionYAndRotation && !_kinematic) {
        b2PrismaticJointDef rail;
        rail.Initialize(world._ground, _solverBody, definition.position, {1.f, 0.f});
        // Colliders without a body sit on the ground body as well. Box2D lets two joined bodies
        // pass through each other by default, so without this the body would fall through all
        // static colliders.
        rail.collideConnected = true;
        world._solver->CreateJoint(&rail);
    }
}

// Fixtures go through their colliders, which forget the pointer and mark themselves for a new
// fixture; DestroyBody alone would leave them pointing at freed memory. It does take the rail with
// it.
void Body::DropSolverBody() {
    if (!_solverBody) return;
    while (b2Fixture* fixture = _solverBody->GetFixtureList()) ColliderOf(*fixture).DropFixture();
    Physics()._solver->DestroyBody(std::exchange(_solverBody, nullptr));
}

void Body::HandMotionToSolver() {
    if (!_solverBody) return;
    if (std::exchange(_massIsStale, false)) {
        const float inertia = _solverBody->IsFixedRotation() ? 0.f : _mass * InertiaPerMass(*_solverBody);
        // The centre of mass is put at the node's origin, wherever the colliders are, so that the
        // body turns about it.
        const b2MassData data{_mass, b2Vec2_zero, inertia};
        _solverBody->SetMassData(&data);
    }
    // Fixed rotation in Box2D only shuts out torque; an angular velocity that is set would still
    // turn the body.
    if (_solverBody->IsFixedRotation()) _angularVelocity = 0.f;
    if (_freezePositionYAndRotation) _velocity.y = 0.f;

    Vec2 velocity = _velocity;
    if (_destination) {
        Vec2 travel = *_destination - _solverPosition;
        // Too far for one step, so the body first jumps to MaxTravel short of the target and
        // sweeps only the rest. If MaxTravel were 2, a trip from 0 to 10 would start at 8.
        if (glm::length(travel) > MaxTravel) {
            travel = Normalized(travel) * MaxTravel;
            _solverBody->SetTransform(ToBox2d(*_destination - travel), _solverAngle);
        }
        velocity = travel / GameClock::Step;
    }
    _solverBody->SetLinearVelocity(ToBox2d(velocity));
    _solverBody->SetAngularVelocity(_angularVelocity);
    // Gravity and damping would make it miss its destination. Forces stay: they answer whatever pushes back.
    _solverBody->SetGravityScale(_destination ? 0.f : _gravityScale);
    _solverBody->SetLinearDamping(_destination ? 0.f : _linearDamping);
    _solverBody->ApplyForceToCenter(ToBox2d(_force), true);
}

void Body::TakeMotionFromSolver() {
    _force = Vec2(0.f);
    // The speed of such a trip was only a means to arrive, so `_velocity` keeps what it held
    // before. Force and destination are cleared even without a solver body, so neither waits for a
    // later step.
    const bool wasSent = std::exchange(_destination, std::nullopt).has_value();
    if (!_solverBody) return;
    if (!wasSent) _velocity = FromBox2d(_solverBody->GetLinearVelocity());
    _angularVelocity = _solverBody->GetAngularVelocity();

    Node& node = Owner();
    // A body at rest leaves its node untouched, which spares the colliders from being marked
    // stale.
    if (const float angle = _solverBody->GetAngle(); angle != _solverAngle) {
        _solverAngle = angle;
        node.SetRotation(angle * RadiansToDegrees);
        // Read back instead of reusing the value written: rounding in the node's transforms could
        // make them differ, and PlaceInSolver would take that for a teleport.
        _nodeRotation = node.Rotation();
    }
    if (const Vec2 position = FromBox2d(_solverBody->GetPosition()); position != _solverPosition) {
        _solverPosition = position;
        node.SetPosition({position, node.Position().z});
        _nodePosition = Position();
        if (!IsWithinReach(position)) DropSolverBody();
    }
}

}  // namespace stackwagon

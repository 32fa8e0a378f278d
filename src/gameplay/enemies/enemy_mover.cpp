/*
 * Moves a unit through its physics body and lets others ride over it. `EnemyMover::Move` pushes or
 * caps the body once per physics step, while `ClimbComponent` puts a surface effector on the
 * unit's collider whose push can be switched on and off. `Init` has to run before
 * `ClimbPossibility`, since it creates that effector.
 */
#include "gameplay/enemies/enemy_mover.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "engine/scene/node.h"

namespace stackwagon {

namespace {

constexpr float ClimbSpeed = -10.f;  // world units per second along a unit's surface
constexpr float ClimbForceScale = 0.1f;

}  // namespace

void ClimbComponent::Init(Collider& collider) {
    collider.SetUsedByEffector(true);
    _surfaceEffector2D = collider.Owner().Add<SurfaceEffector>([](SurfaceEffector& effector) {
        effector.useColliderMask = false;
        effector.speed = ClimbSpeed;
    });
}

void ClimbComponent::EffectorState(bool state) {
    // A zero scale stops the push and leaves the effector in place, so climbing can be switched
    // back on.
    _surfaceEffector2D->forceScale = state ? ClimbForceScale : 0.f;
}

void EnemyMover::Describe(Fields& fields) {
    fields.Required("climb", climb);
    fields.Required("_rigidbody2D", _rigidbody2D);
}

void EnemyMover::Init(float limitSpeed, Collider& mainCollider) {
    speedLimit = limitSpeed;
    climb->Init(mainCollider);
}

Vec2 EnemyMover::Move() {
    Body& body = *_rigidbody2D;
    const Vec2 velocity = body.Velocity();
    // With a limit of 2, a velocity of -3 is set to -2, while at -1.5 the unit is pushed on.
    // Magnitudes are compared, so a unit thrown right at 3 is also turned to -2.
    if (std::abs(velocity.x) > std::abs(speedLimit)) {
        body.SetVelocity({Dir * speedLimit, velocity.y});
    } else {
        body.AddForce({Dir * force, force});
    }
    return body.Velocity();
}

void EnemyMover::Stop() {
    // The vertical speed is kept, so a unit that stops in mid-air goes on falling.
    _rigidbody2D->SetVelocity({0.f, GetVelocity().y});
}

void EnemyMover::OnDeath() {
    Stop();
    // Takes the body out of the simulation, so the corpse neither blocks nor carries the living.
    _rigidbody2D->SetSimulated(false);
}

void EnemyMover::ClimbPossibility(bool state) {
    climb->EffectorState(state);
}

Vec2 EnemyMover::GetVelocity() const {
    return _rigidbody2D->Velocity();
}

void FreezeYComponent::Describe(Fields& fields) {
    fields.Required("freezeYPositionProbability", freezeYPositionProbability);
    fields.Check(freezeYPositionProbability >= 0.f && freezeYPositionProbability <= 1.f, "freezeYPositionProbability",
                 "expected a number from 0 to 1");
}

void FreezeYComponent::OnFirstFrame() {
    Body* body = Owner().Get<Body>();
    // Drawn once, on the first frame, so the choice holds from then on. A node without a body is
    // left alone.
    if (body && Random().Range(0.f, 1.f) < freezeYPositionProbability) body->FreezePositionYAndRotation();
}

}  // namespace stackwagon

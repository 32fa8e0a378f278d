/*
 * Advances a Box2D world in fixed steps and answers overlap queries by scanning its own list of
 * running colliders. A step copies bodies and colliders into the solver, runs it and copies the
 * motion back, while the contact listener feeds in surface speeds. The queries share one scan,
 * which brings stale world shapes up to date as it reaches them.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"

namespace stackwagon {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

}  // namespace

/// Makes the speeds of surface effectors the tangent speed of their contacts.
class PhysicsWorld::SurfaceDrive : public b2ContactListener {
    // Box2D calls this for a touching contact before solving it. A contact keeps its tangent speed
    // between steps, so zero is written too; otherwise a stopped effector would go on driving.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const Collider& a = ColliderOf(*contact->GetFixtureA());
        const Collider& b = ColliderOf(*contact->GetFixtureB());
        // Either side may be a surface, so each is asked about the other: 2 and 3 give 5. A NaN or
        // infinite sum would spread through the solver's velocities.
        const float speed = Speed(a, b) + Speed(b, a);
        contact->SetTangentSpeed(std::isfinite(speed) ? speed : 0.f);
    }

    static float Speed(const Collider& surface, const Collider& touching) {
        const SurfaceEffector* effector = surface._usedByEffector ? surface._surface.Get() : nullptr;
        if (!effector || !effector->IsRunning() || effector->forceScale <= 0.f) return 0.f;
        return effector->ActsOn(touching._layer) ? effector->speed : 0.f;
    }
};

void ContactFilter::Describe(Fields& fields) {
    fields.Optional("useTriggers", useTriggers);
    std::optional<LayerMask> layers;
    fields.Optional("layers", layers);
    if (layers) SetLayerMask(*layers);
}

PhysicsWorld::PhysicsWorld(const WorldSettings& settings)
    : _settings(settings),
      _surfaceDrive(std::make_unique<SurfaceDrive>()),
      _solver(std::make_unique<b2World>(ToBox2d(settings.gravity))) {
    // The solver keeps this bare pointer. `_surfaceDrive` is declared before `_solver`, so it is
    // destroyed after it.
    _solver->SetContactListener(_surfaceDrive.get());
    // Nearly everything is pushed all the time, and a sleeper would miss a collider that moves away beneath it.
    _solver->SetAllowSleeping(false);
    const b2BodyDef ground;
    _ground = _solver->CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() = default;

// Appends to `results`, so callers clear it first. The shape is refreshed before `accepts` runs,
// because that may read the cached world shape.
template <class Accepts>
void PhysicsWorld::Collect(const ContactFilter& filter, Overlaps& results, Accepts accepts) const {
    const LayerMask layers = filter.useLayerMask ? filter.layerMask : LayerMask{~0u};
    for (Collider* collider : _colliders) {
        if (!layers.Contains(collider->_layer) || (collider->_isTrigger && !filter.useTriggers)) continue;
        if (collider->_worldShapeIsStale) collider->RefreshWorldShape();
        if (accepts(*collider) && collider->IsPresent()) results.push_back(collider);
    }
}

void PhysicsWorld::OverlapBox(const Bounds& box, const ContactFilter& filter, Overlaps& results) {
    results.clear();
    const Shape shape = Shape::Box(box);
    const Bounds bounds = shape.Enclosure();
    Collect(filter, results, [&](const Collider& other) {
        return Overlapping(bounds, other._worldBounds) && Overlapping(shape, other._worldShape);
    });
}

void PhysicsWorld::Overlap(const Collider& collider, const ContactFilter& filter, Overlaps& results) {
    results.clear();
    if (!collider.IsPresent()) return;
    collider.RefreshWorldShape();
    Collect(filter, results, [&](const Collider& other) { return collider.Touches(other) && &other != &collider; });
}

void PhysicsWorld::Overlap(const Body& body, const ContactFilter& filter, Overlaps& results) {
    results.clear();
    if (!body.IsSimulated()) return;
    _queriedColliders.clear();
    for (const Collider* collider : _colliders) {
        if ((collider->_bodyIsStale ? collider->AttachedBody() : collider->_body) != &body) continue;
        collider->RefreshWorldShape();
        _queriedColliders.push_back(collider);
    }
    Collect(filter, results, [&](const Collider& other) {
        const auto touches = [&other](const Collider* own) { return own->Touches(other); };
        // A collider that touches several of the body's own is still listed once, as the scan
        // visits it once and `any_of` stops at the first touch.
        return std::ranges::any_of(_queriedColliders, touches) && other.AttachedBody() != &body;
    });
}

// The order matters: fixtures are updated on bodies already in place, and motion goes in last
// because changing fixtures can make Box2D recompute a body's mass and velocity.
void PhysicsWorld::Step() {
    for (Body* body : _bodies) body->PlaceInSolver();
    for (Collider* collider : _colliders) collider->UpdateFixture();
    for (Body* body : _bodies) body->HandMotionToSolver();
    _solver->Step(GameClock::Step, VelocityIterations, PositionIterations);
    for (Body* body : _bodies) body->TakeMotionFromSolver();
}

}  // namespace stackwagon

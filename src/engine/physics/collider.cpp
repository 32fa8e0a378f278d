/*
 * Describes a node's shape to two users: overlap queries, which take it in world space, and the
 * Box2D solver, which takes it as a fixture relative to a body. Both copies are made on demand; a
 * move or a change of shape marks them stale, and RefreshWorldShape and UpdateFixture renew them
 * separately. Without a Body at or above the node the fixture goes onto the world's ground body.
 * Triggers get no fixture.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/effectors.h"
#include "engine/physics/physics_world.h"

namespace stackwagon {
namespace {

/// Whether the solver can work with the shape. Queries take any.
bool IsSolvable(const Shape& shape) {
    const Vec2 size = shape.Enclosure().size;
    // NaN fails these comparisons too, so it never gets to Box2D.
    if (!IsWithinReach(shape.center) || !IsWithinReach(size)) return false;
    // Far from the origin, rounding would fold a thin box's corners into each other.
    const float thinnest = std::max(b2_linearSlop, (glm::length(shape.center) + glm::length(size)) * 1e-6f);
    if (shape.isCircle) return shape.radius > thinnest;
    const float longest = std::max(glm::length(shape.halfX), glm::length(shape.halfY));
    // The cross product divided by the longer half axis is the half thickness, also for a skewed
    // box: (2, 0) and (1, 0.1) give 0.2 / 2 = 0.1. Multiplying instead avoids dividing by 0.
    return std::abs(Cross(shape.halfX, shape.halfY)) > thinnest * longest;
}

/// `target` is of the shape's own kind.
void CopyShape(const Shape& shape, b2Shape& target) {
    if (shape.isCircle) {
        static_cast<b2CircleShape&>(target).m_p = ToBox2d(shape.center);
        target.m_radius = shape.radius;
        return;
    }
    const Vec2 x = shape.halfX;
    const Vec2 y = Cross(x, shape.halfY) > 0.f ? shape.halfY : -shape.halfY;  // counter-clockwise, also when mirrored
    const std::array corners{-x - y, x - y, x + y, y - x};
    const std::array sides{x, y, -x, -y};
    // The fields are filled in directly, so winding, centroid and normals have to be right here.
    // Normal i belongs to the edge from corner i to the next: the first edge runs along x, and (1,
    // 0) becomes (0, -1), which points outward.
    auto& polygon = static_cast<b2PolygonShape&>(target);
    polygon.m_count = corners.size();
    polygon.m_centroid = ToBox2d(shape.center);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        polygon.m_vertices[i] = ToBox2d(shape.center + corners[i]);
        polygon.m_normals[i] = ToBox2d(Normalized(Vec2(sides[i].y, -sides[i].x)));
    }
}

}  // namespace

void Collider::Describe(Fields& fields) {
    fields.Optional("offset", _offset);
    fields.Optional("isTrigger", _isTrigger);
    fields.Optional("usedByEffector", _usedByEffector);
    fields.Optional("friction", _friction);
    fields.Optional("bounciness", _bounciness);
    fields.Check(_friction >= 0.f && _friction <= 100.f, "friction", "expected 0 to 100");
    fields.Check(_bounciness >= 0.f && _bounciness <= 1.f, "bounciness", "expected 0 to 1");
}

Bounds Collider::WorldBounds() const {
    return ShapeIn(Owner().LocalToWorld()).Enclosure();
}

Body* Collider::AttachedBody() const {
    // The remembered body counts only while the collider runs; otherwise each call searches again.
    if (_bodyIsStale || !IsRunning()) _body = Owner().GetInParents<Body>();
    _bodyIsStale = false;
    return _body;
}

void Collider::OnEnable() {
    Physics()._colliders.push_back(this);
    _surface = Owner().Get<SurfaceEffector>();
    OnNodeRelinked();
}

void Collider::OnDisable() {
    DropFixture();
    std::erase(Physics()._colliders, this);
}

// The fixture has to go, not just change: its body and its layer filter are fixed at creation, and
// the update in place touches only the shape. It goes first, while `_body` still names the body
// whose mass it affects.
void Collider::OnNodeRelinked() {
    DropFixture();
    _layer = Owner().Layer();
    _bodyIsStale = true;
    MarkShapeStale();
}

bool Collider::IsPresent() const {
    // AttachedBody() also refreshes `_body`, which the second half relies on.
    return IsRunning() && (!AttachedBody() || _body->IsSimulated());
}

Shape Collider::ShapeIn(const Affine& space) const {
    Shape shape = OwnShape();
    // Added before the transform, so the offset turns and scales with the node.
    shape.center += _offset;
    return shape.Transformed(space);
}

void Collider::RefreshWorldShape() const {
    if (!std::exchange(_worldShapeIsStale, false)) return;
    _worldShape = ShapeIn(Owner().LocalToWorld());
    _worldBounds = _worldShape.Enclosure();
}

// From the local transforms, so that the body's own travel cannot change it by so much as a rounding error.
Shape Collider::ShapeOnBody(const Body& body) const {
    Affine toBody;
    for (const Node* node = &Owner(); node != &body.Owner(); node = node->Parent()) {
        toBody = Affine::From(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * toBody;
    }
    // A solver body has a position and an angle but no scale, so the body's own scale goes into
    // the shape.
    return ShapeIn(Affine::From(Vec2(0.f), 0.f, body.Owner().Scale()) * toBody);
}

void Collider::UpdateFixture() {
    if (_isTrigger || !_fixtureIsStale) return;
    PhysicsWorld& world = Physics();
    const LayerMask collidesWith = world.Settings().collidesWith[_layer];
    if (collidesWith.bits == 0) return;
    Body* body = AttachedBody();
    b2Body* solverBody = body ? body->_solverBody : world._ground;
    // Still marked stale, so the fixture is made once the body is in the solver.
    if (!solverBody) return;

    RefreshWorldShape();  // reading the node's transform also has it report its next move
    _fixtureIsStale = false;
    const Shape shape = body ? ShapeOnBody(*body) : _worldShape;
    // The usual end when a body carries its colliders along: the nodes moved, but the shape
    // relative to the body did not.
    if (_fixture && shape == _fixtureShape) return;
    if (!IsSolvable(shape)) return DropFixture();
    _fixtureShape = shape;
    // The moment of inertia depends on the shape, so HandMotionToSolver has to work it out again.
    if (body) body->_massIsStale = true;

    if (_fixture) {
        // Changed in place it keeps its contacts. Setting the transform makes the broad phase take note.
        CopyShape(shape, *_fixture->GetShape());
        solverBody->SetTransform(solverBody->GetPosition(), solverBody->GetAngle());
        return;
    }
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape& solverShape = shape.isCircle ? static_cast<b2Shape&>(circle) : polygon;
    CopyShape(shape, solverShape);
    b2FixtureDef definition;
    definition.shape = &solverShape;
    definition.friction = _friction;
    definition.restitution = _bounciness;
    // One bit per layer, so layer 3 becomes 8. Box2D's filter has 16 bits, which limits layers to
    // 0 to 15.
    definition.filter.categoryBits = static_cast<std::uint16_t>(1u << _layer);
    definition.filter.maskBits = static_cast<std::uint16_t>(collidesWith.bits);
    // ColliderOf reads this pointer back, so the fixture must not outlive the collider; OnDisable
    // drops it.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _fixture = solverBody->CreateFixture(&definition);
}

void Collider::DropFixture() {
    if (!_fixture) return;
    _fixture->GetBody()->DestroyFixture(_fixture);
    _fixture = nullptr;
    _fixtureIsStale = true;
    if (_body) _body->_massIsStale = true;  // the solver has just worked out a mass of its own
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", _size);
    // A size of 0 is accepted, but IsSolvable then keeps the box out of the solver.
    fields.Check(_size.x >= 0.f && _size.y >= 0.f, "size", "expected 0 or more");
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
    fields.Check(_radius >= 0.f, "radius", "expected 0 or more");
}

void CircleCollider::SetRadius(float radius) {
    // Written so that NaN becomes 0 along with negative values.
    _radius = radius > 0.f ? radius : 0.f;
    MarkShapeStale();
}

}  // namespace stackwagon

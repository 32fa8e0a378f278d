#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class b2Fixture;

namespace stackwagon {

class Body;
class SurfaceEffector;

/// A shape on its node's layer. It belongs to the nearest body at or above its node, and is static without one.
/// Authored: offset, isTrigger, friction (default 0.4), bounciness.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    /// Follows from the shape and the node's transform alone, so it is right at any time, also while disabled.
    Bounds WorldBounds() const;
    Body* AttachedBody() const;
    bool IsUsedByEffector() const { return _usedByEffector; }
    void SetUsedByEffector(bool used) { _usedByEffector = used; }  // authored as usedByEffector

protected:
    /// In the node's space, without the offset.
    virtual Shape OwnShape() const = 0;
    void MarkShapeStale() { _worldShapeIsStale = _fixtureIsStale = true; }

private:
    friend class Body;
    friend class PhysicsWorld;
    friend class SurfaceEffector;

    void OnCreate() override { WatchNode(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnNodeMoved() override { MarkShapeStale(); }
    void OnNodeRelinked() override;

    /// Running, and not on a body that is switched off.
    bool IsPresent() const;
    Shape ShapeIn(const Affine& space) const;
    void RefreshWorldShape() const;
    /// Both world shapes have to be fresh.
    bool Touches(const Collider& other) const {
        return Overlapping(_worldBounds, other._worldBounds) && Overlapping(_worldShape, other._worldShape);
    }
    Shape ShapeOnBody(const Body& body) const;
    /// Gives the solver this collider as it is now, or takes it away if it has nothing to collide with.
    void UpdateFixture();
    void DropFixture();

    Vec2 _offset{0.f};
    float _friction = 0.4f;
    float _bounciness = 0.f;
    bool _isTrigger = false;
    bool _usedByEffector = false;
    int _layer = 0;  // the node's, at hand for queries

    mutable bool _bodyIsStale = true;
    mutable bool _worldShapeIsStale = true;
    mutable Body* _body = nullptr;
    mutable Bounds _worldBounds;
    mutable Shape _worldShape;

    bool _fixtureIsStale = true;
    b2Fixture* _fixture = nullptr;
    Shape _fixtureShape;
    Ref<SurfaceEffector> _surface;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;  // size

private:
    Shape OwnShape() const override { return Shape::Box({Vec2(0.f), _size}); }

    Vec2 _size{1.f};
};

class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;  // radius

    void SetRadius(float radius);

private:
    Shape OwnShape() const override { return {.isCircle = true, .radius = _radius}; }

    float _radius = 0.5f;
};

}  // namespace stackwagon

#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class Body;

/// A shape on its node's layer. It belongs to the nearest body at or above its node, and is static without one.
/// Authored: offset, isTrigger, friction (default 0.4), bounciness.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    /// Follows from the shape and the node's transform alone, so it is right at any time, also while disabled.
    virtual Bounds WorldBounds() const = 0;
    Body* AttachedBody() const;
    void SetUsedByEffector(bool used);  // authored as usedByEffector
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;  // size
    Bounds WorldBounds() const override;
};

class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;  // radius
    Bounds WorldBounds() const override;

    void SetRadius(float radius);
};

}  // namespace stackwagon

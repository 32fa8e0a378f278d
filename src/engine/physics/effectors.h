#pragma once

#include "engine/content/world_settings.h"
#include "engine/scene/component.h"

namespace stackwagon {

/// Acts through the colliders of its node that are marked as used by an effector.
class Effector : public Component {
public:
    bool useColliderMask = false;
    LayerMask colliderMask;

    void Describe(Fields& fields) override;
};

/// A conveyor: drives whatever touches its collider along the surface.
class SurfaceEffector : public Effector {
public:
    float speed = 0.f;        // world units per second
    float forceScale = 0.1f;  // 0 switches the drive off

    void Describe(Fields& fields) override;
};

/// Pushes every body that overlaps its trigger collider, in every physics step.
class AreaEffector : public Effector {
public:
    float forceMagnitude = 0.f;
    float forceAngle = 0.f;  // degrees, world

    void Describe(Fields& fields) override;
};

}  // namespace stackwagon

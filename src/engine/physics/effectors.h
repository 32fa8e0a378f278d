#pragma once

#include "engine/content/world_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace stackwagon {

/// Acts through the colliders of its node that are marked as used by an effector.
class Effector : public Component {
public:
    bool useColliderMask = false;
    LayerMask colliderMask;

    bool ActsOn(int layer) const { return !useColliderMask || colliderMask.Contains(layer); }
};

/// A conveyor: drives whatever touches its collider along the surface, as hard as friction allows. At a positive
/// speed the surface runs clockwise, so what lies on top goes right. Where two of them touch their speeds add up.
class SurfaceEffector : public Effector {
public:
    float speed = 0.f;        // world units per second
    float forceScale = 0.1f;  // 0 switches the drive off; any more drives in full

private:
    void OnCreate() override;
};

/// Pushes every body whose solid colliders overlap its own, once in every physics step. The layer matrix plays no part.
/// Authored: forceMagnitude, forceAngle, and colliderMask, which switches the mask on.
class AreaEffector : public Effector {
public:
    float forceMagnitude = 0.f;
    float forceAngle = 0.f;  // degrees, world

    void Describe(Fields& fields) override;

private:
    void OnPhysicsStep() override;

    Overlaps _overlaps;
    std::vector<Body*> _pushed;
};

}  // namespace stackwagon

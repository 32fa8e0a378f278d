/*
 * Lets effectors act through the colliders of their own node, in two ways. A surface effector only
 * leaves a link to itself on each collider when it is created, and the physics world reads its
 * speed from there during contacts. An area effector does its own work in every physics step: it
 * queries overlaps, sifts out repeats and pushes.
 */
#include "engine/physics/effectors.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace stackwagon {

void SurfaceEffector::OnCreate() {
    for (const auto& component : Owner().Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->_surface = this;
    }
}

void AreaEffector::Describe(Fields& fields) {
    fields.Sibling<Collider>();
    std::optional<LayerMask> mask;
    fields.Optional("colliderMask", mask);
    colliderMask = mask.value_or(LayerMask{});
    useColliderMask = mask.has_value();
    fields.Optional("forceMagnitude", forceMagnitude);
    fields.Optional("forceAngle", forceAngle);
}

void AreaEffector::OnPhysicsStep() {
    const float angle = forceAngle * DegreesToRadians;
    const Vec2 force = Vec2(std::cos(angle), std::sin(angle)) * forceMagnitude;
    const ContactFilter filter{.useLayerMask = useColliderMask, .layerMask = colliderMask};
    _pushed.clear();
    for (const auto& component : Owner().Components()) {
        const auto* area = dynamic_cast<const Collider*>(component.get());
        if (!area || !area->IsUsedByEffector()) continue;
        Physics().Overlap(*area, filter, _overlaps);
        for (const Collider* found : _overlaps) {
            Body* body = found->AttachedBody();
            // A body may have several colliders, and `_pushed` spans all areas of the node, so a
            // body found three times still gets the force once.
            if (!body || body == area->AttachedBody() || std::ranges::count(_pushed, body) > 0) continue;
            _pushed.push_back(body);
            body->AddForce(force);
        }
    }
}

}  // namespace stackwagon

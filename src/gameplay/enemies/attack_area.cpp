/*
 * Places an attack's box in the world by adding an offset to its node's position.
 */
#include "gameplay/enemies/attack_area.h"

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace stackwagon {

void BaseAttackAreaComponent::Describe(Fields& fields) {
    fields.Required("area", area);
    fields.Check(area.size.x > 0.f && area.size.y > 0.f, "area", "expected a size above 0");
}

Bounds BaseAttackAreaComponent::AreaAt(Vec2 offset) const {
    return {offset + Vec2(Owner().Position()), area.size};
}

void RandomAttackAreaComponent::Describe(Fields& fields) {
    BaseAttackAreaComponent::Describe(fields);
    fields.Required("maxRandomCenterOffset", maxRandomCenterOffset);
}

// Until this runs the centre is zero, so the box lies on the node itself. Each further call draws
// a new x, while y stays as authored.
void RandomAttackAreaComponent::Init() {
    center = {Random().Range(area.center.x, maxRandomCenterOffset), area.center.y};
}

}  // namespace stackwagon

#pragma once

#include "engine/physics/collider.h"
#include "frame/constants.h"
#include "gameplay/health/healthable.h"

namespace stackwagon {

/// Whom a projectile or blast hurts by touching this collider; null unless it is tagged as an enemy's.
inline Healthable* TaggedEnemy(const Collider& collider) {
    const Node& node = collider.Owner();
    return node.Tag() == PlayerTags::Enemy ? node.GetInParents<Healthable>() : nullptr;
}

}  // namespace stackwagon

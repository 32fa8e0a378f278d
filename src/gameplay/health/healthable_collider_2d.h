#pragma once

#include "engine/physics/collider.h"

namespace stackwagon {

/// A base for colliders that belong to a `Healthable`.
class HealthableCollider2D : public Collider {};

}  // namespace stackwagon

#pragma once

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/math.h"

/// For this folder's .cpp files only.
namespace stackwagon {

class Collider;

/// Box2D asserts on numbers that are not finite or that overflow on the way. Whatever lies further out than this, in
/// world units, stays out of the simulation until it is back.
inline constexpr float SimulationReach = 1e5f;

inline bool IsWithinReach(Vec2 v) {
    return std::abs(v.x) <= SimulationReach && std::abs(v.y) <= SimulationReach;
}

inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

}  // namespace stackwagon

#pragma once

#include <vector>

#include "engine/core/math.h"

namespace stackwagon {

/// A keyframed curve: straight between its keys and level beyond them. Authored as [[time, value], ...].
struct Curve {
    std::vector<Vec2> keys;  // x is the time, in rising order; y is the value

    float Evaluate(float time) const;  // 0 without keys
    float LastTime() const { return keys.back().x; }
    float LastValue() const { return keys.back().y; }
};

}  // namespace stackwagon

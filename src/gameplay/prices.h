#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace stackwagon {

/// `start` * `coef` ^ `n` in single precision, truncated, and no more than the largest integer.
inline int GrownPrice(int start, float coef, int n) {
    return ToInt(static_cast<float>(start) * std::pow(coef, static_cast<float>(n)));
}

}  // namespace stackwagon

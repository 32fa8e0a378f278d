#pragma once

#include <array>

namespace stackwagon {

enum class Easing { Linear, InQuad, OutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutBounce };

constexpr auto EnumNames(Easing) {
    return std::array{"linear",    "inQuad", "outQuad", "inCubic",  "outCubic",
                      "inOutSine", "inBack", "outBack", "outBounce"};
}

/// Maps progress from 0 to 1 onto the curve; both ends are exact.
float Ease(Easing easing, float t);

}  // namespace stackwagon

/*
 * Evaluates a keyframed curve by blending the two keys around a time.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace stackwagon {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    // Strictly later, so the division below never sees two keys with equal times.
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return next->y;
    const Vec2 previous = next[-1];
    if (next == keys.end()) return previous.y;
    return Lerp(previous.y, next->y, (time - previous.x) / (next->x - previous.x));
}

}  // namespace stackwagon

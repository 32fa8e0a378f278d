/*
 * Computes easing curves. `Ease` settles both ends before it picks a formula, and the "out" curves
 * other than the bounce are "in" curves mirrored as 1 - f(1 - t).
 */
#include "engine/core/easing.h"

#include <cmath>

#include "engine/core/math.h"

namespace stackwagon {
namespace {

// Dips below zero before it rises: at t = 0.5 it gives about -0.088.
float InBack(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1.f) * t - Overshoot);
}

// Four parabolas that meet at 1, where x is 1, 2 and 2.5; the last one ends at 1 for x = 2.75.
float OutBounce(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float lowest) { return (x - middle) * (x - middle) + lowest; };
    if (x < 1.f) return arc(0.f, 0.f);
    if (x < 2.f) return arc(1.5f, 0.75f);
    if (x < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float Ease(Easing easing, float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    const float rest = 1.f - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::InQuad: return t * t;
        case Easing::OutQuad: return 1.f - rest * rest;
        case Easing::InCubic: return t * t * t;
        case Easing::OutCubic: return 1.f - rest * rest * rest;
        case Easing::InOutSine: return 0.5f - 0.5f * std::cos(Pi * t);
        case Easing::InBack: return InBack(t);
        case Easing::OutBack: return 1.f - InBack(rest);
        case Easing::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace stackwagon

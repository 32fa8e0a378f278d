/*
 * Numeric and geometric helpers with defined results at the edges: integer results are computed in
 * a wider type and clamped, and a flat transform inverts to zero.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <limits>

namespace stackwagon {
namespace {

template <class Wide>
int Saturate(Wide value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<Wide>(value, Limits::min(), Limits::max()));
}

}  // namespace

int ToInt(float value) {
    // A double holds both int limits exactly, which a float does not. NaN is taken out first, as
    // clamping would let it through.
    return std::isnan(value) ? 0 : Saturate<double>(value);
}

int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // With a `maxDistance` of 0 or more, equal points return here and never divide by zero.
    return distance <= maxDistance ? to : from + (to - from) / distance * maxDistance;
}

bool Bounds::Contains(Vec2 point) const {
    const Vec2 min = Min();
    const Vec2 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

Vec2 Affine::InversePoint(Vec2 p) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-20f) return Vec2(0.f);
    const Vec2 d = p - origin;
    return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / determinant;
}

Bounds Affine::Enclose(const Bounds& local) const {
    // Adding the absolute axes covers every corner: a 2 by 2 box turned by 45 degrees gets sides
    // of about 2.83.
    return {Point(local.center), glm::abs(xAxis * local.size.x) + glm::abs(yAxis * local.size.y)};
}

}  // namespace stackwagon

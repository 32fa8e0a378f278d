#pragma once

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

namespace stackwagon {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;   // z is carried along, but neither drawn nor simulated
using Color = glm::vec4;  // red, green, blue, alpha from 0 to 1; not premultiplied

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180.f;
inline constexpr float RadiansToDegrees = 180.f / Pi;

/// The one way from a float to an integer: truncates toward zero, saturates, and gives 0 for NaN.
int ToInt(float value);
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The unit vector, or zero for a vector no longer than 1e-5.
template <class V>
V Normalized(const V& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V(0.f);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// An axis-aligned box.
struct Bounds {
    Vec2 center{0.f};
    Vec2 size{0.f};

    Vec2 Extents() const { return size * 0.5f; }
    Vec2 Min() const { return center - Extents(); }
    Vec2 Max() const { return center + Extents(); }
    bool Contains(Vec2 point) const;  // edges included
};

/// A 2D linear map followed by a translation.
struct Affine {
    Vec2 xAxis{1.f, 0.f};
    Vec2 yAxis{0.f, 1.f};
    Vec2 origin{0.f};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0.f) return {{scale.x, 0.f}, {0.f, scale.y}, position};
        const float sine = std::sin(degrees * DegreesToRadians);
        const float cosine = std::cos(degrees * DegreesToRadians);
        return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    /// The point that maps to `p`; zero if the map is flat.
    Vec2 InversePoint(Vec2 p) const;
    Bounds Enclose(const Bounds& local) const;
    Affine operator*(const Affine& b) const { return {Direction(b.xAxis), Direction(b.yAxis), Point(b.origin)}; }
};

}  // namespace stackwagon

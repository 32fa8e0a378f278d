#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace stackwagon {

/// A circle, or a box that may be turned and sheared. It may have no area, and one with a NaN in it overlaps nothing.
struct Shape {
    bool isCircle = false;
    Vec2 center{0.f};
    float radius = 0.f;
    Vec2 halfX{0.f};  // from a box's centre to the middles of two neighbouring sides
    Vec2 halfY{0.f};

    static Shape Box(const Bounds& box);
    /// A circle stays one, and grows with the longer axis.
    Shape Transformed(const Affine& transform) const;
    Bounds Enclosure() const;

    bool operator==(const Shape&) const = default;
};

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Touching counts, here and below.
inline bool Overlapping(const Bounds& a, const Bounds& b) {
    return std::abs(a.center.x - b.center.x) * 2.f <= a.size.x + b.size.x &&
           std::abs(a.center.y - b.center.y) * 2.f <= a.size.y + b.size.y;
}

/// Exact for shapes whose enclosures overlap.
bool Overlapping(const Shape& a, const Shape& b);

}  // namespace stackwagon

/*
 * Tests circles and parallelograms for overlap with cross products and squared distances, so the
 * tests need no square roots. A box is kept as its centre and two half-axis vectors, which a
 * transform can turn, scale or shear directly. Enclosures have to be compared first: for boxes
 * without area the shape test alone can report an overlap that is not there.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <glm/common.hpp>

namespace stackwagon {
namespace {

float SquaredLength(Vec2 v) {
    return glm::dot(v, v);
}

/// Whether a gap lies between two boxes that runs along `side`.
bool SeparatedAlong(Vec2 side, const Shape& a, const Shape& b) {
    // `Cross` gives the distance across `side` times the length of `side`. That factor is in both
    // sides of the comparison, so nothing is normalised. A zero `side` compares 0 with 0 and
    // separates nothing.
    const auto reach = [side](Vec2 v) { return std::abs(Cross(side, v)); };
    return reach(b.center - a.center) > reach(a.halfX) + reach(a.halfY) + reach(b.halfX) + reach(b.halfY);
}

bool BoxesOverlap(const Shape& a, const Shape& b) {
    return !SeparatedAlong(a.halfX, a, b) && !SeparatedAlong(a.halfY, a, b) && !SeparatedAlong(b.halfX, a, b) &&
           !SeparatedAlong(b.halfY, a, b);
}

/// To the segment from -`half` to `half`.
float SquaredDistance(Vec2 point, Vec2 half) {
    const float length = SquaredLength(half);
    // With `half` (2, 0) and `point` (3, 1), 6 / 4 is clamped to 1, so the nearest point is the
    // end (2, 0) and the result is 2. A zero `half` is treated as a point.
    const float along = length > 0.f ? std::clamp(glm::dot(point, half) / length, -1.f, 1.f) : 0.f;
    return SquaredLength(point - half * along);
}

bool CircleOverlapsBox(const Shape& circle, const Shape& box) {
    const Vec2 point = circle.center - box.center;
    const float area = std::abs(Cross(box.halfX, box.halfY));
    // A small circle deep inside a large box reaches none of its sides, so the centre is tested
    // first.
    if (std::abs(Cross(box.halfX, point)) < area && std::abs(Cross(box.halfY, point)) < area) return true;
    const float nearestSide =
        std::min({SquaredDistance(point - box.halfX, box.halfY), SquaredDistance(point + box.halfX, box.halfY),
                  SquaredDistance(point - box.halfY, box.halfX), SquaredDistance(point + box.halfY, box.halfX)});
    return nearestSide <= circle.radius * circle.radius;
}

}  // namespace

Shape Shape::Box(const Bounds& box) {
    return {.center = box.center, .halfX = {box.Extents().x, 0.f}, .halfY = {0.f, box.Extents().y}};
}

Shape Shape::Transformed(const Affine& transform) const {
    Shape result{isCircle, transform.Point(center)};
    if (isCircle) {
        result.radius = radius * std::sqrt(std::max(SquaredLength(transform.xAxis), SquaredLength(transform.yAxis)));
    } else {
        result.halfX = transform.Direction(halfX);
        result.halfY = transform.Direction(halfY);
    }
    return result;
}

Bounds Shape::Enclosure() const {
    // A box's corners lie at plus or minus `halfX` plus or minus `halfY`: (1, 1) and (-1, 1) reach
    // 2 each way, a size of 4 by 4.
    return {center, (isCircle ? Vec2(radius) : glm::abs(halfX) + glm::abs(halfY)) * 2.f};
}

bool Overlapping(const Shape& a, const Shape& b) {
    if (a.isCircle && b.isCircle) {
        const float reach = a.radius + b.radius;
        return SquaredLength(b.center - a.center) <= reach * reach;
    }
    if (a.isCircle) return CircleOverlapsBox(a, b);
    return b.isCircle ? CircleOverlapsBox(b, a) : BoxesOverlap(a, b);
}

}  // namespace stackwagon

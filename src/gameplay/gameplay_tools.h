#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace stackwagon {

/// Aiming and choosing, as shared by weapons and spawners.
namespace GameplayTools {

/// Turns the node's right axis the share `smooth` of the way to `target`; all the way for 0.
void RotateTowards(Node& rotateTransform, Vec3 target, float smooth);

/// An index drawn in proportion to its weight; 0 without weights.
int GetRandomWeightedIndex(RandomSource& random, std::span<const float> weights);

/// The `Healthable` whose damage point is nearest to `hero`, the first of equals. Without any: null, and the largest
/// float as `distance`.
template <class T>
T* GetNearestTarget(const Node& hero, const std::vector<Ref<T>>& targetsList, float& distance) {
    const Vec3 from = hero.Position();
    T* nearest = nullptr;
    distance = std::numeric_limits<float>::max();
    for (const Ref<T>& target : targetsList) {
        if (!target) continue;
        const float candidate = glm::distance(from, target->GetRandomDamagePoint());
        if (candidate < distance) {
            distance = candidate;
            nearest = target.Get();
        }
    }
    return nearest;
}

}  // namespace GameplayTools

}  // namespace stackwagon

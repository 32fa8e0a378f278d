#include "gameplay/gameplay_tools.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stackwagon {

void GameplayTools::RotateTowards(Node& rotateTransform, Vec3 target, float smooth) {
    const Vec3 direction = Normalized(target - rotateTransform.Position());
    const float goal = std::atan2(direction.y, direction.x) * RadiansToDegrees;
    if (smooth == 0.f) {
        rotateTransform.SetRotation(goal);
        return;
    }

    // A normalised blend of the two rotations as quaternions, the short way round. In the plane a quaternion is the
    // cosine and sine of half the angle.
    const float present = rotateTransform.Rotation();
    const float halfTurn = std::remainder(goal - present, 360.f) * 0.5f * DegreesToRadians;
    const Vec2 blend = Lerp(Vec2(1.f, 0.f), Vec2(std::cos(halfTurn), std::sin(halfTurn)), std::clamp(smooth, 0.f, 1.f));
    const float turn = 2.f * std::atan2(blend.y, blend.x) * RadiansToDegrees;
    rotateTransform.SetRotation(std::remainder(present + turn, 360.f));
}

int GameplayTools::GetRandomWeightedIndex(RandomSource& random, std::span<const float> weights) {
    float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    const int last = std::max(static_cast<int>(weights.size()) - 1, 0);
    for (int i = 0; i < last; ++i) {
        if (random.Range(0.f, total) < weights[i]) return i;
        total -= weights[i];
    }
    return last;
}

}  // namespace stackwagon

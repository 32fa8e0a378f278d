#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace stackwagon {

class Node;

struct ExtensionMethods {
    /// Tweens the offset between the two world positions, so the end point follows a moving target. The target's
    /// rotation and scale do not enter. If the target goes, the move ends where it was last seen.
    static Tween DOMoveInTargetLocalSpace(Node& transform, Node& target, Vec3 targetLocalEndPosition, float duration);
};

}  // namespace stackwagon

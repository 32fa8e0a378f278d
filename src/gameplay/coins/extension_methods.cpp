/*
 * Moves a node towards a point relative to another node by tweening the offset between them
 * instead of a position.
 */
#include "gameplay/coins/extension_methods.h"

#include "engine/scene/scene.h"

namespace stackwagon {

Tween ExtensionMethods::DOMoveInTargetLocalSpace(Node& transform, Node& target, Vec3 targetLocalEndPosition,
                                                 float duration) {
    // The getter and the setter each hold a copy of this lambda, so the last seen position sits
    // behind a pointer that they share.
    const auto targetPosition = [followed = Ref<Node>(target), lastSeen = std::make_shared<Vec3>(target.Position())] {
        if (followed) *lastSeen = followed->Position();
        return *lastSeen;
    };
    return transform.GetScene().Systems().tweens.Value(
        transform, [&transform, targetPosition] { return transform.Position() - targetPosition(); },
        [&transform, targetPosition](Vec3 offset) { transform.SetPosition(targetPosition() + offset); },
        targetLocalEndPosition, duration);
}

}  // namespace stackwagon

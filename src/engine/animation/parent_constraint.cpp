/*
 * Copies position and rotation from the followed node, leaving scale alone; without a source it
 * does nothing.
 */
#include "engine/animation/parent_constraint.h"

#include "engine/scene/node.h"

namespace stackwagon {

void ParentConstraint::OnLateFrame() {
    const Node* followed = source.Get();
    if (!followed) return;
    Owner().SetPosition(followed->Position());
    Owner().SetRotation(followed->Rotation());
}

}  // namespace stackwagon

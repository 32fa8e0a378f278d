#include "engine/animation/parent_constraint.h"

#include "engine/content/fields.h"

namespace stackwagon {

void ParentConstraint::Describe(Fields& fields) {
    fields.Optional("source", source);
}

void ParentConstraint::OnLateFrame() {
    const Node* followed = source.Get();
    if (!followed) return;
    Owner().SetPosition(followed->Position());
    Owner().SetRotation(followed->Rotation());
}

}  // namespace stackwagon

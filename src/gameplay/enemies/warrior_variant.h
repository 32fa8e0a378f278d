#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class Animator;
class AttackDescription;
class Collider;
class SkinRandomizer;

/// The root of a unit's look, which `EnemyFactory` fits onto its logic.
class WarriorVariant : public Component {
public:
    Ref<Node> content;  // holds the sprites
    Ref<Node> healthBarPos;
    Ref<SkinRandomizer> skinRandomizer;
    Ref<AttackDescription> attackDescription;
    Ref<Collider> mainCollider;  // takes hits and is climbed on
    Ref<Animator> animator;

    void Describe(Fields& fields) override;
};

}  // namespace stackwagon

#pragma once

#include <vector>

#include "engine/content/sprite.h"
#include "engine/scene/component.h"

namespace stackwagon {

class RoadsHolder;
class SimpleEnemy;
class SortingGroup;
class SpriteRenderer;

/// One unit's shadow.
class ShadowComponent : public Component {
public:
    Ref<Node> targetTransform;
    Ref<SpriteRenderer> spriteRenderer;
};

/// Gives every unit a shadow for as long as it lives.
class ShadowsPool : public Component {
public:
    Ref<SortingGroup> sortingGroup;
    const Sprite* shadowSprite = nullptr;  // the level variant's
    Ref<RoadsHolder> roadsHolder;
    Ref<Node> shadowsParent;

    void Describe(Fields& fields) override;

    void AddShadow(SimpleEnemy& simpleEnemyBase, float roadTopYPoint);
    /// Hides the shadows of the units that have climbed off the roads, and shows the others.
    void Clamp();
    void SetSortingOrder(int sortingOrder);

private:
    void RemoveShadow(ShadowComponent& shadow);

    std::vector<Ref<ShadowComponent>> shadowsList;
};

}  // namespace stackwagon

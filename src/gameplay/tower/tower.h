#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class PlayerAnimator;
class PlayerOnTower;
class PortalHandleComponent;
class ShakeCameraService;
class SortingGroup;
class SpriteRenderer;
class TowerBlocks;
class TowerMover;

/// The root of the player's tower, which ties the wagon, the stack and the gunner together.
class Tower : public Component {
public:
    Ref<Node> blocksStartPoint;  // where the bottom block stands
    Ref<Node> playerDirTransform;
    Ref<Node> playerParentTransform;  // the gunner's seat
    Ref<SortingGroup> wheelsSortingGroup;
    Ref<SpriteRenderer> shadow;

    // Set by `Init`.
    Ref<TowerBlocks> blocks;
    Ref<TowerMover> mover;
    Ref<PlayerOnTower> playerOnTower;
    Ref<PlayerAnimator> towerAnimator;
    Ref<PortalHandleComponent> portalHandle;

    void Describe(Fields& fields) override;

    void Init(PlayerOnTower& player, ShakeCameraService& shakeCameraService);
};

}  // namespace stackwagon

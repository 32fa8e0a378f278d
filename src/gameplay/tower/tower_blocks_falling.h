#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class TowerBlocks;

/// Keeps every block on the one below it and the gunner's seat on top; while enabled, a step every frame.
class TowerBlocksFalling : public Component {
public:
    void Init(TowerBlocks& towerBlocks, Node& blocksStartPoint, Node& playerTransform);
    void SetBlocks(bool immediately);

private:
    void OnFrame() override;

    Ref<TowerBlocks> _towerBlocks;
    Ref<Node> _blocksStartPoint;
    Ref<Node> _playerTransform;
};

}  // namespace stackwagon

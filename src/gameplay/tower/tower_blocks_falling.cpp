#include "gameplay/tower/tower_blocks_falling.h"

#include "gameplay/tower/block.h"
#include "gameplay/tower/tower_blocks.h"

namespace stackwagon {

namespace {

constexpr float FallStep = 0.15f;  // world units per frame

void Settle(Node& node, Vec3 target, bool immediately) {
    node.SetPosition(immediately ? target : MoveTowards(node.Position(), target, FallStep));
}

}  // namespace

void TowerBlocksFalling::Init(TowerBlocks& towerBlocks, Node& blocksStartPoint, Node& playerTransform) {
    _towerBlocks = towerBlocks;
    _blocksStartPoint = blocksStartPoint;
    _playerTransform = playerTransform;
    SetBlocks(false);
}

void TowerBlocksFalling::SetBlocks(bool immediately) {
    Vec3 top = _blocksStartPoint->Position();
    for (const Ref<Block>& block : _towerBlocks->list) {
        Settle(block->Owner(), top, immediately);
        top = block->TopPos();
    }
    // The seat rides the top block down, and only falls by itself once there is none.
    Settle(*_playerTransform, top, immediately || !_towerBlocks->list.empty());
}

void TowerBlocksFalling::OnFrame() {
    if (_towerBlocks) SetBlocks(false);
}

}  // namespace stackwagon

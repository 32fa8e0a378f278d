/*
 * Holds the live blocks from the bottom up and carries out what happens to them in the shop and in
 * play. Init must come before the first AddBlock, which needs the falling component and the shake
 * service. A sold block is removed by ForceDestroyBlock and the stack closes at once. A killed one
 * passes through OnPreDestroyed and OnDestroyed, and its gap is left to the falling component.
 */
#include "gameplay/tower/tower_blocks.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "frame/constants.h"
#include "frame/shake_camera_service.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/block_effects.h"
#include "gameplay/tower/tower_blocks_falling.h"
#include "gameplay/weapons/block_weapon.h"

namespace stackwagon {

void TowerBlocks::Describe(Fields& fields) {
    fields.Sibling<TowerEffectsComponent>();
}

void TowerBlocks::Init(Node& blocksStartPoint, Node& playerTransform, ShakeCameraService& shakeCameraService) {
    _blocksStartPoint = blocksStartPoint;
    _blocksFalling = Owner().Add<TowerBlocksFalling>();
    _blocksFalling->Init(*this, blocksStartPoint, playerTransform);
    // Stops only the frame-by-frame movement; SetBlocksPoses still works, because it calls the
    // component directly.
    _blocksFalling->SetEnabled(false);
    _towerEffectsComponent = Owner().Require<TowerEffectsComponent>();
    _shakeCameraService = &shakeCameraService;
}

void TowerBlocks::AddBlock(Block& block, bool isAnimationNeed) {
    // The saved order can exceed the live list, which loses blocks in play. With two live blocks,
    // a saved order of 3 is clamped to 2, the end of the list.
    const int index = std::clamp(block.blockData->orderInTower, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, block);
    block.OnPreDied.Attach(*this, [this, &block] { OnPreDestroyed(block); });
    block.OnDied.Attach(*this, [this, &block] { OnDestroyed(block); });
    block.TowerTransform = Owner();
    block.shakeCameraService = _shakeCameraService;
    SetBlocksPoses();

    // Without animation the block joins silently: no camera shake, and OnBlockAdded is not raised.
    if (isAnimationNeed) {
        block.PlayAddBlockAnimation();
        _shakeCameraService->AddBlock();
        OnBlockAdded.Raise();
    }
    // An insertion can shift the blocks above it, so the whole stack is numbered again.
    SetSortingOrder(OrderInLayerConstants::Blocks);
}

void TowerBlocks::ForceDestroyBlock(int blockID) {
    list.at(blockID)->Owner().Destroy();
    list.erase(list.begin() + blockID);
    // Closes the gap in this same call, without waiting for the falling update.
    SetBlocksPoses();
    _shakeCameraService->RemoveBlock();
    OnBlockMenuViewDestroyed.Raise();
}

void TowerBlocks::UpgradeBlock(int blockID, const BlockConfig& blockConfig) {
    Block& block = *list.at(blockID);
    block.SetBlockLevel(blockConfig);
    block.PlayUpgradeBlockAnimation();
}

void TowerBlocks::AttachBuff(const BuffConfig& buff, int blockID) {
    list.at(blockID)->AttachBuff(buff);
}

// These two go by index: a hit can end the level, and its listeners may do anything to the list.

void TowerBlocks::ActivateBooster(const BoosterConfig& config, WeaponType weaponType,
                                  const std::function<void(bool)>& viewCallback) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->ActivateBooster(config, weaponType, viewCallback);
}

void TowerBlocks::Attack(const TargetList& allEnemies) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->Attack(allEnemies);
}

void TowerBlocks::DeactivateWeapons() {
    for (const Ref<Block>& block : list) {
        // A block may carry no weapon, in which case the pointer is null.
        if (BlockWeapon* weapon = block->CurrentWeapon()) weapon->DeactivateWeapon();
    }
}

void TowerBlocks::SetSortingOrder(int startValue) {
    int order = startValue;
    // Each block is one above its lower neighbour: a start of 10 gives 10, 11, 12 from the bottom.
    for (const Ref<Block>& block : list) block->SetSortingOrder(order++);
}

void TowerBlocks::SetBlocksPoses() {
    _blocksFalling->SetBlocks(true);
}

void TowerBlocks::StartBlocksFallingUpdate() {
    _blocksFalling->SetEnabled(true);
}

// An empty stack ends at its start point, and before Init, when there is none, at the origin.
Vec3 TowerBlocks::TopPoint() const {
    if (!list.empty()) return list.back()->TopPos();
    return _blocksStartPoint ? _blocksStartPoint->Position() : Vec3(0.f);
}

void TowerBlocks::OnPreDestroyed(Block& block) {
    block.PlayDestroyBlockAnimation();
    _towerEffectsComponent->PlayBlockDestroyEffect(block);
}

void TowerBlocks::OnDestroyed(Block& block) {
    // The block leaves the list before the event is raised, so listeners see the stack without it.
    // No poses are set here: the blocks above sink by steps once StartBlocksFallingUpdate has been
    // called.
    std::erase(list, Ref<Block>(block));
    _shakeCameraService->DestroyBlockShake();
    OnBlockGameViewDestroyed.Raise();
}

}  // namespace stackwagon

#pragma once

#include "engine/scene/node.h"
#include "gameplay/tower/blocks_progress.h"

namespace stackwagon {

class Block;
class BlockCustomizationService;
class BlockWeapon;
class Container;
class EffectsHolder;
class PlayerOnTower;
class ShakeCameraService;
class Tower;
struct BlockConfig;
struct Sprite;

/// Builds the live tower from the saved one, and changes both together. Between a level's load and its start the two
/// lists of blocks match index for index.
class TowerFactory {
public:
    Ref<stackwagon::Tower> Tower;  // empty while there is no level
    stackwagon::BlocksProgress BlocksProgress;

    TowerFactory(WeaponService& weaponService, BlockCustomizationService& customizationService,
                 ShakeCameraService& shakeCameraService, Container& diContainer, SettingsStore& settings);

    int BlocksCount() const { return BlocksProgress.Count(); }
    void SetConfig(const TowerConfig& towerConfig) { _towerConfig = &towerConfig; }

    stackwagon::Tower& CreateTower(Node& parent, EffectsHolder& roadEffectsParent, float groundPoint,
                                   bool resetProgress, const Sprite* shadow);
    Block& AddNewBlock(int blockLevel, BlockAttachPos attachPos, bool showWeaponPanel);
    void UpgradeBlock(int blockID);
    void UpgradeWeapon(int blockID);
    void OnWeaponCreated(BlockWeapon& weapon, WeaponType type, BlockData& blockData);

    bool CanUpgradeBlock(int blockID) const { return BlocksProgress.CanUpgradeBlock(blockID, *_towerConfig); }
    bool CanUpgradeWeapon(int blockID) const { return BlocksProgress.CanUpgradeWeapon(blockID, _weaponService); }
    WeaponData& GetWeaponByBlockID(int blockID) const { return BlocksProgress.GetWeaponByBlockID(blockID); }

    // These two neither renumber nor save: the drag that they are part of ends with `SaveOrder`.
    void ShiftBlockInList(int fromIndex, int toIndex);
    void SellBlock(int blockID);
    void SaveOrder() { BlocksProgress.SaveOrder(); }

    void SellWeapon(int blockID);
    void RemoveWeapon(int blockID);
    /// Null leaves the block without a weapon. Does not save.
    void SetWeapon(BlockWeapon* pickedWeapon, int insertIndex);
    void RemoveBlock(const Block& block);
    void ClearProgress() { BlocksProgress.Clear(); }

private:
    PlayerOnTower& CreatePlayer(EffectsHolder& roadEffectsHolder);
    void AddSavedBlock(const std::shared_ptr<BlockData>& blockData, bool showWeaponPanel);
    Block& CreateBlock(std::shared_ptr<BlockData> blockData);
    const BlockConfig& ConfigOfLevel(int blockLevel) const;
    Block& LiveBlock(int blockID) const;

    Container& _diContainer;
    BlockCustomizationService& _customizationService;
    WeaponService& _weaponService;
    ShakeCameraService& _shakeCameraService;
    const TowerConfig* _towerConfig = nullptr;
};

}  // namespace stackwagon

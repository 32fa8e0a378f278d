#pragma once

#include <optional>
#include <utility>

#include "gameplay/tower/block_data_storage.h"

namespace stackwagon {

class WeaponService;
struct TowerConfig;

/// The tower as it is saved, and the rules for upgrading it. Read once; every operation that changes it saves it.
/// A `blockID` is an index into `List`.
class BlocksProgress {
public:
    BlockDataList List;

    explicit BlocksProgress(SettingsStore& settings);

    int Count() const { return static_cast<int>(List.size()); }
    /// Nothing for a block that has been sold or cleared away.
    std::optional<int> IndexOf(const BlockData& blockData) const;

    void Clear();
    void AddBlock(std::shared_ptr<BlockData> block, BlockAttachPos attachPos);
    /// Renumbers and saves, after `List` has been changed from outside.
    void SaveOrder();
    void RemoveBlock(int index);
    void RemoveWeapon(int blockID);
    void AttachWeapon(WeaponType weaponType, BlockData& blockData);

    bool HasEmptyBlock() const { return FirstEmptyBlockFrom(BlockAttachPos::bottom) != nullptr; }
    /// The first block without a weapon from that end, or null.
    std::shared_ptr<BlockData> FirstEmptyBlockFrom(BlockAttachPos pos) const;

    /// Returns the new level.
    int UpgradeBlock(int blockID);
    bool CanUpgradeBlock(int blockID, const TowerConfig& towerConfig) const;
    /// Returns the entry, and whether its weapon evolved.
    std::pair<std::shared_ptr<BlockData>, bool> UpgradeWeapon(int blockID);
    bool CanUpgradeWeapon(int blockID, const WeaponService& weaponService) const;

    WeaponData& GetWeaponByBlockID(int blockID) const { return *List.at(blockID)->weaponData; }
    int GetBlockLevel(int blockID) const { return List.at(blockID)->blockLvl; }

private:
    void UpdateOrder();
    void UpdatePrefs() { storage.UpdatePrefs(List); }

    BlockDataStorage storage;
};

}  // namespace stackwagon

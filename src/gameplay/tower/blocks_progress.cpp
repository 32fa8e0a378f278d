/*
 * Keeps the ordered list of block entries in memory and hands the whole list to the storage after
 * a change. Operations that can shift positions go through SaveOrder, which renumbers the entries
 * before writing, while edits inside one entry call UpdatePrefs alone. Entries are shared
 * pointers, so a change made here is seen by whoever holds the same entry.
 */
#include "gameplay/tower/blocks_progress.h"

#include <algorithm>

#include "data/tower_config.h"
#include "gameplay/weapons/weapon_service.h"

namespace stackwagon {

BlocksProgress::BlocksProgress(SettingsStore& settings) : storage(settings) {
    List = storage.GetBlocksList();
}

// Compares addresses, not contents: two blocks with equal levels and weapons stay distinct, and a
// copy of an entry is not found.
std::optional<int> BlocksProgress::IndexOf(const BlockData& blockData) const {
    for (int i = 0; i < Count(); ++i) {
        if (List[i].get() == &blockData) return i;
    }
    return std::nullopt;
}

void BlocksProgress::Clear() {
    List.clear();
    UpdatePrefs();
}

// An insertion at the bottom moves the others up by one, so the whole order is renumbered before
// saving.
void BlocksProgress::AddBlock(std::shared_ptr<BlockData> block, BlockAttachPos attachPos) {
    List.insert(attachPos == BlockAttachPos::bottom ? List.begin() : List.end(), std::move(block));
    SaveOrder();
}

void BlocksProgress::SaveOrder() {
    UpdateOrder();
    UpdatePrefs();
}

// An index out of range removes nothing, but the list is still renumbered and saved.
void BlocksProgress::RemoveBlock(int index) {
    if (index >= 0 && index < Count()) List.erase(List.begin() + index);
    SaveOrder();
}

// Puts a fresh WeaponData in place instead of resetting the old one, so a holder of the old
// pointer keeps the old values.
void BlocksProgress::RemoveWeapon(int blockID) {
    List.at(blockID)->weaponData = std::make_shared<WeaponData>();
    UpdatePrefs();
}

void BlocksProgress::AttachWeapon(WeaponType weaponType, BlockData& blockData) {
    blockData.weaponData->weaponType = weaponType;
    UpdatePrefs();
}

std::shared_ptr<BlockData> BlocksProgress::FirstEmptyBlockFrom(BlockAttachPos pos) const {
    for (int i = 0; i < Count(); ++i) {
        // Counts from the chosen end: with four blocks, a search from the top visits 3, 2, 1, 0.
        const auto& block = List[pos == BlockAttachPos::bottom ? i : Count() - 1 - i];
        if (block->weaponData->weaponType == WeaponType::none) return block;
    }
    return nullptr;
}

int BlocksProgress::UpgradeBlock(int blockID) {
    int& level = List.at(blockID)->blockLvl;
    level = SaturatingAdd(level, 1);
    UpdatePrefs();
    return level;
}

// The signed size keeps an empty config at -1, so level 0 is refused. With five entries, level 3
// passes and level 4 does not.
bool BlocksProgress::CanUpgradeBlock(int blockID, const TowerConfig& towerConfig) const {
    return GetBlockLevel(blockID) < std::ssize(towerConfig.blocks) - 1;
}

std::pair<std::shared_ptr<BlockData>, bool> BlocksProgress::UpgradeWeapon(int blockID) {
    WeaponData& weapon = GetWeaponByBlockID(blockID);
    // Stages run from 0 to maxStagesCount - 1, then roll over into the next level. If
    // maxStagesCount were 3, level 1 stage 2 would become level 2 stage 0, with a logicalStage of
    // 2 * 3 + 0 = 6.
    const bool leveledUp = ++weapon.stage >= maxStagesCount;
    if (leveledUp) {
        weapon.stage = 0;
        weapon.level = SaturatingAdd(weapon.level, 1);
    }
    weapon.logicalStage = SaturatingAdd(SaturatingMultiply(weapon.level, maxStagesCount), weapon.stage);
    UpdatePrefs();
    return {List[blockID], leveledUp};
}

bool BlocksProgress::CanUpgradeWeapon(int blockID, const WeaponService& weaponService) const {
    const WeaponData& weapon = GetWeaponByBlockID(blockID);
    if (weapon.weaponType == WeaponType::none) return true;
    const int last = weaponService.LastLevelByType(weapon.weaponType);
    // The last level still has its stages to climb; only its final stage ends the upgrades.
    return weapon.level < last || (weapon.level == last && weapon.stage < maxStagesCount - 1);
}

void BlocksProgress::UpdateOrder() {
    for (int i = 0; i < Count(); ++i) List[i]->orderInTower = i;
}

}  // namespace stackwagon

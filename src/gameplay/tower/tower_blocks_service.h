#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "gameplay/tower/tower_factory.h"

namespace stackwagon {

struct BoosterConfig;
struct BuffConfig;

/// The door to the player's tower, saved and live, for the level, the boosters, the buffs and the shop.
///
/// A block's panel outlives its place in the saved list, which a win empties. Such a block can still be asked about,
/// but no longer be upgraded.
class TowerBlocksService : public Tracked {
public:
    static constexpr int PossibleBlocksCount = stackwagon::PossibleBlocksCount;

    Event<> OnBlocksUpdated;

    TowerBlocksService(TowerFactory& factory, WeaponService& weaponService);

    // Loading a level

    void SetConfig(const TowerConfig& config) { _factory.SetConfig(config); }
    Tower& GetTower(Node& parent, EffectsHolder& roadEffectsParent, float groundPoint, const Sprite* shadow);

    // Reading

    const BlocksProgress& Blocks() const { return _factory.BlocksProgress; }
    /// The live blocks, bottom first; none while there is no tower.
    const std::vector<Ref<Block>>& GameplayBlocks() const;
    int BlocksCount() const { return Blocks().Count(); }
    bool IsMaxBlocksCount() const { return !CanAddBlock(); }
    bool CanAddBlock() const { return BlocksCount() < PossibleBlocksCount; }
    bool HasEmptyBlock() const { return Blocks().HasEmptyBlock(); }
    bool HasEmptyBlocks() const { return HasEmptyBlock(); }
    std::shared_ptr<BlockData> GetFirstEmptyBlockFromTop() const {
        return Blocks().FirstEmptyBlockFrom(BlockAttachPos::top);
    }
    /// Far off the screen while there is no tower.
    Vec3 CurrentTopPoint() const;

    // The shop, which checks and takes the coins itself

    void AddBlockClicked(int blockPower, int price, BlockAttachPos attachPos, bool showWeaponPanel);
    void AddBlockCost(Block& block, int cost);
    void UpgradeBlock(const BlockData& blockData);
    bool CanUpgradeBlock(const BlockData& blockData) const;
    int GetBlockLevel(const BlockData& blockData) const { return blockData.blockLvl; }
    void UpgradeWeapon(const BlockData& blockData);
    bool CanUpgradeWeapon(const BlockData& blockData) const;
    const WeaponData& GetWeapon(const BlockData& blockData) const { return *blockData.weaponData; }
    void SellBlock(int blockID);
    void ShiftBlockInList(int fromIndex, int toIndex) { _factory.ShiftBlockInList(fromIndex, toIndex); }
    void SaveOrder() { _factory.SaveOrder(); }
    void SellWeapon(int blockID);
    void RemoveWeapon(const BlockData& blockData);
    void SetWeapon(BlockWeapon* pickedWeapon, int insertIndex) { _factory.SetWeapon(pickedWeapon, insertIndex); }
    void ClearProgress() { _factory.ClearProgress(); }

    // The battle

    void RemoveGameplayBlockGameView() { OnBlocksUpdated.Raise(); }
    void ManualPlayerAttack(bool state, Vec3 pos, bool onFingerUp);
    void AttachBuff(const BuffConfig& buff);
    void ActivateBlockWeaponBooster(const BoosterConfig& config, WeaponType weaponType,
                                    const std::function<void(bool)>& viewCallback);
    void ActivatePlayerBooster(const BoosterConfig& config);
    /// Heals the two lowest blocks; the gunner gets what is left for want of blocks. There is one `mode` so far.
    void Heal(int mode);
    void HealAll();

private:
    void OnWeaponCreated(BlockWeapon& weapon, WeaponType type, BlockData& blockData) {
        _factory.OnWeaponCreated(weapon, type, blockData);
    }

    TowerFactory& _factory;
};

}  // namespace stackwagon

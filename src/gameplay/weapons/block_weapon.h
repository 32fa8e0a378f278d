#pragma once

#include <functional>
#include <memory>

#include "gameplay/tower/block_data.h"
#include "gameplay/weapons/weapon.h"

namespace stackwagon {

class BlockWeaponBoosterComponent;
struct BoosterConfig;

/// A weapon that is mounted on a block.
class BlockWeapon : public Weapon {
public:
    // Set by `Init`.
    Ref<SortingGroup> sortingGroup;
    std::shared_ptr<WeaponData> weaponData;  // the block's saved record
    Ref<BlockWeaponBoosterComponent> booster;

    Ref<Node> towerTrans;

    void Describe(Fields& fields) override;

    void Init(std::shared_ptr<WeaponData> data, int sortingOrder);
    /// False while its booster is still running.
    bool ActivateBooster(const BoosterConfig& config, const std::function<void(bool)>& viewCallback);
    void SetTowerTransform(Ref<Node> tower) { towerTrans = std::move(tower); }
};

}  // namespace stackwagon

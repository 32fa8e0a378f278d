#pragma once

#include "data/weapon_config.h"
#include "engine/core/event.h"
#include "gameplay/tower/block_data.h"

namespace stackwagon {

class Container;
class EffectsHolder;
class ShakeCameraService;

/// Answers from the current level's weapon catalogue, and builds every block weapon.
/// A saved level beyond the catalogue counts as its last one.
class WeaponService {
public:
    static constexpr int WeaponTypesCount = 3;

    Event<BlockWeapon&, WeaponType, BlockData&> OnWeaponCreated;
    Event<> UpdateBoosters;
    Event<> OnWeaponEvolutionUpgraded;

    explicit WeaponService(Container& diContainer) : _diContainer(diContainer) {}

    /// At every level load, before anything below.
    void SetConfig(const WeaponConfigList& weaponConfigList, EffectsHolder& roadEffectsParent,
                   ShakeCameraService& shakeCameraService);

    /// Builds a weapon for the block, at the level and stage of `weaponData`.
    void CallWeapon(WeaponType weaponType, BlockData& blockData, const WeaponData& weaponData);

    int LastLevelByType(WeaponType weaponType) const;
    float GetAttackPowerByWeapon(const WeaponData& weaponData) const;
    WeaponUpgradePriceConfig GetUpgradePriceConfig(const WeaponData& weaponData) const;
    int GetBuyWeaponPrice(WeaponType weaponType) const;
    const Sprite* GetWeaponIcon(WeaponType weaponType) const;
    void OnWeaponEvoUp() { OnWeaponEvolutionUpgraded.Raise(); }

private:
    const WeaponConfig& ConfigOf(WeaponType weaponType) const;
    const WeaponLevelConfig& LevelConfigOf(WeaponType weaponType, int level) const;
    static float GetAttackPower(float startPower, float coef, int stage);

    const WeaponConfigList* _weaponConfigList = nullptr;
    Container& _diContainer;
    Ref<EffectsHolder> _roadEffectsParent;
    ShakeCameraService* _shakeCameraService = nullptr;
};

}  // namespace stackwagon

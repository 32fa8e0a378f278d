/*
 * Looks up weapons in the level's catalogue and builds them for blocks. `SetConfig` supplies the
 * catalogue and the scene services, and has to come before the lookups, which throw without it.
 * Prices, icons and power go through the same two private lookups as building does, so a shown
 * power matches the one a weapon is built with. The type `none` means an empty block, and most
 * queries answer it with an empty value.
 */
#include "gameplay/weapons/weapon_service.h"

#include <algorithm>
#include <stdexcept>

#include "engine/container/container.h"
#include "frame/constants.h"
#include "gameplay/presentation/effects_holder.h"
#include "gameplay/weapons/block_weapon.h"

namespace stackwagon {

void WeaponService::SetConfig(const WeaponConfigList& weaponConfigList, EffectsHolder& roadEffectsParent,
                              ShakeCameraService& shakeCameraService) {
    // Kept by pointer, so the catalogue has to stay alive until the next call replaces it.
    _weaponConfigList = &weaponConfigList;
    _roadEffectsParent = roadEffectsParent;
    _shakeCameraService = &shakeCameraService;
}

void WeaponService::CallWeapon(WeaponType weaponType, BlockData& blockData, const WeaponData& weaponData) {
    if (weaponType == WeaponType::none) return;
    // Throws before anything is built if there is no catalogue, so the services used below have
    // been set by then.
    const WeaponLevelConfig& config = LevelConfigOf(weaponType, weaponData.level);
    const WeaponUpgradeAttackConfig& attack = config.attackConfig;

    BlockWeapon& weapon = _diContainer.Instantiate(config.weaponPrefab);
    weapon.Init(blockData.weaponData, OrderInLayerConstants::Weapons);
    weapon.SetRoadEffectsParent(_roadEffectsParent);
    weapon.SetShakeCameraService(*_shakeCameraService);
    // Comes after the setters, because weapons may pass the effects holder on while they
    // initialise.
    weapon.InitAttack(GetAttackPower(attack.startAttackPower, attack.upgradeCoef, weaponData.stage));

    OnWeaponCreated.Raise(weapon, weaponType, blockData);
    // Raised last, when the listeners of `OnWeaponCreated` have already been told of the new
    // weapon.
    UpdateBoosters.Raise();
}

int WeaponService::LastLevelByType(WeaponType weaponType) const {
    // Levels count from 0, so three configs give 2. Unlike the price and icon queries, this has no
    // early answer for `none`.
    return static_cast<int>(ConfigOf(weaponType).weaponLevelsConfigs.size()) - 1;
}

float WeaponService::GetAttackPowerByWeapon(const WeaponData& weaponData) const {
    if (weaponData.weaponType == WeaponType::none) return 0.f;
    const WeaponUpgradeAttackConfig& attack = LevelConfigOf(weaponData.weaponType, weaponData.level).attackConfig;
    return GetAttackPower(attack.startAttackPower, attack.upgradeCoef, weaponData.stage);
}

WeaponUpgradePriceConfig WeaponService::GetUpgradePriceConfig(const WeaponData& weaponData) const {
    if (weaponData.weaponType == WeaponType::none) return {};
    return LevelConfigOf(weaponData.weaponType, weaponData.level).priceConfig;
}

int WeaponService::GetBuyWeaponPrice(WeaponType weaponType) const {
    return weaponType == WeaponType::none ? 0 : ConfigOf(weaponType).buyPrice;
}

const Sprite* WeaponService::GetWeaponIcon(WeaponType weaponType) const {
    return weaponType == WeaponType::none ? nullptr : ConfigOf(weaponType).preview;
}

const WeaponConfig& WeaponService::ConfigOf(WeaponType weaponType) const {
    if (!_weaponConfigList) throw std::logic_error("there is no weapon catalogue before the first level");
    const std::vector<WeaponConfig>& configs = _weaponConfigList->weaponConfigs;
    const auto found = std::ranges::find(configs, weaponType, &WeaponConfig::weaponType);
    if (found == configs.end()) throw std::logic_error("the catalogue has no weapon of that type");
    return *found;
}

const WeaponLevelConfig& WeaponService::LevelConfigOf(WeaponType weaponType, int level) const {
    // With three levels, a saved 7 reads level 2 and a -1 reads level 0. The type needs at least
    // one level, or the clamp's bounds would cross.
    return ConfigOf(weaponType).weaponLevelsConfigs[std::clamp(level, 0, LastLevelByType(weaponType))];
}

float WeaponService::GetAttackPower(float startPower, float coef, int stage) {
    float power = startPower;
    // Stage 0 leaves the start power as it is; a start of 10 with a coefficient of 1.2 gives 14.4
    // at stage 2.
    for (int i = 0; i < stage; ++i) power *= coef;
    return power;
}

}  // namespace stackwagon

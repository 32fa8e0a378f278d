#pragma once

#include <vector>

#include "data/ids.h"
#include "engine/content/sprite.h"
#include "engine/content/template.h"

namespace stackwagon {

class BlockWeapon;

/// An upgrade from stage s costs startPrice * upgradeCoef ^ s.
struct WeaponUpgradePriceConfig {
    int startPrice = 0;
    float upgradeCoef = 0.f;

    void Describe(Fields& fields);
};

/// The attack power at stage s is startAttackPower * upgradeCoef ^ s.
struct WeaponUpgradeAttackConfig {
    float startAttackPower = 0.f;
    float upgradeCoef = 0.f;

    void Describe(Fields& fields);
};

/// One evolution of a weapon.
struct WeaponLevelConfig {
    Template<BlockWeapon> weaponPrefab;
    WeaponUpgradePriceConfig priceConfig;
    WeaponUpgradeAttackConfig attackConfig;

    void Describe(Fields& fields);
};

struct WeaponConfig {
    int buyPrice = 0;  // coins
    const Sprite* preview = nullptr;
    WeaponType weaponType = WeaponType::none;
    std::vector<WeaponLevelConfig> weaponLevelsConfigs;

    void Describe(Fields& fields);
};

/// A level's weapon catalogue, with an entry for each of the three types.
struct WeaponConfigList {
    Template<> choosePanel;
    std::vector<WeaponConfig> weaponConfigs;

    void Describe(Fields& fields);
};

}  // namespace stackwagon

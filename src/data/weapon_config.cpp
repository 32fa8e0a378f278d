/*
 * Reads a level's weapon catalogue from the outside in: the list, its weapons, their evolutions,
 * and the price and attack numbers of each. Checks follow the reads, since they judge the values
 * just filled in.
 */
#include "data/weapon_config.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace stackwagon {

void WeaponUpgradePriceConfig::Describe(Fields& fields) {
    fields.Required("startPrice", startPrice);
    fields.Required("upgradeCoef", upgradeCoef);
    fields.Check(startPrice >= 0, "startPrice", "expected 0 or more");
    fields.Check(upgradeCoef > 0, "upgradeCoef", "expected a number above 0");
}

void WeaponUpgradeAttackConfig::Describe(Fields& fields) {
    fields.Required("startAttackPower", startAttackPower);
    fields.Required("upgradeCoef", upgradeCoef);
}

void WeaponLevelConfig::Describe(Fields& fields) {
    fields.Required("weaponPrefab", weaponPrefab);
    fields.Required("priceConfig", priceConfig);
    fields.Required("attackConfig", attackConfig);
}

void WeaponConfig::Describe(Fields& fields) {
    fields.Required("buyPrice", buyPrice);
    fields.Required("preview", preview);
    fields.Required("weaponType", weaponType);
    fields.NonEmpty("weaponLevelsConfigs", weaponLevelsConfigs);
    fields.Check(buyPrice >= 0, "buyPrice", "expected 0 or more");
}

void WeaponConfigList::Describe(Fields& fields) {
    fields.Optional("choosePanel", choosePanel);
    fields.Required("weaponConfigs", weaponConfigs);
    // Counts above 1 pass, so the entries first, second, second, third are accepted, while first,
    // third, third fails for second. An empty list fails for all three, which is why a plain
    // Required is enough above.
    for (const WeaponType type : {WeaponType::first, WeaponType::second, WeaponType::third}) {
        fields.Check(std::ranges::count(weaponConfigs, type, &WeaponConfig::weaponType) > 0, "weaponConfigs",
                     "expected an entry for each of first, second and third");
    }
}

}  // namespace stackwagon

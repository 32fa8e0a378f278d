#pragma once

#include <string>
#include <vector>

#include "data/ids.h"
#include "engine/content/sprite.h"

namespace stackwagon {

class Fields;

struct BuffConfig {
    BuffTarget buffTarget = BuffTarget::block;
    BuffType buffType = BuffType::maxHealthIncrease;
    bool allWeapons = false;
    WeaponType weaponType = WeaponType::none;  // what a block damage buff is limited to, unless `allWeapons`
    const Sprite* preview = nullptr;
    std::string description;  // shown before the percentage
    float percents = 0.f;

    void Describe(Fields& fields);

    /// Whether `allWeapons` and `weaponType` matter, for an editor to show or hide them.
    bool showAllWeaponsFlag() const { return buffType == BuffType::damageIncrease && buffTarget == BuffTarget::block; }
    bool showBlockWeaponsType() const { return showAllWeaponsFlag() && !allWeapons; }
};

struct BuffConfigsList {
    std::vector<BuffConfig> list;

    void Describe(Fields& fields);
};

struct XpConfigs {
    std::vector<float> xpPerBotLvl;   // what a kill gives, by enemy kind
    std::vector<float> fullXpPerLvl;  // what fills the bar, by experience level

    void Describe(Fields& fields);
};

}  // namespace stackwagon

#pragma once

#include <vector>

#include "data/ids.h"
#include "engine/content/sprite.h"

namespace stackwagon {

class Fields;

struct BoosterConfig {
    BoosterID boosterID = BoosterID::none;
    bool isBlockWeaponBooster = false;
    std::vector<int> attackPowers;  // by the boosted weapon's level
    int price = 0;                  // energy
    const Sprite* preview = nullptr;

    void Describe(Fields& fields);
};

/// A level's boosters: one for each weapon type and the gunner's.
struct BoostersConfigList {
    std::vector<BoosterConfig> list;

    void Describe(Fields& fields);
};

}  // namespace stackwagon

/*
 * Holds what one level refers to, from its look to its weapons and enemies, and the looping order
 * in which the campaign plays its levels.
 */
#pragma once

#include <vector>

#include "data/booster_config.h"
#include "data/enemy_config.h"
#include "data/tower_config.h"
#include "data/weapon_config.h"

namespace stackwagon {

class LevelData;
class LevelVariant;

struct LevelConfig {
    Template<LevelVariant> levelVariant;
    const TowerConfig* towerConfig = nullptr;
    const BoostersConfigList* boostersConfigList = nullptr;
    const WeaponConfigList* weaponConfigList = nullptr;
    EnemyTowerConfigsList enemyTowerConfigsList;
    EnemyConfigList enemyConfigList;

    void Describe(Fields& fields);
};

/// The campaign, which loops.
struct LevelSequence {
    Template<LevelData> baseLevel;
    std::vector<const LevelConfig*> levels;

    void Describe(Fields& fields);

    int LevelsCount() const { return static_cast<int>(levels.size()); }
    // The remainder makes the index wrap: with 5 levels, index 7 gives levels[2]. The list must
    // not be empty and the index not negative, since % would then divide by zero or could yield a
    // negative position.
    const LevelConfig& GetLevel(int index) const { return *levels[index % LevelsCount()]; }
};

struct LevelShadows {
    const Sprite* heroShadow = nullptr;
    const Sprite* diedShadow = nullptr;

    void Describe(Fields& fields);
};

}  // namespace stackwagon

/*
 * Builds a full tower from a level's own records and writes it to the save, together with the
 * level's index and shown number. The tower goes in through BlockDataStorage, the same class that
 * reads it back.
 */
#include "playtest/driver/rich_save.h"

#include "data/level_config.h"
#include "engine/content/content.h"
#include "engine/platform/settings_store.h"
#include "frame/player_keys.h"
#include "gameplay/tower/block_data_storage.h"

namespace stackwagon {

void SaveTopTower(SettingsStore& save, Content& content, int levelIndex) {
    constexpr int CostOfEach = 10'000;
    const auto& sequence = content.LoadRecord<LevelSequence>("records/level_sequence.json");
    const LevelConfig& level = sequence.GetLevel(levelIndex);
    const std::vector<WeaponConfig>& weapons = level.weaponConfigList->weaponConfigs;

    BlockDataList blocks;
    for (int i = 0; i < PossibleBlocksCount; ++i) {
        // The weapons take turns: with three of them, blocks 0 to 5 get weapons 0, 1, 2, 0, 1, 2.
        // The list must not be empty.
        const WeaponConfig& weapon = weapons[i % weapons.size()];
        // Indices count from 0, so the last of n is n - 1. With 5 levels of 3 stages, level 4 and
        // stage 2 make logical stage 4 * 3 + 2 = 14, which is 5 * 3 - 1.
        const int weaponLevels = static_cast<int>(weapon.weaponLevelsConfigs.size());
        BlockData& block = *blocks.emplace_back(std::make_shared<BlockData>());
        block.blockLvl = static_cast<int>(level.towerConfig->blocks.size()) - 1;
        block.orderInTower = i;
        block.cost = CostOfEach;
        *block.weaponData = {.weaponType = weapon.weaponType,
                             .level = weaponLevels - 1,
                             .stage = maxStagesCount - 1,
                             .logicalStage = weaponLevels * maxStagesCount - 1};
    }
    BlockDataStorage(save).UpdatePrefs(blocks);
    save.SetInt(PlayerKeys::LevelIndexKey, levelIndex);
    save.SetInt(PlayerKeys::LevelShowNumKey, levelIndex + 1);
}

}  // namespace stackwagon

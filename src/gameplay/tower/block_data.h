#pragma once

#include <memory>
#include <vector>

#include "data/ids.h"

namespace stackwagon {

/// The saved weapon of one block.
struct WeaponData {
    WeaponType weaponType = WeaponType::none;
    int level = 0;         // the evolution
    int stage = 0;         // upgrades within the level
    int logicalStage = 0;  // upgrades over all levels
    int cost = 0;
};

/// A saved block. The saved list, the live block and its weapon share the one record, so any change is saved state.
struct BlockData {
    int blockLvl = 0;
    int orderInTower = 0;                                                     // 0 is the bottom
    std::shared_ptr<WeaponData> weaponData = std::make_shared<WeaponData>();  // never null
    int cost = 0;  // all coins spent on the block and its weapon, which a sale pays back
};

using BlockDataList = std::vector<std::shared_ptr<BlockData>>;  // bottom first

enum class BlockAttachPos { bottom = 0, top = 1 };

inline constexpr int PossibleBlocksCount = 6;  // in one tower
inline constexpr int maxStagesCount = 6;       // in one weapon level

}  // namespace stackwagon

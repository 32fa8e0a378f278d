/*
 * Runs the engine's list and then the game's five, all of them adding to the one table.
 */
#include "app/types/game_types.h"

#include "engine/engine.h"

namespace stackwagon {

void AddAllComponents(ComponentTypes& types) {
    AddEngineComponents(types);
    AddFrameComponents(types);
    AddTowerComponents(types);
    AddLevelComponents(types);
    AddRewardComponents(types);
    AddScreenComponents(types);
}

}  // namespace stackwagon

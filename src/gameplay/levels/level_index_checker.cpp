/*
 * Keeps the last loaded level's index in the settings store and compares new ones with it.
 */
#include "gameplay/levels/level_index_checker.h"

#include "engine/platform/settings_store.h"
#include "frame/player_keys.h"

namespace stackwagon {

int LevelIndexChecker::CurrentLevelIndex() const {
    return _settings.GetInt(PlayerKeys::CurrentLevelIndex, -1);
}

// Asking changes the answer: with -1 stored, index 0 gives true, and a second call with 0 gives
// false.
bool LevelIndexChecker::IsNewLevel(int newIndex) {
    if (newIndex == CurrentLevelIndex()) return false;
    _settings.SetInt(PlayerKeys::CurrentLevelIndex, newIndex);
    return true;
}

}  // namespace stackwagon

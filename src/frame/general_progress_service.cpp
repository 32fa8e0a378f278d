/*
 * Reads and writes campaign progress straight through the settings store, keeping no copy but the
 * level count. `Initialize` has to fetch that count before a level index can wrap.
 */
#include "frame/general_progress_service.h"

#include <algorithm>

#include "data/level_config.h"
#include "engine/platform/settings_store.h"
#include "frame/player_keys.h"

namespace stackwagon {

void GeneralProgressService::Initialize() {
    _levelsCount = _levelSequence.LevelsCount();
}

int GeneralProgressService::LevelIndex() const {
    const int stored = _settings.GetInt(PlayerKeys::LevelIndexKey);
    // With 10 levels, a stored 12 gives 2. A count of 0 skips the division, and a negative value,
    // whose remainder is not positive, becomes 0.
    return std::max(0, _levelsCount == 0 ? stored : stored % _levelsCount);
}

void GeneralProgressService::SetLevelIndex(int index) {
    // Stored unwrapped, so the saved value does not depend on the number of levels.
    _settings.SetInt(PlayerKeys::LevelIndexKey, std::max(0, index));
}

int GeneralProgressService::LevelShowNumber() const {
    return _settings.GetInt(PlayerKeys::LevelShowNumKey, 1);
}

void GeneralProgressService::SetLevelShowNumber(int number) {
    _settings.SetInt(PlayerKeys::LevelShowNumKey, number);
}

int GeneralProgressService::CurrentLogicalStageIndex() const {
    return _settings.GetInt(PlayerKeys::CurrentLogicalStageKey);
}

void GeneralProgressService::SetCurrentLogicalStageIndex(int index) {
    _settings.SetInt(PlayerKeys::CurrentLogicalStageKey, index);
}

int GeneralProgressService::Lap() const {
    return _settings.GetInt(PlayerKeys::LapKey);
}

void GeneralProgressService::SetLap(int lap) {
    _settings.SetInt(PlayerKeys::LapKey, lap);
}

}  // namespace stackwagon

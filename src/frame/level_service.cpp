/*
 * Announces the stages of a level's life to subscribers. Handlers that read the flags depend on
 * whether these change before or after an event.
 */
#include "frame/level_service.h"

namespace stackwagon {

void LevelService::LoadLevel() {
    OnLoadLevelCalled.Raise();
    OnLevelLoaded.Raise();
    OnPreLevelStarted.Raise();
    // Still false during the three events above, when a level is first loaded.
    HasLevelOnScene = true;
}

void LevelService::StartLevel() {
    OnLevelStarted.Raise();
    IsLevelPlayingState = true;
}

void LevelService::LevelWon() {
    // Cleared first, so subscribers already see play as over.
    IsLevelPlayingState = false;
    OnLevelWon.Raise();
}

void LevelService::LevelLost() {
    IsLevelPlayingState = false;
    OnLevelLost.Raise();
}

void LevelService::EndLevel() {
    OnLevelEndCalled.Raise();
    OnLevelEnded.Raise();
    HasLevelOnScene = false;
    IsLevelPlayingState = false;
    OnResetBetweenLevels.Raise();
}

void LevelService::RestartLevel() {
    EndLevel();
    LoadLevel();
}

void LevelService::StartLevelViaDebug(const LevelTimeline& customLevelTimeline) {
    OnLoadLevelCalledViaDebug.Raise(customLevelTimeline);
    OnLevelLoaded.Raise();
    StartLevel();
}

}  // namespace stackwagon

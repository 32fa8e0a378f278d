#pragma once

#include "engine/core/event.h"

namespace stackwagon {

struct LevelConfig;
struct LevelTimeline;

/// The hub of a level's life. It only raises its events and flips its two flags in a fixed order; the subscribers do
/// the work. It lives in the project container, for the whole run.
class LevelService {
public:
    static constexpr float LevelWonDelayBeforeLevelRestart = 4.5f;  // seconds
    static constexpr float DelayBeforeShowX2PopUp = 2.f;            // seconds after a loss

    bool HasLevelOnScene = false;      // built and not yet ended
    bool IsLevelPlayingState = false;  // started, and neither won, lost nor ended
    const LevelConfig* CurrentLevelConfig = nullptr;

    /// What the game mode calls every physics step and every frame. May be empty.
    Action FixedUpdateAction;
    Action UpdateAction;

    Event<> OnLoadLevelCalled;  // builds the level, so that `OnLevelLoaded` finds it
    Event<const LevelTimeline&> OnLoadLevelCalledViaDebug;
    Event<> OnLevelLoaded;
    Event<> OnPreLevelStarted;
    Event<> OnLevelStarted;  // while `IsLevelPlayingState` is still false
    Event<> OnLevelWon;
    Event<> OnLevelLost;
    Event<> OnResetBetweenLevels;  // once both flags are cleared
    Event<> OnLevelEndCalled;
    Event<> OnLevelEnded;
    Event<> OnStageStarted;
    Event<> OnStageMiddle;

    void LoadLevel();
    void StartLevel();
    void LevelWon();
    void LevelLost();
    void EndLevel();
    /// Ends the level and loads the saved one at once, without a curtain.
    void RestartLevel();
    void StageStarted() { OnStageStarted.Raise(); }
    void StageMiddle() { OnStageMiddle.Raise(); }
    void StartLevelViaDebug(const LevelTimeline& customLevelTimeline);
};

}  // namespace stackwagon

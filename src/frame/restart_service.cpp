/*
 * Runs a restart as a timed routine: wait, raise the curtain event, wait out the fade, then reload
 * the level. Each load reported by the level service ends in `HideCurtain`, which lifts the
 * curtain and makes the button usable.
 */
#include "frame/restart_service.h"

#include "frame/level_service.h"

namespace stackwagon {

void RestartService::Construct(LevelService& levelService) {
    _levelService = &levelService;
    levelService.OnLevelLoaded.Attach(*this, &RestartService::HideCurtain);
}

void RestartService::LevelWonRestartRoutine() {
    Start(RestartAfter(LevelService::LevelWonDelayBeforeLevelRestart));
}

void RestartService::RestartImmediately() {
    Start(RestartAfter(0.f));
}

void RestartService::HideCurtain() {
    // A restart that is still waiting would otherwise reload the level that has just loaded.
    StopRoutines();
    HideCurtainCalled.Raise(FadeDuration);
    SetRestartButtonState(true);
}

Routine RestartService::RestartAfter(float delay) {
    co_await Seconds(delay);
    ShowCurtainFadeoutCalled.Raise(FadeDuration);
    co_await Seconds(FadeDuration);
    _levelService->RestartLevel();
}

}  // namespace stackwagon

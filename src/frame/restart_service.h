#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class LevelService;

/// Restarts the level behind a curtain, after a win or a loss. Any level load cancels a restart that is still waiting.
class RestartService : public Component {
public:
    static constexpr float FadeDuration = 0.3f;  // seconds

    Event<bool> OnRestartButtonStateChanged;  // whether the button is usable
    Event<float> ShowCurtainFadeoutCalled;    // with the fade's seconds
    Event<float> HideCurtainCalled;

    void Construct(LevelService& levelService);

    void LevelWonRestartRoutine();
    /// Draws the curtain in the next frame.
    void RestartImmediately();
    void HideCurtain();
    void SetRestartButtonState(bool state) { OnRestartButtonStateChanged.Raise(state); }

private:
    Routine RestartAfter(float delay);

    LevelService* _levelService = nullptr;
};

}  // namespace stackwagon

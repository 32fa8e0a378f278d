#pragma once

#include "engine/core/clock.h"

namespace stackwagon {

/// Stops and restarts game time. Frames, and with them the UI's fades, go on.
class PauseGameService {
public:
    explicit PauseGameService(GameClock& clock) : _clock(clock) {}

    bool IsPaused() const { return _paused; }

    void Pause() {
        _clock.SetTimeScale(0.f);
        _paused = true;
    }
    void Resume() {
        _clock.SetTimeScale(1.f);
        _paused = false;
    }

private:
    GameClock& _clock;
    bool _paused = false;
};

}  // namespace stackwagon

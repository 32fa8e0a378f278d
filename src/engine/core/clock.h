#pragma once

#include <cstdint>

namespace stackwagon {

/// Game time. A tick is one physics step and one frame, and always lasts 1/60 s.
class GameClock {
public:
    static constexpr int TicksPerSecond = 60;
    static constexpr float Step = 1.f / TicksPerSecond;  // seconds of a physics step, and of an unscaled frame
    /// Sums of steps miss round durations by a hair; a wait or tween this close to its end is over.
    static constexpr float Tolerance = 1e-4f;

    /// The game's frames. These stand still, like all of its clocks, while the game is suspended.
    std::int64_t FrameCount() const { return _frameCount; }
    float Delta() const { return _delta; }  // scaled seconds of this frame
    double Time() const { return _time; }   // scaled seconds since start
    double UnscaledTime() const { return static_cast<double>(_frameCount) / TicksPerSecond; }
    /// Every tick since start, suspended ones too.
    std::int64_t Ticks() const { return _ticks; }
    /// Seconds since start, also those for which the game was suspended: for what runs while it is.
    double Uptime() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    /// Counts from the next tick. At 0 frames go on and physics steps do not.
    void SetTimeScale(float scale) { _timeScale = scale; }

    void Advance() {
        ++_ticks;
        ++_frameCount;
        _delta = Step * _timeScale;
        _time += static_cast<double>(_timeScale) / TicksPerSecond;
    }
    /// A tick in which the game stands still.
    void AdvanceSuspended() { ++_ticks; }

private:
    std::int64_t _ticks = 0;
    std::int64_t _frameCount = 0;
    double _time = 0;
    float _delta = 0.f;
    float _timeScale = 1.f;
};

}  // namespace stackwagon

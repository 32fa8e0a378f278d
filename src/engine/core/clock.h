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

    std::int64_t FrameCount() const { return _frameCount; }
    float Delta() const { return _delta; }  // scaled seconds of this frame
    double Time() const { return _time; }   // scaled seconds since start
    double UnscaledTime() const { return static_cast<double>(_frameCount) / TicksPerSecond; }

    /// Counts from the next tick. At 0 frames go on and physics steps do not.
    void SetTimeScale(float scale) { _timeScale = scale; }

    void Advance() {
        ++_frameCount;
        _delta = Step * _timeScale;
        _time += static_cast<double>(_timeScale) / TicksPerSecond;
    }

private:
    std::int64_t _frameCount = 0;
    double _time = 0;
    float _delta = 0.f;
    float _timeScale = 1.f;
};

}  // namespace stackwagon

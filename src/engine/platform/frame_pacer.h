#pragma once

#include <chrono>

namespace stackwagon {

/// Turns real time into 60 ticks a second, at whatever rate pictures are drawn. It reads no clock itself.
class FramePacer {
public:
    using Time = std::chrono::duration<double>;  // since any fixed moment

    /// Time beyond this many ticks is dropped, so that a stall is not followed by a rush.
    static constexpr int MostTicksPerDraw = 4;

    /// The first tick is due at once.
    explicit FramePacer(Time now) : _nextTick(now), _lastDraw(now) {}

    void LimitDrawRate(int drawsPerSecond);

    /// How long there is nothing to do.
    Time IdleTime(Time now) const;
    /// The ticks to run before the next draw; with none there is nothing new to draw.
    int TakeTicks(Time now);

private:
    Time _nextTick;
    Time _lastDraw;
    int _leastTicks = 1;
};

}  // namespace stackwagon

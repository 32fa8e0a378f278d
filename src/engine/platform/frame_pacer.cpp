#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"

namespace stackwagon {
namespace {

constexpr FramePacer::Time TickLength{1.0 / GameClock::TicksPerSecond};

}  // namespace

void FramePacer::LimitDrawRate(int drawsPerSecond) {
    const int ticks = drawsPerSecond > 0 ? (GameClock::TicksPerSecond - 1) / drawsPerSecond + 1 : 1;
    _leastTicks = std::min(ticks, MostTicksPerDraw);
}

FramePacer::Time FramePacer::IdleTime(Time now) const {
    return std::max(_nextTick + (_leastTicks - 1) * TickLength - now, Time::zero());
}

int FramePacer::TakeTicks(Time now) {
    if (IdleTime(now) > Time::zero()) return 0;

    const double cadence = std::round((now - std::exchange(_lastDraw, now)) / TickLength);
    const double due = 1 + (now - _nextTick) / TickLength;
    if (due >= MostTicksPerDraw + 1) {
        _nextTick = now + TickLength;
        return MostTicksPerDraw;
    }
    // A display in step with the ticks may refresh just as one falls due, and timing noise would then give it now one
    // more and now one less. So an extra tick waits until it is half a tick late.
    const bool keepsCadence = due >= cadence && due < cadence + 1.5;
    const int ticks = std::max(static_cast<int>(keepsCadence ? cadence : due), _leastTicks);
    _nextTick += ticks * TickLength;
    return ticks;
}

}  // namespace stackwagon

/*
 * Simulates the window loop with a made-up clock and checks how many ticks the pacer hands to each
 * draw. PacedRun repeats the cycle of idling, taking ticks and waiting for a refresh, and records
 * the ticks of each draw and the number of passes. No real time passes, and the noise has a fixed
 * seed, so runs repeat exactly.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/random.h"

namespace stackwagon {
namespace {

using Time = FramePacer::Time;

/// The window loop on a fake clock, against a display whose refresh every draw waits for.
struct PacedRun {
    std::vector<int> ticksPerDraw;
    int passes = 0;

    PacedRun(double hertz, double seconds, double phase = 0, int drawLimit = 0) {
        RandomSource noise(1);
        Time now{0};
        FramePacer pacer(now);
        pacer.LimitDrawRate(drawLimit);
        for (; now.count() < seconds; ++passes) {
            // Rounding up keeps the wake-up from falling just before the time the pacer asked for,
            // which would cost an extra pass.
            now += std::chrono::ceil<std::chrono::microseconds>(pacer.IdleTime(now));
            const int ticks = pacer.TakeTicks(now);
            if (ticks == 0) continue;
            ticksPerDraw.push_back(ticks);
            // A draw takes 2 ms and then waits for the next refresh. At 60 Hz with phase 0, a draw
            // begun at 0.010 gives 0.012 * 60 = 0.72, so refresh 1, at 0.0167 s. The loop then
            // wakes up to 2 ms late.
            const double refresh = std::ceil((now.count() + 0.002) * hertz - phase) + phase;
            now = Time(refresh / hertz + noise.Range(0.f, 0.002f));
        }
    }

    int Ticks() const { return std::reduce(ticksPerDraw.begin(), ticksPerDraw.end()); }
};

TEST(FramePacer, RunsSixtyTicksASecondOnEveryDisplayWithoutSpinning) {
    for (const double hertz : {30.0, 50.0, 59.94, 60.0, 144.0}) {
        const PacedRun run(hertz, 100);
        EXPECT_NEAR(run.Ticks(), 6000, 3) << hertz;
        EXPECT_LE(std::ranges::max(run.ticksPerDraw), 3) << hertz;
        // Passes without a tick may add a tenth at most; more would mean that the idle time is too
        // short.
        EXPECT_LE(run.passes, std::ssize(run.ticksPerDraw) * 11 / 10) << hertz;
    }
}

TEST(FramePacer, KeepsAnEvenCadenceWhereverTheRefreshFalls) {
    for (const int hertz : {30, 60}) {
        for (double phase = 0; phase < 1; phase += 0.02) {
            const PacedRun run(hertz, 10, phase);
            const auto uneven = std::ranges::count_if(run.ticksPerDraw, [&](int ticks) { return ticks != 60 / hertz; });
            EXPECT_LE(uneven, 3) << hertz << " Hz, phase " << phase;  // while it settles
        }
    }
}

TEST(FramePacer, DropsTheRestOfAStall) {
    FramePacer pacer(Time(0));
    // Five seconds are worth 300 ticks, but 4 are handed out and the rest is forgotten, so the
    // next one is due a normal sixtieth of a second later.
    EXPECT_EQ(pacer.TakeTicks(Time(5)), 4);
    EXPECT_EQ(pacer.TakeTicks(Time(5.01)), 0);
    EXPECT_EQ(pacer.TakeTicks(Time(5.02)), 1);
}

TEST(FramePacer, ADrawLimitLeavesTheTicksAlone) {
    const PacedRun run(144, 10, 0, 30);
    EXPECT_NEAR(run.Ticks(), 600, 3);
    EXPECT_LE(run.ticksPerDraw.size(), 301u);
}

}  // namespace
}  // namespace stackwagon

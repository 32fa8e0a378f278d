#pragma once

#include <stdexcept>
#include <string>

#include "playtest/driver/driver.h"

namespace stackwagon {

struct BrokenInvariant : std::runtime_error {
    using runtime_error::runtime_error;
};

/// How long the game may go without getting on, in frames.
struct StuckLimits {
    static constexpr int Minute = 60 * GameClock::TicksPerSecond;

    int longestBreak = 5 * Minute;   // between attempts, most of it spent looking for the way on
    int longestStage = 15 * Minute;  // in one stage of an attempt
};

/// What has to hold after every frame, whatever the player does.
class Invariants {
public:
    explicit Invariants(Driver& driver, StuckLimits limits = {}) : _driver(driver), _limits(limits) {}

    /// Once after each frame. Throws `BrokenInvariant`.
    void Check();
    /// Whether the game has been between attempts for so long that it is time to look for the way on.
    bool IsDawdling() const;
    /// The units that were alive at the last check.
    int Units() const { return _units; }

private:
    void CheckNodes();
    void CheckTowerAgreesWithSave();
    void CheckTowerIsLeftAlone();
    void CheckProgress();

    Driver& _driver;
    StuckLimits _limits;
    int _units = 0;
    std::string _towerAtStart;  // empty between attempts
    std::size_t _blocksStanding = 0;
    bool _playing = false;
    int _stage = 0;
    int _framesWithoutProgress = 0;
    std::int64_t _lastFrameHeld = -1;  // the last of the game's frames in which it may not yet have seen a release
};

}  // namespace stackwagon

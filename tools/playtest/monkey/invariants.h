#pragma once

#include <stdexcept>
#include <string>

#include "playtest/driver/driver.h"

namespace stackwagon {

struct BrokenInvariant : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What has to hold after every frame, whatever the player does.
class Invariants {
public:
    explicit Invariants(Driver& driver) : _driver(driver) {}

    /// Once after each frame. Throws `BrokenInvariant`.
    void Check();
    /// Whether the game has been between attempts for so long that it is time to look for the way on.
    bool IsDawdling() const;

private:
    void CheckNodes();
    void CheckTowerAgreesWithSave();
    void CheckTowerIsLeftAlone();
    void CheckProgress();

    Driver& _driver;
    std::string _towerAtStart;  // empty between attempts
    std::size_t _blocksStanding = 0;
    bool _playing = false;
    int _stage = 0;
    int _framesWithoutProgress = 0;
};

}  // namespace stackwagon

#pragma once

#include <vector>

#include "playtest/autoplayer/seat.h"

namespace stackwagon {

/// Fires the boosters during an attempt, by the energy on the counter and the prices on the buttons. It takes them in
/// turn, so that the cheapest does not use up all the energy, and holds its fire while too few units, and no fort, are
/// within reach of the wagon.
class Fighter {
public:
    explicit Fighter(Seat& seat) : _seat(seat) {}

    /// Looks at the battle once, and tells whether it fired a booster.
    bool Act();

private:
    bool HasTarget() const;

    Seat& _seat;
    /// The one that has waited longest comes first.
    std::vector<BoosterID> _turns{BoosterID::playerBooster, BoosterID::first, BoosterID::second, BoosterID::third};
};

}  // namespace stackwagon

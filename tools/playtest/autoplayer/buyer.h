#pragma once

#include <array>
#include <optional>
#include <vector>

#include "playtest/autoplayer/policy.h"
#include "playtest/autoplayer/seat.h"

namespace stackwagon {

enum class Purchase { Block, Weapon, BlockUpgrade, WeaponUpgrade, Energy };

constexpr auto EnumNames(Purchase) {
    return std::array{"block", "weapon", "blockUpgrade", "weaponUpgrade", "energy"};
}

/// Spends the wallet between attempts, at the prices that the buttons show. An unarmed block gets its weapon before
/// anything else is bought; after that the coins go to whatever is cheapest for its worth, until nothing more can be
/// had.
class Buyer {
public:
    Buyer(Seat& seat, Policy policy) : _seat(seat), _policy(policy) {}

    /// Returns what it bought, in order.
    std::vector<Purchase> Shop();

private:
    struct Offer {
        Purchase kind;
        const Component* button;
        float dearness;  // price over worth
    };

    std::optional<Offer> Choose() const;
    WeaponType NextWeapon(const std::vector<Block*>& blocks) const;
    void MoveNewWeaponIntoPlace();

    Seat& _seat;
    Policy _policy;
};

}  // namespace stackwagon

#pragma once

#include <array>

namespace stackwagon {

/// Saved by number.
enum class WeaponType { none = 0, first = 1, second = 2, third = 3 };
/// A weapon's booster has the number of its weapon type.
enum class BoosterID { none = 0, first = 1, second = 2, third = 3, playerBooster = 4 };
enum class BuffTarget { block = 0, player = 1 };
enum class BuffType { maxHealthIncrease = 0, damageIncrease = 1 };

constexpr auto EnumNames(WeaponType) {
    return std::array{"none", "first", "second", "third"};
}
constexpr auto EnumNames(BoosterID) {
    return std::array{"none", "first", "second", "third", "playerBooster"};
}
constexpr auto EnumNames(BuffTarget) {
    return std::array{"block", "player"};
}
constexpr auto EnumNames(BuffType) {
    return std::array{"maxHealthIncrease", "damageIncrease"};
}

}  // namespace stackwagon

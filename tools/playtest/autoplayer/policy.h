#pragma once

#include <array>

#include "data/ids.h"

namespace stackwagon {

/// How the autoplayer plays. `Mixed` uses all that the game offers, and each of the others goes without something.
enum class Policy { Mixed, First, Second, Third, NoBoosters, NoShop };

constexpr auto EnumNames(Policy) {
    return std::array{"mixed", "first", "second", "third", "no-boosters", "no-shop"};
}

/// The one weapon that the policy keeps to, or `none` if it takes them all.
constexpr WeaponType OnlyWeaponOf(Policy policy) {
    switch (policy) {
        case Policy::First: return WeaponType::first;
        case Policy::Second: return WeaponType::second;
        case Policy::Third: return WeaponType::third;
        default: return WeaponType::none;
    }
}

}  // namespace stackwagon

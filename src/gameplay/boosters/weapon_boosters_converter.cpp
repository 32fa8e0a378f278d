/*
 * Converts by plain casts, so a weapon type and its booster must keep equal numeric values in both
 * enums.
 */
#include "gameplay/boosters/weapon_boosters_converter.h"

#include <stdexcept>

namespace stackwagon {

WeaponType WeaponBoostersConverter::ToWeaponType(BoosterID boosterID) {
    // Ids outside the range become `none` instead of an invalid enum value.
    if (boosterID < BoosterID::first || boosterID > BoosterID::third) return WeaponType::none;
    return static_cast<WeaponType>(boosterID);
}

BoosterID WeaponBoostersConverter::ToBoosterID(WeaponType weaponType) {
    if (weaponType < WeaponType::none || weaponType > WeaponType::third) throw std::out_of_range("weaponType");
    return static_cast<BoosterID>(weaponType);
}

}  // namespace stackwagon

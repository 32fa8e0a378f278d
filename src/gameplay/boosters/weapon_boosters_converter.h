#pragma once

#include "data/ids.h"

namespace stackwagon {

/// Between a weapon type and its booster.
struct WeaponBoostersConverter {
    /// `none` for the gunner's booster.
    static WeaponType ToWeaponType(BoosterID boosterID);
    /// Throws `std::out_of_range` for a value that is no weapon type.
    static BoosterID ToBoosterID(WeaponType weaponType);
};

}  // namespace stackwagon

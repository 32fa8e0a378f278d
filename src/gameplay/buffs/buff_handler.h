#pragma once

#include "data/buff_config.h"

namespace stackwagon {

class BlockWeapon;
class Healthable;
class Weapon;

/// The rules of buffs: whom one applies to, and what it does. A weapon may be null.
class BuffHandler {
public:
    /// `buffTarget` says what `healthable` is. True when the buff was applied.
    static bool Handle(const BuffConfig& buffConfig, Healthable& healthable, Weapon* weapon, BuffTarget buffTarget);

private:
    static void HandleHealth(const BuffConfig& buffConfig, Healthable& healthable);
    static bool HandleAnyWeapon(const BuffConfig& buffConfig, Weapon* weapon);
    static bool HandleCertainWeapon(const BuffConfig& buffConfig, BlockWeapon* weapon);
    static void IncreaseAttackPower(const BuffConfig& buffConfig, Weapon& weapon);
};

}  // namespace stackwagon

/*
 * Decides whether a buff fits its target and then changes health or attack power. Handle compares
 * the target first and picks a helper by buff type; its result tells the caller whether anything
 * was applied.
 */
#include "gameplay/buffs/buff_handler.h"

#include "gameplay/health/healthable.h"
#include "gameplay/tower/block_data.h"
#include "gameplay/weapons/block_weapon.h"

namespace stackwagon {

namespace {

constexpr float HealPercents = 30.f;  // of the new maximum, with every health buff

}  // namespace

bool BuffHandler::Handle(const BuffConfig& buffConfig, Healthable& healthable, Weapon* weapon, BuffTarget buffTarget) {
    if (buffTarget != buffConfig.buffTarget) return false;
    switch (buffConfig.buffType) {
        case BuffType::damageIncrease:
            if (buffTarget == BuffTarget::player || buffConfig.allWeapons) return HandleAnyWeapon(buffConfig, weapon);
            // The cast gives null for a null weapon or one that is not a block weapon, and
            // HandleCertainWeapon turns that into false.
            return HandleCertainWeapon(buffConfig, dynamic_cast<BlockWeapon*>(weapon));
        case BuffType::maxHealthIncrease: HandleHealth(buffConfig, healthable); return true;
    }
    return false;
}

void BuffHandler::HandleHealth(const BuffConfig& buffConfig, Healthable& healthable) {
    healthable.ApplyHealthBuff(buffConfig.percents, HealPercents);
}

bool BuffHandler::HandleAnyWeapon(const BuffConfig& buffConfig, Weapon* weapon) {
    if (!weapon) return false;
    IncreaseAttackPower(buffConfig, *weapon);
    return true;
}

bool BuffHandler::HandleCertainWeapon(const BuffConfig& buffConfig, BlockWeapon* weapon) {
    if (!weapon || weapon->weaponData->weaponType != buffConfig.weaponType) return false;
    IncreaseAttackPower(buffConfig, *weapon);
    return true;
}

void BuffHandler::IncreaseAttackPower(const BuffConfig& buffConfig, Weapon& weapon) {
    // The percentage is taken of the start power, so buffs add up instead of compounding: start
    // 100, current 120 and 20 percent give 140, not 144.
    weapon.SetAttackPower(weapon.CurrentAttackPower() + weapon.StartAttackPower() * buffConfig.percents / 100.f, false);
}

}  // namespace stackwagon

/*
 * Raises a block weapon's attack power for the length of a boost and then takes the raise back.
 * `Activate` stores what it is given, runs `PreActivatedLogic` and starts the base class's timer,
 * which ends in `OnReturned`. The derived boosters extend `PreActivatedLogic`: one sets up its
 * bullets holder, the other throws a prefab.
 */
#include "gameplay/boosters/block_weapon_booster_component.h"

#include <algorithm>

#include "data/booster_config.h"
#include "engine/content/fields.h"
#include "frame/shake_camera_service.h"
#include "gameplay/boosters/booster_prefab.h"
#include "gameplay/presentation/effects_holder.h"
#include "gameplay/tower/block_data.h"
#include "gameplay/weapons/block_weapon.h"
#include "gameplay/weapons/bullets_holder.h"

namespace stackwagon {

bool BlockWeaponBoosterComponent::Activate(const BoosterConfig& config, BlockWeapon& blockWeapon,
                                           BoosterViewCallback viewCallback, EffectsHolder* effectsHolder,
                                           ShakeCameraService& shakeService) {
    // A second activation would save the boosted power as the ordinary one, and the weapon would
    // keep it.
    if (IsActivated()) return false;
    _blockWeapon = blockWeapon;
    _viewCallback = std::move(viewCallback);
    roadEffectsParent = effectsHolder;
    shakeCameraService = &shakeService;
    // Comes after the assignments above, which the overrides read, and before `BoosterStarted` is
    // raised, so listeners find the power already boosted.
    PreActivatedLogic(config, blockWeapon);
    OnActivated();
    return true;
}

float BlockWeaponBoosterComponent::GetAttackPower(const BoosterConfig& config, const WeaponData& weaponData) {
    const int last = static_cast<int>(config.attackPowers.size()) - 1;
    // Levels past the end use the last entry: with three powers, level 5 takes index 2. The list
    // needs at least one entry.
    return static_cast<float>(config.attackPowers[std::clamp(weaponData.level, 0, last)]);
}

void BlockWeaponBoosterComponent::PreActivatedLogic(const BoosterConfig& config, BlockWeapon& blockWeapon) {
    cachedAttackPower = blockWeapon.CurrentAttackPower();
    _boostedAttackPower = GetAttackPower(config, *blockWeapon.weaponData);
    blockWeapon.SetAttackPower(_boostedAttackPower, false);
    if (_viewCallback) _viewCallback(true);
}

void BlockWeaponBoosterComponent::OnReturned() {
    BaseBoosterComponent::OnReturned();
    // A buff that was chosen during the boost outlasts it.
    const float gained = _blockWeapon->CurrentAttackPower() - _boostedAttackPower;
    // With 10 saved and 50 boosted, a buff of 5 makes 55 during the boost; 55 - 50 = 5 is kept,
    // and the weapon returns to 15.
    _blockWeapon->SetAttackPower(cachedAttackPower + gained, false);
    if (_viewCallback) _viewCallback(false);
}

void BlockBulletsBoosterComponent::Describe(Fields& fields) {
    BlockWeaponBoosterComponent::Describe(fields);
    fields.Required("bulletsHolder", bulletsHolder);
}

void BlockBulletsBoosterComponent::PreActivatedLogic(const BoosterConfig& config, BlockWeapon& blockWeapon) {
    // Runs first, so the weapon already has its boosted power when the bullets holder receives it.
    BlockWeaponBoosterComponent::PreActivatedLogic(config, blockWeapon);
    shakeCameraService->IncreaseBoostCounter();
    bulletsHolder->Init(blockWeapon, roadEffectsParent, shakeCameraService);
}

void SpawnableBlockWeaponBoosterComponent::Describe(Fields& fields) {
    BlockWeaponBoosterComponent::Describe(fields);
    fields.Required("boosterPrefab", boosterPrefab);
    fields.Required("spawnBoosterPoint", spawnBoosterPoint);
}

void SpawnableBlockWeaponBoosterComponent::PreActivatedLogic(const BoosterConfig& config, BlockWeapon& blockWeapon) {
    BlockWeaponBoosterComponent::PreActivatedLogic(config, blockWeapon);
    // The effects holder may be null, and the prefab is then thrown with a null effects root.
    Node* effectsRoot = roadEffectsParent ? roadEffectsParent->RoadHitBulletEffectRoot.Get() : nullptr;
    BoosterPrefab::Throw(boosterPrefab, *spawnBoosterPoint, GetAttackPower(config, *blockWeapon.weaponData), Vec2(0.f),
                         effectsRoot, *shakeCameraService);
}

}  // namespace stackwagon

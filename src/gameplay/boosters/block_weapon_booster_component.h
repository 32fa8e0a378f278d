#pragma once

#include "engine/content/template.h"
#include "gameplay/boosters/base_booster_component.h"
#include "gameplay/boosters/booster_view_callback.h"

namespace stackwagon {

class BlockWeapon;
class BoosterPrefab;
class BulletsHolder;
class EffectsHolder;
class ShakeCameraService;
class Weapon;
struct BoosterConfig;
struct WeaponData;

/// A block weapon's booster: while it runs the weapon has the booster's attack power.
class BlockWeaponBoosterComponent : public BaseBoosterComponent {
public:
    /// False, and nothing changes, while the booster is still running.
    bool Activate(const BoosterConfig& config, BlockWeapon& blockWeapon, BoosterViewCallback viewCallback,
                  EffectsHolder* effectsHolder, ShakeCameraService& shakeService);

protected:
    static float GetAttackPower(const BoosterConfig& config, const WeaponData& weaponData);

    virtual void PreActivatedLogic(const BoosterConfig& config, BlockWeapon& blockWeapon);
    void OnReturned() override;

    Ref<EffectsHolder> roadEffectsParent;
    ShakeCameraService* shakeCameraService = nullptr;

private:
    float cachedAttackPower = 0.f;
    float _boostedAttackPower = 0.f;
    Ref<Weapon> _blockWeapon;
    BoosterViewCallback _viewCallback;
};

/// Also arms an extra bullet emitter, which the weapon's booster animation switches on and off.
class BlockBulletsBoosterComponent : public BlockWeaponBoosterComponent {
public:
    Ref<BulletsHolder> bulletsHolder;

    void Describe(Fields& fields) override;

private:
    void PreActivatedLogic(const BoosterConfig& config, BlockWeapon& blockWeapon) override;
};

/// Also throws a projectile.
class SpawnableBlockWeaponBoosterComponent : public BlockWeaponBoosterComponent {
public:
    Template<BoosterPrefab> boosterPrefab;
    Ref<Node> spawnBoosterPoint;

    void Describe(Fields& fields) override;

private:
    void PreActivatedLogic(const BoosterConfig& config, BlockWeapon& blockWeapon) override;
};

}  // namespace stackwagon

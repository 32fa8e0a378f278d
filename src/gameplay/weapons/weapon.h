#pragma once

#include <memory>

#include "engine/physics/physics_world.h"
#include "gameplay/health/healthable.h"

namespace stackwagon {

class EffectsHolder;
class ShakeCameraService;
class WeaponAnimator;

/// What all of the player's weapons share: attack power, critical hits and the filter that finds enemies.
class Weapon : public Component {
public:
    Ref<WeaponAnimator> _weaponAnimator;
    ContactFilter ContactFilter2D;

    // Set by whoever builds the weapon.
    Ref<EffectsHolder> roadEffectsParent;
    ShakeCameraService* shakeCameraService = nullptr;

    void Describe(Fields& fields) override;

    virtual void InitAttack(float attackPower);
    /// One hit, now and then a critical one.
    virtual void ApplyDamage(Healthable& enemy, Vec3 damagePos, Template<DamageEffectPrefab> damageEffect);
    virtual void DeactivateWeapon();

    /// One attack pass. The list may change under it, since a hit can kill.
    void Attack(const TargetList& allEnemies);

    float CurrentAttackPower() const { return *_currentAttackPower; }
    float StartAttackPower() const { return _startAttackPower; }  // without boosts and buffs
    /// For projectiles: follows `CurrentAttackPower`, and keeps its last value once the weapon is gone.
    std::shared_ptr<const float> LastingAttackPower() const { return _currentAttackPower; }
    void SetAttackPower(float attackPower, bool isBaseAttackNow);

    void SetRoadEffectsParent(Ref<EffectsHolder> holder) { roadEffectsParent = std::move(holder); }
    void SetShakeCameraService(ShakeCameraService& service) { shakeCameraService = &service; }

protected:
    virtual void AttackLogic(const TargetList& allEnemies) = 0;

    Overlaps ContactResults;

private:
    std::shared_ptr<float> _currentAttackPower = std::make_shared<float>(0.f);
    float _startAttackPower = 0.f;
};

}  // namespace stackwagon

#pragma once

#include <vector>

#include "gameplay/health/healthable.h"
#include "gameplay/tower/block_data.h"
#include "gameplay/weapons/block_weapon.h"

namespace stackwagon {

/// Writes down the hits it takes, and never dies.
template <class Base>
class HitRecorder : public Base {
public:
    std::vector<float> hits;

    void TakeDamage(float damage, Vec3, Template<DamageEffectPrefab>, bool) override { hits.push_back(damage); }
};

using DummyTarget = HitRecorder<Healthable>;

/// A block weapon of the first type that never attacks.
class DummyWeapon : public BlockWeapon {
public:
    DummyWeapon() { weaponData = std::make_shared<WeaponData>(WeaponData{.weaponType = WeaponType::first}); }

private:
    void AttackLogic(const TargetList&) override {}
};

}  // namespace stackwagon

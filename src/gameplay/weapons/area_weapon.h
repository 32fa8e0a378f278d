#pragma once

#include "gameplay/weapons/block_weapon.h"

namespace stackwagon {

class WeaponAttackEffectComponent;

/// Hits every enemy collider that overlaps its attack area, once in each attack pass.
class AreaWeapon : public BlockWeapon {
public:
    Ref<Collider> attackArea;
    Ref<WeaponAttackEffectComponent> effectComponent;

    void Describe(Fields& fields) override;

protected:
    void AttackLogic(const TargetList& allEnemies) override;
};

}  // namespace stackwagon

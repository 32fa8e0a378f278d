#pragma once

#include "gameplay/weapons/weapon.h"

namespace stackwagon {

class Bullet;
class PlayerAnimator;
class PlayerBoosterComponent;
class SmoothRotation;
struct BoosterConfig;

/// The gunner's weapon. It aims by itself unless a finger does, and fires a fan of bullets when its clip says so.
class PlayerWeapon : public Weapon {
public:
    Ref<Node> bulletSpawnPos;
    Ref<Node> weaponTransform;  // the barrel, which fires along its right axis
    Template<Bullet> _bulletPrefab;
    float speed = 0.f;
    Ref<Node> areaView;  // shown while aiming by hand
    Ref<SmoothRotation> smoothRotation;
    Ref<PlayerBoosterComponent> _playerBooster;
    Ref<SortingGroup> sortingGroup;

    bool BigTargetOnScene = false;  // the tower stands in front of an enemy tower

    void Describe(Fields& fields) override;

    stackwagon::PlayerAnimator& PlayerAnimator() const;

    void InitAttack(float attackPower) override;
    void DeactivateWeapon() override;

    void AttackEvent();
    /// `pos` is a world point.
    void ManualAttackState(bool state, Vec3 pos, bool isFingerUp);
    void ActivateBooster(const BoosterConfig& config);

private:
    void AttackLogic(const TargetList& enemiesList) override;
    Vec3 Clamp(Vec3 pos) const;

    bool manualAttackNow = false;
    bool _isPlayerDead = false;
};

}  // namespace stackwagon

#pragma once

#include "engine/tween/tween.h"
#include "gameplay/weapons/area_weapon.h"

namespace stackwagon {

class BulletsHolder;
class SmoothRotation;

/// The point on the road that a boosted weapon follows. It is a `Healthable` only so that it can be aimed at.
class BoosterAimTarget : public Healthable {
private:
    void OnFirstFrame() override { InitHealth(1000.f); }
};

/// An area weapon that turns toward an enemy, and sweeps the road while its booster runs.
class DistanceWeapon : public AreaWeapon {
public:
    Ref<SmoothRotation> smoothRotation;
    Ref<Healthable> boosterTarget;
    float minBoosterHorizontalPos = 1.5f;  // world units ahead of the tower
    float maxBoosterHorizontalPos = 10.f;

    void Describe(Fields& fields) override;

    void InitAttack(float attackPower) override;
    void DeactivateWeapon() override;

protected:
    void AttackLogic(const TargetList& allEnemies) override;
    virtual void MoveBoosterTarget();

    /// Puts the aim point on the road, `x` ahead of the tower and rolling with it.
    void PlaceBoosterTarget(float x);
    Tween SweepBoosterTarget(float toX, float seconds);
    /// Ties a sweep to the weapon, which takes its aim point back at the end.
    Tween OwnSweep(const Tween& sweep);

    Ref<Node> boosterTargetTransform;

private:
    bool boosterEnable = false;
    Tween boosterTargetMoveTween;
};

/// A distance weapon with an emitter of bullets. Boosted, it sweeps back to the tower and then out.
class BulletWeapon : public DistanceWeapon {
public:
    Ref<BulletsHolder> _bullets;

    void Describe(Fields& fields) override;

    void InitAttack(float attackPower) override;

private:
    void MoveBoosterTarget() override;

    Tween _boosterTargetSeq;
};

/// A distance weapon whose hits carry an effect of its own.
class NonBulletDistanceWeapon : public DistanceWeapon {
public:
    Template<DamageEffectPrefab> damageEffectPrefab;

    void Describe(Fields& fields) override;

    void ApplyDamage(Healthable& enemy, Vec3 damagePos, Template<DamageEffectPrefab> damageEffect) override;
};

}  // namespace stackwagon

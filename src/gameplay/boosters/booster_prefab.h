#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace stackwagon {

class Blow;
class CircleCollider;
class Healthable;
class ShakeCameraService;
class WeaponAttackEffectComponent;

/// A booster's projectile. It damages every enemy it passes through once, and ends on the enemy tower, on the middle
/// road or when its time is up. It belongs to no level, and may outlive the one it was thrown in.
class BoosterPrefab : public Component {
public:
    float vectorPower = 0.f;     // launch strength
    float _timeToDestroy = 0.f;  // seconds
    Ref<Body> _rigidbody2D;
    Ref<CircleCollider> attackArea;
    Ref<WeaponAttackEffectComponent> _effectComponent;
    float _blowAttackRadius = 0.f;  // these three are for a grenade's blast
    float _blowPushPower = 0.f;
    float _blowPushRadius = 0.f;
    Template<Blow> _onBoosterHitBlow;
    ContactFilter _contactFilter2D;

    /// A new projectile at `spawnPoint`, aimed along its right axis.
    static void Throw(const Template<BoosterPrefab>& source, Node& spawnPoint, float attackPower, Vec2 sourceVelocity,
                      Node* roadEffectsParent, ShakeCameraService& shakeCameraService);

    void Describe(Fields& fields) override;
    void Init(float attackPower, Vec2 weaponTransformRight, Vec2 sourceVelocity, Node* roadEffectsParent,
              ShakeCameraService& shakeCameraService);

protected:
    virtual void Launch();
    /// The end of its lifetime.
    virtual void OnDestroyed();

    const Overlaps& ScanArea();
    void Hit(Healthable& enemy);
    void SpawnBlow(float attackPower, float pushPower, float attackRadius, float pushRadius);

    float _attackPower = 0.f;
    Vec2 _weaponVector{0.f};
    Vec2 _sourceVelocity{0.f};
    Ref<Node> _roadEffectsParent;
    ShakeCameraService* _shakeCameraService = nullptr;

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    Routine Live();
    void EndOnImpact();

    std::vector<Ref<Healthable>> alreadyDamaged;
    Overlaps contactResults;
};

/// The grenade: it spins through everything and explodes when its time is up.
class OnceDamageBoosterPrefab : public BoosterPrefab {
public:
    Template<> _onDiedObject;         // the explosion
    Template<> _onDiedGroundHoleObj;  // the crater

    void Describe(Fields& fields) override;

private:
    void Launch() override;
    void OnDestroyed() override;

    void ShowExplosion();
};

}  // namespace stackwagon

#pragma once

#include <memory>

#include "engine/content/template.h"
#include "engine/physics/physics_world.h"

namespace stackwagon {

class Blow;
class EffectsHolder;
class ShakeCameraService;
class Weapon;

/// A projectile that is pushed once and bursts on enemies and on the road. It may outlive its weapon and its level.
class Bullet : public Component {
public:
    Template<> onBulletHitGroundEffect_Upper;
    Template<> onBulletHitGroundEffect_Bottom;
    Template<> onBulletHitEnemyEffect;
    float lifeTime = 0.f;  // seconds
    ContactFilter _contactFilter2D;

    void Describe(Fields& fields) override;

    void Init(stackwagon::Weapon& weapon, float speed, Vec2 dir, Ref<EffectsHolder> effectsParent,
              ShakeCameraService* shakeCameraService);

protected:
    virtual void OnEnemyHit();
    virtual void OnGroundHit();

    Ref<stackwagon::Weapon> Weapon;
    std::shared_ptr<const float> _attackPower;  // the weapon's; null before `Init`

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    bool IsGround(const Collider& collider) const;

    Ref<Body> _rigidbody2D;
    Overlaps contactResults;
    Ref<EffectsHolder> _effectsParent;
    ShakeCameraService* _shakeCameraService = nullptr;
};

/// The gunner's bullet.
class PlayerBullet : public Bullet {};

/// A bullet that leaves a blast.
class RocketBullet : public Bullet {
public:
    Template<Blow> onBulletHitBlow;

    void Describe(Fields& fields) override;

private:
    void OnEnemyHit() override;
    void OnGroundHit() override;
    void Explode();
};

}  // namespace stackwagon

#pragma once

#include "gameplay/health/healthable.h"

namespace stackwagon {

class BuffsController;
class PlayerAnimator;
class PlayerWeapon;
class ShakeCameraService;
struct BuffConfig;

/// The gunner on top of the tower, whose death loses the attempt. The tower's body acts along with it.
class PlayerOnTower : public Healthable {
public:
    Ref<PlayerWeapon> playerWeapon;
    Ref<BuffsController> buffsController;
    Ref<Node> TopPos;  // the level's ceiling follows it

    // Set by `Tower::Init`.
    Ref<PlayerAnimator> TowerAnimator;
    Ref<Collider> MainTowerCollider2D;

    void Describe(Fields& fields) override;

    void InitHealth(float health) override;
    void DiedAction() override;

    void OnBlockAdded();
    void OnBlockMenuViewDestroyed();
    void OnBlockGameViewDestroyed();

    void AttachBuff(const BuffConfig& buffConfig);
    /// Hides the health bar and lowers the weapon for good.
    void ResetState();
    void JumpIntoPortal();
    void JumpFromPortal();
    void SetDefaultDirection(const Node& /*playerDirTransform*/) {}
    void SetShakeCameraService(ShakeCameraService& service) { _shakeCameraService = &service; }

private:
    void OnDamaged(float damage, Vec3 damagePos);
    void OnDeath();
    void PlayOnBoth(void (PlayerAnimator::*reaction)());

    ShakeCameraService* _shakeCameraService = nullptr;
};

}  // namespace stackwagon

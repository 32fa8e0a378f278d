#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tweener.h"

namespace stackwagon {

/// The battle's camera shakes. They move the camera inside its container, so they add to the camera's following.
///
/// A falling enemy tower shakes in a slot of its own, which nothing cuts short. All other shakes share one slot, and
/// replace each other.
class ShakeCameraService {
public:
    ShakeCameraService(Scene& scene, Tweener& tweens) : _scene(scene), _tweens(tweens) {}

    void Initialize();

    /// Does nothing while an enemy tower's shake plays.
    void GranadeBoomShake();
    void PlayerDeathShake();
    void EnemyTowerDestroyShake();
    void SampleShake(float duration, Vec3 strength, int vibrato, float randomness);
    /// Stops the shared slot's shake and centres the camera.
    void ResetTween();

    void IncreaseBoostCounter() { _boostThirdWeaponCounter = SaturatingAdd(_boostThirdWeaponCounter, 1); }
    void ResetThirdWeaponBoostCounter() { _boostThirdWeaponCounter = 0; }

    // Moments of the game that have no shake.
    void PlayerDamageShake() {}
    void DestroyBlockShake() {}
    void MachinegunBoosterBoomShake() {}
    void StartBoosterShake(int /*weaponType*/) {}
    void StartFirstWeaponBoosterShake() {}
    void StartSecondWeaponBoosterShake() {}
    void StartThirdWeaponBoosterShake() {}
    void AttachNewWeaponShake() {}
    void AddBlock() {}
    void RemoveBlock() {}

private:
    Tween Begin(const Shake& shake);

    Scene& _scene;
    Tweener& _tweens;
    Ref<Node> _mainCamTransform;
    Tween _camShakeTween;
    Tween _enemyTowerDestroyShakeTween;
    int _boostThirdWeaponCounter = 0;
};

}  // namespace stackwagon

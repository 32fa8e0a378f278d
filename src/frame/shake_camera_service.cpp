/*
 * Plays camera shakes as tweens of the main camera's local position, whose rest point is zero. The
 * public methods choose a shake and a slot, and all of them start it through `Begin`. `Initialize`
 * has to run first, because it finds the node that they move.
 */
#include "frame/shake_camera_service.h"

#include "engine/render/camera.h"

namespace stackwagon {

namespace {

constexpr Shake GrenadeBlast{.duration = 0.9f, .strength = {0.07f, 0.035f}, .vibrato = 8};
constexpr Shake GunnerDeath{.duration = 1.5f, .strength = {0.1f, 0.1f}, .vibrato = 16};
constexpr Shake EnemyTowerFall{.duration = 1.3f, .strength = {0.15f, 0.075f}, .vibrato = 14};

}  // namespace

void ShakeCameraService::Initialize() {
    const Ref<Camera> camera = Camera::Main(_scene);
    _mainCamTransform = camera->Owner();
}

void ShakeCameraService::GranadeBoomShake() {
    // The weaker blast gives way, so it neither recentres the camera nor adds a second tween
    // during the tower's fall.
    if (_enemyTowerDestroyShakeTween.IsPlaying()) return;
    _camShakeTween = Begin(GrenadeBlast);
}

void ShakeCameraService::PlayerDeathShake() {
    _camShakeTween = Begin(GunnerDeath);
}

void ShakeCameraService::EnemyTowerDestroyShake() {
    _enemyTowerDestroyShakeTween = Begin(EnemyTowerFall);
}

void ShakeCameraService::SampleShake(float duration, Vec3 strength, int vibrato, float randomness) {
    _camShakeTween = Begin({duration, Vec2(strength), vibrato, randomness});
}

void ShakeCameraService::ResetTween() {
    _camShakeTween.Kill();
    _mainCamTransform->SetLocalPosition(Vec3(0.f));
}

Tween ShakeCameraService::Begin(const Shake& shake) {
    // This kills the shared slot's tween only; a tower shake that is still playing keeps running.
    ResetTween();
    // A shake that begins during another takes that one's offset for its centre, and would end there.
    return _tweens.ShakeLocalPosition(*_mainCamTransform, shake).OnComplete([camera = _mainCamTransform] {
        camera->SetLocalPosition(Vec3(0.f));
    });
}

}  // namespace stackwagon

/*
 * Supplies the camera's target position and a smoothed look-ahead offset. Level events only switch
 * the offset to aim for; an endless routine then glides the current offset toward it. Initialize
 * has to run before the screen edges are asked for, since it finds the camera.
 */
#include "gameplay/presentation/camera_follow_service.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "frame/level_service.h"
#include "gameplay/tower/camera_target.h"

namespace stackwagon {

namespace {

constexpr float OffsetSmoothing = 0.1f;  // share of the gap per frame
constexpr float CameraZ = -10.f;

}  // namespace

void CameraFollowService::Initialize() {
    _mainCam = Camera::Main(_scene);
    _levelService.OnLevelLoaded.Attach(*this, [this] {
        // Brings the camera back to the origin, as a new level starts there without a glide from
        // the old position.
        ResetCameraPos.Raise({0.f, 0.f, CameraZ});
        _currentOffset = PreLevelOffset;
    });
    _levelService.OnLevelStarted.Attach(*this, [this] { _currentOffset = LevelOffset; });
    _scene.Start(SmoothOffset());
}

void CameraFollowService::SetTarget(const Ref<ICameraTarget>& target) {
    _target = target;
}

Vec3 CameraFollowService::TargetPos() const {
    // With no target the camera heads for the origin.
    return _target ? _target->Pos() : Vec3(0.f);
}

float CameraFollowService::TargetVelocity() const {
    return _target ? _target->Velocity() : 0.f;
}

float CameraFollowService::maxWorldXPos() const {
    // Computed on each call, so the edge moves along with the camera.
    return _mainCam->ScreenToWorld({Screen::Width, Screen::Height}).x;
}

float CameraFollowService::minWorldXPos() const {
    return _mainCam->ScreenToWorld(Vec2(0.f)).x;
}

Routine CameraFollowService::SmoothOffset() {
    while (true) {
        co_await NextFrame();
        // With an offset of 2 and a goal of 3, the next frame gives 2.1. Without a target the
        // offset holds its value.
        if (_target) _xOffset = Lerp(_xOffset, _target->xOffset() + _currentOffset, OffsetSmoothing);
    }
}

}  // namespace stackwagon

#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/routines/routine.h"

namespace stackwagon {

class Camera;
class ICameraTarget;
class LevelService;
class Scene;

/// Knows what the camera follows and how far ahead of it to look, and where the screen's edges are in the world.
class CameraFollowService : public Tracked {
public:
    static constexpr float PreLevelOffset = 2.f;  // world units ahead, in the shop
    static constexpr float LevelOffset = 3.f;     // and in battle

    Event<Vec3> ResetCameraPos;  // on every level load

    CameraFollowService(LevelService& levelService, Scene& scene) : _levelService(levelService), _scene(scene) {}
    void Initialize();
    void SetTarget(const Ref<ICameraTarget>& target);

    float xOffset() const { return _xOffset; }
    Vec3 TargetPos() const;
    float TargetVelocity() const;
    float maxWorldXPos() const;  // the screen's right edge
    float minWorldXPos() const;

private:
    Routine SmoothOffset();

    LevelService& _levelService;
    Scene& _scene;
    Ref<Camera> _mainCam;
    Ref<ICameraTarget> _target;
    float _xOffset = 0.f;
    float _currentOffset = 0.f;  // the one it glides toward
};

}  // namespace stackwagon

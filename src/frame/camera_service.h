#pragma once

#include "engine/render/camera.h"

namespace stackwagon {

/// The scene's camera, and conversions between the screen and the world. Results have a z of 0.
class CameraService {
public:
    Ref<Camera> MainCamera;

    explicit CameraService(Scene& scene) : _scene(scene) {}

    void Initialize() { MainCamera = Camera::Main(_scene); }

    Vec3 ScreenToWorldPoint(Vec2 viewPos) const { return {MainCamera->ScreenToWorld(viewPos), 0.f}; }
    /// In pixels of the camera's rectangle, which is the whole screen.
    Vec2 WorldToViewportPoint(Vec3 worldPos) const { return MainCamera->WorldToScreen(Vec2(worldPos)); }
    Vec3 WorldToScreenPoint(Vec3 worldPos) const { return {WorldToViewportPoint(worldPos), 0.f}; }

private:
    Scene& _scene;
};

}  // namespace stackwagon

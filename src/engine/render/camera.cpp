/*
 * Builds one affine from the camera node's rotation and position, and maps points to the screen
 * with it or back through its inverse.
 */
#include "engine/render/camera.h"

#include "engine/content/fields.h"
#include "engine/scene/scene.h"

namespace stackwagon {

Camera* Camera::Main(const Scene& scene) {
    return scene.Find<Camera>();
}

void Camera::Describe(Fields& fields) {
    fields.Optional("background", background);
}

Affine Camera::View() const {
    Affine view = Affine::From({}, -Owner().Rotation(), Vec2(Screen::PixelsPerUnit));
    // Chosen so that the node's own position lands on the middle of the screen.
    view.origin = Vec2(Screen::Width, Screen::Height) * 0.5f - view.Direction(Owner().Position());
    return view;
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    return View().InversePoint(screenPoint);
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return View().Point(worldPoint);
}

}  // namespace stackwagon

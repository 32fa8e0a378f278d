/*
 * Moves the camera's parent node toward the followed target a little each physics step. A reset
 * from the service skips the glide and places the node at once.
 */
#include "gameplay/presentation/camera_follow.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "gameplay/presentation/camera_follow_service.h"

namespace stackwagon {

namespace {

constexpr float FollowSmoothing = 0.1f;  // share of the gap per physics step

}  // namespace

void CameraFollow::Describe(Fields& fields) {
    fields.Sibling<Camera>();
    fields.Check(Owner().Parent() != nullptr, "_camContainerTransform", "expected the camera to have a parent node");
}

Vec3 CameraFollow::GetTargetPosition() const {
    Vec3 goal = _camContainerTransform->Position();
    // Only x follows the target. The y and z stay as they are, so they keep the values of the last
    // reset.
    goal.x = _cameraFollowService->TargetPos().x + _cameraFollowService->xOffset();
    return goal;
}

void CameraFollow::OnCreate() {
    _camContainerTransform = Owner().Parent();
}

void CameraFollow::OnFirstFrame() {
    _cameraFollowService->ResetCameraPos.Attach(
        *this, [this](Vec3 position) { _camContainerTransform->SetPosition(position); });
}

void CameraFollow::OnPhysicsStep() {
    // Each step closes a tenth of the gap: 10 units become 9, then 8.1.
    _camContainerTransform->SetPosition(Lerp(_camContainerTransform->Position(), GetTargetPosition(), FollowSmoothing));
}

}  // namespace stackwagon

#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace stackwagon {

class CameraFollowService;

/// Sits on the camera and moves its parent after the tower, which leaves the camera's own position to the shakes.
class CameraFollow : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(CameraFollowService& cameraFollowService) { _cameraFollowService = &cameraFollowService; }

    Vec3 GetTargetPosition() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    CameraFollowService* _cameraFollowService = nullptr;
    Ref<Node> _camContainerTransform;
};

}  // namespace stackwagon

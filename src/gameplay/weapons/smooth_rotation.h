#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class Healthable;

/// Turns its node toward a target, a share of the way in every physics step.
class SmoothRotation : public Component {
public:
    static constexpr float TimeForOneTarget = 1.f;  // seconds

    float smoothSpeed = 0.01f;

    void Describe(Fields& fields) override;

    /// A proposal: a living target is kept for `TimeForOneTarget`, and null is ignored.
    void SetEnemyTarget(Healthable* target, float speed);
    void StopAiming() { currentTarget = nullptr; }
    /// Eases back to facing right, and takes no more targets.
    void DisableAiming() { isRotationStop = true; }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    bool HasLivingTarget() const;

    Ref<Node> ownTransform;
    Ref<Healthable> currentTarget;
    double timeOut = 0;  // game time
    bool isRotationStop = false;
};

}  // namespace stackwagon

/*
 * Turns a node toward one target at a time, in physics steps. Callers may propose targets as often
 * as they like, since a living one is held for a while to keep the node from flicking between
 * enemies. With no living target the node keeps its angle, and once aiming is disabled it turns
 * back to the right.
 */
#include "gameplay/weapons/smooth_rotation.h"

#include "engine/content/fields.h"
#include "gameplay/gameplay_tools.h"
#include "gameplay/health/healthable.h"

namespace stackwagon {

void SmoothRotation::Describe(Fields& fields) {
    fields.Optional("smoothSpeed", smoothSpeed);
}

void SmoothRotation::SetEnemyTarget(Healthable* target, float speed) {
    if (!target || isRotationStop) return;
    // A target taken at 10 s holds until 11 s, and a proposal at 10.5 s changes neither target nor
    // speed. If the target dies at 10.2 s, the next proposal is taken at once.
    if (HasLivingTarget() && Clock().Time() < timeOut) return;
    currentTarget = target;
    smoothSpeed = speed;
    timeOut = Clock().Time() + TimeForOneTarget;
}

void SmoothRotation::OnFirstFrame() {
    ownTransform = Owner();
    isRotationStop = false;
}

void SmoothRotation::OnPhysicsStep() {
    if (isRotationStop) {
        GameplayTools::RotateTowards(*ownTransform, ownTransform->Position() + Vec3(1.f, 0.f, 0.f), smoothSpeed);
    } else if (HasLivingTarget()) {
        GameplayTools::RotateTowards(*ownTransform, currentTarget->DamageableTransform().Position(), smoothSpeed);
    }
}

bool SmoothRotation::HasLivingTarget() const {
    return currentTarget && currentTarget->IsAlive();
}

}  // namespace stackwagon

#include "gameplay/weapons/smooth_rotation.h"

#include "engine/content/fields.h"
#include "gameplay/gameplay_tools.h"
#include "gameplay/health/healthable.h"

namespace stackwagon {

void SmoothRotation::Describe(Fields& fields) {
    fields.Optional("smoothSpeed", smoothSpeed);
}

void SmoothRotation::SetEnemyTarget(Healthable* target, float speed) {
    if (!target || _isRotationStop) return;
    if (HasLivingTarget() && Clock().Time() < _timeOut) return;
    _currentTarget = target;
    smoothSpeed = speed;
    _timeOut = Clock().Time() + TimeForOneTarget;
}

void SmoothRotation::OnFirstFrame() {
    _ownTransform = Owner();
    _isRotationStop = false;
}

void SmoothRotation::OnPhysicsStep() {
    if (_isRotationStop) {
        GameplayTools::RotateTowards(*_ownTransform, _ownTransform->Position() + Vec3(1.f, 0.f, 0.f), smoothSpeed);
    } else if (HasLivingTarget()) {
        GameplayTools::RotateTowards(*_ownTransform, _currentTarget->DamageableTransform().Position(), smoothSpeed);
    }
}

bool SmoothRotation::HasLivingTarget() const {
    return _currentTarget && _currentTarget->IsAlive();
}

}  // namespace stackwagon

#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class AreaEffector;
class CircleCollider;

/// A blast: it hits every enemy in one circle once, and pushes the bodies in another for a moment.
class Blow : public Component {
public:
    Ref<CircleCollider> _attackCollider;
    Ref<CircleCollider> _pushCollider;
    Ref<AreaEffector> _pushEffector;  // on a node that starts inactive

    void Describe(Fields& fields) override;

    /// Sets the blast off.
    void Init(float attackPower, float pushPower, float attackRadius, float pushRadius);

private:
    void Damage(float attackPower, float radius);
    Routine Push(float pushPower, float radius);
};

}  // namespace stackwagon

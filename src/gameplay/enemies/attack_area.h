#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace stackwagon {

/// The box that an attack reaches. It moves with its node, but neither turns nor scales with it.
class BaseAttackAreaComponent : public Component {
public:
    Bounds area;  // from the node

    void Describe(Fields& fields) override;

    virtual void Init() {}
    /// In the world.
    virtual Bounds GetArea() const = 0;

protected:
    Bounds AreaAt(Vec2 offset) const;
};

class AttackAreaComponent : public BaseAttackAreaComponent {
public:
    Bounds GetArea() const override { return AreaAt(area.center); }
};

/// A box whose distance is drawn once, so that shooters do not all stop on one spot.
class RandomAttackAreaComponent : public BaseAttackAreaComponent {
public:
    float maxRandomCenterOffset = 0.f;  // the centre's x lies between the authored one and this

    void Describe(Fields& fields) override;

    void Init() override;
    Bounds GetArea() const override { return AreaAt(center); }

private:
    Vec2 center{0.f};
};

}  // namespace stackwagon

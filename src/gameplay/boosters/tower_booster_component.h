#pragma once

#include "engine/core/easing.h"
#include "engine/tween/tween.h"
#include "gameplay/boosters/base_booster_component.h"

namespace stackwagon {

class Body;
class TowerMover;

/// A short dash of the whole tower. No template of the game has one.
class TowerBoosterComponent : public BaseBoosterComponent {
public:
    Ref<Node> effectArea;
    float acceleration = 1.f;
    Ref<TowerMover> towerMover;
    Easing ease = Easing::Linear;

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void OnReturned() override {}

private:
    void Recover();
    void Finish();
    Tween HoldSpeed(float speed, float duration);
    Tween MoveOffset(float offset, float duration);
    Body& TowerBody() const;

    bool isActive = false;
    float startSpeed = 0.f;
    float startOffset = 0.f;
    float startTowerMass = 0.f;
};

}  // namespace stackwagon

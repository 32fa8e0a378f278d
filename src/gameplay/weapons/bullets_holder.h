#pragma once

#include "engine/content/template.h"

namespace stackwagon {

class Bullet;
class EffectsHolder;
class ShakeCameraService;
class Weapon;

/// Fires a bullet every few physics steps for as long as it is running and has a weapon. Clips switch it on and off.
class BulletsHolder : public Component {
public:
    Ref<Node> bulletPoint;  // bullets leave along its right axis
    Template<Bullet> bulletPrefab;
    float speed = 0.f;
    int framesCooldown = 5;  // physics steps

    void Describe(Fields& fields) override;

    void Init(Weapon& weapon, Ref<EffectsHolder> roadEffectsParent, ShakeCameraService* shakeCameraService);

private:
    void OnPhysicsStep() override;

    int framesPassed = 0;
    Ref<Weapon> _weapon;
    Ref<EffectsHolder> _roadEffectsParent;
    ShakeCameraService* _shakeCameraService = nullptr;
};

}  // namespace stackwagon

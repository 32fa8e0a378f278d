#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace stackwagon {

class Healthable;

/// Decides which of one unit's hits show a number: few enough to keep the screen readable.
class DamageNumberEffect {
public:
    static constexpr int FramesDelay = 20;  // frames of play between two numbers

    std::function<void(Vec3 position, int damage, bool isCritical)> OnDamageTaken;

    void Init(Healthable& target);
    void Handle(float damage, bool isCritical);
    void AddFrame();
    bool IsReady() const { return framesPassed >= FramesDelay && totalDamage > 0.f; }
    void ResetData();

private:
    int framesPassed = FramesDelay;
    float totalDamage = 0.f;  // since the last number
    Ref<Healthable> _target;
};

}  // namespace stackwagon

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stackwagon {

class Image;

/// Shows how many of three shots are left, and the reload after the last.
class PlayerCooldown : public Component {
public:
    static constexpr int MaxShootsCount = 3;

    std::vector<Ref<Image>> patronsImages;  // one per shot
    Ref<Image> fillImage;
    float cooldownTime = 0.f;  // unscaled seconds

    void Describe(Fields& fields) override;

    bool isCooldownNow() const { return _isCooldownNow; }
    /// Counts a shot.
    void CheckCooldown();

private:
    Routine Refill();

    bool _isCooldownNow = false;
    int shootsCount = 0;
};

}  // namespace stackwagon

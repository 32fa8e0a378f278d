#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace stackwagon {

class SimpleEnemy;

/// Gathers the damage numbers of all live units into one event.
class EnemiesDamageNumbersService {
public:
    Event<Vec3, int, bool> OnNumberEffectCalled;  // position, damage, critical

    /// Every frame of play.
    void UpdateEffects(const std::vector<Ref<SimpleEnemy>>& enemiesList);
    void NumberEffectCalled(Vec3 pos, int damage, bool isCritical);
};

}  // namespace stackwagon

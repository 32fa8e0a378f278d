/*
 * Applies a buff to one target and, only if it took effect, replays the matching effect.
 */
#include "gameplay/buffs/buffs_controller.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "gameplay/buffs/buff_handler.h"

namespace stackwagon {

void BuffsController::Describe(Fields& fields) {
    fields.NonEmpty("synergyEffects", synergyEffects);
}

void BuffsController::ApplyBuff(const BuffConfig& buffConfig, Healthable& healthable, Weapon* currentWeapon,
                                BuffTarget buffTarget) {
    if (!BuffHandler::Handle(buffConfig, healthable, currentWeapon, buffTarget)) return;
    // A type past the end uses the last effect: with two effects, type 5 takes index 1. The list
    // must not be empty.
    Node& effect = *synergyEffects[std::min(static_cast<std::size_t>(buffConfig.buffType), synergyEffects.size() - 1)];
    // Switching off first restarts an effect that is still active.
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace stackwagon

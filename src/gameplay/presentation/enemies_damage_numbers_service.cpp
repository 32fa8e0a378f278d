/*
 * Visits the listed units each update and forwards what their effects report to one event.
 */
#include "gameplay/presentation/enemies_damage_numbers_service.h"

#include "gameplay/enemies/simple_enemy.h"

namespace stackwagon {

void EnemiesDamageNumbersService::UpdateEffects(const std::vector<Ref<SimpleEnemy>>& enemiesList) {
    for (const auto& unit : enemiesList) {
        DamageNumberEffect& effect = unit->DamageNumberEffect;
        // Set anew on every call, so a new unit needs no registration, and before AddFrame, so
        // that its reports have a receiver.
        effect.OnDamageTaken = [this](Vec3 pos, int damage, bool isCritical) {
            NumberEffectCalled(pos, damage, isCritical);
        };
        effect.AddFrame();
    }
}

void EnemiesDamageNumbersService::NumberEffectCalled(Vec3 pos, int damage, bool isCritical) {
    OnNumberEffectCalled.Raise(pos, damage, isCritical);
}

}  // namespace stackwagon

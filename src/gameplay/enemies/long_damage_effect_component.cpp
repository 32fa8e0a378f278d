/*
 * Keeps one instance of each lasting hit effect under a given parent and replays it on later hits,
 * so that repeated hits do not pile up copies. `Init` sets that parent and so comes before
 * `Handle`.
 */
#include "gameplay/enemies/long_damage_effect_component.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "gameplay/enemies/damage_effect_prefab.h"

namespace stackwagon {

void LongDamageEffectComponent::Init(Node& effectsParent) {
    parent = effectsParent;
}

void LongDamageEffectComponent::Handle(Template<DamageEffectPrefab> effect, int sortingOrder) {
    if (!effect) return;
    auto instance = std::ranges::find(_damageEffects, effect, &Instance::source);
    if (instance == _damageEffects.end()) {
        // `insert` returns the new element, so the line below works for found and new instances
        // alike.
        instance = _damageEffects.insert(instance, {effect, GetScene().Instantiate(effect, {parent.Get()})});
    }
    PlayEffect(*instance->effect, sortingOrder);
}

void LongDamageEffectComponent::PlayEffect(DamageEffectPrefab& effect, int sortingOrder) {
    effect.SetSortingOrder(sortingOrder + OrderInLayerConstants::LongDamageEffects);
    effect.Play();
}

}  // namespace stackwagon

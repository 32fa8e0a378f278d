/*
 * Passes playback on to a particle system and the drawing order to a sorting group; both
 * references are required fields, since the methods use them without a test for null.
 */
#include "gameplay/enemies/damage_effect_prefab.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/render/drawable.h"

namespace stackwagon {

void DamageEffectPrefab::Describe(Fields& fields) {
    fields.Required("sortingGroup", sortingGroup);
    fields.Required("_particleSystem", _particleSystem);
}

bool DamageEffectPrefab::IsPlaying() const {
    return _particleSystem->IsPlaying();
}

void DamageEffectPrefab::Play() {
    _particleSystem->Play();
}

void DamageEffectPrefab::Stop() {
    _particleSystem->Stop();
}

void DamageEffectPrefab::SetSortingOrder(int order) {
    sortingGroup->sortingOrder = order;
}

}  // namespace stackwagon

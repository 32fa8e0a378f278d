/*
 * Reads two required references and passes a drawing order to the sorting group; despite its name,
 * SetSortingLayer sets the order within a layer.
 */
#include "gameplay/presentation/effects_holder.h"

#include "engine/content/fields.h"
#include "engine/render/drawable.h"

namespace stackwagon {

void EffectsHolder::Describe(Fields& fields) {
    fields.Required("RoadHitBulletEffectRoot", RoadHitBulletEffectRoot);
    fields.Required("sortingGroup", sortingGroup);
}

void EffectsHolder::SetSortingLayer(int sortingLayer) {
    sortingGroup->sortingOrder = sortingLayer;
}

}  // namespace stackwagon

/*
 * Small components that act on their own node. Two wait in a routine and then act once: one
 * destroys its node, the other only disables the area effector and leaves the node alive. The
 * other two pass on a shadow sprite and a drawing order.
 */
#include "gameplay/presentation/effect_components.h"

#include "engine/content/fields.h"
#include "engine/physics/effectors.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace stackwagon {

void EffectDestroyTimer::Describe(Fields& fields) {
    fields.Required("_timeToDestroy", _timeToDestroy);
}

Routine EffectDestroyTimer::DestroyWhenDue() {
    co_await Seconds(_timeToDestroy);
    Owner().Destroy();
}

void BlockDestroyedEffectArea::Describe(Fields& fields) {
    fields.Sibling<AreaEffector>();
    fields.Optional("destroyTime", destroyTime);
}

void BlockDestroyedEffectArea::OnFirstFrame() {
    // Must be set before the routine starts, which uses it without a test.
    _areaEffector2D = Owner().Require<AreaEffector>();
    Start(SwitchOffWhenDue());
}

Routine BlockDestroyedEffectArea::SwitchOffWhenDue() {
    co_await Seconds(destroyTime);
    _areaEffector2D->SetEnabled(false);
}

void DiedObject::Describe(Fields& fields) {
    fields.Optional("shadowSprite", shadowSprite);
}

void DiedObject::SetShadow(const Sprite* sprite) {
    if (shadowSprite) shadowSprite->sprite = sprite;
}

void OverrideOrderInLayer::Describe(Fields& fields) {
    fields.Required("orderInLayer", orderInLayer);
}

void OverrideOrderInLayer::OnFirstFrame() {
    // A node that has both gets the order on its drawable alone, and its sorting group keeps its
    // own.
    if (Drawable* renderer = Owner().Get<Drawable>()) {
        renderer->sortingOrder = orderInLayer;
    } else if (SortingGroup* group = Owner().Get<SortingGroup>()) {
        group->sortingOrder = orderInLayer;
    }
}

}  // namespace stackwagon

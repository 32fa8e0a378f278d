/*
 * Creates a sprite node for each unit handed to it, keeps the shadows in a list and drops each
 * when its unit dies. Clamp goes through that list and sets visibility by the unit's height
 * against the top road.
 */
#include "gameplay/presentation/shadows_pool.h"

#include "engine/animation/parent_constraint.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/levels/roads_holder.h"

namespace stackwagon {

void ShadowsPool::Describe(Fields& fields) {
    fields.Required("sortingGroup", sortingGroup);
    fields.Required("roadsHolder", roadsHolder);
    fields.Required("shadowsParent", shadowsParent);
}

void ShadowsPool::AddShadow(SimpleEnemy& simpleEnemyBase, float roadTopYPoint) {
    Node& unit = simpleEnemyBase.Owner();
    Node& node = GetScene().CreateNode("shadow", &*shadowsParent);
    node.SetPosition({unit.Position().x, roadTopYPoint, 0.f});

    SpriteRenderer& renderer = node.Add<SpriteRenderer>();
    renderer.sprite = shadowSprite;
    // The width is measured here once, while the height is the sprite's own. `shadowSprite` is not
    // read in Describe, so it must be set before the first unit is added.
    renderer.size = Vec2(simpleEnemyBase.damageableCollider->WorldBounds().size.x, shadowSprite->WorldBox().size.y);
    node.Add<ParentConstraint>().source = unit;

    ShadowComponent& shadow = node.Add<ShadowComponent>();
    shadow.spriteRenderer = renderer;
    shadow.targetTransform = unit;
    shadowsList.push_back(shadow);
    simpleEnemyBase.OnDied.Attach(shadow, [this, &shadow] { RemoveShadow(shadow); });
}

void ShadowsPool::Clamp() {
    const float top = roadsHolder->GetTopRoad().TopYPoint;
    for (const auto& shadow : shadowsList) {
        const Node* unit = shadow->targetTransform.Get();
        // A unit exactly at the top already loses its shadow, as does a shadow whose target is
        // gone.
        shadow->spriteRenderer->SetEnabled(unit && unit->Position().y < top);
    }
}

void ShadowsPool::SetSortingOrder(int sortingOrder) {
    sortingGroup->sortingOrder = sortingOrder;
}

void ShadowsPool::RemoveShadow(ShadowComponent& shadow) {
    // Leaves the list before its node is destroyed, so that Clamp does not meet a dead shadow.
    std::erase(shadowsList, Ref<ShadowComponent>(shadow));
    shadow.Owner().Destroy();
}

}  // namespace stackwagon

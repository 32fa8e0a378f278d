/*
 * Answers the gunner's booster by throwing a projectile from the spawn point and then reporting
 * the activation to the base class.
 */
#include "gameplay/boosters/player_booster_component.h"

#include "data/booster_config.h"
#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "gameplay/boosters/booster_prefab.h"

namespace stackwagon {

void PlayerBoosterComponent::Describe(Fields& fields) {
    BaseBoosterComponent::Describe(fields);
    fields.Required("boosterPrefab", boosterPrefab);
    fields.Required("spawnBoosterPoint", spawnBoosterPoint);
    fields.Required("playerCollider2D", playerCollider2D);
}

void PlayerBoosterComponent::Activate(const BoosterConfig& config, Weapon& /*weapon*/, Node* roadEffectsParent,
                                      ShakeCameraService& shakeCameraService) {
    // Configs of other boosters are ignored: nothing is thrown and OnActivated is not called.
    if (config.boosterID != _boosterID) return;
    const Body* body = playerCollider2D->AttachedBody();
    // Uses the first attack power, so the config's list must not be empty. A collider without a
    // body counts as standing still.
    BoosterPrefab::Throw(boosterPrefab, *spawnBoosterPoint, static_cast<float>(config.attackPowers.front()),
                         body ? body->Velocity() : Vec2(0.f), roadEffectsParent, shakeCameraService);
    OnActivated();
}

}  // namespace stackwagon

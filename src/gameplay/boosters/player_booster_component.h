#pragma once

#include "data/ids.h"
#include "engine/content/template.h"
#include "gameplay/boosters/base_booster_component.h"

namespace stackwagon {

class BoosterPrefab;
class Collider;
class ShakeCameraService;
class Weapon;
struct BoosterConfig;

/// The gunner's booster: every activation throws a projectile, however soon after the last.
class PlayerBoosterComponent : public BaseBoosterComponent {
public:
    Template<BoosterPrefab> boosterPrefab;
    Ref<Node> spawnBoosterPoint;
    Ref<Collider> playerCollider2D;  // the projectile inherits the velocity of its body

    void Describe(Fields& fields) override;

    void Activate(const BoosterConfig& config, Weapon& weapon, Node* roadEffectsParent,
                  ShakeCameraService& shakeCameraService);

private:
    static constexpr BoosterID _boosterID = BoosterID::playerBooster;

    void OnReturned() override {}
};

}  // namespace stackwagon

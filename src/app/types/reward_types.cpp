/*
 * Registers the coin, booster, buff, advert and connection components for content to name. It adds
 * to the table that the tower and level lists have already written to, so its names must not
 * repeat theirs.
 */
#include "app/types/game_types.h"
#include "engine/platform/network.h"
#include "gameplay/boosters/block_weapon_booster_component.h"
#include "gameplay/boosters/booster_prefab.h"
#include "gameplay/boosters/player_booster_component.h"
#include "gameplay/boosters/tower_booster_component.h"
#include "gameplay/buffs/buffs_controller.h"
#include "gameplay/coins/flying_coin_controller.h"
#include "publisher/advert_card.h"
#include "sdk_bridge/connection_service.h"

namespace stackwagon {

void AddRewardComponents(ComponentTypes& types) {
    types.Add<FlyingCoinController>("FlyingCoinController");

    // Registered as a base, while the booster components after it are plain entries that content
    // picks from by name.
    types.AddBase<BaseBoosterComponent>("BaseBoosterComponent");
    types.Add<BlockWeaponBoosterComponent>("BlockWeaponBoosterComponent");
    types.Add<BlockBulletsBoosterComponent>("BlockBulletsBoosterComponent");
    types.Add<SpawnableBlockWeaponBoosterComponent>("SpawnableBlockWeaponBoosterComponent");
    types.Add<PlayerBoosterComponent>("PlayerBoosterComponent");
    types.Add<TowerBoosterComponent>("TowerBoosterComponent");
    types.Add<BoosterPrefab>("BoosterPrefab");
    types.Add<OnceDamageBoosterPrefab>("OnceDamageBoosterPrefab");
    types.Add<BuffsController>("BuffsController");

    // These two come from the publisher and SDK folders rather than from the gameplay code, but
    // content names them in the same way.
    types.Add<AdvertCard>("AdvertCard");
    types.Add<ConnectionService>("ConnectionService");
}

}  // namespace stackwagon

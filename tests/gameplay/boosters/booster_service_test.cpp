/*
 * Checks which boosters are on offer as the weapons on the tower change. The tower is put together
 * by hand from bare components, its block list is edited directly, and the events that would
 * normally report such a change are raised by the test. What the booster service announces is
 * gathered in a set and compared after each step.
 */
#include "gameplay/boosters/booster_service.h"

#include <set>

#include "data/ui_holder.h"
#include "frame/level_service.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/block_customization_service.h"
#include "gameplay/tower/tower.h"
#include "gameplay/tower/tower_blocks.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "gameplay/weapons/weapon_service.h"
#include "support/gameplay_rig.h"

namespace stackwagon {

namespace {

struct BoosterAvailability : testing::Test, GameplayRig {
    BoosterAvailability() {
        // Inactive, so that the parts need none of their authored fields.
        wagon.SetActive(false);
        factory.Tower = wagon.Add<Tower>();
        factory.Tower->blocks = wagon.Add<TowerBlocks>();
        boosters.Initialize();
        // Keeps the latest word on each booster, so repeated announcements do no harm.
        boosters.OnBoosterAvailabilityUpdated.Attach(listener, [this](BoosterID id, bool available) {
            offered.erase(id);
            if (available) offered.insert(id);
        });
    }

    void AddLiveBlock(WeaponType type) {
        auto& block = scene.CreateNode("Block", &wagon).Add<Block>();
        block.blockData = std::make_shared<BlockData>();
        block.blockData->weaponData->weaponType = type;
        factory.Tower->blocks->list.emplace_back(block);
    }

    // The order matters: each service is built from ones declared above it.
    UIHolder ui;
    LevelService levels;
    WeaponService weapons{services};
    BlockCustomizationService panels{services, &ui};
    TowerFactory factory{weapons, panels, shakes, services, settings};
    TowerBlocksService blocks{factory, weapons};
    BoosterService boosters{weapons, blocks, levels};
    Node& wagon = scene.CreateNode("Wagon");
    std::set<BoosterID> offered;
};

TEST_F(BoosterAvailability, FollowsTheWeaponsOfTheLiveBlocks) {
    using enum BoosterID;
    AddLiveBlock(WeaponType::second);
    levels.StartLevel();
    // The player's booster is offered although no block carries a weapon for it.
    EXPECT_EQ(offered, (std::set{second, playerBooster}));

    AddLiveBlock(WeaponType::first);
    // Adding a block to the list tells nobody, so the event is raised by hand.
    weapons.UpdateBoosters.Raise();
    EXPECT_EQ(offered, (std::set{first, second, playerBooster}));

    factory.Tower->blocks->list.clear();
    blocks.OnBlocksUpdated.Raise();
    EXPECT_EQ(offered, std::set{playerBooster});
}

}  // namespace

}  // namespace stackwagon

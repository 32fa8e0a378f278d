/*
 * Builds levels from the rig's content and checks what the factory, the road reader and the
 * campaign checker make of them. Each test, and each case in a loop, gets a new LevelRig, so a
 * config that one case alters cannot reach the next. Bad content is expected to end in a
 * ContentError while a blueprint loads or the campaign is checked, before a level is played.
 */
#include <gtest/gtest.h>

#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/levels/campaign_check.h"
#include "gameplay/levels/roads_holder.h"
#include "support/level_rig.h"

namespace stackwagon {

namespace {

// Health grows by a tenth per level, compounded: 1000 for show number 1 and 1000 * 1.1 * 1.1 =
// 1210 for 3. Number 40 gives 1210 again, so growth stops at the end of the campaign. Within a
// level, stage i has i + 1 times the first tower's health, for example 1210, 2420 and 3630.
TEST(LevelFactory, EnemyTowersGrowByStageAndByLevelUpToTheCampaignsEnd) {
    const struct {
        int showNumber;
        float firstHealth;
    } cases[] = {{1, 1000.f}, {3, 1210.f}, {40, 1210.f}};
    for (const auto& [showNumber, firstHealth] : cases) {
        LevelRig rig;
        rig.generalProgress.SetLevelShowNumber(showNumber);
        const auto& towers = rig.levelFactory.CreateLevel().enemyTowers;
        ASSERT_EQ(towers.size(), 3u);
        for (int stage = 0; stage < 3; ++stage) {
            EXPECT_NEAR(towers[stage]->Health(), firstHealth * static_cast<float>(stage + 1), 0.01f) << showNumber;
            EXPECT_FALSE(towers[stage]->Owner().IsActive());
        }
    }
}

TEST(LevelFactory, SceneryGoesToTheNearestParallaxLayerThatExists) {
    LevelRig rig;
    EXPECT_EQ(rig.Named("Sky").at(0)->Parent()->Name(), "Far");
    EXPECT_EQ(rig.Named("Fence").at(0)->Parent()->Name(), "Near");
}

TEST(Roads, AreReadFromTheCollidersBottomFirst) {
    LevelRig rig;
    const RoadsHolder& roads = *rig.level->roads;
    EXPECT_EQ(roads.GetLowerRoad().RoadNumber, 1);
    EXPECT_FLOAT_EQ(roads.GetLowerRoad().SpawnYPoint, -2.9f);
    EXPECT_FLOAT_EQ(roads.GetTopRoad().TopYPoint, -1.f);
    EXPECT_EQ(roads.GetTopRoad().EnemyLayerID, rig.content.World().Layer("enemyRoad3"));
}

TEST(Roads, NoneOrFourAreRefusedAtStart) {
    LevelRig rig(
        {{"templates/none.json", R"({"extends": "templates/roads.json", "children": null})"},
         {"templates/four.json", R"({"extends": "templates/roads.json", "components": {"BoxCollider": {}}})"}});
    EXPECT_THROW(rig.content.LoadBlueprint("templates/none.json"), ContentError);
    EXPECT_THROW(rig.content.LoadBlueprint("templates/four.json"), ContentError);
}

TEST(CampaignCheck, RefusesWhatWouldOnlyFailInTheMiddleOfALevel) {
    // Declared outside the loop because the last case puts its address into a config list, and the
    // second check reads it through that pointer.
    EnemyConfig mixed;
    const struct {
        const char* complaint;
        std::function<void(LevelRig&)> spoil;
    } cases[] = {
        {"StageDatas",
         [](LevelRig& rig) {
             auto& towers = rig.config.enemyTowerConfigsList.towerConfigs;
             towers.push_back(towers.front());
         }},
        {"backWallSprites", [](LevelRig& rig) { rig.campaign.levels.push_back(&rig.config); }},
        {"ShootableEnemyAttacker",
         [&mixed](LevelRig& rig) {
             // A walker's settings combined with a shooter's prefab: each half is valid by itself,
             // and only a check of the pair can find the mismatch.
             auto& kinds = rig.config.enemyConfigList.simpleEnemiesList;
             mixed = *kinds[LevelRig::Walker];
             mixed.enemyPrefab = kinds[LevelRig::Shooter]->enemyPrefab;
             kinds.push_back(&mixed);
         }},
    };
    const Json object = Json::Parse("{}");
    for (const auto& [complaint, spoil] : cases) {
        LevelRig rig;
        const Field field{object, rig.content};
        // The unspoiled campaign has to pass first. An exception here escapes the try below and
        // fails the test, so the later complaint can only come from the spoiling.
        CheckCampaign(Fields(field), "campaign", rig.campaign);
        spoil(rig);
        try {
            CheckCampaign(Fields(field), "campaign", rig.campaign);
            ADD_FAILURE() << "no complaint about " << complaint;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).find(complaint) != std::string::npos) << error.what();
        }
    }
}

}  // namespace

}  // namespace stackwagon

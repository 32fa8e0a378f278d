/*
 * Checks the things that accompany play without deciding it: camera, parallax layers, ceiling,
 * shadows and blast effects. Each test moves or removes what they follow, ticks the rig and
 * compares positions or enabled states. Most of them approach their goal over several frames, so
 * the tick counts are part of the expectations, and a following object has to cope when its target
 * disappears.
 */
#include <gtest/gtest.h>

#include "engine/physics/effectors.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/presentation/camera_follow.h"
#include "gameplay/presentation/camera_follow_service.h"
#include "gameplay/presentation/level_ceiling.h"
#include "gameplay/presentation/parallax_controller.h"
#include "gameplay/presentation/shadows_pool.h"
#include "gameplay/tower/camera_target.h"
#include "support/level_rig.h"

namespace stackwagon {

namespace {

// A target under the test's control. Its position and its step are independent, so a test can
// report movement while x stays at 10, which keeps the expected sums simple.
struct Wagon final : Tracked, ICameraTarget {
    float xOffset() const override { return 0.f; }
    Vec3 Pos() const override { return {x, 0.f, 0.f}; }
    float Velocity() const override { return step; }
    float Speed() const override { return 0.f; }

    float x = 10.f;
    float step = 0.f;
};

TEST(CameraFollow, LooksFurtherAheadInBattleAndStartsOverWithEachLevel) {
    LevelRig rig;
    Wagon wagon;
    CameraFollowService follow(rig.levels, rig.scene);
    follow.Initialize();
    follow.SetTarget(wagon);
    rig.cameraContainer.Find("Camera")->Add<CameraFollow>([&](CameraFollow& camera) { camera.Construct(follow); });

    rig.levels.LoadLevel();
    rig.Tick(200);
    // The camera settles 2 units ahead of the wagon at 10. Once the level starts the lead becomes
    // 3, which gives the 13 in the next expectation.
    EXPECT_NEAR(rig.cameraContainer.Position().x, 12.f, 0.01f);
    rig.levels.StartLevel();
    rig.Tick(200);
    EXPECT_NEAR(follow.maxWorldXPos(), 13.f + 5.625f, 0.01f);

    rig.levels.LoadLevel();
    EXPECT_EQ(rig.cameraContainer.Position(), Vec3(0.f, 0.f, -10.f));
    // The camera restarts from 0 and covers only a small part of the way in one tick, so it eases
    // towards the wagon and does not jump.
    rig.Tick();
    EXPECT_NEAR(rig.cameraContainer.Position().x, 1.3f, 0.01f);
}

TEST(Parallax, ALayerSlidesBetweenItsEndsAndWrapsAtEither) {
    LevelRig rig;
    Wagon wagon;
    rig.level->parallax->SetTarget(wagon);
    // The frames build on each other. The near layer moves by twice the step, backwards: -1, -1,
    // then -3. The next move would reach -4 and wraps to 0; after -1 again, a step of -2 would
    // lead to 3 and wraps to 0 too, without carrying the excess over.
    const struct {
        float step, layerX;
    } frames[] = {{0.5f, -1.f}, {0.f, -1.f}, {1.f, -3.f}, {0.5f, 0.f}, {0.5f, -1.f}, {-2.f, 0.f}};
    for (const auto& [step, layerX] : frames) {
        wagon.step = step;
        rig.Tick();
        EXPECT_EQ(rig.Named("Near").at(0)->Position().x, wagon.x + layerX);
        EXPECT_EQ(rig.Named("Far").at(0)->Position().x, wagon.x);
    }
}

TEST(LevelCeiling, TrailsTheGunnerAndOutlivesHim) {
    LevelRig rig;
    Node& top = rig.scene.CreateNode("Top");
    top.SetPosition({0.f, 6.f, 0.f});
    rig.level->ceiling->Init(top);
    const Node& ceiling = rig.level->ceiling->Owner();
    rig.Tick(20);
    EXPECT_NEAR(ceiling.Position().y, 3.f, 0.5f);
    // With the node gone the ceiling must go on to the last height it saw, 6, and not read a
    // destroyed target.
    top.Destroy();
    rig.Tick(70);
    EXPECT_NEAR(ceiling.Position().y, 6.f, 0.01f);
}

TEST(Shadows, FollowTheirUnitShowOnlyBelowTheTopRoadAndGoWithItsDeath) {
    LevelRig rig;
    SimpleEnemy& doomed = rig.AddUnit();
    Node& climber = rig.AddUnit().Owner();
    // Fetched while both shadows exist: index 1 belongs to the second unit, and that index is gone
    // once the first unit's shadow is removed.
    auto& shadow = rig.Named("shadow").at(1)->Require<SpriteRenderer>();
    EXPECT_EQ(shadow.sprite, rig.Art("a"));
    EXPECT_EQ(shadow.size, Vec2(0.8f, 0.5f));

    doomed.ForceKill();
    // A height of -1 is the top road itself and hides the shadow; -1.01 is just below it and shows
    // the shadow.
    climber.SetPosition({4.f, -1.f, 0.f});
    rig.Tick();
    EXPECT_EQ(rig.Named("shadow"), std::vector{&shadow.Owner()});
    EXPECT_EQ(shadow.Owner().Position().x, 4.f);
    rig.level->shadowsPool->Clamp();
    EXPECT_FALSE(shadow.IsEnabled());

    climber.SetPosition({4.f, -1.01f, 0.f});
    rig.level->shadowsPool->Clamp();
    EXPECT_TRUE(shadow.IsEnabled());
}

TEST(Effects, ABlastStopsPushingBeforeItIsRemoved) {
    LevelRig rig(
        ContentFiles{{"templates/blast.json", R"({"name": "Blast", "components": {"AreaEffector": {"forceMagnitude": 1},
        "CircleCollider": {"isTrigger": true, "usedByEffector": true},
        "BlockDestroyedEffectArea": {}, "EffectDestroyTimer": {"_timeToDestroy": 1}}})"}});
    // A Ref turns false when its object is removed, so the last check can ask about the blast
    // without touching freed memory. The timer runs for 60 ticks: pushing has stopped by tick 55,
    // removal follows by 65.
    const Ref<AreaEffector> blast = rig.Spawn<AreaEffector>("templates/blast.json");
    rig.Tick(25);
    EXPECT_TRUE(blast->IsEnabled());
    rig.Tick(30);
    EXPECT_FALSE(blast->IsEnabled());
    rig.Tick(10);
    EXPECT_FALSE(blast);
}

}  // namespace

}  // namespace stackwagon

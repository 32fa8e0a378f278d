/*
 * Runs a tower on its wagon through battle situations: blocks that break, boosters that protect,
 * driving, braking and the gunner's exit or death. The tests set up a state through the shop or by
 * hits, advance a counted number of ticks and check positions, health or which nodes exist. Blocks
 * fall only after the falling update is started, and the mover has to be told to move before each
 * tick, so both calls belong to the setup.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "gameplay/tower/portal.h"
#include "gameplay/tower/tower_mover.h"
#include "support/tower_rig.h"

namespace stackwagon {

namespace {

TEST(TowerStack, SettlesAfterABlockHasCrumbledAndIsWholeAgainAtTheNextLoad) {
    TowerRig rig;
    rig.BuyBlock();
    Block& middle = rig.BuyBlock(WeaponType::first);
    const Node& top = rig.BuyBlock().Owner();
    const Node& seat = *rig.tower->playerParentTransform;
    rig.tower->blocks->StartBlocksFallingUpdate();
    int announced = 0;
    middle.OnPreDied.Attach(rig.listener, [&] { ++announced; });

    Hit(middle, 100.f);
    // Hitting the block again when it is already dead must not announce its death a second time.
    Hit(middle, 100.f);
    rig.Tick(8);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(middle.CurrentWeapon(), nullptr);
    // The broken block stays listed for eight ticks and leaves on the ninth; the fall begins after
    // that.
    EXPECT_EQ(rig.towers->GameplayBlocks().size(), 3u);
    rig.Tick();
    ASSERT_EQ(rig.towers->GameplayBlocks().size(), 2u);

    // The block above sinks by 0.15 per tick from 3 and is held at 2, where 2.1 - 0.15 would
    // overshoot to 1.95. The gunner's seat stays 1 above it throughout.
    for (const float y : {3.f, 2.85f, 2.7f, 2.55f, 2.4f, 2.25f, 2.1f, 2.f, 2.f}) {
        EXPECT_NEAR(top.Position().y, y, 1e-4f);
        EXPECT_NEAR(seat.Position().y, y + 1.f, 1e-4f);
        rig.Tick();
    }

    rig.LoadLevel();
    // Breaking in battle is not written to the saved tower, so a load brings back all three
    // blocks: 1 + 3 = 4.
    EXPECT_NE(rig.BlockAt(1).CurrentWeapon(), nullptr);
    EXPECT_FLOAT_EQ(rig.towers->CurrentTopPoint().y, 4.f);
}

TEST(TowerStack, TheGunnerFallsToTheDeckWhenTheLastBlockIsGone) {
    TowerRig rig;
    Hit(rig.BuyBlock(), 100.f);
    rig.tower->blocks->StartBlocksFallingUpdate();
    rig.Tick(11);
    // The block leaves on tick 9, then two ticks of falling take the seat from 2 to 2 - 2 * 0.15 =
    // 1.7.
    EXPECT_NEAR(rig.tower->playerParentTransform->Position().y, 1.7f, 1e-4f);
    rig.Tick(10);
    EXPECT_FLOAT_EQ(rig.tower->playerParentTransform->Position().y, 1.f);
}

TEST(TowerStack, ABoosterProtectsOnlyTheNearlyBrokenBlocksThatItStartsOn) {
    TowerRig rig;
    // Protection needs the boosted weapon type and less than 10 health, so 9 qualifies and 10 does
    // not. The other two blocks have low health but another weapon or none.
    const struct {
        Block& block;
        float health;
        bool isProtected;
    } cases[] = {{rig.BuyBlock(WeaponType::first), 9.f, true},
                 {rig.BuyBlock(WeaponType::first), 10.f, false},
                 {rig.BuyBlock(WeaponType::second), 9.f, false},
                 {rig.BuyBlock(), 9.f, false}};
    // Damage has to come before the booster, because the choice of protected blocks is made when
    // it starts.
    for (const auto& entry : cases) Hit(entry.block, 100.f - entry.health);
    const BoosterConfig booster{.attackPowers = {99}};
    rig.towers->ActivateBlockWeaponBooster(booster, WeaponType::first, {});
    for (const auto& [block, health, isProtected] : cases) {
        Hit(block, 1.f);
        EXPECT_EQ(block.Health(), isProtected ? health : health - 1.f);
    }
}

TEST(TowerMover, BracesAndReturnsWhenItIsPushedBack) {
    TowerRig rig;
    TowerMover& mover = *rig.tower->mover;
    Body& body = *mover._rigidbody2D;
    for (int i = 0; i < 30; ++i) {
        mover.Move();
        rig.Tick();
    }
    EXPECT_GT(mover.DistanceDelta(), 0.f);
    const float furthest = mover.MaxPassedX();

    // Being 0.2 behind the furthest point reached makes the body much heavier, 109 in place of 10,
    // and the next tick brings it back to that point. The normal mass returns once it has moved
    // on.
    body.Owner().SetPosition({furthest - 0.2f, 0.f, 0.f});
    mover.Move();
    EXPECT_FLOAT_EQ(body.Mass(), 109.f);
    rig.Tick();
    EXPECT_NEAR(body.Position().x, furthest, 0.002f);

    for (int i = 0; i < 10; ++i) {
        mover.Move();
        rig.Tick();
    }
    EXPECT_GT(body.Position().x, furthest);
    EXPECT_FLOAT_EQ(body.Mass(), 10.f);
}

TEST(TowerMover, BrakesWithinFiveUnitsOfAFortAndRollsOnOnceItHasFallen) {
    TowerRig rig;
    TowerMover& mover = *rig.tower->mover;
    // The limit is inclusive: 5.01 units away is still free road, 5 already brakes.
    EXPECT_FALSE(mover.CheckStop(rig.SpawnFort(5.01f)));
    EnemyTower& fort = rig.SpawnFort(5.f);
    EXPECT_TRUE(mover.CheckStop(fort));
    // The stop check follows each tick, so it sees the position that the tick produced, and it
    // keeps running after the fort falls so that the mover can be released.
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            mover.Move();
            rig.Tick();
            mover.CheckStop(fort);
        }
    };
    play(400);
    // The fort is at 5, so the wagon comes to rest 4.5 units before it.
    EXPECT_NEAR(mover.Pos().x, 0.5f, 0.01f);

    fort.SetShakeCameraService(rig.shakes);
    fort.ForceKill();
    play(400);
    EXPECT_GT(mover.Pos().x, 2.f);

    mover.Stop();
    const Vec3 stopped = mover.Pos();
    rig.Tick(10);
    EXPECT_EQ(mover.Pos(), stopped);
    EXPECT_EQ(mover.DistanceDelta(), 0.f);
}

TEST(Gunner, LeavesThroughAPortalASecondAfterTheWin) {
    TowerRig rig;
    rig.tower->portalHandle->OnLevelWon();
    rig.Tick(58);
    EXPECT_EQ(rig.Count("Portal"), 0);
    rig.Tick(3);
    ASSERT_EQ(rig.Count("Portal"), 1);
    EXPECT_FLOAT_EQ(rig.scene.Find<Portal>()->Owner().Position().x, 4.3f);
    rig.Tick(65);
    EXPECT_EQ(rig.Count("Portal"), 0);
}

TEST(Gunner, DiesInPlaceAndLetsTheHordeThrough) {
    TowerRig rig;
    PlayerOnTower& gunner = *rig.tower->playerOnTower;
    Hit(gunner, 50.f);
    EXPECT_FALSE(gunner.IsAlive());
    EXPECT_TRUE(gunner.Owner().IsActive());
    EXPECT_FALSE(gunner.damageableCollider->IsEnabled());
    EXPECT_FALSE(rig.tower->Owner().Require<Collider>().IsEnabled());

    rig.tower->portalHandle->OnLevelWon();
    // Longer than the 61 ticks by which a living gunner's portal has opened, so its absence means
    // that none is coming.
    rig.Tick(70);
    EXPECT_EQ(rig.Count("Portal"), 0);
}

}  // namespace

}  // namespace stackwagon

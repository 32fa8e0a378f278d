/*
 * Checks how weapons choose a target, turn, fire and do damage, from the rotation and weighting
 * helpers through block and player weapons to bullets, rockets and blows. Most tests place
 * scarecrows at chosen points, run attack passes or ticks and read angles, health or node counts.
 * Some kill or remove objects during a pass, or reload the level while projectiles are in flight,
 * because a weapon's targets and owner may vanish before it has finished.
 */
#include "engine/physics/body.h"
#include "gameplay/animation/player_animator.h"
#include "gameplay/gameplay_tools.h"
#include "gameplay/weapons/blow.h"
#include "gameplay/weapons/bullet.h"
#include "gameplay/weapons/distance_weapon.h"
#include "gameplay/weapons/player_weapon.h"
#include "support/tower_rig.h"

namespace stackwagon {

namespace {

/// Runs attack passes for a while and returns the barrel's angle.
float AimAfter(TowerRig& rig, Weapon& weapon, const TargetList& enemies, int frames) {
    for (int i = 0; i < frames; ++i) {
        weapon.Attack(enemies);
        rig.Tick();
    }
    return weapon.Owner().Find("Barrel")->Rotation();
}

/// Leaves a motionless projectile of the gunner's, whose attack power is 7.
Ref<Bullet> Drop(TowerRig& rig, std::string_view path, Vec2 position, float rotation = 0.f) {
    Bullet& bullet = rig.Spawn<Bullet>(path, {.position = Vec3(position, 0.f), .rotation = rotation});
    bullet.Init(*rig.tower->playerOnTower->playerWeapon, 0.f, {1.f, 0.f}, rig.level, nullptr);
    // The Ref becomes empty when the bullet is removed, which is how callers notice that it has
    // burst.
    return bullet;
}

TEST(GameplayTools, TurnsTheShortWayRound) {
    // Angles are in degrees. From 0 to 90 a factor of 0.5 gives 45, but 0.2 gives 17.09 and not
    // 18, since the turn is a normalised blend and not an even one. A factor of 7 is held at 1.
    // From 170 towards -90 the short way is 100 degrees up, and half of it ends at 220, which is
    // -140.
    const struct {
        float from;
        Vec3 target;
        float smooth, to;
    } cases[] = {{50, {0, 0, 0}, 0, 0},
                 {0, {0, 3, 0}, 0.5f, 45},
                 {0, {0, 3, 0}, 0.2f, 17.09f},
                 {0, {0, 3, 0}, 7, 90},
                 {170, {0, -1, 0}, 0.5f, -140}};
    EngineRig rig;
    Node& node = rig.scene.CreateNode("Barrel");
    for (const auto& [from, target, smooth, to] : cases) {
        node.SetRotation(from);
        GameplayTools::RotateTowards(node, target, smooth);
        EXPECT_NEAR(node.Rotation(), to, 0.01f);
    }
}

TEST(GameplayTools, DrawsIndicesByWeight) {
    RandomSource random(1);
    std::array<int, 4> drawn{};
    const std::array weights{1.f, 0.f, 2.f, 1.f};
    for (int i = 0; i < 4000; ++i) ++drawn.at(GameplayTools::GetRandomWeightedIndex(random, weights));
    // The weights add up to 4, so 4000 draws give about 1000 per unit of weight. For weight 0 the
    // tolerance is 0 as well: that index must not be drawn at all.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(drawn[i], 1000 * weights[i], 100 * weights[i]);
    // Without weights the result is 0, which is not a valid index into an empty list.
    EXPECT_EQ(GameplayTools::GetRandomWeightedIndex(random, {}), 0);
}

TEST(AreaWeapon, HitsWhatOverlapsItAndOneHitInFiftyIsCritical) {
    TowerRig rig;
    Block& block = rig.BuyBlock(WeaponType::first);
    Scarecrow& inside = rig.SpawnScarecrow({2.f, 1.5f}, 1e6f);
    Scarecrow& outside = rig.SpawnScarecrow({4.f, 1.5f}, 1.f);
    std::map<float, int> hits;
    inside.OnDamageTaken.Attach(rig.listener, [&](float damage, Vec3) { ++hits[damage]; });

    // An empty enemy list must cause no hit, or the total below would be 5001.
    block.Attack({});
    // The listed enemy is out of reach and the one in reach is not listed. Damage still goes to
    // the latter, so the list only decides whether to attack, and overlap decides who is hit.
    for (int i = 0; i < 5000; ++i) block.Attack({outside});
    EXPECT_EQ(hits[10.f] + hits[15.f], 5000);
    // One in fifty of 5000 is 100. The spread of such a count is about 10, so a margin of 35
    // leaves room for chance.
    EXPECT_NEAR(hits[15.f], 100, 35);
    EXPECT_TRUE(outside.IsAlive());
}

TEST(AreaWeapon, GetsThroughAPassInWhichOneHitKillsEveryone) {
    TowerRig rig;
    rig.BuyBlock(WeaponType::second);
    rig.BuyBlock(WeaponType::second);
    TargetList enemies{rig.SpawnScarecrow({2.f, 1.4f}, 1.f), rig.SpawnScarecrow({2.f, 1.6f}, 1.f)};
    for (const auto& enemy : enemies) {
        enemy->OnDied.Attach(rig.listener, [&] {
            // The list is emptied before the others are killed, because each death calls this
            // handler again and must then find nothing left to do. The caller's list and the tower
            // both change while the attack pass is still running.
            for (const auto& other : std::exchange(enemies, {})) other->ForceKill();
            rig.towers->ClearProgress();
            rig.tower->blocks->DeactivateWeapons();
        });
    }
    rig.tower->blocks->Attack(enemies);
    EXPECT_EQ(rig.Count("Mark"), 2);
}

TEST(DistanceWeapon, KeepsALivingTargetForASecondAndStandsDownForGood) {
    TowerRig rig;
    Weapon& weapon = *rig.BuyBlock(WeaponType::second).CurrentWeapon();
    Scarecrow& above = rig.SpawnScarecrow({5.f, 6.5f});
    Scarecrow& below = rig.SpawnScarecrow({5.f, -3.5f});

    AimAfter(rig, weapon, {above, below}, 1);
    // Swapping the list order changes nothing yet: after 56 frames the weapon still aims up at its
    // first target. By frame 96 the second is over and it has turned to the one now listed first.
    EXPECT_GT(AimAfter(rig, weapon, {below, above}, 55), 40.f);
    EXPECT_LT(AimAfter(rig, weapon, {below, above}, 40), -20.f);
    below.ForceKill();
    // A dead target is given up at once, without waiting for the rest of its second.
    EXPECT_GT(AimAfter(rig, weapon, {above}, 20), 0.f);
    weapon.DeactivateWeapon();
    // After deactivation the barrel returns to level although a living enemy is still passed in.
    EXPECT_NEAR(AimAfter(rig, weapon, {above}, 120), 0.f, 0.5f);
}

TEST(DistanceWeapon, SweepsTheRoadWhileBoostedAndTakesItsAimPointBack) {
    for (const WeaponType type : {WeaponType::second, WeaponType::third}) {
        TowerRig rig;
        Weapon& weapon = *rig.BuyBlock(type).CurrentWeapon();
        rig.Tick(30);
        const Node& aimPoint = *weapon.Owner().Find("AimPoint");
        const TargetList enemies{rig.SpawnScarecrow({5.f, 6.5f})};
        const BoosterConfig booster{.attackPowers = {99}};
        rig.towers->ActivateBlockWeaponBooster(booster, type, {});

        float nearest = aimPoint.Position().x;
        for (int i = 0; i < 115; ++i) {
            // The enemy is high above, so a barrel that stays level or lower shows that the sweep
            // overrides normal aiming.
            EXPECT_LT(AimAfter(rig, weapon, enemies, 1), 0.1f);
            nearest = std::min(nearest, aimPoint.Position().x);
        }
        rig.Tick(20);
        EXPECT_NEAR(nearest, 1.5f, 0.2f);
        // After the booster the aim point must be back at its old place and under its weapon
        // again; otherwise later shots would follow a stray point.
        EXPECT_NEAR(aimPoint.Position().x, 10.f, 1e-3f);
        EXPECT_NEAR(aimPoint.Position().y, -2.5f, 1e-3f);
        EXPECT_EQ(aimPoint.Parent(), &weapon.Owner());
        EXPECT_GT(AimAfter(rig, weapon, enemies, 120), 30.f);
    }
}

TEST(PlayerWeapon, AimsAtTheNearestEnemyOrTheFortUnlessAFingerIsDown) {
    TowerRig rig;
    PlayerWeapon& weapon = *rig.tower->playerOnTower->playerWeapon;
    const TargetList enemies{rig.SpawnScarecrow({9.f, 1.f}), rig.SpawnScarecrow({0.f, 2.f}), rig.SpawnFort(1.f)};
    // The second scarecrow is straight above the gunner and nearest, hence 90 degrees.
    EXPECT_NEAR(AimAfter(rig, weapon, enemies, 40), 90.f, 0.1f);

    rig.towers->ManualPlayerAttack(true, {-8.f, 2.f, 0.f}, false);
    // The touched point lies behind the gunner, and the angle is held at 45.
    EXPECT_NEAR(AimAfter(rig, weapon, enemies, 5), 45.f, 0.1f) << "never backwards";
    EXPECT_TRUE(weapon.areaView->IsActive());

    rig.towers->ManualPlayerAttack(false, {}, true);
    // With a big target announced, the fort below and ahead is chosen at -45 degrees, although a
    // scarecrow is nearer.
    weapon.BigTargetOnScene = true;
    EXPECT_NEAR(AimAfter(rig, weapon, enemies, 40), -45.f, 0.1f);
    EXPECT_FALSE(weapon.areaView->IsActive());
}

TEST(PlayerWeapon, FiresAFanOfSixShortLivedBulletsOnItsClipsEvent) {
    TowerRig rig;
    // The shots depend on the clip's event and not on an attack pass, so the test raises the event
    // itself.
    rig.tower->playerOnTower->playerWeapon->PlayerAnimator().OnAnimationEvent("AttackEvent", 0);
    const std::vector<Bullet*> bullets = rig.scene.FindAll<Bullet>();
    ASSERT_EQ(bullets.size(), 6u);
    for (const Bullet* bullet : bullets) {
        const Vec2 velocity = bullet->Owner().Require<Body>().Velocity();
        EXPECT_NEAR(velocity.x, 10.f, 2.1f);
        EXPECT_NEAR(velocity.y, 0.f, 1.1f);
    }
    rig.Tick(63);
    EXPECT_EQ(rig.Count("Bullet"), 0);
}

TEST(Bullet, BurstsOnTheBottomRoadAndOnTheUpperOneOnlyWhenSteep) {
    // The upper road needs a downward angle steeper than 30 degrees: -29 passes, -31 bursts. 331
    // is the same direction as -29 and must be treated alike, so the angle has to be normalised
    // before it is compared.
    const struct {
        std::string_view tag;
        float rotation;
        bool bursts;
    } cases[] = {{"Bottom road", 0, true},   {"Middle road", -80, false}, {"Upper road", -29, false},
                 {"Upper road", 331, false}, {"Upper road", -31, true},   {"Enemy", -80, false}};
    for (const auto& [tag, rotation, bursts] : cases) {
        TowerRig rig;
        rig.Spawn("templates/road.json", {.position = Vec3(9.f, 0.f, 0.f)}).SetTag(tag);
        const Ref<Bullet> bullet = Drop(rig, "templates/bullet.json", {9.f, 0.f}, rotation);
        rig.Tick();
        EXPECT_EQ(!bullet, bursts) << tag << " at " << rotation;
        EXPECT_EQ(rig.level->Owner().Find("Mark") != nullptr, bursts);
    }
}

TEST(Bullet, HitsEverythingThatItTouchesInItsLastStep) {
    TowerRig rig;
    const TargetList enemies{rig.SpawnScarecrow({8.8f, 0.f}), rig.SpawnScarecrow({9.2f, 0.f})};
    Drop(rig, "templates/bullet.json", {9.f, 0.f});
    rig.Tick(3);
    // Both enemies lose 7 from 1000, once each: the first contact does not use up the bullet for
    // the second, and three ticks do not repeat the damage.
    for (const auto& enemy : enemies) EXPECT_EQ(enemy->Health(), 993.f);
}

TEST(Bullet, OutlivesItsLevelAndARocketKeepsItsWeaponsLastPower) {
    TowerRig rig;
    const Ref<Bullet> bullet = Drop(rig, "templates/bullet.json", {9.f, 0.f});
    const Ref<Bullet> rocket = Drop(rig, "templates/rocket.json", {9.f, 5.f});
    // Raised after the rocket was launched, and still the rocket hits with 40. The power has to be
    // kept by the rocket, because the load removes the weapon it came from.
    rig.tower->playerOnTower->playerWeapon->SetAttackPower(40.f, false);
    rig.LoadLevel();

    rig.Spawn("templates/road.json", {.position = Vec3(9.f, 0.f, 0.f)}).SetTag("Bottom road");
    const Scarecrow& shot = rig.SpawnScarecrow({9.f, 0.f});
    const Scarecrow& struck = rig.SpawnScarecrow({9.f, 5.f});
    const Scarecrow& beside = rig.SpawnScarecrow({10.f, 5.f});
    const Scarecrow& clear = rig.SpawnScarecrow({10.2f, 5.f});
    rig.Tick();
    // Both must be gone: the expression is true if either one is left.
    EXPECT_FALSE(bullet || rocket);
    EXPECT_EQ(rig.Count("Mark"), 0);
    EXPECT_EQ(shot.Health(), 1000.f);
    EXPECT_EQ(struck.Health(), 960.f);
    // An enemy 1 unit from the impact takes the full 40, while one at 1.2 units takes nothing.
    EXPECT_EQ(beside.Health(), 960.f);
    EXPECT_EQ(clear.Health(), 1000.f);
}

TEST(Blow, PushesForAMomentAndIsGoneAfterTwoSeconds) {
    TowerRig rig;
    int hits = 0;
    rig.SpawnScarecrow({9.f, 0.f}).OnDamageTaken.Attach(rig.listener, [&](float, Vec3) { ++hits; });
    const Ref<Blow> blow = rig.Spawn<Blow>("templates/blast.json", {.position = Vec3(9.f, 0.f, 0.f)});
    blow->Init(0.f, 2.f, 1.f, 1.f);
    rig.Tick(10);
    EXPECT_TRUE(blow->Owner().Find("Push")->IsActive());
    rig.Tick(4);
    // The push is on at tick 10 and off by tick 14, long before the blow itself disappears at
    // about tick 120.
    EXPECT_FALSE(blow->Owner().Find("Push")->IsActive());
    rig.Tick(108);
    EXPECT_FALSE(blow);
    // A blow with power 0 must not even report a hit.
    EXPECT_EQ(hits, 0);
}

TEST(Blow, HitsEnemiesWhoseColliderIsATrigger) {
    TowerRig rig;
    Healthable& enemy = rig.Spawn<Scarecrow>("templates/trigger_scarecrow.json", {.position = Vec3(9.f, 0.f, 0.f)});
    enemy.InitHealth(1000.f);
    rig.Spawn<Blow>("templates/blast.json", {.position = Vec3(9.f, 0.f, 0.f)}).Init(5.f, 0.f, 1.f, 1.f);
    // No tick lies between Init and this check, so the damage is dealt within Init.
    EXPECT_EQ(enemy.Health(), 995.f);
}

TEST(BulletsHolder, FiresEveryFifthStepFromTheSixthButNeverWithoutAWeapon) {
    TowerRig rig;
    // This emitter belongs to no weapon and must stay silent; any bullet from it would upset the
    // counts below.
    rig.Spawn("templates/emitter.json");
    rig.BuyBlock(WeaponType::third);
    // The steps add up to 5, 6, 10 and 11, so the shots fall on steps 6 and 11.
    for (const auto& [steps, bullets] : {std::pair{5, 0}, {1, 1}, {4, 1}, {1, 2}}) {
        rig.Tick(steps);
        EXPECT_EQ(rig.Count("Bullet"), bullets);
    }
}

}  // namespace

}  // namespace stackwagon

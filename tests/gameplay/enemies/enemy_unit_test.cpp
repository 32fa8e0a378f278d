/*
 * Builds single enemies and checks their kind, road, skin, movement, attacks and death. Tests
 * place targets relative to a unit, call AttackCheck or Move by hand, and read health, velocity or
 * the nodes left in the scene. Melee damage falls inside AttackCheck itself. A shooter merely
 * takes its stand there and does its damage later, through a shot that needs ticks to fly.
 */
#include <gtest/gtest.h>
#include <set>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/enemies/attack_area.h"
#include "gameplay/enemies/enemy_attacker.h"
#include "gameplay/enemies/enemy_bullet.h"
#include "gameplay/enemies/enemy_distance_attack_component.h"
#include "gameplay/enemies/enemy_mover.h"
#include "support/level_rig.h"

namespace stackwagon {

namespace {

const Sprite* SpriteOf(SimpleEnemy& unit, std::string_view part) {
    return unit.Owner().Find(part)->Require<SpriteRenderer>().sprite;
}

Vec2 Beside(const SimpleEnemy& unit, float x, float y = 0.f) {
    return Vec2(unit.Owner().Position()) + Vec2(x, y);
}

// Raises the animation's event by hand, so no animation has to play. It returns the first node
// named Shot, so it suits a scene with one shot, and at() throws if none was fired.
EnemyBullet& Shoot(LevelRig& rig, SimpleEnemy& shooter) {
    shooter.Owner().GetInChildren<EnemyDistanceAttackComponent>()->OnAnimationEvent("ShotEvent", 0);
    return rig.Named("Shot").at(0)->Require<EnemyBullet>();
}

TEST(EnemyFactory, ClampsTheKindAndGrowsItWithTheLevel) {
    const struct {
        // Kinds outside the list are pulled to its ends: -1 becomes 0 and 9 becomes 1. Kind 1
        // grows from 20 attack and 300 health at show number 2 to 40 and 900 at show number 50.
        int kind, showNumber, builtKind;
        float attack, health;
    } cases[] = {{-1, 1, 0, 10.f, 100.f}, {1, 2, 1, 20.f, 300.f}, {9, 50, 1, 40.f, 900.f}};
    LevelRig rig;
    for (const auto& [kind, showNumber, builtKind, attack, health] : cases) {
        const SimpleEnemy& unit = rig.enemyFactory.CreateSimple(0.f, *rig.level, kind, showNumber, 0, 3);
        EXPECT_EQ(unit.Lvl, builtKind);
        EXPECT_EQ(unit.enemyAttacker->AttackPower(), attack);
        EXPECT_EQ(unit.Health(), health);
    }
}

TEST(EnemyFactory, UsesEveryRoadAndEverySkin) {
    LevelRig rig;
    std::set<int> roads;
    std::set<const Sprite*> heads;
    // Road and head vary from unit to unit; forty units are enough for all three roads and both
    // heads to turn up.
    for (int i = 0; i < 40; ++i) {
        SimpleEnemy& unit = rig.AddUnit();
        const Node& collider = unit.damageableCollider->Owner();
        EXPECT_EQ(collider.Layer(), rig.content.World().Layer("enemyRoad" + std::to_string(unit.RoadNumber)));
        EXPECT_EQ(collider.Tag(), "Enemy");
        EXPECT_NEAR(unit.Owner().Position().y, static_cast<float>(unit.RoadNumber) - 3.9f, 1e-5f);
        roads.insert(unit.RoadNumber);
        heads.insert(SpriteOf(unit, "Head"));
    }
    EXPECT_EQ(roads, (std::set{1, 2, 3}));
    EXPECT_EQ(heads, (std::set{rig.Art("b"), rig.Art("c")}));
}

TEST(Skins, LevelsTakeTheConfigsInTurn) {
    LevelRig rig;
    EXPECT_EQ(SpriteOf(rig.AddUnit(LevelRig::Shooter, 0.f, 1), "Head"), rig.Art("b"));
    EXPECT_EQ(SpriteOf(rig.AddUnit(LevelRig::Shooter, 0.f, 2), "Head"), rig.Art("a"));
}

TEST(Skins, APartOfTheWrongLengthIsSkippedAndTheOthersAreWorn) {
    LevelRig rig(ContentFiles{{"records/parts.json", R"({
        "EnemyBottomSkins": [{"SkinSpritesByOrder": ["art/a.svg", "art/b.svg"]}],
        "EnemyBodySkins": [{"SkinSpritesByOrder": []}], "EnemyHeadSkins": [{"SkinSpritesByOrder": ["art/c.svg"]}]})"}});
    // Two sprites for the feet and none for the trunk do not match those parts, so both stay bare,
    // while the head's single sprite fits.
    SimpleEnemy& unit = rig.AddUnit();
    EXPECT_EQ(SpriteOf(unit, "Feet"), nullptr);
    EXPECT_EQ(SpriteOf(unit, "Trunk"), nullptr);
    EXPECT_EQ(SpriteOf(unit, "Head"), rig.Art("c"));
}

TEST(EnemyUnit, IsPushedUpToItsSpeedLimitAndSetBackBeyondIt) {
    LevelRig rig;
    SimpleEnemy& unit = rig.AddUnit();
    unit.mover->_rigidbody2D->SetVelocity({-2.f, 0.f});
    unit.Move();
    rig.Tick();
    // A push of 8 per second squared over a tick of 1/60 second adds about 0.133. It is still
    // granted at 2, because that speed is at the limit and not beyond it.
    EXPECT_NEAR(unit.mover->GetVelocity().x, -2.f - 8.f / 60.f, 1e-4f);
    unit.Move();
    // At 2.133 the unit is too fast: x goes straight back to -2, and y gains 8/60 at once, without
    // waiting for a tick.
    EXPECT_EQ(unit.mover->GetVelocity().x, -2.f);
    EXPECT_NEAR(unit.mover->GetVelocity().y, 8.f / 60.f, 1e-4f);
}

TEST(EnemyUnit, DiesOnceAndLiesStillUntilItIsRemoved) {
    LevelRig rig;
    const Ref<SimpleEnemy> unit = rig.AddUnit();
    const Healthable& target = rig.AddTarget(Beside(*unit, -1.f));
    int hits = 0;
    unit->OnDamageTaken.Attach(rig.listener, [&](float, Vec3) { ++hits; });
    // Asks for another death from inside the first one, which would recurse if dying were not
    // limited to once.
    unit->OnDied.Attach(rig.listener, [&] { unit->ForceKill(); });
    // The unit gets some speed first, so that an unchanged position later shows that death has
    // stopped the body.
    unit->mover->_rigidbody2D->SetVelocity({-1.f, 1.f});
    unit->SetSortingOrder(-400);

    unit->ForceKill();
    unit->ForceKill();
    unit->AttackCheck({});
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(target.Health(), 1000.f);
    EXPECT_FALSE(unit->damageableCollider->IsEnabled());
    ASSERT_EQ(rig.Named("Remains").size(), 1u);
    EXPECT_EQ(rig.Named("Remains")[0]->Require<SortingGroup>().sortingOrder, 200);

    const Vec3 position = unit->Owner().Position();
    rig.Tick(85);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->Owner().Position(), position);
    rig.Tick(10);
    EXPECT_FALSE(unit);
}

TEST(EnemyAttack, MeleeHitsEveryPartOfTheTowerInReachAndNothingElse) {
    LevelRig rig;
    SimpleEnemy& unit = rig.AddUnit();
    SimpleEnemy& friendInReach = rig.AddUnit();
    friendInReach.Owner().SetPosition(Vec3(Beside(unit, -1.f), 0.f));
    const Healthable& behind = rig.AddTarget(Beside(unit, 1.f));
    // The reach lies to the left, so the target on the right is outside it, and a fellow enemy
    // within it does not count. With nothing to hit, no attack begins.
    unit.AttackCheck({});
    EXPECT_FALSE(unit.enemyAttacker->InAttackNow());

    const Healthable& lower = rig.AddTarget(Beside(unit, -1.f, -0.5f));
    const Healthable& upper = rig.AddTarget(Beside(unit, -1.f, 0.5f));
    unit.AttackCheck({});
    unit.AttackCheck({});
    EXPECT_TRUE(unit.enemyAttacker->InAttackNow());
    // Two checks at 10 each give 1000 - 20 = 980. Both parts take the full damage; it is not
    // shared between them.
    EXPECT_EQ(lower.Health(), 980.f);
    EXPECT_EQ(upper.Health(), 980.f);
    EXPECT_EQ(behind.Health(), 1000.f);
    EXPECT_EQ(friendInReach.Health(), 100.f);
}

TEST(EnemyAttack, AShooterStandsStillAndHurtsOnlyThroughItsShot) {
    LevelRig rig;
    SimpleEnemy& shooter = rig.AddUnit(LevelRig::Shooter);
    const Healthable& target = rig.AddTarget(Beside(shooter, -1.5f));
    shooter.mover->_rigidbody2D->SetVelocity({-1.f, 0.f});
    shooter.AttackCheck({});
    // During an attack Move brings the shooter to a halt instead of pushing it on, which clears
    // the speed set above.
    shooter.Move();
    EXPECT_EQ(shooter.mover->GetVelocity().x, 0.f);
    EXPECT_EQ(target.Health(), 1000.f);

    const Ref<EnemyBullet> shot = Shoot(rig, shooter);
    rig.Tick(30);
    EXPECT_FALSE(shot);
    EXPECT_EQ(target.Health(), 990.f);
    EXPECT_EQ(rig.Named("Splinters").at(0)->Parent(), &rig.level->Owner());
}

TEST(EnemyAttack, ShotsAreFasterAndSteeperAtATallerTowerAndExpire) {
    LevelRig rig;
    SimpleEnemy& shooter = rig.AddUnit(LevelRig::Shooter);
    shooter.SetSortingOrder(-400);
    // Four empty entries will do, since the list's length is what matters here. It gives the shot
    // a rise of 0.4 for each unit it flies forward.
    shooter.AttackCheck(TargetList(4));
    const Ref<Node> shot = Shoot(rig, shooter).Owner();

    const float scale = shot->LocalScale().x;
    const Vec2 velocity = shot->Require<Body>().Velocity();
    EXPECT_TRUE(scale >= 1.f && scale <= 1.2f) << scale;
    EXPECT_NEAR(velocity.x, -6.6f * scale, 1e-4f);
    EXPECT_NEAR(velocity.y, 0.4f * 6.6f * scale, 1e-4f);
    EXPECT_NEAR(glm::dot(Normalized(shot->LocalToWorld().yAxis), Normalized(velocity)), 1.f, 1e-4f);
    EXPECT_EQ(shot->Require<SortingGroup>().sortingOrder, -199);

    rig.Tick(55);
    EXPECT_TRUE(shot);
    rig.Tick(10);
    EXPECT_FALSE(shot);
    EXPECT_TRUE(rig.Named("Splinters").empty() && rig.Named("Dust").empty());
}

TEST(EnemyAttack, AShotThatMeetsRoadAndTowerAtOnceHurtsOnceAndShowsOneEffect) {
    LevelRig rig;
    SimpleEnemy& shooter = rig.AddUnit(LevelRig::Shooter);
    shooter.Owner().SetPosition({0.f, -2.5f, 0.f});
    Node& road = *rig.Named("Middle").at(0);
    road.SetTag("Middle road");
    // With this layer and the new tag the road is something the shot can strike, in addition to
    // the two targets.
    road.SetLayer(rig.content.World().Layer("PlayerTower"));
    const Healthable& first = rig.AddTarget(Beside(shooter, 0.f));
    const Healthable& second = rig.AddTarget(Beside(shooter, 0.f));

    Shoot(rig, shooter);
    rig.Tick(3);
    // Either target may be the one that is struck, so the sum is checked: 2000 - 10 = 1990. The
    // road decides the effect, so there is dust and no splinters.
    EXPECT_EQ(first.Health() + second.Health(), 1990.f);
    EXPECT_EQ(rig.Named("Dust").size(), 1u);
    EXPECT_TRUE(rig.Named("Splinters").empty());
}

}  // namespace

}  // namespace stackwagon

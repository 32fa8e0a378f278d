/*
 * Checks boosters from activation to impact: the timed boost of a block's weapon, the gunner's
 * throws, and the two kinds of projectile. Projectiles really fly through the physics, and the
 * tests rely on one sum: 6 units a second at 60 frames a second is a tenth of a unit per frame.
 * Dummy targets record the damage of each hit, so a test can tell one hit from two. Craters are
 * placed under the road node, which a test may destroy early.
 */
#include "data/booster_config.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "frame/constants.h"
#include "gameplay/boosters/block_weapon_booster_component.h"
#include "gameplay/boosters/booster_prefab.h"
#include "gameplay/boosters/player_booster_component.h"
#include "gameplay/enemies/enemy_tower.h"
#include "support/combat_dummies.h"
#include "support/gameplay_rig.h"

namespace stackwagon {

namespace {

// Power over mass gives the speed, so the blade's 12 over 2 matches the grenade's 6, for which no
// mass is set. The blade lives 120 frames and the grenade 60.
const ContentFiles BoosterFiles = {
    {"templates/effect.json", R"({"name": "Effect"})"},
    {"templates/blade.json", R"({"name": "Blade", "components": {
        "Body": {"mass": 2, "gravityScale": 0},
        "CircleCollider": {"radius": 0.5, "isTrigger": true},
        "BoosterPrefab": {"vectorPower": 12, "_timeToDestroy": 2, "_rigidbody2D": ".", "attackArea": ".",
                          "_contactFilter2D": {}}}})"},
    {"templates/grenade.json", R"({"name": "Grenade", "components": {
        "Body": {"gravityScale": 0},
        "CircleCollider": {"radius": 1, "isTrigger": true},
        "OnceDamageBoosterPrefab": {"vectorPower": 6, "_timeToDestroy": 1, "_rigidbody2D": ".", "attackArea": ".",
                                    "_contactFilter2D": {}, "_onDiedObject": "templates/effect.json",
                                    "_onDiedGroundHoleObj": "templates/effect.json"}}})"},
    {"templates/gunner.json", R"({"name": "Gunner", "components": {
        "Body": {"gravityScale": 0},
        "CircleCollider": {"radius": 0.1},
        "PlayerBoosterComponent": {"returnTime": 5, "boosterPrefab": "templates/grenade.json",
                                   "spawnBoosterPoint": ".", "playerCollider2D": "."}}})"},
};

struct Boosters : testing::Test, GameplayRig {
    Boosters() : GameplayRig(BoosterFiles) { Tick(); }

    /// Along the x axis from the origin, at 6 units a second and with an attack power of 40.
    Ref<BoosterPrefab> Throw(std::string_view path) {
        auto& projectile = Spawn<BoosterPrefab>(path);
        // The direction has a length of 3 but does not make the throw faster. The third argument
        // is the thrower's velocity, zero here.
        projectile.Init(40.f, {3.f, 0.f}, Vec2(0.f), &road, shakes);
        return projectile;
    }

    Node& AddObstacle(std::string_view tag, float x, Node* parent = nullptr) {
        Node& node = scene.CreateNode("Obstacle", parent);
        node.SetTag(tag);
        node.SetPosition({x, 0.f, 0.f});
        node.Add<CircleCollider>().SetRadius(0.4f);
        return node;
    }

    /// With two colliders.
    template <class Target = DummyTarget>
    Target& AddEnemy(float x) {
        Node& node = AddObstacle(PlayerTags::Enemy, x);
        // A second collider at the same place, on a child that has no target of its own. It
        // separates a hit per enemy from a hit per collider.
        AddObstacle(PlayerTags::Enemy, x, &node);
        return node.Add<Target>();
    }

    Node& road = scene.CreateNode("RoadEffects");
    DummyWeapon& weapon = scene.CreateNode("Weapon").Add<DummyWeapon>();
};

TEST_F(Boosters, AWeaponIsBoostedForItsTimeAndRefusesASecondBoostMeanwhile) {
    const Material plain, glowing;
    auto& sprite = weapon.Owner().Add<SpriteRenderer>();
    sprite.material = &plain;
    auto& booster = weapon.Owner().Add<BlockWeaponBoosterComponent>([&](auto& component) {
        component.returnTime = 5.f;
        component.spriteRenderers = {sprite};
        component.boosterMaterial = &glowing;
    });
    weapon.SetAttackPower(12.f, true);
    // Far beyond the three powers listed below, so the last of them, 40, is used.
    weapon.weaponData->level = 7;
    const BoosterConfig config{BoosterID::first, true, {20, 30, 40}};
    std::vector<bool> views;
    const auto activate = [&] {
        return booster.Activate(
            config, weapon, [&](bool on) { views.push_back(on); }, nullptr, shakes);
    };

    EXPECT_TRUE(activate());
    Tick(60);
    EXPECT_FALSE(activate());
    // Frame 299 of the 300 that 5 seconds take. Had the refused call at frame 60 restarted the
    // time, the boost would outlast the next tick.
    Tick(239);
    EXPECT_EQ(weapon.CurrentAttackPower(), 40.f);
    // The boost touches the current power only, so the starting power still reads 12.
    EXPECT_EQ(weapon.StartAttackPower(), 12.f);
    EXPECT_EQ(sprite.material, &glowing);

    Tick();
    EXPECT_EQ(weapon.CurrentAttackPower(), 12.f);
    EXPECT_EQ(sprite.material, &plain);
    // One pair for one boost: the refused call did not reach the view.
    EXPECT_EQ(views, (std::vector{true, false}));

    EXPECT_TRUE(activate());
    // The end of a boost takes back what the boost added and does not restore an old value: 40 + 3
    // - 28 = 15.
    weapon.SetAttackPower(weapon.CurrentAttackPower() + 3.f, false);
    Tick(301);
    EXPECT_EQ(weapon.CurrentAttackPower(), 15.f) << "a buff taken during the boost stays";
}

TEST_F(Boosters, TheGunnerThrowsEveryTimeAndAddsHisOwnVelocity) {
    auto& booster = Spawn<PlayerBoosterComponent>("templates/gunner.json");
    booster.Owner().Require<Body>().SetVelocity({1.f, 2.f});
    // Three activations at once give two grenades: the id that is not the player's is ignored, and
    // the gunner's return time does not hold back his second throw.
    for (const BoosterID id : {BoosterID::playerBooster, BoosterID::first, BoosterID::playerBooster}) {
        booster.Activate({id, false, {40}}, weapon, &road, shakes);
    }
    Tick();
    const auto grenades = scene.FindAll<BoosterPrefab>();
    ASSERT_EQ(grenades.size(), 2u);
    // The throw's 6 along x plus the gunner's own (1, 2).
    EXPECT_EQ(grenades[0]->_rigidbody2D->Velocity(), Vec2(7.f, 2.f));
}

TEST_F(Boosters, AProjectileHitsEachEnemyOnceAndEndsWithItsTime) {
    const auto& near = AddEnemy(3.f);
    const auto& far = AddEnemy(11.f);
    const auto blade = Throw("templates/blade.json");
    // 11.5 units of flight. The blade first touches the far enemy at 11 - 0.4 - 0.5 = 10.1 units
    // and has 5 frames left to live.
    Tick(115);
    EXPECT_TRUE(blade);
    EXPECT_EQ(near.hits, std::vector{40.f});
    EXPECT_EQ(far.hits, std::vector{40.f});
    Tick(10);
    EXPECT_FALSE(blade);
}

TEST_F(Boosters, AProjectileEndsOnTheEnemyTowerAndOnTheMiddleRoadOnly) {
    AddObstacle(PlayerTags::UpperRoad, 2.f);
    const auto& fort = AddEnemy<HitRecorder<EnemyTower>>(5.f);
    auto blade = Throw("templates/blade.json");
    // Contact comes at 5 - 0.9 = 4.1 units, about frame 41. The upper road at 2 was passed on the
    // way, and the blade's own time would end only at frame 120.
    Tick(50);
    EXPECT_FALSE(blade);
    EXPECT_EQ(fort.hits, std::vector{40.f});

    AddObstacle(PlayerTags::MiddleRoad, 2.f);
    blade = Throw("templates/blade.json");
    // Two units of flight, enough to meet the road at 1.1 but not the tower at 5, so only the road
    // can have ended this one.
    Tick(20);
    EXPECT_FALSE(blade);
}

TEST_F(Boosters, AGrenadeHitsNothingInFlightAndThenEveryColliderAround) {
    const auto& passed = AddEnemy(3.f);
    const auto& reached = AddEnemy(6.5f);
    const auto grenade = Throw("templates/grenade.json");
    // The grenade explodes after 60 frames, near x = 6. With its radius of 1 it has touched both
    // enemies in flight, but only the one at 6.5 is still within reach.
    Tick(65);
    EXPECT_FALSE(grenade);
    EXPECT_TRUE(passed.hits.empty());
    // One hit for each of the two colliders, unlike the blade, which hits an enemy once.
    EXPECT_EQ(reached.hits, (std::vector{40.f, 40.f}));
    ASSERT_EQ(road.Children().size(), 1u);
    // The tolerance allows for two frames of flight.
    EXPECT_NEAR(road.Children()[0]->Position().x, 6.f, 0.2f);
}

TEST_F(Boosters, AGrenadeThatOutlivesItsLevelExplodesWithoutACrater) {
    const auto& enemy = AddEnemy(6.5f);
    Throw("templates/grenade.json");
    // Destroyed while the grenade is in the air, as happens when a level ends. The explosion must
    // still do its damage.
    road.Destroy();
    Tick(65);
    EXPECT_EQ(enemy.hits.size(), 2u);
    // The one effect is that of the explosion itself. A crater placed at the root for want of a
    // road would make it two.
    EXPECT_EQ(std::ranges::count(scene.Roots(), "Effect", [](const auto& root) { return root->Name(); }), 1);
}

}  // namespace

}  // namespace stackwagon

/*
 * Hits, heals and protects a scarecrow, then checks its health, its events and the view that shows
 * the damage. A hit is subtracted first and reported next, and death follows the report. Flash and
 * health bar react at once and then play out over later ticks.
 */
#include <fmt/format.h>

#include "engine/render/sprite_renderer.h"
#include "gameplay/health/invulnerability_handler.h"
#include "support/tower_rig.h"

namespace stackwagon {

namespace {

TEST(Healthable, ReportsALethalHitAndThenDiesOnce) {
    TowerRig rig;
    Scarecrow& scarecrow = rig.SpawnScarecrow({3.f, 4.f}, 10.f);
    std::vector<std::string> heard;
    scarecrow.OnDamageTaken.Attach(rig.listener, [&](float damage, Vec3 at) {
        heard.push_back(fmt::format("{:g} at {:g},{:g} leaves {:g}", damage, at.x, at.y, scarecrow.Health()));
    });
    scarecrow.OnDied.Attach(rig.listener, [&] { heard.push_back("died"); });

    scarecrow.TakeDamage(4.f, {1.f, 2.f, 0.f}, {}, false);
    Hit(scarecrow, 6.f);
    scarecrow.ForceKill();

    // The last entry comes from ForceKill on a target already dead: it deals the full 10 and is
    // reported at -10, yet brings no second death, and health reads 0 again afterwards.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"4 at 1,2 leaves 6", "6 at 3,4 leaves 0", "died", "10 at 3,4 leaves -10"}));
    EXPECT_EQ(scarecrow.Health(), 0.f);
    EXPECT_FALSE(scarecrow.Owner().IsActive());
    EXPECT_EQ(rig.Count("Mark"), 1);
}

TEST(Healthable, IsProtectedUntilTheFirstOfTwoOverlappingRunsEnds) {
    TowerRig rig;
    Scarecrow& scarecrow = rig.SpawnScarecrow({}, 10.f);
    scarecrow.InvulnerabilityHandler->StartInvulnerability(1.f);
    rig.Tick(30);
    scarecrow.InvulnerabilityHandler->StartInvulnerability(1.f);
    // At 58 ticks the first run of one second still protects. At 62 it has ended and taken the
    // protection with it, although the second run would last until 90.
    rig.Tick(28);
    Hit(scarecrow, 1.f);
    EXPECT_EQ(scarecrow.Health(), 10.f);
    rig.Tick(4);
    Hit(scarecrow, 1.f);
    EXPECT_EQ(scarecrow.Health(), 9.f);
}

TEST(Healthable, HealsInWholePointsAndGrowsFromItsUnbuffedMaximum) {
    TowerRig rig;
    Scarecrow& scarecrow = rig.SpawnScarecrow({});
    scarecrow.SetMaxHealth(200.f);
    Hit(scarecrow, 10.f);
    scarecrow.Heal(0.9f);
    EXPECT_EQ(scarecrow.Health(), 191.f);
    scarecrow.Heal(50.f);
    EXPECT_EQ(scarecrow.Health(), 200.f);
    scarecrow.ApplyHealthBuff(10.f, 0.f);
    scarecrow.ApplyHealthBuff(10.f, 1.f);
    // Both raises of 10 percent start from 200, which gives 240 and not 242. The second also heals
    // 1 percent of 240, unrounded: 200 + 2.4.
    EXPECT_FLOAT_EQ(scarecrow.CurrentFullHealth(), 240.f);
    EXPECT_FLOAT_EQ(scarecrow.Health(), 202.4f);
}

TEST(HealthableView, FlashesOnceForABurstOfHitsWhileTheBarShowsEach) {
    TowerRig rig;
    Scarecrow& scarecrow = rig.SpawnScarecrow({}, 10.f);
    Node& node = scarecrow.Owner();
    const Color& color = node.Find("Art")->Require<SpriteRenderer>().color;
    EXPECT_FALSE(node.Find("Bar")->IsActive());

    Hit(scarecrow, 1.f);
    EXPECT_EQ(color.r, 0.4f);
    EXPECT_TRUE(node.Find("Bar")->IsActive());
    rig.Tick(20);
    Hit(scarecrow, 4.f);
    // A restarted flash would put red back at 0.4. The fill jumps to 5 / 10 at once, while the
    // trail lags behind and catches up within the next 11 ticks.
    EXPECT_LT(color.r, 0.1f);
    EXPECT_EQ(node.Find("Fill")->LocalScale().x, 0.5f);
    EXPECT_GT(node.Find("Trail")->LocalScale().x, 0.9f);

    rig.Tick(11);
    EXPECT_EQ(color.r, 0.f);
    EXPECT_EQ(node.Find("Trail")->LocalScale().x, 0.5f);
    EXPECT_EQ(node.Find("Art")->LocalScale(), Vec2(1.f));
}

}  // namespace

}  // namespace stackwagon

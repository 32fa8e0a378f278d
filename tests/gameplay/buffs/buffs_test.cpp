/*
 * Checks how kills fill an experience bar and how buffs change a holder's damage and health. The
 * experience part sends a table of kills through one service and counts its full-bar signal. The
 * buff parts put a dummy target and weapon on a scene node, pass a config to the handler or the
 * controller, and read the result back from the weapon, the health and the effect node.
 */
#include "frame/level_service.h"
#include "gameplay/buffs/buff_handler.h"
#include "gameplay/buffs/buffs_controller.h"
#include "gameplay/buffs/xp_service.h"
#include "support/combat_dummies.h"
#include "support/engine_rig.h"

namespace stackwagon {

namespace {

TEST(Experience, FillsLevelByLevelDropsTheExcessAndResetsOnLoad) {
    LevelService levels;
    const XpConfigs configs{{1, 2}, {3, 5}};
    XpService xp(levels, &configs);
    int fills = 0;
    xp.OnXpFull.Attach(xp, [&] { ++fills; });

    // The tables give 1 or 2 points a kill and bars of 3, then 5. Level 7 pays 2 like the last
    // entry. In the fifth row 4 + 2 = 6 overfills the bar of 5: it reads 6 / 5 = 1.2 while the
    // points are already 0, and the spare point is lost. The last size then stays in use, so one
    // more point gives 1 / 5.
    const struct {
        int enemyLvl;
        float xp, bar;
        int fills;
    } kills[] = {{0, 1, 1 / 3.f, 0}, {1, 0, 1, 1}, {7, 2, 0.4f, 1}, {1, 4, 0.8f, 1}, {1, 0, 1.2f, 2}, {0, 1, 0.2f, 2}};
    for (const auto& kill : kills) {
        xp.AddXp(kill.enemyLvl);
        EXPECT_EQ(xp.Xp(), kill.xp);
        EXPECT_FLOAT_EQ(xp.XpNormalized(), kill.bar);
        EXPECT_EQ(fills, kill.fills);
    }

    levels.LoadLevel();
    xp.AddXp(0);
    EXPECT_FLOAT_EQ(xp.XpNormalized(), 1 / 3.f);
}

TEST(DamageBuff, ReachesOnlyItsTargetsAndAddsUpLinearly) {
    using enum BuffTarget;
    const struct {
        BuffTarget meantFor, holder;
        bool allWeapons;
        WeaponType limitedTo;
        bool applies;
    } cases[] = {
        {block, block, false, WeaponType::first, true},    {block, block, false, WeaponType::second, false},
        {block, block, true, WeaponType::second, true},    {block, player, true, WeaponType::first, false},
        {player, player, false, WeaponType::second, true}, {player, block, true, WeaponType::first, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        EngineRig rig;
        Node& node = rig.scene.CreateNode("Holder");
        auto& holder = node.Add<DummyTarget>();
        auto& weapon = node.Add<DummyWeapon>();
        weapon.SetAttackPower(50.f, true);
        const BuffConfig buff{each.meantFor, BuffType::damageIncrease, each.allWeapons, each.limitedTo, {}, {}, 10.f};

        EXPECT_FALSE(BuffHandler::Handle(buff, holder, nullptr, each.holder));
        EXPECT_EQ(BuffHandler::Handle(buff, holder, &weapon, each.holder), each.applies);
        // A second helping tells adding from compounding: 50 + 5 + 5 = 60, whereas 10 percent on
        // top of 55 would end at 60.5.
        BuffHandler::Handle(buff, holder, &weapon, each.holder);
        EXPECT_EQ(weapon.CurrentAttackPower(), each.applies ? 60.f : 50.f);
    }
}

TEST(HealthBuff, RaisesTheMaximumHealsAndSharesALoneEffectWithTheDamageBuff) {
    EngineRig rig;
    Node& node = rig.scene.CreateNode("Holder");
    Node& effect = rig.scene.CreateNode("Effect");
    effect.SetActive(false);
    auto& buffs = node.Add<BuffsController>([&](auto& controller) { controller.synergyEffects = {effect}; });
    auto& holder = node.Add<DummyTarget>();
    holder.InitHealth(200.f);
    holder.SetMaxHealth(200.f);
    holder.Healthable::TakeDamage(100.f, {}, {}, false);
    const BuffConfig health{.buffType = BuffType::maxHealthIncrease, .percents = 10.f};

    buffs.ApplyBuff(health, holder, nullptr, BuffTarget::player);
    EXPECT_FALSE(effect.IsActive());
    buffs.ApplyBuff(health, holder, nullptr, BuffTarget::block);
    EXPECT_FLOAT_EQ(holder.CurrentFullHealth(), 220.f);
    // 100 were left, and the buff heals 66, which is 30 percent of the new maximum of 220.
    EXPECT_FLOAT_EQ(holder.Health(), 166.f);

    // Put out by hand, so that the last check depends on the damage buff alone.
    effect.SetActive(false);
    const BuffConfig damage{.buffType = BuffType::damageIncrease, .allWeapons = true};
    buffs.ApplyBuff(damage, holder, &node.Add<DummyWeapon>(), BuffTarget::block);
    EXPECT_TRUE(effect.IsActive());
}

}  // namespace

}  // namespace stackwagon

/*
 * Covers the path of a tower from its saved JSON text to live blocks and back. Text that cannot be
 * read is moved to another key and replaced by an empty tower, while readable text with odd values
 * is mended field by field. The shop tests then buy, upgrade, shift and sell through the towers
 * service and compare the written text, because live blocks and saved data must change together.
 * Expected texts are built in the exact field order of the writer.
 */
#include <fmt/format.h>

#include <limits>

#include "gameplay/prices.h"
#include "support/tower_rig.h"

namespace stackwagon {

namespace {

using SavedList = BlockDataStorage::SerializableBlocksList;
constexpr int Largest = std::numeric_limits<int>::max();

// Doubled braces stand for literal ones in the format string. The order of the fields matters, as
// the results are compared as plain text, and the weapon's own cost is fixed at 0.
std::string BlockText(int blockLvl, int order, int type, int level, int stage, int logicalStage, int cost) {
    return fmt::format(R"({{"blockLvl":{},"orderInTower":{},"weaponData":{{"weaponType":{},"level":{},"stage":{},)"
                       R"("logicalStage":{},"cost":0}},"cost":{}}})",
                       blockLvl, order, type, level, stage, logicalStage, cost);
}

std::string TowerText(const std::string& blocks) {
    return R"({"list":[)" + blocks + "]}";
}

TEST(SavedTower, IsRebuiltAndWrittenBackByteForByte) {
    // There are two block levels, so level 2 wraps to the first and gives 100 health, while level
    // 1 gives 200. The weapon's power doubles per stage from 1000 at level 1, thus 1000 * 2 * 2 *
    // 2 = 8000 at stage 3. Type 0 means no weapon.
    const std::string text = TowerText(BlockText(1, 0, 0, 0, 0, 0, 45) + "," + BlockText(2, 1, 1, 1, 3, 9, 700));
    TowerRig rig(text);
    rig.towers->SaveOrder();
    EXPECT_EQ(rig.Saved(), text);
    EXPECT_EQ(rig.BlockAt(0).Health(), 200.f);
    EXPECT_EQ(rig.BlockAt(0).CurrentWeapon(), nullptr);
    EXPECT_EQ(rig.BlockAt(1).Health(), 100.f) << "block levels wrap round";
    EXPECT_EQ(rig.BlockAt(1).CurrentWeapon()->CurrentAttackPower(), 8000.f);
}

TEST(SavedTower, ThatCannotBeReadIsSetAsideAndStartsEmpty) {
    for (const std::string& text : std::vector<std::string>{
             "", R"({"list":[{"blockLvl":1)", "[]", "null", R"({"list":{}})", R"({"list":[3]})", R"({"list":[null]})",
             R"({"list":[{"cost":"9"}]})", R"({"list":[{"weaponData":[]}]})", "\xff\xfe", std::string(100000, '[')}) {
        SettingsStore settings;
        settings.SetString("BlocksDataKey", text);
        EXPECT_EQ(BlocksProgress(settings).Count(), 0) << text;
        EXPECT_EQ(settings.GetString("BlocksDataKey.damaged", "absent"), text);
        EXPECT_EQ(settings.GetString("BlocksDataKey"), TowerText(""));
    }

    SettingsStore settings;
    for (const std::string text : {"first", "second", "third"}) {
        settings.SetString("BlocksDataKey", text);
        // Constructing the object is what reads the settings and sets bad text aside. A later
        // failure gets a numbered key, so it does not overwrite what was kept before.
        BlocksProgress{settings};
    }
    EXPECT_EQ(settings.GetString("BlocksDataKey.damaged"), "first");
    EXPECT_EQ(settings.GetString("BlocksDataKey.damaged-2"), "second");
    EXPECT_EQ(settings.GetString("BlocksDataKey.damaged-3"), "third");
}

TEST(SavedTower, KeepsAllThatMakesSense) {
    const struct {
        std::string block, mended;
    } cases[] = {
        {R"({"colour":"red"})", BlockText(0, 0, 0, 0, 0, 0, 0)},
        {BlockText(-1, 4, 2, -3, -1, -19, -50), BlockText(0, 0, 2, 0, 0, 0, 0)},
        {BlockText(1, -1, 3, 7, 99, 42, 50), BlockText(1, 0, 3, 7, 5, 42, 50)},
        {BlockText(1, 0, 4, 1, 2, 8, 50), BlockText(1, 0, 0, 0, 0, 0, 50)},
        {BlockText(1, 0, -1, 1, 2, 8, 50), BlockText(1, 0, 0, 0, 0, 0, 50)},
        {R"({"blockLvl":4294967297,"cost":1e30,"weaponData":{"weaponType":4294967297}})",
         BlockText(Largest, 0, 0, 0, 0, 0, Largest)},
    };
    for (const auto& [block, mended] : cases) {
        const auto saved = SavedList::FromJson(TowerText(block));
        ASSERT_TRUE(saved) << block;
        EXPECT_EQ(saved->ToJson(), TowerText(mended));
    }

    // Of seven blocks the first six are kept, so the last one left is the one with cost 6.
    const auto tall = SavedList::FromJson(TowerText(R"({},{},{},{},{},{"cost":6},{"cost":7})")).value().list;
    ASSERT_EQ(tall.size(), 6u);
    EXPECT_EQ(tall.back()->orderInTower, 5);
    EXPECT_EQ(tall.back()->cost, 6);
}

TEST(SavedTower, WithHugeNumbersIsBuiltAndPricedAsTheLastLevel) {
    TowerRig rig(TowerText(BlockText(Largest, 0, 1, Largest, Largest, 0, Largest)));
    Block& block = rig.BlockAt(0);
    EXPECT_EQ(block.CurrentWeapon()->CurrentAttackPower(), 32000.f);
    EXPECT_EQ(rig.weapons.GetUpgradePriceConfig(*block.blockData->weaponData).startPrice, 300);
    EXPECT_FALSE(rig.towers->CanUpgradeWeapon(*block.blockData));
    EXPECT_FALSE(rig.towers->CanUpgradeBlock(*block.blockData));
    // The cost is already the largest int, so adding 10 has to leave it there; wrapping would make
    // it negative.
    rig.towers->AddBlockCost(block, 10);
    EXPECT_EQ(block.blockData->cost, Largest);
    EXPECT_EQ(GrownPrice(10, 1.5f, block.blockData->blockLvl), Largest);
}

TEST(TowerShop, AWeaponEvolvesAfterFiveUpgradesAndEndsAtTheLastStageOfItsLastLevel) {
    TowerRig rig;
    Block& block = rig.BuyBlock(WeaponType::first);
    const Ref<BlockWeapon> bought = block.CurrentWeapon();
    std::vector<float> powers;
    // The bound of 20 ends the loop if upgrades never run out. Eleven are expected: five stages
    // within level 0, the step to level 1, then five more stages.
    while (rig.towers->CanUpgradeWeapon(*block.blockData) && powers.size() < 20) {
        rig.towers->UpgradeWeapon(*block.blockData);
        rig.Tick(4);
        powers.push_back(block.CurrentWeapon()->StartAttackPower());
        // The first five upgrades keep the same weapon object. The sixth replaces it, so the Ref
        // to the bought one turns empty.
        EXPECT_EQ(static_cast<bool>(bought), powers.size() <= 5);
    }
    EXPECT_EQ(powers, (std::vector<float>{20, 40, 80, 160, 320, 1000, 2000, 4000, 8000, 16000, 32000}));
    EXPECT_EQ(rig.Saved(), TowerText(BlockText(0, 0, 1, 1, 5, 11, 20)));

    rig.Tick(30);
    EXPECT_NEAR(block.CurrentWeapon()->Owner().LocalScale().x, 1.f, 1e-4f) << "quick upgrades must not swell it";
}

TEST(TowerShop, KeepsTheLiveAndTheSavedBlocksInStep) {
    TowerRig rig;
    rig.BuyBlock(WeaponType::first);
    rig.BuyBlock(WeaponType::second);
    Block& lowest = rig.BuyBlock(WeaponType::none, BlockAttachPos::bottom);
    rig.towers->UpgradeBlock(*lowest.blockData);
    EXPECT_FALSE(rig.towers->CanUpgradeBlock(*lowest.blockData));
    // The bottom block was inserted at index 0, so the order is none, first, second. Moving index
    // 0 to 2 gives first, second, none, and selling index 0 leaves second, none.
    rig.towers->ShiftBlockInList(0, 2);
    rig.towers->SellBlock(0);
    rig.towers->SaveOrder();
    EXPECT_EQ(rig.Saved(), TowerText(BlockText(0, 0, 2, 0, 0, 0, 20) + "," + BlockText(1, 1, 0, 0, 0, 0, 20)));
    EXPECT_EQ(&rig.BlockAt(1), &lowest);
    EXPECT_EQ(lowest.Health(), 200.f);
    // The deck is at 1 and a block is 1 high, so index 1 sits at 2.
    EXPECT_FLOAT_EQ(lowest.Owner().Position().y, 2.f);

    // Two blocks plus five would be seven; the limit of six has to hold for both the saved and the
    // live list.
    for (int i = 0; i < 5; ++i) rig.towers->AddBlockClicked(0, 20, BlockAttachPos::top, true);
    EXPECT_EQ(rig.towers->BlocksCount(), 6);
    EXPECT_EQ(rig.towers->GameplayBlocks().size(), 6u);
}

TEST(TowerShop, ABlockThatAWinHasClearedAwayOffersNoUpgrades) {
    TowerRig rig;
    const BlockData& data = *rig.BuyBlock(WeaponType::first).blockData;
    rig.towers->ClearProgress();
    EXPECT_FALSE(rig.towers->CanUpgradeBlock(data));
    EXPECT_FALSE(rig.towers->CanUpgradeWeapon(data));
    // The block is no longer part of the tower, so the upgrade must do nothing: the stage stays 0
    // and the saved list stays empty.
    rig.towers->UpgradeWeapon(data);
    EXPECT_EQ(rig.towers->GetWeapon(data).stage, 0);
    EXPECT_EQ(rig.Saved(), TowerText(""));
}

}  // namespace

}  // namespace stackwagon

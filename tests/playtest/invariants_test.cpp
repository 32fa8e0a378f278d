/*
 * Breaks one thing at a time in a running game and checks that Invariants names exactly that, or
 * stays silent where the state is allowed. InvariantsRig starts the game with a known tower of
 * three blocks and makes one check that must pass, so whatever a later check reports comes from
 * the change a case made. The tables cover the shop and the stage in play, and further tests cover
 * the limits after which the game counts as stuck. The last test runs the monkey as a whole and
 * reads its output and exit code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "frame/general_progress_service.h"
#include "frame/player_keys.h"
#include "gameplay/enemies/enemy_factory.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/block_data_storage.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "gameplay/weapons/block_weapon.h"
#include "playtest/modes/modes.h"
#include "playtest/monkey/invariants.h"

namespace stackwagon {

namespace {

constexpr int Second = GameClock::TicksPerSecond;

using SavedTower = BlockDataStorage::SerializableBlocksList;
using Outcome = std::pair<std::string, int>;  // the broken invariant, and the frame

/// Three blocks: armed at the bottom and the top, bare in the middle.
void SaveThreeBlocks(SettingsStore& save) {
    BlockDataList blocks;
    for (const WeaponType weapon : {WeaponType::first, WeaponType::none, WeaponType::second}) {
        // The reference is to the block and not to the list's pointer, so it stays valid as the
        // list grows.
        BlockData& block = *blocks.emplace_back(std::make_shared<BlockData>());
        block.orderInTower = static_cast<int>(blocks.size()) - 1;
        // Writes into the WeaponData that the block already has. The bare block keeps its own as
        // it was made.
        if (weapon != WeaponType::none) *block.weaponData = {.weaponType = weapon, .stage = 2, .logicalStage = 2};
    }
    BlockDataStorage(save).UpdatePrefs(blocks);
}

/// The real game in the shop with that tower, its invariants checked once and found to hold.
struct InvariantsRig {
    Driver driver{{.prepareSave = SaveThreeBlocks}};
    // Declared after the driver because it is built from it.
    Invariants invariants;

    explicit InvariantsRig(StuckLimits limits = {}) : invariants(driver, limits) {
        EXPECT_TRUE(driver.Until(Phase::Shop, 10 * Second));
        // Besides proving the start sound, this check counts as the first frame in the shop, which
        // the test of the stuck limits relies on.
        EXPECT_EQ(Broken(), "") << "before anything was broken";
    }

    /// What the next check finds broken; empty if everything holds.
    std::string Broken() {
        try {
            invariants.Check();
            return "";
        } catch (const BrokenInvariant& broken) {
            return broken.what();
        }
    }

    /// Plays that many frames, with a check after each. The first broken invariant and its frame, from 1.
    Outcome Play(int frames) {
        // A run that finds nothing returns the full number of frames with an empty text, so one
        // Outcome comparison covers both results.
        for (int frame = 1; frame <= frames; ++frame) {
            driver.Wait();
            if (std::string broken = Broken(); !broken.empty()) return {broken, frame};
        }
        return {"", frames};
    }

    // The index counts from the bottom among the live blocks, so it shifts once a block has died;
    // at() throws if it is out of range.
    Block& BlockAt(std::size_t index) { return *driver.Service<TowerBlocksService>().GameplayBlocks().at(index); }
    // Needs an armed block, which in this tower is 0 or 2.
    BlockWeapon& WeaponOf(std::size_t index) { return *BlockAt(index).CurrentWeapon(); }

    /// Units made as the enemy side makes them, but past its cap.
    void PushUnits(int count) {
        auto& progress = driver.Service<GeneralProgressService>();
        LevelData& level = *driver.GetScene().Find<LevelData>();
        for (int i = 0; i < count; ++i) {
            driver.Service<EnemyFactory>().CreateSimple(20.f, level, 0, progress.LevelShowNumber(),
                                                        progress.LevelIndex(), progress.LevelsCount());
        }
    }

    /// Writes the tower to the save as it stands, but for that change.
    void SaveTowerChanged(const std::function<void(BlockDataList&)>& change) {
        BlockDataList copy;
        for (const auto& block : driver.Service<TowerBlocksService>().Blocks().List) {
            copy.push_back(std::make_shared<BlockData>(*block));
            // Copying a BlockData copies just the pointer to its weapon. Without a copy of the
            // weapon too, a change could reach the live tower and the two would still agree.
            copy.back()->weaponData = std::make_shared<WeaponData>(*block->weaponData);
        }
        change(copy);
        // Writes the text straight to its key, leaving the live list and its blocks untouched.
        driver.Save().SetString(PlayerKeys::BlocksDataKey, SavedTower{copy}.ToJson());
    }
};

const auto SwapBottomAndTop = [](BlockDataList& blocks) {
    std::swap(blocks[0], blocks[2]);
    // Renumbers after the swap, so the saved list is consistent in itself and differs from the
    // live tower by its order alone.
    for (int i = 0; i < 3; ++i) blocks[i]->orderInTower = i;
};
const auto RaiseMiddleBlock = [](BlockDataList& blocks) { ++blocks[1]->blockLvl; };

// Several rows come in pairs that fix a boundary: a wallet of -1 is broken and 0 is not, 101 units
// are too many and 100 are not. A doubled attack power is reported when set with true as the last
// argument and accepted when set with false.
TEST(Invariants, EachFindsItsBrokenStateInTheShop) {
    const struct {
        const char* broken;
        std::function<void(InvariantsRig&)> breakIt;
    } cases[] = {
        {"the wallet is negative",
         [](InvariantsRig& rig) { rig.driver.Save().SetInt(PlayerKeys::GeneralCoinsKey, -1); }},
        {"", [](InvariantsRig& rig) { rig.driver.Save().SetInt(PlayerKeys::GeneralCoinsKey, 0); }},
        {"the position of Block is not finite",
         [](InvariantsRig& rig) {
             rig.BlockAt(1).Owner().SetLocalPosition({NAN, 0.f, 0.f});
         }},
        {"the position of Block is not finite",
         [](InvariantsRig& rig) {
             // Infinity in z, where the row before puts NaN in x, so a test for NaN alone or of x
             // alone would miss one of them.
             rig.BlockAt(2).Owner().SetLocalPosition({0.f, 0.f, INFINITY});
         }},
        {"more than 100 units live", [](InvariantsRig& rig) { rig.PushUnits(101); }},
        {"", [](InvariantsRig& rig) { rig.PushUnits(100); }},
        {"the saved tower cannot be read",
         [](InvariantsRig& rig) {
             // Cut off in the middle, so it is not JSON at all. The next row parses but holds a
             // string where the list belongs, and must give the same message.
             rig.driver.Save().SetString(PlayerKeys::BlocksDataKey, R"({"list": [{"blockLvl": 0},)");
         }},
        {"the saved tower cannot be read",
         [](InvariantsRig& rig) { rig.driver.Save().SetString(PlayerKeys::BlocksDataKey, R"({"list": "three"})"); }},
        {"a block carries another weapon than its saved one",
         [](InvariantsRig& rig) {
             BlockWeapon& weapon = rig.WeaponOf(0);
             // The copy is equal in every value, so the row shows that the weapon must share the
             // very object its block holds.
             weapon.weaponData = std::make_shared<WeaponData>(*weapon.weaponData);
         }},
        {"a block carries another weapon than its saved one",
         [](InvariantsRig& rig) { rig.BlockAt(1).blockData->weaponData->weaponType = WeaponType::third; }},
        {"a weapon is not as strong as its saved stage",
         [](InvariantsRig& rig) { rig.WeaponOf(2).SetAttackPower(rig.WeaponOf(2).StartAttackPower() / 2.f, true); }},
        {"a weapon is not as strong as its saved stage",
         [](InvariantsRig& rig) { rig.WeaponOf(0).SetAttackPower(rig.WeaponOf(0).StartAttackPower() * 2.f, true); }},
        {"",
         [](InvariantsRig& rig) { rig.WeaponOf(0).SetAttackPower(rig.WeaponOf(0).StartAttackPower() * 2.f, false); }},
        {"the live blocks are not those of the saved list",
         [](InvariantsRig& rig) { rig.BlockAt(1).blockData = std::make_shared<BlockData>(*rig.BlockAt(1).blockData); }},
        {"the saved and the live tower differ", [](InvariantsRig& rig) { rig.SaveTowerChanged(RaiseMiddleBlock); }},
        {"the saved and the live tower differ", [](InvariantsRig& rig) { rig.SaveTowerChanged(SwapBottomAndTop); }},
        {"the saved and the live tower have other blocks",
         [](InvariantsRig& rig) {
             // Picks a block up. That excuses a different order, as the rows below show, but not a
             // block whose level differs.
             rig.driver.Press({540.f, 1000.f});
             rig.SaveTowerChanged(RaiseMiddleBlock);
         }},
        // A block in the air has left its place, and the new order is saved when it is dropped.
        {"",
         [](InvariantsRig& rig) {
             rig.driver.Press({540.f, 1000.f});
             rig.SaveTowerChanged(SwapBottomAndTop);
         }},
        {"",
         [](InvariantsRig& rig) {
             // While the scene is suspended, a different order in the save is not reported; the
             // same swap without the suspension is.
             rig.driver.GetScene().Suspend(rig.driver.GetScene().CreateNode("Advert"));
             rig.SaveTowerChanged(SwapBottomAndTop);
         }},
        {"the blocks do not stand in their saved order",
         [](InvariantsRig& rig) {
             Node& bottom = rig.BlockAt(0).Owner();
             // Lifts the bottom block above the top one, so the heights contradict the saved order
             // while the data stays the same.
             bottom.SetPosition(rig.BlockAt(2).Owner().Position() + Vec3(0.f, 1.f, 0.f));
         }},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        // A new game for each row, since the damage done by one would show up in the next.
        InvariantsRig rig;
        cases[row].breakIt(rig);
        EXPECT_EQ(rig.Broken(), cases[row].broken) << "row " << row;
    }
}

// In play the tower must stay as it was when the stage began, in the save as well as in the live
// data. Even a cost raised by 10 counts as a change, but the death of a block does not.
TEST(Invariants, FindTheTowerChangedDuringPlay) {
    constexpr const char* Changed = "the shop changed the tower during play";
    const struct {
        const char* broken;
        std::function<void(InvariantsRig&)> change;
    } cases[] = {
        {Changed, [](InvariantsRig& rig) { rig.SaveTowerChanged(RaiseMiddleBlock); }},
        {Changed, [](InvariantsRig& rig) { rig.BlockAt(1).blockData->cost += 10; }},
        {Changed,
         [](InvariantsRig& rig) {
             rig.driver.Service<TowerBlocksService>().AddBlockClicked(0, 0, BlockAttachPos::top, false);
         }},
        // A block that dies leaves the live tower, and stays in the saved one.
        {"", [](InvariantsRig& rig) { rig.BlockAt(0).ForceKill(); }},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& [broken, change] = cases[row];
        SCOPED_TRACE(testing::Message() << "row " << row);
        InvariantsRig rig;
        ASSERT_TRUE(rig.driver.Tap("StartButton"));
        ASSERT_EQ(rig.driver.CurrentPhase(), Phase::Playing);
        // A second of untouched play first, so the invariants have seen the stage's tower and are
        // known to accept it.
        EXPECT_EQ(rig.Play(Second), (Outcome{"", Second}));
        change(rig);
        // A change must be caught by the very next check, hence frame 1. The row with nothing
        // broken has to last the whole second.
        EXPECT_EQ(rig.Play(Second), (Outcome{broken, *broken ? 1 : Second}));
    }
}

TEST(Invariants, CallTheGameStuckOnceItHasNotGotOnForTheirLimit) {
    // Two different limits, so that mixing them up would give the wrong frame.
    const StuckLimits limits{.longestBreak = 3 * Second, .longestStage = 4 * Second};
    {
        // The rig's own check was the first frame in the shop.
        InvariantsRig rig(limits);
        // With the rig's own check as frame 1, the limit of 3 * Second is reached one frame
        // earlier in this count.
        EXPECT_EQ(rig.Play(limits.longestBreak),
                  (Outcome{"stuck: no way on to the next attempt", limits.longestBreak - 1}));
    }
    {
        // Each change starts the count afresh, and the frame of the change counts as none.
        InvariantsRig rig(limits);
        // Stops one frame short of the limit. Were the count carried over into the stage, the
        // report would come too early.
        EXPECT_EQ(rig.Play(limits.longestBreak - 2).first, "");
        ASSERT_TRUE(rig.driver.Tap("StartButton"));
        EXPECT_EQ(rig.driver.CurrentPhase(), Phase::Playing);
        // The first frame only notices the new phase and counts as 0, so the limit is reached one
        // frame later than its number.
        EXPECT_EQ(rig.Play(limits.longestStage + 1),
                  (Outcome{"stuck: the stage is neither won nor lost", limits.longestStage + 1}));
    }
}

// In 60 frames no unit appears, so the peak is 0: enough when 0 is expected, and short when 1 is.
TEST(Monkey, FailsARunWhoseCrowdNeverGrewToTheExpectedSize) {
    for (const int expected : {0, 1}) {
        std::ostringstream out;
        const int exitCode = RunMonkey({}, {.frames = 60, .expectPeakUnits = expected}, out);
        const std::string lines = out.str();
        EXPECT_NE(lines.find(R"("peakUnits":0)"), std::string::npos) << lines;
        // The expected size doubles as the expected exit code, which works for 0 and 1 alone.
        EXPECT_EQ(exitCode, expected);
        // The error line must be there when 1 was expected and absent when 0 was.
        EXPECT_EQ(lines.find(R"({"error":"the crowd peaked at 0 units, short of 1"})") != std::string::npos,
                  expected == 1)
            << lines;
    }
}

}  // namespace

}  // namespace stackwagon

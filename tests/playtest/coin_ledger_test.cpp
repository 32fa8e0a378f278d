/*
 * Runs hand-written sequences of saves through a CoinLedger and checks which ones it accepts,
 * without starting the game. Each frame holds the figures a frame left and the deeds heard in it;
 * Broken turns them into CoinFigures, passes them in order to one ledger and returns the message
 * of the BrokenInvariant it throws. The order matters, since the ledger judges a frame by what
 * earlier ones reserved, owed or wiped. Two tables cover accepted and rejected sequences, and a
 * last test covers refunds caught in the air by a wipe.
 */
#include "playtest/monkey/coin_ledger.h"

#include <gtest/gtest.h>

#include <vector>

#include "playtest/monkey/invariants.h"

namespace stackwagon {

namespace {

/// A save after a frame: 1000 in the wallet, 300 in blocks and 50 in energy upgrades unless it says otherwise.
struct Save {
    Phase phase = Phase::Shop;
    std::int64_t wallet = 1000;
    std::int64_t blocks = 300;
    std::int64_t energy = 50;
    // Coins on their way to the wallet. They still count in the total, so a sale that takes blocks
    // from 300 to 100 must put 200 here.
    std::int64_t inFlight = 0;
    // What a lost attempt has yet to pay. It stays out of the total until it sets off: owed 40
    // becomes inFlight 40, and the total is then expected to grow by 40.
    std::int64_t owed = 0;
    std::int64_t attempt = 0;
};

// One call of Check. A frame that names no deeds claims that nothing brought coins from outside,
// so purchases, sales and landings in it must balance by themselves.
struct Frame {
    Save save;
    CoinDeeds deeds{};
};

CoinFigures FiguresOf(const Save& save) {
    return {.phase = save.phase,
            .books = {.wallet = save.wallet, .blocks = save.blocks, .energy = save.energy},
            .inFlight = save.inFlight,
            .owed = save.owed,
            .attempt = save.attempt};
}

/// Feeds the frames to a new ledger, the first as the books at the start. What it found broken, or "" if nothing.
std::string Broken(const std::vector<Frame>& frames) {
    CoinLedger ledger;
    try {
        // The first throw ends the loop, so the message belongs to the earliest broken frame and
        // later frames go unchecked.
        for (const Frame& frame : frames) ledger.Check(FiguresOf(frame.save), frame.deeds);
    } catch (const BrokenInvariant& broken) {
        return broken.what();
    }
    return "";
}

constexpr Save Shop{};
constexpr Save Playing{.phase = Phase::Playing, .attempt = 40};

/// A lost attempt of 40 coins, up to its popup.
std::vector<Frame> LostWith40() {
    // The wallet stays at 1000 here, because a loss books a debt equal to the attempt and pays
    // nothing yet.
    return {{Shop}, {Playing}, {{.phase = Phase::Lost, .owed = 40, .attempt = 40}}};
}

// Takes the frames by value, so a shared beginning can be extended several times without changing.
std::vector<Frame> Then(std::vector<Frame> frames, std::initializer_list<Frame> more) {
    frames.insert(frames.end(), more);
    return frames;
}

// Every row must balance frame by frame. The first purchase moves 100 from wallet to blocks, so
// 1000 + 300 + 50 and 900 + 400 + 50 both make 1350. The two taps give 1000 + 200 landed + 2 *
// 10000 = 21200. After the skip at 45 the attempt climbs to 50, yet owed, flight and landing all
// stay at 45.
TEST(CoinLedger, PassesEachDeedThatPaysItsFigure) {
    const struct {
        const char* deed;
        std::vector<Frame> frames;
    } cases[] = {
        {"a purchase of a block, and one of an energy upgrade",
         {{Shop}, {{.wallet = 900, .blocks = 400}}, {{.wallet = 800, .blocks = 400, .energy = 150}}}},
        {"a sale, whose refund flies and lands",
         {{Shop}, {{.blocks = 100, .inFlight = 200}}, {{.wallet = 1200, .blocks = 100}}}},
        {"coins that land after the gunner's death, a skip, and coins that land after it, which are not paid",
         Then(LostWith40(), {{{.phase = Phase::Lost, .owed = 45, .attempt = 45}},
                             {{.phase = Phase::Lost, .owed = 45, .attempt = 45}, {.skipped = 45}},
                             {{.phase = Phase::Lost, .owed = 45, .attempt = 50}},
                             {{.owed = 45}},
                             {{.inFlight = 45}},
                             {{.wallet = 1045}}})},
        {"the doubling advert, paid twice the attempt's coins",
         Then(LostWith40(), {{{.phase = Phase::Lost, .owed = 80, .attempt = 40}, {.doubled = 40}},
                             {{.owed = 80}},
                             {{.inFlight = 80}},
                             {{.wallet = 1080}}})},
        {"the coins advert, paid the best attempt as it stood", {{Shop}, {{.wallet = 2500}, {.coinsReward = 1500}}}},
        {"two taps on +10000 in a frame in which a refund lands",
         {{{.inFlight = 200}}, {{.wallet = 21200}, {.freeCoins = 2}}}},
        {"a level jump before the choice, which drops what was owed",
         Then(LostWith40(), {{Shop, {.levelJump = true}}})},
        {"a win, after which a refund in the air lands into the emptied wallet",
         {{{.phase = Phase::Playing, .inFlight = 200}},
          {{.phase = Phase::Won, .wallet = 0, .blocks = 0, .energy = 0, .inFlight = 200}},
          {{.phase = Phase::Won, .wallet = 200, .blocks = 0, .energy = 0}}}},
        {"a wipe, after which a refund that was in the air lands with no reserve",
         {{{.wallet = 800, .inFlight = 200}},
          {{.wallet = 0, .blocks = 0, .energy = 0}, {.wipe = true}},
          {{.wallet = 200, .blocks = 0, .energy = 0}}}},
    };
    for (const auto& [deed, frames] : cases) EXPECT_EQ(Broken(frames), "") << deed;
}

// Most rows are an accepted sequence with one figure off, so they pin how exact the ledger is. A
// block worth 100 bought for 99 leaves 901 + 400 + 50 = 1351, a change of 1 where 0 was expected.
// A landing of 201 against 200 reserved is caught as a short reserve.
TEST(CoinLedger, FailsCoinsThatNoDeedAccountsForOrADeedThatPaysTheWrongFigure) {
    const struct {
        const char* fault;
        std::vector<Frame> frames;
        const char* broken;  // a part of the message
    } cases[] = {
        {"coins from nowhere", {{Shop}, {{.wallet = 1001}}}, "changed by 1 where 0 was expected"},
        {"a purchase that pays less than the block cost",
         {{Shop}, {{.wallet = 901, .blocks = 400}}},
         "changed by 1 where 0 was expected"},
        {"a refund that sets off more than the block cost",
         {{Shop}, {{.blocks = 100, .inFlight = 201}}},
         "changed by 1 where 0 was expected"},
        {"a flight that lands more than it reserved",
         {{Shop}, {{.blocks = 100, .inFlight = 200}}, {{.wallet = 1201, .blocks = 100}}},
         "a landing found its reserve short: 1 more"},
        {"a payout that lands more than it reserved",
         Then(LostWith40(), {{{.phase = Phase::Lost, .owed = 40, .attempt = 40}, {.skipped = 40}},
                             {{.owed = 40}},
                             {{.inFlight = 40}},
                             {{.wallet = 1041}}}),
         "a landing found its reserve short"},
        {"a loss that owes less than the attempt's coins",
         {{Shop}, {Playing}, {{.phase = Phase::Lost, .owed = 39, .attempt = 40}}},
         "owes 39 for a lost attempt of 40"},
        {"a payout that sets off less than was owed",
         Then(LostWith40(), {{{.phase = Phase::Lost, .owed = 40, .attempt = 40}, {.skipped = 40}},
                             {{.owed = 40}},
                             {{.inFlight = 39}}}),
         "changed by 39 where 40 was expected, after a payout of 40 set off"},
        {"the doubling advert paying three times the attempt's coins",
         Then(LostWith40(), {{{.phase = Phase::Lost, .owed = 120, .attempt = 40}, {.doubled = 40}}}),
         "paid for an attempt of 40 coins, and the save owes 120"},
        {"coins that land after the choice, paid too",
         Then(LostWith40(), {{{.phase = Phase::Lost, .owed = 40, .attempt = 40}, {.skipped = 40}},
                             {{.phase = Phase::Lost, .owed = 45, .attempt = 45}}}),
         "chose a payout of 40, and the save owes 45"},
        {"the coins advert paying the level's total instead of its best attempt",
         {{Shop}, {{.wallet = 3200}, {.coinsReward = 1500}}},
         "changed by 2200 where 1500 was expected, after the coins advert paid the best attempt, 1500"},
        {"+10000 that gives 1000", {{Shop}, {{.wallet = 2000}, {.freeCoins = 1}}}, "changed by 1000 where 10000"},
        {"a lost attempt that ends before the choice with no level jump", Then(LostWith40(), {{Shop}}),
         "ended before the player chose, with no level jump"},
        {"a win that leaves the wallet",
         {{Playing}, {{.phase = Phase::Won, .blocks = 0, .energy = 0}}},
         "a win, which empties the wallet"},
    };
    for (const auto& [fault, frames, broken] : cases) {
        // An empty part would match any message, even that of a sequence that passed, so each row
        // needs a text of its own. The second run happens only on failure, to print what was
        // found.
        EXPECT_NE(Broken(frames).find(broken), std::string::npos) << fault << ": " << Broken(frames);
    }
}

TEST(CoinLedger, ExcusesAShortReserveOnlyForTheCoinsThatWereInTheAirAtAWipe) {
    // The wipe zeroes inFlight too, so the 200 still in the air no longer shows in any figure.
    const Save wiped{.wallet = 0, .blocks = 0, .energy = 0};
    const std::vector<Frame> wipe{{{.wallet = 800, .inFlight = 200}}, {wiped, {.wipe = true}}};
    // Takes the wallet's new total, not the gain: 150 and then 200 are flights of 150 and 50.
    const auto landed = [&](std::int64_t wallet) { return Frame{{.wallet = wallet, .blocks = 0, .energy = 0}}; };
    EXPECT_EQ(Broken(Then(wipe, {landed(150), landed(200)})), "") << "in two flights";
    EXPECT_NE(Broken(Then(wipe, {landed(201)})), "") << "more than was in the air";
    // The first landing uses up all 200 that were excused, so one more coin fails.
    EXPECT_NE(Broken(Then(wipe, {landed(200), landed(201)})), "") << "another flight after those";

    // The same kind of shortfall, 201 landing on a reserve of 200, must still fail when nothing
    // was wiped.
    const std::vector<Frame> short_{{Shop}, {{.blocks = 100, .inFlight = 200}}, {{.wallet = 1201, .blocks = 100}}};
    EXPECT_NE(Broken(short_), "") << "with no wipe";

    // Drives the ledger directly, since Broken keeps its own out of reach and Excuses and Grounded
    // have to be called between frames.
    CoinLedger ledger;
    for (const Frame& frame : wipe) ledger.Check(FiguresOf(frame.save), frame.deeds);
    EXPECT_TRUE(ledger.Excuses());
    // Ends the excuse even though none of the 200 was seen to land. The landing of 200 that would
    // have passed before must now throw.
    ledger.Grounded();
    EXPECT_FALSE(ledger.Excuses());
    EXPECT_THROW(ledger.Check(FiguresOf(landed(200).save), {}), BrokenInvariant) << "once every coin had landed";

    // A wipe has to clear the debt of a lost attempt as well, so 40 still owed after it is a
    // fault.
    EXPECT_NE(Broken({{{.wallet = 800, .inFlight = 200}},
                      {{.wallet = 0, .blocks = 0, .energy = 0, .owed = 40}, {.wipe = true}}}),
              "")
        << "a wipe that leaves coins owed";
}

}  // namespace

}  // namespace stackwagon

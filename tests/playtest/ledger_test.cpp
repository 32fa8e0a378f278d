/*
 * Checks how a Ledger judges the books found after a kill, given the deed that was under way.
 * Begin names the deed, and Lose, Announce and Collect then narrow what the save may hold; Audit
 * answers nullopt for acceptable books and a fault otherwise. An audit leaves the deed open, so a
 * test can try several outcomes at the same moment. Finish closes the deed and makes the books it
 * is given the new state of rest.
 */
#include "playtest/kill/ledger.h"

#include <gtest/gtest.h>

namespace stackwagon {

namespace {

// The common start of the tests, with a total of 1350 that a purchase or a sale must keep.
constexpr Books AtRest{.wallet = 1000, .blocks = 300, .energy = 50};

// A kill may leave the save as it was before the deed or as it is after it, so both are accepted.
// A purchase of 100 gives 900 + 400 + 50 or 900 + 300 + 150, and both still make 1350.
TEST(Ledger, PassesASaveThatIsWhereverAKillDuringEachDeedMayLeaveIt) {
    const struct {
        Deed deed;
        Books after;
    } cases[] = {
        {Deed::None, AtRest},
        {Deed::Purchase, AtRest},
        {Deed::Purchase, {.wallet = 900, .blocks = 400, .energy = 50}},
        {Deed::Purchase, {.wallet = 900, .blocks = 300, .energy = 150}},
        {Deed::Sale, AtRest},
        {Deed::Sale, {.wallet = 1200, .blocks = 100, .energy = 50}},  // the refund in the air, kept by the game
        {Deed::Reordering, AtRest},
        {Deed::Payout, AtRest},  // killed before it had announced a payout
    };
    for (const auto& [deed, after] : cases) {
        Ledger ledger(AtRest);
        ledger.Begin(deed);
        // The deed's value serves as an index into the names, for the message alone.
        EXPECT_EQ(ledger.Audit(after), std::nullopt)
            << EnumNames(deed)[static_cast<int>(deed)] << ": " << after.ToString();
    }
}

// A right total is not enough. A purchase that ends at 1100 + 200 + 50 still makes 1350, but the
// coins moved the wrong way for that deed. Other rows break the total itself, such as 900 + 300 +
// 50 = 1250.
TEST(Ledger, FailsASaveThatLostCoinsInTheAirOrHoldsHalfADeed) {
    const struct {
        Deed deed;
        Books after;
        const char* fault;
    } cases[] = {
        {Deed::Sale, {.wallet = 1000, .blocks = 100, .energy = 50}, "the block went and its refund with it"},
        {Deed::Purchase, {.wallet = 900, .blocks = 300, .energy = 50}, "paid for nothing"},
        {Deed::Purchase, {.wallet = 1000, .blocks = 400, .energy = 50}, "a block for nothing"},
        {Deed::Purchase, {.wallet = 1000, .blocks = 300, .energy = 150}, "an energy upgrade for nothing"},
        {Deed::Purchase, {.wallet = 1100, .blocks = 200, .energy = 50}, "a purchase that sold"},
        {Deed::Sale, {.wallet = 1100, .blocks = 300, .energy = -50}, "a sale of energy"},
        {Deed::Reordering, {.wallet = 1200, .blocks = 100, .energy = 50}, "a reordering that sold"},
        {Deed::None, {.wallet = 900, .blocks = 400, .energy = 50}, "a purchase that nobody made"},
        {Deed::Payout, {.wallet = 1040, .blocks = 300, .energy = 50}, "coins from nowhere"},
        {Deed::Purchase, {.wallet = 1000, .blocks = 300, .energy = 50, .booked = 30}, "an attempt booked in the shop"},
    };
    for (const auto& [deed, after, fault] : cases) {
        Ledger ledger(AtRest);
        ledger.Begin(deed);
        // Only the presence of a fault is checked; the text in the row is a label and not the
        // ledger's own wording.
        EXPECT_NE(ledger.Audit(after), std::nullopt) << fault;
    }
}

TEST(Ledger, APayoutMayBeMissingUntilItIsCollectedAndMustBeThereOnceOnlyFromThenOn) {
    const Books unpaid = AtRest;
    const Books paid{.wallet = 1040, .blocks = 300, .energy = 50};
    const Books twice{.wallet = 1080, .blocks = 300, .energy = 50};
    Ledger ledger(AtRest);
    ledger.Begin(Deed::Payout);
    // From here both 1000 and 1040 are acceptable, as the kill may come before or after the
    // credit, but 1080 would be the payout twice.
    ledger.Announce(40);
    EXPECT_EQ(ledger.Audit(unpaid), std::nullopt);
    EXPECT_EQ(ledger.Audit(paid), std::nullopt);
    EXPECT_NE(ledger.Audit(twice), std::nullopt);

    // Removes the unpaid outcome, leaving 1040 as the one wallet that passes.
    ledger.Collect();
    EXPECT_NE(ledger.Audit(unpaid), std::nullopt) << "lost in the air";
    EXPECT_EQ(ledger.Audit(paid), std::nullopt);
    EXPECT_NE(ledger.Audit(twice), std::nullopt) << "credited at the landing and again at the next start";

    // The rest moves to 1040, so the old 1000 is now a loss, with no deed open to explain it.
    EXPECT_EQ(ledger.Finish(paid), std::nullopt);
    EXPECT_EQ(ledger.AtRest(), paid);
    EXPECT_NE(ledger.Audit(unpaid), std::nullopt) << "a payout that had landed went";
}

TEST(Ledger, ALostAttemptIsOwedAndBookedFromItsLossOn) {
    const auto books = [](std::int64_t wallet, std::int64_t booked) {
        return Books{.wallet = wallet, .blocks = 300, .energy = 50, .booked = booked};
    };
    const Books single = books(1050, 50);
    // The advert doubles what is paid but not what is booked: 100 reaches the wallet while the
    // attempt stays at 50.
    const Books doubled = books(1100, 50);
    Ledger ledger(AtRest);
    ledger.Begin(Deed::Payout);
    EXPECT_EQ(ledger.Audit(single), std::nullopt) << "killed while the loss was being saved";
    // The attempt must now be both paid and booked, with at least 50. Coins that land later may
    // raise the two together, as in 1052 and 52.
    ledger.Lose(50);
    EXPECT_NE(ledger.Audit(AtRest), std::nullopt) << "the attempt went";
    EXPECT_NE(ledger.Audit(books(1000, 50)), std::nullopt) << "booked and never paid";
    EXPECT_NE(ledger.Audit(books(1050, 0)), std::nullopt) << "paid and never booked";
    EXPECT_NE(ledger.Audit(books(1040, 40)), std::nullopt) << "less than it had at the loss";
    EXPECT_EQ(ledger.Audit(single), std::nullopt);
    EXPECT_EQ(ledger.Audit(books(1052, 52)), std::nullopt) << "with a coin that landed after the loss";

    // Until it is collected, the doubled payout may be there or not, so 1050 and 1100 both pass.
    ledger.Announce(100);
    EXPECT_EQ(ledger.Audit(single), std::nullopt);
    EXPECT_EQ(ledger.Audit(doubled), std::nullopt);
    // Now 1100 is required. A late coin may still raise the booked figure to 52, but no longer the
    // wallet.
    ledger.Collect();
    EXPECT_NE(ledger.Audit(single), std::nullopt) << "the advert was watched to its end";
    EXPECT_EQ(ledger.Audit(doubled), std::nullopt);
    EXPECT_EQ(ledger.Audit(books(1100, 52)), std::nullopt) << "a coin that landed after the choice is only booked";
    EXPECT_NE(ledger.Audit(books(1150, 50)), std::nullopt) << "paid twice";
}

TEST(Ledger, ADeedThatFinishesWithoutItsCoinsIsAFaultOfTheGameItself) {
    Ledger sale(AtRest);
    sale.Begin(Deed::Sale);
    EXPECT_NE(sale.Finish({.wallet = 1000, .blocks = 100, .energy = 50}), std::nullopt);
    // Finish takes over the books even when it reports a fault, so one loss is not reported again
    // by later audits.
    EXPECT_EQ(sale.AtRest().blocks, 100) << "the game goes on from what it holds";

    Ledger payout(AtRest);
    payout.Begin(Deed::Payout);
    payout.Announce(40);
    // The wallet is right at 1040, but the payout was not collected, and finishing in that state
    // is a fault in itself.
    EXPECT_NE(payout.Finish({.wallet = 1040, .blocks = 300, .energy = 50}), std::nullopt) << "never collected";

    Ledger doubled(AtRest);
    doubled.Begin(Deed::Payout);
    doubled.Announce(80);
    doubled.Collect();
    // 80 were announced and collected, so a gain of 40 is half of what is due.
    EXPECT_NE(doubled.Finish({.wallet = 1040, .blocks = 300, .energy = 50}), std::nullopt) << "paid once, not twice";
}

}  // namespace

}  // namespace stackwagon

/*
 * Checks from frame to frame that the player's coins change by just what the deeds of the frame
 * explain, and throws BrokenInvariant otherwise. A wipe has its own rules. In other frames the
 * debt for a lost attempt is settled first, since a payout that sets off counts in the sum that
 * the win or the holdings must then match. Between calls the ledger remembers the last figures,
 * the stage of that debt, the chosen payout and the coins that a wipe left in the air, so it must
 * see the frames in order.
 */
#include "playtest/monkey/coin_ledger.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

#include "playtest/monkey/invariants.h"

namespace stackwagon {

namespace {

[[noreturn]] void Fail(std::string_view what, const CoinFigures& was, const CoinFigures& now) {
    throw BrokenInvariant(fmt::format("{}; now {}; before {}", what, now.ToString(), was.ToString()));
}

/// The deeds of a frame that bring coins to what the player holds, for a message.
std::string Describe(const CoinDeeds& deeds, std::int64_t setOff) {
    std::vector<std::string> parts;
    if (setOff != 0) parts.push_back(fmt::format("a payout of {} set off", setOff));
    if (deeds.coinsReward)
        parts.push_back(fmt::format("the coins advert paid the best attempt, {}", *deeds.coinsReward));
    if (deeds.freeCoins != 0) parts.push_back(fmt::format("{} taps on +{}", deeds.freeCoins, CoinLedger::FreeCoins));
    if (parts.empty()) return "with no deed that brings coins";
    std::string text = "after " + parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) text += " and " + parts[i];
    return text;
}

}  // namespace

std::string CoinFigures::ToString() const {
    return fmt::format("{}: {}, {} in the air, {} owed, {} in the attempt", EnumNames(phase)[static_cast<int>(phase)],
                       books.ToString(), inFlight, owed, attempt);
}

void CoinLedger::Check(const CoinFigures& now, const CoinDeeds& deeds) {
    if (!_last) {
        _last = now;
        return;
    }
    // The new figures are stored before the checks, so they are the base of the next call even if
    // this one throws.
    const CoinFigures was = std::exchange(*_last, now);
    if (deeds.wipe) return CheckWipe(was, now);
    const std::int64_t setOff = CheckOwed(was, now, deeds);
    // Only the frame that enters Won takes this path; later frames of that phase go to CheckHeld.
    if (was.phase != Phase::Won && now.phase == Phase::Won) return CheckWin(was, now, setOff);
    CheckHeld(was, now, deeds, setOff);
}

void CoinLedger::CheckWipe(const CoinFigures& was, const CoinFigures& now) {
    // Coins that were in the air may land in the frame of the wipe, after it.
    if (now.owed != 0 || now.inFlight != 0 || now.books.blocks != 0 || now.books.energy != 0 || now.books.wallet < 0 ||
        now.books.wallet > was.inFlight) {
        Fail(fmt::format("the save was wiped, and it holds more than the {} coins that were in the air", was.inFlight),
             was, now);
    }
    _owing = Owing::Nothing;
    _chosen = 0;
    // With 30 in the air before the wipe and 10 in the wallet after it, 20 may still land later
    // with no reserve behind them. CheckHeld lets that much through.
    _excused = was.inFlight - now.books.wallet;
}

// Returns the coins of a payout that sets off in this frame, or else 0. The debt becomes Unchosen
// at a loss, Chosen once the player decides, and Nothing when it is paid or a level jump ends it.
std::int64_t CoinLedger::CheckOwed(const CoinFigures& was, const CoinFigures& now, const CoinDeeds& deeds) {
    if (was.phase == Phase::Playing && now.phase == Phase::Lost) _owing = Owing::Unchosen;

    // Comes after the step to Unchosen, so that a choice in the frame of the loss wins. An attempt
    // of 50 makes the debt 100 if doubled and 50 if skipped, and the save must owe that at once.
    if (deeds.doubled || deeds.skipped) {
        _owing = Owing::Chosen;
        _chosen = deeds.doubled ? 2 * *deeds.doubled : *deeds.skipped;
        if (now.owed != _chosen) {
            Fail(deeds.doubled
                     ? fmt::format("the doubling advert paid for an attempt of {} coins, and the save owes {} "
                                   "where twice as many were expected",
                                   *deeds.doubled, now.owed)
                     : fmt::format("the player skipped the doubling of an attempt of {} coins, and the save "
                                   "owes {}",
                                   *deeds.skipped, now.owed),
                 was, now);
        }
        return 0;
    }

    switch (_owing) {
        case Owing::Unchosen:
            if (now.phase != Phase::Lost) {
                if (!deeds.levelJump)
                    Fail("the lost attempt ended before the player chose, with no level jump", was, now);
                // The level's statistics book the attempt, and the wallet is owed nothing.
                _owing = Owing::Nothing;
                if (now.owed != 0) {
                    Fail(fmt::format("a level jump ended the lost attempt before the player chose, and the save still "
                                     "owes {}",
                                     now.owed),
                         was, now);
                }
            } else if (now.owed != now.attempt) {
                Fail(fmt::format("the save owes {} for a lost attempt of {} coins", now.owed, now.attempt), was, now);
            }
            return 0;
        // The debt stays whole until it drops to 0 in one step: a chosen 100 that becomes 0
        // returns 100, while 60 left over fails.
        case Owing::Chosen:
            if (now.owed == _chosen) return 0;
            if (now.owed == 0) {
                _owing = Owing::Nothing;
                return std::exchange(_chosen, 0);
            }
            Fail(fmt::format("the player chose a payout of {}, and the save owes {}", _chosen, now.owed), was, now);
        case Owing::Nothing:
            if (now.owed != 0) Fail(fmt::format("the save owes {} for no lost attempt", now.owed), was, now);
            return 0;
    }
    return 0;
}

void CoinLedger::CheckHeld(const CoinFigures& was, const CoinFigures& now, const CoinDeeds& deeds,
                           std::int64_t setOff) {
    const std::int64_t expected = setOff + deeds.coinsReward.value_or(0) + FreeCoins * deeds.freeCoins;
    const std::int64_t change = now.Held() - was.Held();
    if (change == expected) return;

    // A landing moves its coins from the reserve into the wallet. One that finds the reserve short empties it, and the
    // wallet gains what the reserve did not have. With no reserve at all, that looks like coins from nowhere.
    const std::int64_t excess = change - expected;
    // With nothing in the air and 20 more in the wallet for no deed, the excess is 20. An excuse
    // of 20 covers it and is used up, so a second such landing fails. If 30 were in the air and 50
    // landed, the excess would again be 20, but the message would blame the short reserve.
    const bool landedShort = excess > 0 && now.inFlight == 0 && now.books.wallet > was.books.wallet;
    if (landedShort && excess <= _excused) {
        _excused -= excess;
        return;
    }
    if (landedShort && was.inFlight > 0) {
        Fail(fmt::format("a landing found its reserve short: {} more coins reached the wallet than the reserve of {} "
                         "held, {}",
                         excess, was.inFlight, Describe(deeds, setOff)),
             was, now);
    }
    Fail(fmt::format(
             "the player's coins changed by {} where {} was expected, {} (the wallet {:+}, the blocks {:+}, the "
             "energy upgrades {:+}, the air {:+})",
             change, expected, Describe(deeds, setOff), now.books.wallet - was.books.wallet,
             now.books.blocks - was.books.blocks, now.books.energy - was.books.energy, now.inFlight - was.inFlight),
         was, now);
}

// With 25 in the air and a payout of 40 setting off, 65 must be held after the win, whatever the
// wallet held before.
void CoinLedger::CheckWin(const CoinFigures& was, const CoinFigures& now, std::int64_t setOff) {
    // What was in the air still lands, into the emptied wallet.
    if (now.books.blocks != 0 || now.books.energy != 0 || now.Held() != was.inFlight + setOff) {
        Fail(fmt::format("a win, which empties the wallet and drops the tower and the energy upgrades, left the player "
                         "{} coins where the {} in the air were expected",
                         now.Held(), was.inFlight + setOff),
             was, now);
    }
}

}  // namespace stackwagon

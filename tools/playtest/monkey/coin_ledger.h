#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "playtest/driver/game_state.h"
#include "playtest/kill/ledger.h"

namespace stackwagon {

/// Where the coins of the running game are after a frame, as its save holds them, and the attempt's own coins.
struct CoinFigures {
    Phase phase = Phase::Boot;
    Books books;                // the wallet, the blocks' costs, the energy upgrades, and what the level booked
    std::int64_t inFlight = 0;  // set off for the wallet, not yet landed
    std::int64_t owed = 0;      // to the wallet for a lost attempt, not yet set off
    std::int64_t attempt = 0;   // the coins of the running attempt, or of the lost one

    /// The player's coins, but for those that a lost attempt is owed.
    std::int64_t Held() const { return books.Total() + inFlight; }
    std::string ToString() const;
};

/// What was done in a frame that may bring coins or take them, as seen from outside the coin code: the player's taps,
/// the debug menu and the adverts that paid. Each amount is the figure that the deed has to pay, taken as it stood
/// before the deed.
struct CoinDeeds {
    std::optional<std::int64_t> skipped;      // the doubling popup's skip, with the attempt's coins then
    std::optional<std::int64_t> doubled;      // its advert paid, with the attempt's coins before
    std::optional<std::int64_t> coinsReward;  // the coins advert paid, with the level's best attempt as saved before
    int freeCoins = 0;                        // taps on the debug menu's "+10000"
    bool levelJump = false;                   // the debug menu's slider or arrows reloaded the level
    bool wipe = false;                        // the debug menu wiped the save

    bool operator==(const CoinDeeds&) const = default;
};

/// The monkey's coin ledger. After every frame it is given the figures and the deeds of that frame, and it holds the
/// game to them: the wallet, the coins in the air and what is owed change only by a purchase, a sale, a landing, a
/// payout, a reward or a debug deed, and each by its figure. A landing whose reserve is short brings coins from nowhere
/// and fails too, unless it carries coins that were in the air when the save was wiped.
class CoinLedger {
public:
    static constexpr std::int64_t FreeCoins = 10'000;  // what the debug menu's button gives

    /// Throws `BrokenInvariant`. The first figures are the books as the game starts.
    void Check(const CoinFigures& now, const CoinDeeds& deeds);
    /// No coin is in the air any more: those of before a wipe have all landed.
    void Grounded() { _excused = 0; }
    /// Whether coins that were in the air at a wipe may still land.
    bool Excuses() const { return _excused > 0; }

private:
    /// What the save owes the wallet for a lost attempt.
    enum class Owing { Nothing, Unchosen, Chosen };

    void CheckWipe(const CoinFigures& was, const CoinFigures& now);
    /// Follows what is owed through the frame. Returns what set off from there for the wallet.
    std::int64_t CheckOwed(const CoinFigures& was, const CoinFigures& now, const CoinDeeds& deeds);
    void CheckHeld(const CoinFigures& was, const CoinFigures& now, const CoinDeeds& deeds, std::int64_t setOff);
    void CheckWin(const CoinFigures& was, const CoinFigures& now, std::int64_t setOff);

    std::optional<CoinFigures> _last;
    Owing _owing = Owing::Nothing;
    std::int64_t _chosen = 0;   // once the player has chosen: what is owed until it sets off
    std::int64_t _excused = 0;  // of what was in the air at a wipe, what may still land without a reserve
};

}  // namespace stackwagon

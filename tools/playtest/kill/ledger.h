#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stackwagon {

/// Where the coins of a save are. A purchase or a sale moves coins between these; only a payout brings new ones.
struct Books {
    std::int64_t wallet = 0;
    std::int64_t blocks = 0;  // what the blocks of the tower cost, with their weapons and upgrades
    std::int64_t energy = 0;  // what the energy upgrades cost
    std::int64_t booked = 0;  // the coins of the level's lost attempts, in its statistics: not the player's to spend

    std::int64_t Total() const { return wallet + blocks + energy; }
    std::string ToString() const;

    bool operator==(const Books&) const = default;
};

/// What the shopper can be doing when it is killed.
enum class Deed { None, Purchase, Sale, Reordering, Payout };

constexpr auto EnumNames(Deed) {
    return std::array{"none", "purchase", "sale", "reordering", "payout"};
}

std::optional<Deed> FindDeed(std::string_view name);

/// The accounts of a process that shops, as it reports them: the books at rest, and what it has set out to do since.
/// After a kill, `Audit` tells whether the save that it left has every coin that had set off, and no deed half done.
class Ledger {
public:
    explicit Ledger(const Books& atRest) : _atRest(atRest) {}

    /// The shopper is about to act, and the save may change from now on.
    void Begin(Deed deed);
    /// The attempt of the payout is lost with these coins so far: the save owes them, and any that land later, to the
    /// wallet and to the level's statistics. A kill in the frame of the loss may come before this.
    void Lose(std::int64_t coins);
    /// It will collect that payout with its next tap.
    void Announce(std::int64_t payout);
    /// It has tapped, and the game has taken the payout in: from now on the save owes it.
    void Collect();
    /// The deed is done and the game at rest with these books. Tells what is wrong if they do not add up.
    std::optional<std::string> Finish(const Books& books);

    /// What is wrong with the books of a save that the shopper left when it was killed, or nothing.
    std::optional<std::string> Audit(const Books& books) const;
    /// Takes the books of a save that has passed its audit as the new state of rest.
    void Restart(const Books& books);

    const Books& AtRest() const { return _atRest; }
    Deed Current() const { return _deed; }

private:
    /// Tolerates a payout that has been announced and not yet collected either way.
    std::optional<std::string> Compare(const Books& books, bool killed) const;

    Books _atRest;
    Deed _deed = Deed::None;
    std::optional<std::int64_t> _lost;    // the attempt's coins at its loss, during a payout
    std::optional<std::int64_t> _payout;  // announced during the current deed
    bool _collected = false;
};

}  // namespace stackwagon

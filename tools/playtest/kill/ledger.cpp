/*
 * Checks that coins are neither lost nor made up while a process shops. The books at rest are the
 * baseline, and Begin, Lose, Announce and Collect record how far the current deed has come. Finish
 * and Audit both go through Compare, which tests the booked coins, then the total, then the
 * direction of each account. Finish goes on to make the new books the baseline, while Audit
 * changes nothing and leaves that to Restart.
 */
#include "playtest/kill/ledger.h"

#include <fmt/core.h>

#include <algorithm>

namespace stackwagon {

namespace {

/// Which way a deed may move each account: -1 down or not at all, +1 up or not at all, 0 not at all.
struct Moves {
    int wallet;
    int blocks;
    int energy;
};

Moves MovesOf(Deed deed) {
    switch (deed) {
        case Deed::Purchase: return {-1, +1, +1};
        case Deed::Sale: return {+1, -1, 0};
        case Deed::Payout: return {+1, 0, 0};
        case Deed::None:
        case Deed::Reordering: break;
    }
    return {0, 0, 0};
}

bool MovesAllowed(int sign, std::int64_t before, std::int64_t after) {
    // A sign of -1 with 100 before and 70 after gives -30 * -1 = 30, which passes. No change
    // passes too, since the save may not have taken the deed in yet.
    return sign == 0 ? after == before : (after - before) * sign >= 0;
}

std::string Moment(bool killed, Deed deed) {
    const char* name = EnumNames(deed)[static_cast<std::size_t>(deed)];
    if (!killed) return fmt::format("after a {}", name);
    return deed == Deed::None ? "killed between deeds" : fmt::format("killed during a {}", name);
}

}  // namespace

std::string Books::ToString() const {
    return fmt::format("{} in the wallet, {} in blocks and {} in energy upgrades, {} booked for the level", wallet,
                       blocks, energy, booked);
}

std::optional<Deed> FindDeed(std::string_view name) {
    constexpr auto names = EnumNames(Deed{});
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Deed>(found - names.begin());
}

void Ledger::Begin(Deed deed) {
    _deed = deed;
    _lost.reset();
    _payout.reset();
    _collected = false;
}

void Ledger::Lose(std::int64_t coins) {
    _lost = coins;
}

void Ledger::Announce(std::int64_t payout) {
    _payout = payout;
    _collected = false;
}

void Ledger::Collect() {
    // Without an announced payout this stays false, so Compare can read the payout whenever it is
    // true.
    _collected = _payout.has_value();
}

std::optional<std::string> Ledger::Finish(const Books& books) {
    std::optional<std::string> error = _payout && !_collected
                                           ? fmt::format("a payout of {} was announced and never collected", *_payout)
                                           : Compare(books, false);
    // Happens even after an error, so that one wrong deed is not reported again with the next.
    Restart(books);
    return error;
}

std::optional<std::string> Ledger::Audit(const Books& books) const {
    return Compare(books, true);
}

std::optional<std::string> Ledger::Compare(const Books& books, bool killed) const {
    // Only a payout loses an attempt, and the level's statistics book what it earned, whenever it was lost.
    const std::int64_t booked = books.booked - _atRest.booked;
    if (_deed != Deed::Payout && booked != 0) {
        return fmt::format("{}, the save booked {} coins of an attempt that was not lost", Moment(killed, _deed),
                           booked);
    }
    // More than the reported loss is fine, as coins may land after it. Before Lose is called the
    // bound is 0.
    if (booked < _lost.value_or(0)) {
        return fmt::format("{}, the save booked {} coins of an attempt lost with {}", Moment(killed, _deed), booked,
                           *_lost);
    }

    // What the wallet is owed: once collected, the payout; until then a lost attempt's own coins, or the payout if the
    // game has just taken it in.
    const bool announced = _payout && !_collected;
    // Say 100 coins were at rest, and an attempt lost with 30 is to pay 60. Once the 30 are
    // booked, 130 are owed. After the announcement 160 will do as well, and after the collection
    // nothing but 160.
    const std::int64_t owed = _atRest.Total() + (_collected ? *_payout : booked);
    if (books.Total() != owed && !(announced && books.Total() == _atRest.Total() + *_payout)) {
        return fmt::format("{}, the save owes {} coins{} and holds {}: {} (at rest before: {})", Moment(killed, _deed),
                           owed, announced ? fmt::format(" or {}", _atRest.Total() + *_payout) : "", books.Total(),
                           books.ToString(), _atRest.ToString());
    }
    // A right total is not enough: a purchase that raised the wallet by 30 and took 30 off the
    // blocks would keep it. The directions rule that out.
    const Moves moves = MovesOf(_deed);
    if (!MovesAllowed(moves.wallet, _atRest.wallet, books.wallet) ||
        !MovesAllowed(moves.blocks, _atRest.blocks, books.blocks) ||
        !MovesAllowed(moves.energy, _atRest.energy, books.energy)) {
        return fmt::format("{}, the save holds {}, which it cannot come to from {}", Moment(killed, _deed),
                           books.ToString(), _atRest.ToString());
    }
    return std::nullopt;
}

void Ledger::Restart(const Books& books) {
    _atRest = books;
    Begin(Deed::None);
}

}  // namespace stackwagon

#pragma once

#include <functional>
#include <string_view>

#include "playtest/driver/driver.h"
#include "playtest/kill/ledger.h"

namespace stackwagon {

class Block;

/// Where the coins of the running game are, as its save holds them. Throws if the saved tower cannot be read.
Books CountCoins(Driver& driver);

/// The shopper's side of a pipe. Every frame it is asked to mark is a "." there, and everything else is a line:
///
///     begin DEED                              the save may change from the next frame on
///     lost COINS                              the payout's attempt is lost with these coins so far
///     announce COINS single|doubled           the next tap collects that payout
///     collect                                 it has been collected
///     finish WALLET BLOCKS ENERGY BOOKED DONE at rest again; DONE is 1 if the deed changed something
///     error TEXT                          it gave up
class ShopperReports {
public:
    explicit ShopperReports(int pipe) : _pipe(pipe) {}

    /// Before each tick: a frame in which it may be killed.
    void Tick() const;
    void Mark(bool marking) { _marking = marking; }
    void Tell(std::string_view line) const;

private:
    int _pipe;
    bool _marking = false;
};

/// A player who buys, sells and reorders blocks, and plays to lost attempts to collect their coins, once or twice over
/// for an advert, all at random and through the pointer. It loses each attempt quickly by selling every block first.
/// It reads the game's objects only to find what to touch and to keep its books.
class Shopper {
public:
    Shopper(Driver& driver, ShopperReports& reports, std::uint64_t seed)
        : _driver(driver), _reports(reports), _random(seed) {}

    /// Acts `deeds` times, unless it is killed first.
    void Run(int deeds);

private:
    void Buy();
    /// Tells whether the block went.
    bool Sell(Block& block);
    void Reorder();
    void LoseAndCollect(bool doubled);

    void Begin(Deed deed);
    void Finish(bool done);
    /// Throws `failure` if the condition does not come true within that many frames. Closes what covers the screen.
    void Await(const std::function<bool()>& condition, int frames, const char* failure);
    /// Until the shop is open and still, closing what covers it. Each check waits a frame.
    void AwaitRest(int frames);
    void AwaitRest() { AwaitRest(Patience); }
    void CloseWhatIsInTheWay();
    void Drag(Vec2 from, Vec2 to);
    std::vector<Block*> Blocks() const;

    static constexpr int Patience = 30 * GameClock::TicksPerSecond;

    Driver& _driver;
    ShopperReports& _reports;
    RandomSource _random;
};

}  // namespace stackwagon

/*
 * Lets the autoplayer play level after level and writes a line of JSON for each attempt. PlayLevel
 * waits for the shop, then passes one Attempt through Prepare, which buys and records the tower,
 * and Fight, which starts the battle and records how it went. The first win ends a level, and a
 * level not won within the allowed attempts ends the campaign. A StuckError from any of these
 * steps also ends it, and the attempt under way then leaves no line.
 */
#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <ostream>

#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/tower.h"
#include "gameplay/weapons/block_weapon.h"
#include "playtest/autoplayer/buyer.h"
#include "playtest/autoplayer/fighter.h"
#include "playtest/modes/modes.h"
#include "screens/hud/level_buttons.h"

namespace stackwagon {

namespace {

constexpr int ReactionFrames = 20;
constexpr int LandingFrames = 90;  // for the last coins of an attempt, and over before its popup opens
constexpr int FramesBetweenShots = 15 * GameClock::TicksPerSecond;
constexpr float StalemateSeconds = 600.f;

/// How high the crowd has stood against the tower, in blocks above the deck.
class CrowdGauge {
public:
    // Takes one sample: the highest living unit near the tower, or 0 if there is none. Without
    // blocks there is no height to measure by, so no sample is taken.
    void Measure(const Seat& seat) {
        const std::vector<Block*> blocks = seat.Blocks();
        if (blocks.empty()) return;
        const Vec3 deck = seat.Find<Tower>()->blocksStartPoint->Position();
        float height = 0.f;
        for (const SimpleEnemy* unit : seat.FindAll<SimpleEnemy>()) {
            const Vec3 offset = unit->GetRandomDamagePoint() - deck;
            if (unit->IsAlive() && offset.x < AgainstTheTower) height = std::max(height, offset.y);
        }
        // Dividing by the height of a block turns world units into blocks: 3 units against blocks
        // 1.5 high make 2.
        _recent.push_back(height / blocks.front()->Bounds().size.y);
        if (_recent.size() < SamplesHeld) return;
        // The lowest of the last four samples is the height that the crowd held throughout.
        // Samples of 1, 4, 1, 1 count as 1, while 2, 3, 2, 2 count as 2. Dropping the oldest
        // afterwards leaves room for the next.
        _greatest = std::max(_greatest, std::ranges::min(_recent));
        _recent.pop_front();
    }

    float Greatest() const { return _greatest; }

private:
    static constexpr float AgainstTheTower = 2.f;  // world units from its middle
    static constexpr std::size_t SamplesHeld = 4;  // a second, so that a unit thrown up by a blast does not count

    std::deque<float> _recent;
    float _greatest = 0.f;
};

struct Attempt {
    int level = 0;
    int number = 0;
    bool won = false;
    float seconds = 0.f;
    int stage = 0;
    int coins = 0;
    std::vector<Purchase> bought{};
    // The tower as it set out.
    int blocks = 0;
    int evolved = 0;
    int boosters = 0;
    CrowdGauge crowd{};

    std::string ToJson() const {
        Json::Array names;
        // The value of a purchase is used as its index in the list of names, so both must be in
        // the same order.
        for (const Purchase kind : bought) names.push_back(Json{EnumNames(kind)[static_cast<std::size_t>(kind)]});
        return fmt::format(
            R"({{"level":{},"attempt":{},"won":{},"seconds":{:.1f},"stage":{},"coins":{},"purchases":{},)"
            R"("blocks":{},"evolved":{},"boosters":{},"crowdHeight":{:.1f},"bought":{}}})",
            level, number, won, seconds, stage, coins, bought.size(), blocks, evolved, boosters, crowd.Greatest(),
            Json{std::move(names)}.Dump());
    }
};

class Campaign {
public:
    Campaign(const DriverOptions& driverOptions, const CampaignOptions& options)
        : _driver(driverOptions), _seat(_driver), _options(options) {}

    /// Tells whether it was won.
    bool PlayLevel(std::ostream& out) {
        for (int number = 1; number <= _options.attempts; ++number) {
            _seat.WaitForShop();
            // The level is read only once the shop is there, and before the fight, since a win may
            // move the game on.
            Attempt attempt{.level = _driver.State().level, .number = number};
            Prepare(attempt);
            Fight(attempt);
            out << attempt.ToJson() << std::endl;
            if (attempt.won) return true;
        }
        return false;
    }

    int Level() { return _driver.State().level; }

private:
    void Prepare(Attempt& attempt) {
        attempt.bought = Buyer(_seat, _options.policy).Shop();
        for (const Block* block : _seat.Blocks()) {
            ++attempt.blocks;
            // Adds 1 for a weapon above level 0. A block without a weapon counts as a block only.
            if (const BlockWeapon* weapon = block->CurrentWeapon()) attempt.evolved += weapon->weaponData->level > 0;
        }
        Shoot(attempt, "shop");
    }

    void Fight(Attempt& attempt) {
        _seat.TryTap(_seat.Find<BaseStartButton>());
        // Whether the tap was accepted is not looked at; reaching the Playing phase in time is
        // what counts as a start.
        if (!_driver.Until(Phase::Playing, ReactionFrames)) throw StuckError("the attempt did not start");
        const std::int64_t start = Frame();
        std::int64_t nextShot = start + FramesBetweenShots;
        Fighter fighter(_seat);
        while (true) {
            // This wait sets the pace of the loop: it returns as soon as the battle ends, or else
            // after 20 frames, and then the autoplayer gets one chance to act.
            const bool isOver =
                _driver.Until([this] { return _driver.CurrentPhase() != Phase::Playing; }, ReactionFrames);
            // Counted in ticks of the game, so the speed of the machine does not matter. It comes
            // before the break so that the last, shorter wait is included.
            attempt.seconds = static_cast<float>(Frame() - start) / GameClock::TicksPerSecond;
            if (isOver) break;
            if (attempt.seconds > StalemateSeconds) {
                throw StuckError(fmt::format("level {}, attempt {}: a stalemate", attempt.level, attempt.number));
            }
            attempt.crowd.Measure(_seat);
            if (_options.policy != Policy::NoBoosters) attempt.boosters += fighter.Act();
            if (Frame() >= nextShot) {
                Shoot(attempt, fmt::format("{:03.0f}s", attempt.seconds));
                // Moves on from the planned time and not from the current frame, so that shots
                // taken a few frames late do not add up to a drift.
                nextShot += FramesBetweenShots;
            }
        }
        // The outcome and stage are read at once, but the coins only after the wait, as the last
        // of them are still landing when the battle ends.
        attempt.won = _driver.CurrentPhase() == Phase::Won;
        attempt.stage = _driver.State().stage;
        _driver.Wait(LandingFrames);
        attempt.coins = _driver.State().attemptCoins;
        Shoot(attempt, attempt.won ? "won" : "lost");
    }

    void Shoot(const Attempt& attempt, std::string_view moment) {
        if (!_options.shotsFolder) return;
        std::filesystem::create_directories(*_options.shotsFolder);
        _driver.Shot(*_options.shotsFolder /
                     fmt::format("level{}_attempt{:02}_{}.png", attempt.level, attempt.number, moment));
    }

    std::int64_t Frame() { return _driver.GetEngine().Clock().FrameCount(); }

    // Must stay above the seat, which is built from it: members are initialised in the order of
    // their declaration.
    Driver _driver;
    Seat _seat;
    CampaignOptions _options;
};

}  // namespace

int RunCampaign(const DriverOptions& driverOptions, const CampaignOptions& options, std::ostream& out) {
    Campaign campaign(driverOptions, options);
    try {
        for (int played = 0; played < options.levels; ++played) {
            if (campaign.PlayLevel(out)) continue;
            return ReportError(fmt::format("level {} was not won in {} attempts", campaign.Level(), options.attempts),
                               out);
        }
    } catch (const StuckError& error) {
        return ReportError(error.what(), out);
    }
    return 0;
}

}  // namespace stackwagon

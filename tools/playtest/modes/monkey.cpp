/*
 * Plays the game at random for a number of frames and stops at the first broken rule. Each frame
 * the monkey acts, the invariants and the coin watch check the result, and the tally compares the
 * save with the frame before to count what happened. The network and the reward watch reach the
 * driver by pointer, through its options. A run ends with one JSON line of counts, or with the
 * error and its frame.
 */
#include "playtest/monkey/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

#include "frame/player_keys.h"
#include "gameplay/tower/block_data_storage.h"
#include "playtest/driver/rich_save.h"
#include "playtest/modes/modes.h"
#include "playtest/monkey/coin_watch.h"
#include "playtest/monkey/invariants.h"
#include "playtest/monkey/reward_watch.h"

namespace stackwagon {

namespace {

constexpr int Riches = 1'000'000;

/// Fails one request in four, so that the connection popup gets its turn. Sends nothing.
class PatchyNetwork : public SilentNetwork {
public:
    std::unique_ptr<Pending<bool>> Get(const std::string&) override {
        // Counts rather than draws: requests 1, 2 and 3 succeed, 4 fails, 5 succeeds again.
        return std::make_unique<Done<bool>>(++_requests % 4 != 0);
    }

private:
    int _requests = 0;
};

/// Counts what happened in a run, to show that it got around.
class Tally {
public:
    void Observe(Driver& driver, int units) {
        _peakUnits = std::max(_peakUnits, units);
        const Phase phase = driver.CurrentPhase();
        const int wallet = driver.Save().GetInt(PlayerKeys::GeneralCoinsKey);
        std::string tower = driver.Save().GetString(PlayerKeys::BlocksDataKey, "{}");
        // A frame that changes the phase counts only as that, so a wallet emptied by a win is not
        // taken for a purchase.
        if (phase != _phase) {
            _attempts += phase == Phase::Playing;
            _wins += phase == Phase::Won;
            _losses += phase == Phase::Lost;
        } else if (wallet < _wallet) {
            ++_purchases;
        } else if (tower != _tower) {
            // Reached only when the wallet did not shrink. Going from 5 blocks to 4 is a sale, and
            // from 5 to 5 in another text a reordering.
            _sales += BlocksIn(tower) == BlocksIn(_tower) - 1;
            _reorderings += BlocksIn(tower) == BlocksIn(_tower);
        }
        _phase = phase;
        _wallet = wallet;
        _tower = std::move(tower);
    }

    int PeakUnits() const { return _peakUnits; }

    std::string ToJson(int frames, const Monkey& monkey) const {
        Json::Object clicks;
        for (const auto& [name, count] : monkey.Clicks()) clicks.push_back({name, Json{std::int64_t{count}}});
        return fmt::format(R"({{"frames":{},"attempts":{},"wins":{},"losses":{},"purchases":{},"reorderings":{},)"
                           R"("sales":{},"peakUnits":{},"clicks":{}}})",
                           frames, _attempts, _wins, _losses, _purchases, _reorderings, _sales, _peakUnits,
                           Json{std::move(clicks)}.Dump());
    }

private:
    static std::ptrdiff_t BlocksIn(const std::string& tower) {
        const auto saved = BlockDataStorage::SerializableBlocksList::FromJson(tower);
        // Signed, since the caller subtracts 1, and an unsigned 0 would wrap round. A tower that
        // cannot be parsed counts as 0.
        return saved ? std::ssize(saved->list) : 0;
    }

    Phase _phase = Phase::Boot;
    int _wallet = 0;
    std::string _tower;
    int _attempts = 0;
    int _wins = 0;
    int _losses = 0;
    int _purchases = 0;
    int _reorderings = 0;
    int _sales = 0;
    int _peakUnits = 0;  // the most that were alive at once
};

}  // namespace

int RunMonkey(DriverOptions options, const MonkeyOptions& run, std::ostream& out) {
    // Both are declared before the driver so that they outlive it, since the options carry their
    // addresses.
    PatchyNetwork network;
    RewardWatch rewards;
    options.network = &network;
    options.sdk = &rewards;
    options.build.runtimeEndpoint = "https://probe.example";
    if (run.rich) {
        options.prepareSave = [&options](SettingsStore& save) {
            SaveTopTower(save, options.content->Get(), static_cast<int>(options.seed % 10));
            save.SetInt(PlayerKeys::GeneralCoinsKey, Riches);
        };
    }

    Driver driver(options);
    rewards.Serve(driver.GetScene());
    Monkey monkey(driver, ~options.seed);
    Invariants invariants(driver);
    CoinWatch coins(driver, rewards);
    Tally tally;
    for (int frame = 1; frame <= run.frames; ++frame) {
        try {
            monkey.SetImpatient(invariants.IsDawdling());
            monkey.Step();
            invariants.Check();
            coins.Check();
        } catch (const std::exception& error) {
            out << fmt::format(R"({{"broken":{},"frame":{}}})", Json{std::string(error.what())}.Dump(), frame)
                << std::endl;
            return 1;
        }
        tally.Observe(driver, invariants.Units());
    }
    out << tally.ToJson(run.frames, monkey) << std::endl;
    // The counts are out by now, so a crowd too small adds a second line. The default of 0 lets
    // every peak pass.
    if (tally.PeakUnits() < run.expectPeakUnits) {
        return ReportError(
            fmt::format("the crowd peaked at {} units, short of {}", tally.PeakUnits(), run.expectPeakUnits), out);
    }
    return 0;
}

}  // namespace stackwagon

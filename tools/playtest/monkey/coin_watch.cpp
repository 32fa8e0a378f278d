/*
 * After each frame past boot, two things go to the ledger together: the coin figures read back
 * from the save, and the deeds that listeners noted while the frame ran. The first such frame also
 * subscribes to the buttons; from then on the listeners fill `_deeds`, and the next check takes
 * and empties it. What the tower and the energy upgrades cost is worked out again only when the
 * saved text or the level has changed.
 */
#include "playtest/monkey/coin_watch.h"

#include <fmt/core.h>

#include <typeinfo>
#include <utility>

#include "engine/ui/controls.h"
#include "frame/player_keys.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/coins/flying_coin_controller.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "gameplay/prices.h"
#include "gameplay/tower/block_data_storage.h"
#include "playtest/monkey/invariants.h"
#include "playtest/monkey/reward_watch.h"
#include "screens/debug/debug_buttons.h"
#include "screens/debug/debug_ui.h"
#include "screens/debug/slider_controller.h"
#include "screens/popups/coins_x2_pop_up.h"
#include "screens/shop/upgrade_energy_speed_button.h"
#include "sdk_bridge/placements.h"

namespace stackwagon {

namespace {

// Searches inactive nodes too, because a popup or menu may well be closed at the moment the watch
// looks for it.
template <class T>
T& TheOne(Scene& scene) {
    T* found = scene.Find<T>(Search::IncludeInactive);
    if (!found) throw BrokenInvariant(fmt::format("the game has no {}", typeid(T).name()));
    return *found;
}

}  // namespace

// Takes the one `onPaying` slot of `rewards` and captures `this`, so no advert may pay through it
// once the watch is gone.
CoinWatch::CoinWatch(Driver& driver, RewardWatch& rewards) : _driver(driver) {
    // The reward's own figure, as it stood before it paid.
    rewards.onPaying = [this](std::string_view placement) {
        if (placement == MevoraRewarded::GET_COINS) {
            _deeds.coinsReward = _driver.Save().GetInt(PlayerKeys::MaxCoinsEarnedInLevel);
        } else if (placement == MevoraRewarded::COINS_X2) {
            // Before `Follow` has run there is no service to ask, and the figure is zero.
            _deeds.doubled = _attempt ? _attempt->CoinsInCurrentAttempt() : 0;
        }
    };
}

void CoinWatch::Check() {
    // The game's scene and its services come with the first level.
    if (_driver.CurrentPhase() == Phase::Boot) {
        _deeds = {};
        return;
    }
    if (!_attempt) Follow();
    // `Read` does not touch `_deeds`, so it does not matter which argument is evaluated first. The
    // exchange leaves an empty set for the next frame even if the ledger throws.
    _ledger.Check(Read(), std::exchange(_deeds, {}));
    if (_ledger.Excuses() && !_driver.GetScene().Find<FlyingCoinController>()) _ledger.Grounded();
}

void CoinWatch::Follow() {
    Scene& scene = _driver.GetScene();
    // `_attempt` also marks that `Follow` has run. These pointers are not fetched again, so what
    // they point to has to live as long as the checks go on.
    _attempt = &_driver.Service<InLevelCoinsService>();
    _energy = &_driver.Service<ResourceSpawnService>();
    _energyOffer = &TheOne<UpgradeEnergySpeedButton>(scene);

    Listen(TheOne<CoinsX2PopUp>(scene).skipButton->Owner(),
           [this] { _deeds.skipped = _attempt->CoinsInCurrentAttempt(); });
    // In a build without the debug menu these stay out of reach.
    DebugUI& debug = TheOne<DebugUI>(scene);
    Listen(debug.addCoinsButton->Owner(), [this] { ++_deeds.freeCoins; });
    Listen(debug.leftButton->Owner(), [this] { _deeds.levelJump = true; });
    Listen(debug.rightButton->Owner(), [this] { _deeds.levelJump = true; });
    debug.sliderController->DragEnded.Attach(*this, [this](float) { _deeds.levelJump = true; });
    Listen(TheOne<ClearPrefsButton>(scene).Owner(), [this] { _deeds.wipe = true; });
}

void CoinWatch::Listen(Node& control, Action deed) {
    UiButton* button = control.Get<UiButton>();
    if (!button) throw BrokenInvariant(fmt::format("{} is no button", control.Name()));
    button->OnClick.Attach(*this, std::move(deed));
}

CoinFigures CoinWatch::Read() {
    const SettingsStore& save = _driver.Save();
    return {.phase = _driver.CurrentPhase(),
            .books = {.wallet = save.GetInt(PlayerKeys::GeneralCoinsKey),
                      .blocks = BlocksCost(),
                      .energy = EnergyCost(),
                      .booked = save.GetInt(PlayerKeys::TotalCoinsEarnedInLevel)},
            .inFlight = save.GetInt(PlayerKeys::CoinsInFlightKey),
            .owed = save.GetInt(PlayerKeys::LostAttemptPayoutKey),
            .attempt = _attempt->CoinsInCurrentAttempt()};
}

std::int64_t CoinWatch::BlocksCost() {
    std::string tower = _driver.Save().GetString(PlayerKeys::BlocksDataKey, "{}");
    // Parsing is skipped while the text is the same. An unreadable text throws before the cached
    // text or cost is touched.
    if (tower == _tower) return _towerCost;
    const auto saved = BlockDataStorage::SerializableBlocksList::FromJson(tower);
    if (!saved) throw BrokenInvariant("the saved tower cannot be read");
    _towerCost = 0;
    for (const auto& block : saved->list) _towerCost += block->cost;
    _tower = std::move(tower);
    return _towerCost;
}

std::int64_t CoinWatch::EnergyCost() {
    const int level = _energy->ResourceRefillLevel();
    if (level == _energyLevel) return _energyCost;
    // As `CountCoins` of the kill ledger counts them: each upgrade costs the price of the level that it left.
    _energyCost = 0;
    // At level 3 this adds the prices for leaving levels 1 and 2; at level 1 the loop does not run
    // and the cost is zero.
    for (int from = 1; from < level; ++from) {
        _energyCost += GrownPrice(_energyOffer->startPrice, _energyOffer->priceCoef, from);
    }
    _energyLevel = level;
    return _energyCost;
}

}  // namespace stackwagon

/*
 * Plays the shop at random through taps and drags, and reports each step down a pipe, so that a
 * reader knows what was under way if the process dies. Run draws the deeds by weight. A deed says
 * "begin" before it touches the game and "finish" with freshly counted books afterwards, and a
 * payout adds "lost", "announce" and "collect" in between. Sales, reorderings and payouts wait for
 * the shop to come to rest before and after they act, because they aim at places on the screen and
 * count what is there.
 */
#include "playtest/kill/shopper.h"

#include <fmt/core.h>
#include <unistd.h>

#include <numeric>
#include <stdexcept>
#include <typeinfo>

#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "frame/player_keys.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/coins/flying_coin_controller.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "gameplay/prices.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/block_data_storage.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "publisher/advert_card.h"
#include "screens/hud/level_buttons.h"
#include "screens/popups/coins_x2_pop_up.h"
#include "screens/popups/rate_us_popup.h"
#include "screens/shop/sell_area.h"
#include "screens/shop/shop_button.h"
#include "screens/shop/upgrade_energy_speed_button.h"

namespace stackwagon {

namespace {

// Limits are in frames of game time, so they do not depend on how fast the machine runs.
constexpr int Minute = 60 * GameClock::TicksPerSecond;
constexpr int LongestAttempt = 5 * Minute;  // with no blocks at all
constexpr int DragFrames = 12;
constexpr int MostFailedSales = 3;  // drags that sell nothing while it clears the tower

// How often each deed is chosen, where it can be done. A payout begins by selling the whole tower.
constexpr int PurchaseWeight = 6;
constexpr int SaleWeight = 2;
constexpr int ReorderingWeight = 2;
constexpr int PayoutWeight = 1;

struct ShopperError : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class T>
T& TheOne(Driver& driver) {
    // Pop-ups and buttons may be inactive when they are looked up, so the search includes those.
    T* found = driver.GetScene().Find<T>(Search::IncludeInactive);
    if (!found) throw ShopperError(fmt::format("the scene has no {}", typeid(T).name()));
    return *found;
}

// Takes null, so the result of a search can be passed straight in.
bool CanTap(Driver& driver, const BaseButton* button) {
    return button && button->Button && driver.CanTap(*button->Button);
}

std::vector<ShopButton*> Offers(Driver& driver) {
    std::vector<ShopButton*> offers = driver.GetScene().FindAll<ShopButton>();
    std::erase_if(offers, [&](const ShopButton* offer) { return !CanTap(driver, offer); });
    return offers;
}

bool IsCoinFlying(Driver& driver) {
    return driver.GetScene().Find<FlyingCoinController>() != nullptr;
}

}  // namespace

// The blocks are counted from the saved text and not from the live tower, while the wallet and the
// booked coins come from the services. An unreadable tower throws, since counting it as 0 would
// look like lost coins.
Books CountCoins(Driver& driver) {
    const std::string text = driver.Save().GetString(PlayerKeys::BlocksDataKey, "{}");
    const auto tower = BlockDataStorage::SerializableBlocksList::FromJson(text);
    if (!tower) throw std::runtime_error("the saved tower cannot be read: " + text);

    Books books{.wallet = driver.Service<GeneralCoinsService>().Coins(),
                .booked = driver.Service<InLevelCoinsService>().TotalCoinsEarnedInLevel()};
    for (const auto& block : tower->list) books.blocks += block->cost;
    const auto& offer = TheOne<UpgradeEnergySpeedButton>(driver);
    // Level 1 costs nothing. At level 4 the prices paid at levels 1, 2 and 3 are added up.
    for (int level = 1; level < driver.Service<ResourceSpawnService>().ResourceRefillLevel(); ++level) {
        books.energy += GrownPrice(offer.startPrice, offer.priceCoef, level);
    }
    return books;
}

void ShopperReports::Tick() const {
    // The dots have no line break, so they come in front of the next line of text. If the pipe
    // fails there is nobody to report to, and the process ends at once without any cleanup.
    if (_marking && write(_pipe, ".", 1) != 1) _exit(1);
}

void ShopperReports::Tell(std::string_view line) const {
    const std::string text = std::string(line) + "\n";
    // A pipe takes a write this short whole, so a kill never leaves half a line.
    if (write(_pipe, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(1);
}

void Shopper::Run(int deeds) {
    AwaitRest();
    _reports.Mark(true);
    for (int deed = 0; deed < deeds; ++deed) {
        const std::vector<ShopButton*> offers = Offers(_driver);
        const std::size_t blocks = Blocks().size();
        const int weights[] = {offers.empty() ? 0 : PurchaseWeight, blocks > 0 ? SaleWeight : 0,
                               blocks > 1 ? ReorderingWeight : 0, PayoutWeight};
        int choice = _random.Range(0, std::accumulate(std::begin(weights), std::end(weights), 0));
        int kind = 0;
        // With offers and a single block the weights are 6, 2, 0 and 1, and the choice is from 0
        // to 8. A 7 becomes 1 after the purchases and lands on a sale. An 8 becomes 2, then 0,
        // passes the reordering because its weight is 0, and lands on the payout. The payout's
        // weight is not 0, so the loop stops in time.
        for (; choice >= weights[kind]; ++kind) choice -= weights[kind];

        switch (kind) {
            case 0: Buy(); break;
            // No frame has passed since the blocks were counted, so the index still fits.
            case 1: Sell(*Blocks()[_random.Range(0, static_cast<int>(blocks))]); break;
            case 2: Reorder(); break;
            default: LoseAndCollect(_random.Range(0, 2) == 1); break;
        }
    }
}

void Shopper::Buy() {
    const std::vector<ShopButton*> offers = Offers(_driver);
    if (offers.empty()) return;
    const ShopButton& offer = *offers[_random.Range(0, static_cast<int>(offers.size()))];
    const int wallet = _driver.Service<GeneralCoinsService>().Coins();
    Begin(Deed::Purchase);
    _driver.Tap(_driver.CenterOf(offer.Owner()));
    // A tap that buys nothing is finished as well, marked as not done.
    Finish(_driver.Service<GeneralCoinsService>().Coins() < wallet);
}

bool Shopper::Sell(Block& block) {
    AwaitRest();
    const std::size_t blocks = Blocks().size();
    const Vec2 from = _driver.CenterOf(block.damageableCollider->Owner());
    const Vec2 to = _driver.CenterOf(TheOne<SellArea>(_driver).areaCenter->Owner());
    Begin(Deed::Sale);
    Drag(from, to);
    AwaitRest();
    // Judged by the number of blocks, because the block itself may be gone by now.
    const bool sold = Blocks().size() < blocks;
    Finish(sold);
    return sold;
}

void Shopper::Reorder() {
    AwaitRest();
    const std::vector<Block*> before = Blocks();
    const int count = static_cast<int>(before.size());
    const int from = _random.Range(0, count);
    // The step is from 1 to count - 1, so the target differs from the start: with 3 blocks, 2 and
    // a step of 1 lead to 0. It takes at least two blocks, which Run makes sure of.
    const int to = (from + _random.Range(1, count)) % count;
    Begin(Deed::Reordering);
    Drag(_driver.CenterOf(before[from]->damageableCollider->Owner()),
         _driver.CenterOf(before[to]->damageableCollider->Owner()));
    AwaitRest();
    const std::vector<Block*> after = Blocks();
    if (after.size() != before.size()) throw ShopperError("a block dragged within the tower went");
    // Compares the same blocks by their order. A drag that left them as they were counts as not
    // done.
    Finish(after != before);
}

void Shopper::LoseAndCollect(bool doubled) {
    // Every sale here is a deed of its own, with its own begin and finish. Failures add up over
    // the whole clearing, and not just in a row.
    for (int failures = 0; !Blocks().empty();) {
        if (!Sell(*Blocks().back()) && ++failures == MostFailedSales) throw ShopperError("the tower cannot be sold");
    }

    AwaitRest();
    Begin(Deed::Payout);
    _driver.Tap(_driver.CenterOf(TheOne<StartButton>(_driver).Owner()));
    // The battle saves nothing, and it would take nearly every kill. Its loss saves the attempt.
    _reports.Mark(false);
    if (!_driver.Until([this] { return _driver.CurrentPhase() != Phase::Playing; }, LongestAttempt)) {
        throw ShopperError("an attempt with no blocks is not lost");
    }
    // The wait also ends if the attempt is won or the phase is not Playing to begin with, so the
    // outcome needs its own check.
    if (_driver.CurrentPhase() != Phase::Lost) throw ShopperError("an attempt with no blocks is not lost");
    auto& attempt = _driver.Service<InLevelCoinsService>();
    _reports.Tell(fmt::format("lost {}", attempt.CoinsInCurrentAttempt()));
    _reports.Mark(true);

    auto& popUp = TheOne<CoinsX2PopUp>(_driver);
    // Coins still in the air can raise the attempt's count. The sum announced below is right only
    // when they have landed and the pop-up shows the same number.
    const auto isOffered = [&] {
        return popUp.IsShown() && CanTap(_driver, popUp.skipButton.Get()) &&
               CanTap(_driver, popUp.collectX2RewardButton.Get()) && !IsCoinFlying(_driver) &&
               popUp.coinsText->text == std::to_string(attempt.CoinsInCurrentAttempt());
    };
    Await(isOffered, Minute, "a lost attempt offers no payout");

    const int coins = attempt.CoinsInCurrentAttempt() * (doubled ? 2 : 1);
    bool collected = false;
    // The handlers write to a local variable, so they are attached under a watcher that is
    // declared after it and goes before it.
    const Tracked watcher;
    popUp.skipButton->OnClicked.Attach(watcher, [&collected] { collected = true; });
    popUp.collectX2RewardButton->OnRewardReceivedEvent.Attach(watcher, [&collected] { collected = true; });
    const int wallet = _driver.Service<GeneralCoinsService>().Coins();
    // Goes out before the tap. A kill between the two then finds a ledger that accepts the save
    // with or without the payout.
    _reports.Tell(fmt::format("announce {} {}", coins, doubled ? "doubled" : "single"));
    const BaseButton& button = doubled ? *popUp.collectX2RewardButton : *popUp.skipButton;
    _driver.Tap(_driver.CenterOf(button.Owner()));
    // The advert counts down first, and pays without a tap.
    Await([&] { return collected; }, Minute, "the payout is never collected");
    _reports.Tell("collect");

    // A payout of 0 leaves the wallet as it was, so waiting for a change would run into the limit.
    // The first change is enough here, as the rest below lasts until no coin is flying.
    const auto isPaid = [&] { return coins == 0 || _driver.Service<GeneralCoinsService>().Coins() != wallet; };
    Await(isPaid, Minute, "the payout never reaches the wallet");
    AwaitRest();
    Finish(true);
}

void Shopper::Begin(Deed deed) {
    _reports.Tell(fmt::format("begin {}", EnumNames(deed)[static_cast<std::size_t>(deed)]));
}

void Shopper::Finish(bool done) {
    const Books books = CountCoins(_driver);
    // The reader depends on this order: "finish 70 30 0 0 1" means 70 in the wallet, 30 in blocks,
    // none in energy, none booked, and done.
    _reports.Tell(
        fmt::format("finish {} {} {} {} {}", books.wallet, books.blocks, books.energy, books.booked, done ? 1 : 0));
}

void Shopper::Await(const std::function<bool()>& condition, int frames, const char* failure) {
    // The condition is tested once more after the last frame. Frames spent on closing pop-ups are
    // not counted.
    for (; !condition(); --frames) {
        if (frames == 0) throw ShopperError(failure);
        CloseWhatIsInTheWay();
        _driver.Wait();
    }
}

void Shopper::AwaitRest(int frames) {
    std::vector<Vec3> before;
    // Rest means two calm frames in a row, with no coin flying, the start button free and the
    // blocks where they were a frame ago. If there are blocks, the first look has nothing to
    // match, so it takes at least three frames.
    for (int calm = 0; calm < 2; --frames) {
        if (frames == 0) throw ShopperError("the shop does not come to rest");
        CloseWhatIsInTheWay();
        _driver.Wait();
        // The services of play exist from the first load on.
        if (_driver.CurrentPhase() != Phase::Shop) {
            calm = 0;
            continue;
        }
        std::vector<Vec3> positions;
        for (const Block* block : Blocks()) positions.push_back(block->Owner().Position());
        const bool still =
            !IsCoinFlying(_driver) && CanTap(_driver, _driver.GetScene().Find<StartButton>()) && positions == before;
        calm = still ? calm + 1 : 0;
        before = std::move(positions);
    }
}

void Shopper::CloseWhatIsInTheWay() {
    // A rewarded advert pays only if it is left to count down.
    if (const auto* advert = _driver.GetScene().Find<AdvertCard>(); advert && advert->interstitialView->IsActive()) {
        if (_driver.CanTap(*advert->closeButton)) _driver.Tap(_driver.CenterOf(advert->closeButton->Owner()));
    }
    if (const auto* popUp = _driver.GetScene().Find<RateUsPopup>();
        popUp && CanTap(_driver, popUp->m_closeButton.Get())) {
        _driver.Tap(_driver.CenterOf(popUp->m_closeButton->Owner()));
    }
}

void Shopper::Drag(Vec2 from, Vec2 to) {
    _driver.Press(from);
    // The pointer moves in even steps, a quarter of the way by frame 3, and frame 12 puts it
    // exactly on the target before the release. With press and release a drag takes 14 frames.
    for (int frame = 1; frame <= DragFrames; ++frame) {
        _driver.Move(from + (to - from) * (static_cast<float>(frame) / DragFrames));
    }
    _driver.Release();
}

// The pointers are good for the current frame, so callers ask again after a wait. The order is
// that of the service, which Reorder relies on.
std::vector<Block*> Shopper::Blocks() const {
    std::vector<Block*> blocks;
    for (const Ref<Block>& block : _driver.Service<TowerBlocksService>().GameplayBlocks()) {
        if (block && block->IsAlive()) blocks.push_back(block.Get());
    }
    return blocks;
}

}  // namespace stackwagon

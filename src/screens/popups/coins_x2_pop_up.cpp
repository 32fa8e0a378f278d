/*
 * Ends a lost attempt with either the coins it earned or, after a rewarded advert, twice as many.
 * Both ways hand the amount to the coin service, store the payout as a callback, hide the popup
 * and restart the level. The next load starts a routine that runs the callback after a short
 * delay, so the callback must be stored before the restart.
 */
#include "screens/popups/coins_x2_pop_up.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics.h"
#include "frame/level_service.h"
#include "frame/restart_service.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "sdk_bridge/mevora_service.h"
#include "sdk_bridge/placements.h"

namespace stackwagon {

namespace {

constexpr float PayoutDelay = 0.4f;  // seconds after the load, by when the curtain has lifted

}  // namespace

void CollectX2RewardButton::StopRewardLoading() {
    _mevoraService->StopLoadingRewarded(AdsPlacement());
}

std::string_view CollectX2RewardButton::AdsPlacement() const {
    return MevoraRewarded::COINS_X2;
}

void CoinsX2PopUp::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Check(CloseButtons.empty(), "CloseButtons",
                 "expected none: closing without skipButton would leave the level lost for good");
    fields.Required("coinsText", coinsText);
    fields.Required("collectX2RewardButton", collectX2RewardButton);
    fields.Required("skipButton", skipButton);
    // Hiding the popup is what keeps a second tap from reaching them.
    fields.Check(collectX2RewardButton->Owner().GetInParents<CoinsX2PopUp>() == this, "collectX2RewardButton",
                 "expected a node below the popup");
    fields.Check(skipButton->Owner().GetInParents<CoinsX2PopUp>() == this, "skipButton",
                 "expected a node below the popup");
}

void CoinsX2PopUp::Construct(GeneralCoinsService& generalCoinsService, RestartService& restartService,
                             InLevelCoinsService& inLevelCoinsService, LevelService& levelService) {
    _generalCoinsService = &generalCoinsService;
    _restartService = &restartService;
    _inLevelCoinsService = &inLevelCoinsService;
    levelService.OnLevelLoaded.Attach(*this, &CoinsX2PopUp::OnLevelLoaded);
    inLevelCoinsService.OnX2PopUpCalled.Attach(*this, [this] { Show(); });
    collectX2RewardButton->OnRewardReceivedEvent.Attach(*this, &CoinsX2PopUp::OnRewardReceived);
    skipButton->OnClicked.Attach(*this, &CoinsX2PopUp::OnCloseClicked);
}

void CoinsX2PopUp::Show() {
    Show([this] { UpdateText(); });  // again after the fade, for coins that were still in the air
    // The callback above comes only after the fade, so without this call the label would fade in
    // with its old text.
    UpdateText();
}

void CoinsX2PopUp::UpdateText() {
    coinsText->text = std::to_string(_inLevelCoinsService->CoinsInCurrentAttempt());
}

void CoinsX2PopUp::OnCloseClicked() {
    SetPayout(_inLevelCoinsService->CoinsInCurrentAttempt());
    // A request that is still pending is ended here, because a reward arriving later would set a
    // payout and restart the level a second time.
    collectX2RewardButton->StopRewardLoading();
    Close();
}

void CoinsX2PopUp::OnRewardReceived() {
    // 120 coins become 240, and a product too large for an int is held at the limit instead of
    // overflowing.
    SetPayout(SaturatingMultiply(2, _inLevelCoinsService->CoinsInCurrentAttempt()));
    Close();
}

void CoinsX2PopUp::SetPayout(int coins) {
    _inLevelCoinsService->CollectLostAttempt(coins);
    // The amount is handed over at once, but the label's position is read only when the callback
    // runs, after the load.
    SpawnCoinsCallback = [this] { _inLevelCoinsService->PayOutLostAttempt(coinsText->Owner().Position()); };
}

void CoinsX2PopUp::Close() {
    Hide();
    _restartService->RestartImmediately();
}

void CoinsX2PopUp::OnLevelLoaded() {
    // This runs on every load; when no payout is stored, the routine waits and then does nothing.
    GetScene().Start(PayAfterLoad());
}

Routine CoinsX2PopUp::PayAfterLoad() {
    co_await Seconds(PayoutDelay);
    // Taking the callback out also empties the member, so neither another load nor an overlapping
    // routine can pay the same attempt twice.
    if (const Action payout = std::exchange(SpawnCoinsCallback, nullptr)) payout();
}

}  // namespace stackwagon

/*
 * Offers an advert that pays the level's best attempt again, once the level's total earnings pass
 * a threshold. Two signals steer the button separately: level loads and stage starts show or hide
 * it, while the timer's report makes it active or inactive. A reward adds the coins and saves a
 * new end time, which starts the cooldown.
 */
#include "screens/popups/get_coins_reward_button.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "frame/level_service.h"
#include "frame/numbers_converter.h"
#include "frame/player_keys.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "screens/popups/cooldown_timer.h"
#include "sdk_bridge/placements.h"

namespace stackwagon {

void GetCoinsRewardButton::Describe(Fields& fields) {
    RewardButton::Describe(fields);
    fields.Optional("showAfterCoins", showAfterCoins);
    fields.Optional("cooldownMinutes", cooldownMinutes);
    fields.Check(cooldownMinutes >= 0, "cooldownMinutes", "expected 0 or more");
    fields.Required("coinsText", coinsText);
    fields.Required("cooldownTimer", cooldownTimer);
    fields.Check(&cooldownTimer->Owner() != &Owner(), "cooldownTimer",
                 "expected a node of its own, which fades apart from the button");
}

void GetCoinsRewardButton::Construct(LevelService& levelService, GeneralCoinsService& generalCoinsService,
                                     InLevelCoinsService& inLevelCoinsService) {
    _levelService = &levelService;
    _generalCoinsService = &generalCoinsService;
    _inLevelCoinsService = &inLevelCoinsService;
}

void GetCoinsRewardButton::OnFirstFrame() {
    _levelService->OnLevelLoaded.Attach(*this, &GetCoinsRewardButton::CheckToShow);
    _levelService->OnLevelLoaded.Attach(*this, &GetCoinsRewardButton::UpdateCoinsView);
    _levelService->OnStageStarted.Attach(*this, [this] { Hide(); });
    cooldownTimer->OnCooldownStateChanged.Attach(*this, &GetCoinsRewardButton::UpdateCooldownView);
    // This has to come before CheckToShow, whose callback asks the timer whether a cooldown is
    // running.
    cooldownTimer->Init(PlayerKeys::GetCoinsRewardTimeout);

    // The first level was loaded before this frame.
    CheckToShow();
    UpdateCoinsView();
}

std::string_view GetCoinsRewardButton::AdsPlacement() const {
    return MevoraRewarded::GET_COINS;
}

void GetCoinsRewardButton::OnRewardReceived() {
    _generalCoinsService->AddCoins(_inLevelCoinsService->MaxCoinsEarnedInLevel());
    // The wait counts from the moment the reward arrives: with 5 minutes, a reward at 12:00 rests
    // the button until 12:05.
    cooldownTimer->UpdateTimeout(PlayerKeys::GetCoinsRewardTimeout,
                                 cooldownTimer->Now() + std::chrono::minutes(cooldownMinutes));
}

void GetCoinsRewardButton::CheckToShow() {
    // The total decides whether to offer, but the best attempt decides the pay: after attempts of
    // 300, 500 and 400 the total of 1200 passes a threshold of 1000, and the advert pays 500. A
    // total equal to the threshold is not enough.
    if (_inLevelCoinsService->TotalCoinsEarnedInLevel() > showAfterCoins) {
        // A finished fade switches the button on, and a tap could land before the timer's next report.
        Show([this] { SetActiveState(!cooldownTimer->IsCooldown()); });
    } else {
        Hide();
    }
}

void GetCoinsRewardButton::UpdateCoinsView() {
    coinsText->text = fmt::format("+{}", NumbersConverter::Convert(_inLevelCoinsService->MaxCoinsEarnedInLevel()));
}

void GetCoinsRewardButton::UpdateCooldownView(bool isCooldown) {
    // The timer reports every frame and not just on a change, so whatever is done here has to bear
    // being repeated with the same state.
    SetActiveState(!isCooldown);
    if (isCooldown) {
        cooldownTimer->Show();
    } else {
        cooldownTimer->Hide();
    }
}

}  // namespace stackwagon

/*
 * Grants a batch of the resource for an advert, sized by what the current refill speed yields in a
 * fixed time. The button appears when a level starts and goes away after the reward or on the next
 * load.
 */
#include "screens/popups/get_resource_reward_button.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "frame/level_service.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "sdk_bridge/placements.h"

namespace stackwagon {

namespace {

constexpr float RewardedSeconds = 30.f;

}  // namespace

void GetResourceRewardButton::Describe(Fields& fields) {
    RewardButton::Describe(fields);
    fields.Required("countText", countText);
}

void GetResourceRewardButton::Construct(ResourceSpawnService& resourceSpawnService, LevelService& levelService) {
    _resourceSpawnService = &resourceSpawnService;
    _levelService = &levelService;
}

int GetResourceRewardButton::Count() const {
    // At 1.5 units per second the batch is 1.5 * 30 = 45.
    return ToInt(_resourceSpawnService->ResourceRefillSpeedPerSecond() * RewardedSeconds);
}

void GetResourceRewardButton::OnAwake() {
    // This override replaces the base version, so the base setup has to be called by hand.
    RewardButton::OnAwake();
    _levelService->OnLevelLoaded.Attach(*this, [this] { Hide(); });
    _levelService->OnLevelStarted.Attach(*this, [this] {
        Show();
        countText->text = std::to_string(Count());
    });
    countText->text = fmt::format("+{}", Count());
}

std::string_view GetResourceRewardButton::AdsPlacement() const {
    return MevoraRewarded::GET_ENERGY;
}

void GetResourceRewardButton::OnRewardReceived() {
    // The batch is worked out again from the refill speed at this moment, not taken from the
    // label.
    _resourceSpawnService->AddResource(Count());
    Hide();
}

}  // namespace stackwagon

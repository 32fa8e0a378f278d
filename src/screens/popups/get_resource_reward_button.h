#pragma once

#include "screens/popups/reward_button.h"

namespace stackwagon {

class Label;
class LevelService;
class ResourceSpawnService;

/// Once in an attempt, gives half a minute's worth of energy for an advert.
class GetResourceRewardButton : public RewardButton {
public:
    Ref<Label> countText;

    void Describe(Fields& fields) override;
    void Construct(ResourceSpawnService& resourceSpawnService, LevelService& levelService);

    /// The energy that the reward gives now.
    int Count() const;

private:
    void OnAwake() override;
    std::string_view AdsPlacement() const override;
    void OnRewardReceived() override;

    ResourceSpawnService* _resourceSpawnService = nullptr;
    LevelService* _levelService = nullptr;
};

}  // namespace stackwagon

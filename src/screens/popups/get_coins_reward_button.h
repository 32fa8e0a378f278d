#pragma once

#include "screens/popups/reward_button.h"

namespace stackwagon {

class CooldownTimer;
class GeneralCoinsService;
class InLevelCoinsService;
class Label;
class LevelService;

/// Between attempts, pays the level's best attempt once more for an advert, and then rests.
class GetCoinsRewardButton : public RewardButton {
public:
    int showAfterCoins = 1000;  // offered once the level's lost attempts have together earned more
    int cooldownMinutes = 5;
    Ref<Label> coinsText;
    Ref<CooldownTimer> cooldownTimer;

    void Describe(Fields& fields) override;
    void Construct(LevelService& levelService, GeneralCoinsService& generalCoinsService,
                   InLevelCoinsService& inLevelCoinsService);

private:
    void OnFirstFrame() override;
    std::string_view AdsPlacement() const override;
    void OnRewardReceived() override;

    void CheckToShow();
    void UpdateCoinsView();
    void UpdateCooldownView(bool isCooldown);

    GeneralCoinsService* _generalCoinsService = nullptr;
    InLevelCoinsService* _inLevelCoinsService = nullptr;
    LevelService* _levelService = nullptr;
};

}  // namespace stackwagon

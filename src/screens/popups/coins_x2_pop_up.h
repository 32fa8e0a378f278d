#pragma once

#include "frame/ui_framework/base_window.h"
#include "screens/popups/reward_button.h"

namespace stackwagon {

class GeneralCoinsService;
class InLevelCoinsService;
class Label;
class LevelService;
class RestartService;

/// The advert button of `CoinsX2PopUp`.
class CollectX2RewardButton : public RewardButton {
public:
    Event<> OnRewardReceivedEvent;

    /// Ends the pending advert request, if it is this button's.
    void StopRewardLoading();

private:
    std::string_view AdsPlacement() const override;
    void OnRewardReceived() override { OnRewardReceivedEvent.Raise(); }
};

/// Closes a lost attempt: restarts the level, then pays the attempt's coins, or twice as many for an advert.
class CoinsX2PopUp : public BaseWindow {
public:
    Ref<Label> coinsText;  // on a pixel-space canvas: the payout flies from its screen position
    Ref<CollectX2RewardButton> collectX2RewardButton;
    Ref<BaseButton> skipButton;

    void Describe(Fields& fields) override;
    void Construct(GeneralCoinsService& generalCoinsService, RestartService& restartService,
                   InLevelCoinsService& inLevelCoinsService, LevelService& levelService);

    using BaseWindow::Show;
    void Show() override;

private:
    void UpdateText();
    void OnCloseClicked();
    void OnRewardReceived();
    void SetPayout(int coins);
    void Close();
    void OnLevelLoaded();
    Routine PayAfterLoad();

    Action SpawnCoinsCallback;  // the payout that is due after the next load
    GeneralCoinsService* _generalCoinsService = nullptr;
    RestartService* _restartService = nullptr;
    InLevelCoinsService* _inLevelCoinsService = nullptr;
};

}  // namespace stackwagon

#pragma once

#include "screens/shop/shop_button.h"

namespace stackwagon {

class Label;
class LevelService;
class ResourceSpawnService;
class TutorialObject;
class TutorialService;

/// Buys a faster energy refill between attempts, for startPrice * priceCoef ^ the refill level, which starts at 1.
class UpgradeEnergySpeedButton : public ShopButton {
public:
    Ref<Label> speedText;  // energy per second, as a bare number
    Ref<Label> priceText;
    int startPrice = 0;
    float priceCoef = 1.f;
    Ref<TutorialObject> tutorialHand;
    int currentPrice = 0;

    void Describe(Fields& fields) override;
    void Construct(ResourceSpawnService& resourcesService, LevelService& levelService,
                   TutorialService& tutorialService);

private:
    void OnFirstFrame() override;
    void UpdateData();
    void UpdateUpgradeData();
    void UpdateBuyableView(int coinsCount);
    void CheckTutorialShow(bool affordable);
    void OnBuyClicked();

    ResourceSpawnService* _resourcesService = nullptr;
    LevelService* _levelService = nullptr;
    TutorialService* _tutorialService = nullptr;
};

}  // namespace stackwagon

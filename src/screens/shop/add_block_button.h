#pragma once

#include "screens/shop/shop_button.h"

namespace stackwagon {

class Label;
class LevelService;
class TowerBlocksService;
class TutorialObject;
class TutorialService;

/// Buys a block for the top of the tower between attempts, for startPrice * coef ^ the number of blocks.
class AddBlockButton : public ShopButton {
public:
    Ref<Label> priceText;
    int startPrice = 0;
    float coef = 1.f;
    Ref<TutorialObject> tutorialHand;
    int currentPrice = 0;
    int blockType = 0;  // the level of a new block

    void Describe(Fields& fields) override;
    void Construct(TowerBlocksService& blocksService, LevelService& levelService, TutorialService& tutorialService);

    /// Moves the button to the height of the tower's top.
    void SetButtonPosToTop();

private:
    void OnFirstFrame() override;
    void UpdateView();
    void CheckMaxBlocks();
    void CheckTutorialShow(bool affordable);
    void OnBuyClicked();

    bool _shopOpen = true;  // from a level's load until its start
    TowerBlocksService* _blocksService = nullptr;
    LevelService* _levelService = nullptr;
    TutorialService* _tutorialService = nullptr;
};

}  // namespace stackwagon

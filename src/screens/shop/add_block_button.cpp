/*
 * Sells a new block for the tower at a price that follows the number of blocks. Coin and block
 * updates both lead to UpdateView, which recomputes the price, the affordable look, the hint and
 * whether the button is there at all. Level events open and close the shop through _shopOpen,
 * which OnBuyClicked checks before it takes any coins.
 */
#include "screens/shop/add_block_button.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "frame/level_service.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/prices.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "screens/shop/tutorial_object.h"
#include "screens/shop/tutorial_service.h"

namespace stackwagon {

void AddBlockButton::Describe(Fields& fields) {
    ShopButton::Describe(fields);
    fields.Required("priceText", priceText);
    DescribePrice(fields, startPrice, "coef", coef);
    fields.Required("tutorialHand", tutorialHand);
    fields.Optional("blockType", blockType);
    fields.Check(blockType >= 0, "blockType", "expected a block level of 0 or more");
}

void AddBlockButton::Construct(TowerBlocksService& blocksService, LevelService& levelService,
                               TutorialService& tutorialService) {
    _blocksService = &blocksService;
    _levelService = &levelService;
    _tutorialService = &tutorialService;
}

void AddBlockButton::OnFirstFrame() {
    OnClicked.Attach(*this, &AddBlockButton::OnBuyClicked);
    _levelService->OnLevelLoaded.Attach(*this, [this] {
        _shopOpen = true;
        Show();
    });
    _levelService->OnLevelStarted.Attach(*this, [this] {
        // Kept apart from the button's visibility, so that a click arriving after the start buys
        // nothing.
        _shopOpen = false;
        Hide();
    });
    _generalCoinsService->OnCoinsCountUpdated.Attach(*this, [this](int) { UpdateView(); });
    _blocksService->OnBlocksUpdated.Attach(*this, &AddBlockButton::UpdateView);
    UpdateView();
}

void AddBlockButton::UpdateView() {
    currentPrice = GrownPrice(startPrice, coef, _blocksService->BlocksCount());
    priceText->text = std::to_string(currentPrice);
    CheckTutorialShow(ShowAffordable(currentPrice));
    CheckMaxBlocks();
}

void AddBlockButton::CheckMaxBlocks() {
    // Works both ways: a full tower removes the button, and a later update with room for a block
    // brings it back.
    Owner().SetActive(!_blocksService->IsMaxBlocksCount());
}

void AddBlockButton::CheckTutorialShow(bool affordable) {
    if (!affordable) {
        // The hint is hidden but not marked as given, so it returns once the player can pay.
        tutorialHand->Hide();
    } else if (!_tutorialService->IsBuyBlockClicked()) {
        tutorialHand->Show();
    }
}

void AddBlockButton::OnBuyClicked() {
    const int price = currentPrice;  // paying refreshes the view
    // The order matters: TryPay takes the coins, so a closed shop must be ruled out first.
    if (!_shopOpen || !TryPay(price)) return;
    _blocksService->AddBlockClicked(blockType, price, BlockAttachPos::top, /*showWeaponPanel=*/true);
    _tutorialService->SetIsBuyBlockClicked(true);
    // Needed because CheckTutorialShow hides the hand only when the price is out of reach.
    tutorialHand->Hide();
}

void AddBlockButton::SetButtonPosToTop() {
    CheckMaxBlocks();
    Vec3 position = Owner().Position();
    // Only the height changes; x and z stay as they were placed.
    position.y = _blocksService->CurrentTopPoint().y;
    Owner().SetPosition(position);
}

}  // namespace stackwagon

/*
 * Holds what the shop's buttons share: checking the price settings, matching the button's state to
 * the wallet, and taking payment.
 */
#include "screens/shop/shop_button.h"

#include "engine/content/fields.h"
#include "gameplay/coins/general_coins_service.h"

namespace stackwagon {

void ShopButton::DescribePrice(Fields& fields, int& startPrice, std::string_view coefName, float& coef) {
    fields.Required("startPrice", startPrice);
    fields.Check(startPrice >= 0, "startPrice", "expected 0 or more coins");
    fields.Required(coefName, coef);
    fields.Check(coef > 0.f, coefName, "expected a factor above 0");
}

bool ShopButton::ShowAffordable(int price) {
    const bool affordable = _generalCoinsService->HasEnoughCoins(price);
    SetActiveState(affordable);
    return affordable;
}

bool ShopButton::TryPay(int price) {
    // False means that nothing was spent, so callers can return at once and hand over the goods on
    // true alone.
    if (!_generalCoinsService->HasEnoughCoins(price)) return false;
    _generalCoinsService->SpendCoins(price);
    return true;
}

}  // namespace stackwagon

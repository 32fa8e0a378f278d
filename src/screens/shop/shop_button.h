#pragma once

#include <string_view>

#include "frame/ui_framework/base_button.h"

namespace stackwagon {

class GeneralCoinsService;

/// A button that sells something for coins from the wallet.
class ShopButton : public BaseButton {
public:
    void Construct(GeneralCoinsService& generalCoinsService) { _generalCoinsService = &generalCoinsService; }

protected:
    /// Declares the two numbers of a price that grows with every purchase.
    static void DescribePrice(Fields& fields, int& startPrice, std::string_view coefName, float& coef);

    /// Switches the button on if the wallet covers the price and off if not, and tells which.
    bool ShowAffordable(int price);
    /// Takes the price from the wallet, if that covers it.
    bool TryPay(int price);

    GeneralCoinsService* _generalCoinsService = nullptr;
};

}  // namespace stackwagon

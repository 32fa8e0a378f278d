#pragma once

namespace stackwagon {

/// The names under which the game asks for rewarded adverts.
struct MevoraRewarded {
    static constexpr char GET_ENERGY[] = "ad_rewarded_getEnergy";
    static constexpr char GET_COINS[] = "ad_rewarded_getCoins";
    static constexpr char COINS_X2[] = "ad_rewarded_coinsX2";
};

/// The names under which the game asks for interstitials.
struct MevoraInterstitial {
    static constexpr char AFTER_LEVEL[] = "ad_interstitial_afterLevel";
};

}  // namespace stackwagon

#pragma once

#include <string_view>

namespace stackwagon {

/// The keys of the saved game, apart from the three of `GeneralSettingsService`. Saves depend on these texts.
struct PlayerKeys {
    static constexpr std::string_view LevelIndexKey = "ClassicLevelIndexKey";
    static constexpr std::string_view LevelShowNumKey = "ClassicLevelShowNumKey";
    static constexpr std::string_view LapKey = "ClassicLapKey";
    static constexpr std::string_view CurrentLogicalStageKey = "CurrentLogicalStageKey";
    static constexpr std::string_view CurrentLevelIndex = "CurrentLevelIndex";  // whose start portal played last

    static constexpr std::string_view BlocksDataKey = "BlocksDataKey";
    static constexpr std::string_view WeaponLevelKey = "WeaponLevelKey";  // reserved

    static constexpr std::string_view GeneralCoinsKey = "GeneralCoinsKey";
    static constexpr std::string_view CoinsInFlightKey = "CoinsInFlightKey";  // set off for the wallet, not landed
    // A lost attempt from the loss on, until the level's end books its coins and their flight sets off.
    static constexpr std::string_view LostAttemptCoinsKey = "LostAttemptCoinsKey";    // not yet in the statistics
    static constexpr std::string_view LostAttemptPayoutKey = "LostAttemptPayoutKey";  // owed, not yet set off
    static constexpr std::string_view MaxCoinsEarnedInLevel = "MaxCoinsEarnedInLevel";
    static constexpr std::string_view TotalCoinsEarnedInLevel = "TotalCoinsEarnedInLevel";
    static constexpr std::string_view ResourceSpawnSpeedLevelKey = "ResourceSpawnSpeedLevelKey";
    static constexpr std::string_view GetCoinsRewardTimeout = "GetCoinsRewardTimer";

    static constexpr std::string_view IsPlayerBoosterClicked = "IsPlayerBoosterClicked";
    static constexpr std::string_view IsWeaponBoosterClicked = "IsWeaponBoosterClicked";
    static constexpr std::string_view IsBuyBlockClicked = "IsBuyBlockClicked";
    static constexpr std::string_view IsBuyWeaponClicked = "IsBuyWeaponClicked";
    static constexpr std::string_view IsUpgradeEnergyClicked = "IsUpgradeEnergyClicked";
    static constexpr std::string_view IsBlockWasDragged = "IsBlockWasDragged";
    static constexpr std::string_view RateUsShownPlayerKey = "RateUsShownPlayerKey";
};

}  // namespace stackwagon

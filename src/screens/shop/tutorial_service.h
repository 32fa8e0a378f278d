#pragma once

namespace stackwagon {

class SettingsStore;

/// The saved one-shot flags that tell which hint hands the player no longer needs. Nothing is cached, so wiping the
/// save brings the hints back.
class TutorialService {
public:
    /// One of the many buy-weapon buttons has shown its hand since the last weapon was bought. Not saved.
    bool _tutorShownNow = false;

    explicit TutorialService(SettingsStore& settings) : _settings(settings) {}

    bool IsBuyBlockClicked() const;
    bool IsBuyWeaponClicked() const;
    bool IsUpgradeEnergyClicked() const;
    bool IsBlockWasDragged() const;
    bool IsPlayerBoosterClicked() const;
    bool IsWeaponBoosterClicked() const;

    void SetIsBuyBlockClicked(bool value);
    void SetIsBuyWeaponClicked(bool value);
    void SetIsUpgradeEnergyClicked(bool value);
    void SetIsBlockWasDragged(bool value);
    void SetIsPlayerBoosterClicked(bool value);
    void SetIsWeaponBoosterClicked(bool value);

    bool CanShowEnergyClickTutorial() const { return IsBuyBlockClicked() && IsBuyWeaponClicked(); }

private:
    SettingsStore& _settings;
};

}  // namespace stackwagon

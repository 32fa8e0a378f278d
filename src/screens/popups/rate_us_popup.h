#pragma once

#include <string>

#include "frame/ui_framework/base_button.h"
#include "frame/ui_framework/base_window.h"
#include "screens/popups/stars_bar.h"

namespace stackwagon {

class Application;
class MevoraService;
class SettingsStore;
class WeaponService;
struct BuildSettings;

/// Submits the rating. The sprites go on the `image` of its `UiButton`.
class RateUsButton : public BaseButton {
public:
    const Sprite* offSprite = nullptr;
    const Sprite* onSprite = nullptr;

    void Describe(Fields& fields) override;
    void SetState(bool state);
};

/// Asks for a rating once in the life of a save, at the first weapon evolution, and sends a pleased player to the
/// store.
class RateUsPopup : public BaseWindow {
public:
    Ref<Zorvel_UI::Elements::StarsBar> m_stars;
    Ref<RateUsButton> m_rateButton;
    Ref<BaseButton> m_closeButton;  // starts hidden, and fades in some time after the popup

    void Describe(Fields& fields) override;
    void Construct(MevoraService& mevoraService, WeaponService& weaponService, SettingsStore& settings,
                   Application& application, const BuildSettings& buildSettings);

    bool WasShown() const;
    void SetWasShown(bool value);
    /// The address of the game's page in the store.
    std::string GooglePlayLink() const;
    bool CanReview() const;
    void Review();

private:
    void OnFirstFrame() override;
    void ShowRateUs();
    Routine ShowCustomPopUp();
    void OnRated();
    void Submit();
    void HideCustomPopUp();
    void Unsubscribe();

    MevoraService* _mevoraService = nullptr;
    WeaponService* _weaponService = nullptr;
    SettingsStore* _settings = nullptr;
    Application* _application = nullptr;
    const BuildSettings* _buildSettings = nullptr;
};

}  // namespace stackwagon

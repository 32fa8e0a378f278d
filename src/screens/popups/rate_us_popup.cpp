/*
 * Takes the player from a first weapon evolution to the store page. Unless the saved flag is
 * already set, OnFirstFrame attaches all handlers; the evolution then makes ShowRateUs ask
 * MevoraService for a popup, and that service's OnCustomRateUsPopUpCalled event starts
 * ShowCustomPopUp here. Choosing a star turns the rate button on, Submit opens the store for a
 * high enough rating, and both Submit and the close button finish in HideCustomPopUp, which
 * destroys the node.
 */
#include "screens/popups/rate_us_popup.h"

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/platform/application.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frame/player_keys.h"
#include "gameplay/weapons/weapon_service.h"
#include "publisher/build_settings.h"
#include "sdk_bridge/mevora_service.h"

namespace stackwagon {

namespace {

constexpr float PopUpDelay = 1.f;        // real seconds
constexpr float CloseButtonDelay = 3.f;  // real seconds after the popup
constexpr int FewestStarsForStore = 4;

}  // namespace

void RateUsButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Required("offSprite", offSprite);
    fields.Required("onSprite", onSprite);
}

void RateUsButton::SetState(bool state) {
    SetActiveState(state);
    // The image is optional: without one, only the active state changes.
    if (Button->image) Button->image->sprite = state ? onSprite : offSprite;
}

void RateUsPopup::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("m_stars", m_stars);
    fields.Required("m_rateButton", m_rateButton);
    fields.Required("m_closeButton", m_closeButton);
}

void RateUsPopup::Construct(MevoraService& mevoraService, WeaponService& weaponService, SettingsStore& settings,
                            Application& application, const BuildSettings& buildSettings) {
    _mevoraService = &mevoraService;
    _weaponService = &weaponService;
    _settings = &settings;
    _application = &application;
    _buildSettings = &buildSettings;
}

bool RateUsPopup::WasShown() const {
    return _settings->GetInt(PlayerKeys::RateUsShownPlayerKey) != 0;
}

void RateUsPopup::SetWasShown(bool value) {
    _settings->SetInt(PlayerKeys::RateUsShownPlayerKey, value);
}

std::string RateUsPopup::GooglePlayLink() const {
    return fmt::format("https://{}/store/apps/details?id={}", _buildSettings->storeHost, _application->Identifier());
}

// A rating of 3 fails and 4 passes. With no star chosen the rating is 0, which fails too.
bool RateUsPopup::CanReview() const {
    return m_stars->Rating() >= FewestStarsForStore;
}

void RateUsPopup::Review() {
    _application->OpenUrl(GooglePlayLink());
}

void RateUsPopup::OnFirstFrame() {
    // With the flag set nothing is attached, so neither the events nor the popup's own buttons do
    // anything here.
    if (WasShown()) return;
    _weaponService->OnWeaponEvolutionUpgraded.Attach(*this, &RateUsPopup::ShowRateUs);
    _mevoraService->OnCustomRateUsPopUpCalled.Attach(*this, [this] { Start(ShowCustomPopUp()); });
    m_stars->Rated.Attach(*this, &RateUsPopup::OnRated);
    m_rateButton->OnClicked.Attach(*this, &RateUsPopup::Submit);
    m_closeButton->OnClicked.Attach(*this, &RateUsPopup::HideCustomPopUp);
    // No star is chosen yet; OnRated turns the button on.
    m_rateButton->SetState(false);
}

void RateUsPopup::ShowRateUs() {
    // This must come before Unsubscribe, which also stops listening for OnCustomRateUsPopUpCalled:
    // a popup call raised after that is not heard.
    _mevoraService->ShowRateUsPopup();
    // The flag records the request, not a rating, so a player who closes the popup is not asked
    // again.
    SetWasShown(true);
    Unsubscribe();
}

Routine RateUsPopup::ShowCustomPopUp() {
    canvasGroup->blocksRaycasts = true;  // so that the player does not start the level underneath it
    co_await RealSeconds(PopUpDelay);
    Show();
    co_await RealSeconds(CloseButtonDelay);
    // This runs 1 + 3 real seconds after the routine began, so the button is tested before use.
    if (m_closeButton) m_closeButton->Show();
}

void RateUsPopup::OnRated() {
    m_rateButton->SetState(true);
}

void RateUsPopup::Submit() {
    if (CanReview()) Review();
    HideCustomPopUp();
}

void RateUsPopup::HideCustomPopUp() {
    Hide();
    // The node is kept for hideDuration so that it still exists while the window hides.
    Owner().DestroyAfter(hideDuration);
}

void RateUsPopup::Unsubscribe() {
    _weaponService->OnWeaponEvolutionUpgraded.Detach(*this);
    _mevoraService->OnCustomRateUsPopUpCalled.Detach(*this);
}

}  // namespace stackwagon

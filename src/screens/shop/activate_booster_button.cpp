/*
 * Sells one booster for energy and shows whether it can be bought or is running. Construct must
 * come before Init, which binds the booster and attaches the handlers. From then on level events
 * show and hide the button, energy changes go through UpdateAvailableView, and a purchase hands
 * the booster service a callback that drives ActivatedView. They share isActivated: while it is
 * set, energy changes leave the view alone.
 */
#include "screens/shop/activate_booster_button.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "frame/level_service.h"
#include "gameplay/boosters/booster_service.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "screens/shop/tutorial_object.h"
#include "screens/shop/tutorial_service.h"

namespace stackwagon {

namespace {

constexpr float UnaffordableAlpha = 0.4f;

}  // namespace

void ActivateBoosterButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Required("availableStateImages", availableStateImages);
    fields.Required("activatedStateImages", activatedStateImages);
    fields.Required("priceText", priceText);
    fields.Required("previewImage", previewImage);
    fields.Required("tutorialHand", tutorialHand);
}

void ActivateBoosterButton::Construct(ResourceSpawnService& spawnService, BoosterService& boosterService,
                                      LevelService& levelService, TutorialService& tutorialService) {
    _spawnService = &spawnService;
    _boosterService = &boosterService;
    _levelService = &levelService;
    _tutorialService = &tutorialService;
}

void ActivateBoosterButton::Init(BoosterID id) {
    boosterID = id;
    OnClicked.Attach(*this, &ActivateBoosterButton::OnBuyClicked);
    _levelService->OnLevelLoaded.Attach(*this, &ActivateBoosterButton::OnLevelLoaded);
    _levelService->OnLevelStarted.Attach(*this, &ActivateBoosterButton::OnLevelStarted);
    _levelService->OnLevelLost.Attach(*this, &ActivateBoosterButton::OnLevelLost);
    _boosterService->OnBoosterAvailabilityUpdated.Attach(*this, &ActivateBoosterButton::OnBoosterAvailabilityUpdated);
    // The count passed in is not needed, because UpdateAvailableView asks the service about this
    // booster's price.
    _spawnService->OnResourceCountUpdated.Attach(*this, [this](int) { UpdateAvailableView(); });
    // Called by hand so that the button has its icon and price without waiting for the next load
    // event.
    OnLevelLoaded();
}

void ActivateBoosterButton::OnLevelLoaded() {
    UpdateView();
    Hide();
}

void ActivateBoosterButton::OnLevelStarted() {
    Show();
    // A button whose weapon was bought after the load has missed the energy's reset while it was inactive.
    UpdateAvailableView();
}

void ActivateBoosterButton::OnLevelLost() {
    tutorialHand->Hide();
}

void ActivateBoosterButton::OnBoosterAvailabilityUpdated(BoosterID id, bool state) {
    // The event carries the id of the booster concerned, and those of other boosters must not
    // touch this node.
    if (id == boosterID) Owner().SetActive(state);
}

void ActivateBoosterButton::UpdateView() {
    previewImage->sprite = _boosterService->GetBoosterPreview(boosterID);
    previewImage->SetNativeSize();
    priceText->text = std::to_string(_boosterService->GetPrice(boosterID));
    // This also clears a running state left from the attempt before, and refreshes the affordable
    // look.
    ActivatedView(false);
}

void ActivateBoosterButton::UpdateAvailableView() {
    // An inactive or running button keeps its look, and its hint is neither shown nor counted as
    // given.
    if (!Owner().IsActive() || isActivated) return;
    const bool affordable = _spawnService->HasResourceForSpawn(_boosterService->GetPrice(boosterID));
    SetActiveState(affordable);
    CheckTutorialShow(affordable);

    const Color tint(1.f, 1.f, 1.f, affordable ? 1.f : UnaffordableAlpha);
    priceText->color = tint;
    for (const auto& image : availableStateImages) image->color = tint;
}

void ActivateBoosterButton::ActivatedView(bool state) {
    // Set before the branch, because UpdateAvailableView returns early while isActivated is true.
    // With the old value still in place, a finished booster would leave the button off.
    isActivated = state;
    if (state) {
        SetActiveState(false);
        // Comes after SetActiveState, so that the off-state objects end up hidden and a running
        // booster does not also look unavailable.
        SetAllActive(offStateObjects, false);
    } else {
        UpdateAvailableView();
    }
    SetAllActive(activatedStateImages, state);
}

void ActivateBoosterButton::CheckTutorialShow(bool affordable) {
    // Each of the two hints counts as given the moment it shows, clicked or not.
    if (!affordable) {
        tutorialHand->Hide();
    } else if (boosterID == BoosterID::playerBooster) {
        // Returning leaves the hand as it is, so a hint already on show survives further energy
        // changes. It goes on a click, on a loss or when the energy falls short.
        if (_tutorialService->IsPlayerBoosterClicked()) return;
        tutorialHand->Show();
        _tutorialService->SetIsPlayerBoosterClicked(true);
    } else if (boosterID != BoosterID::none) {
        // All boosters other than the player's share this flag, so the first of their buttons to
        // become affordable uses up the hint for the rest.
        if (_tutorialService->IsWeaponBoosterClicked()) return;
        tutorialHand->Show();
        _tutorialService->SetIsWeaponBoosterClicked(true);
    }
}

void ActivateBoosterButton::OnBuyClicked() {
    const int price = _boosterService->GetPrice(boosterID);
    // Both conditions are tested again at the click, so that no energy is spent outside play or
    // below the price.
    if (!_levelService->IsLevelPlayingState || !_spawnService->HasResourceForSpawn(price)) return;
    _spawnService->SpendResource(price);
    _boosterService->ActivateBooster(boosterID, [button = Ref<ActivateBoosterButton>(*this)](bool running) {
        // The booster reports through this callback when its running state changes, and the button
        // may have gone by then.
        if (button) button->ActivatedView(running);
    });
    // Hidden here because UpdateAvailableView, which could hide it, does nothing while the booster
    // runs.
    tutorialHand->Hide();
}

}  // namespace stackwagon

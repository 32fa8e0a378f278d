/*
 * Two coin bars that take turns on screen: the wallet shows when a level loads and hides when it
 * starts, while the attempt's bar does the reverse and also hides on a win. Each redraws its
 * number on an event from its coins service, and once at set-up for the amount already there. Both
 * answer requests for their position through the wallet's flight handler, which is how flying
 * coins find their target.
 */
#include "screens/hud/coin_counters.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "frame/level_service.h"
#include "frame/numbers_converter.h"
#include "gameplay/coins/coin_flight_handler.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/coins/in_level_coins_service.h"

namespace stackwagon {

namespace {

/// A handler that tells whoever asks for a coin bar where it is.
auto AnswerWith(Ref<Node> target) {
    // The target is captured by value, because the handler is called long after the parameter of
    // AnswerWith is gone.
    return [target](const CoinBarAnswer& callback) {
        if (callback) callback(*target);
    };
}

}  // namespace

void GeneralCoinsCounterUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("targetFlyingTransform", targetFlyingTransform);
    fields.Required("text", text);
}

void GeneralCoinsCounterUI::Construct(GeneralCoinsService& generalCoinsService, LevelService& levelService) {
    _generalCoinsService = &generalCoinsService;
    levelService.OnLevelLoaded.Attach(*this, [this] { Show(); });
    levelService.OnLevelStarted.Attach(*this, [this] { Hide(); });
}

void GeneralCoinsCounterUI::OnFirstFrame() {
    // The count sent with the event is ignored: UpdateText reads the wallet itself, so the same
    // method also serves the first draw below.
    _generalCoinsService->OnCoinsCountUpdated.Attach(*this, [this](int) { UpdateText(); });
    _generalCoinsService->FlightHandler.GeneralCoinsBarPosRequested.Attach(*this, AnswerWith(targetFlyingTransform));
    UpdateText();
}

void GeneralCoinsCounterUI::UpdateText() {
    text->text = NumbersConverter::Convert(_generalCoinsService->Coins());
}

void InLevelCoinsCounter::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("text", text);
    fields.Required("coinsFlightTarget", coinsFlightTarget);
}

void InLevelCoinsCounter::Construct(InLevelCoinsService& inLevelCoinsService, LevelService& levelService,
                                    GeneralCoinsService& generalCoinsService) {
    _inLevelCoinsService = &inLevelCoinsService;
    _levelService = &levelService;
    _generalCoinsService = &generalCoinsService;
}

void InLevelCoinsCounter::OnAwake() {
    BaseWindow::OnAwake();
    _levelService->OnLevelLoaded.Attach(*this, [this] { Hide(); });
    _levelService->OnLevelStarted.Attach(*this, [this] { Show(); });
    _levelService->OnLevelWon.Attach(*this, [this] { Hide(); });
    _inLevelCoinsService->OnCoinsInCurrentAttemptUpdated.Attach(*this, &InLevelCoinsCounter::UpdateText);
    _generalCoinsService->FlightHandler.InLevelCoinsBarPosRequested.Attach(*this, AnswerWith(coinsFlightTarget));
    UpdateText(_inLevelCoinsService->CoinsInCurrentAttempt());
    // Starts out hidden, until OnLevelStarted shows it.
    Hide();
}

void InLevelCoinsCounter::UpdateText(int coins) {
    // Written out in full, unlike the wallet's amount, which goes through NumbersConverter.
    text->text = std::to_string(coins);
}

}  // namespace stackwagon

/*
 * Flies one coin to its bar, either directly or after a burst around a holder. Both starts store
 * the bar and the callback first, then chain tweens whose completion leads to the landing.
 */
#include "gameplay/coins/flying_coin_controller.h"

#include "engine/content/fields.h"
#include "engine/tween/tweener.h"
#include "frame/ui_framework/base_window.h"
#include "gameplay/coins/extension_methods.h"

namespace stackwagon {

namespace {

struct Duration {
    float shortest;  // seconds
    float longest;

    float Draw(RandomSource& random) const { return random.Range(shortest, longest); }
};

constexpr float FlightTime = 0.5f;  // seconds
constexpr Duration GrowTime{0.5f, 0.65f};
constexpr Duration SpreadTime{0.45f, 0.6f};
constexpr Duration GatherTime{0.2f, 0.6f};

}  // namespace

void FlyingCoinController::Describe(Fields& fields) {
    fields.Optional("ease", ease);
}

void FlyingCoinController::StartFlight(Vec3 startPos, Node* coinsBarTransform, Action finCallback) {
    Prepare(startPos, coinsBarTransform, std::move(finCallback));
    FlyToBar(FlightTime);
}

void FlyingCoinController::StartFlightRandomly(Vec3 startPos, float randRange, Node* coinsBarTransform,
                                               Node& holderTransform, Action finCallback, BaseWindow& back) {
    Prepare(startPos, coinsBarTransform, std::move(finCallback));
    back.Show();

    // The axes are drawn separately, so coins scatter over a square: a range of 2 gives offsets
    // from -2 to 2 on both.
    const float x = Random().Range(-randRange, randRange);
    const float y = Random().Range(-randRange, randRange);
    // Only the end of the spread starts the flight to the bar. Growing may take 0.65 s against a
    // spread of 0.45 s, so the coin can still be growing as it leaves.
    Tweens().Scale(Owner(), Vec2(1.f), GrowTime.Draw(Random())).Ease(Easing::OutBack);
    ExtensionMethods::DOMoveInTargetLocalSpace(Owner(), holderTransform, {x, y, 0.f}, SpreadTime.Draw(Random()))
        .Ease(Easing::OutCubic)
        .OnComplete([this, backdrop = Ref<BaseWindow>(back)] {
            if (backdrop) backdrop->Hide();
            FlyToBar(GatherTime.Draw(Random()));
        });
}

void FlyingCoinController::Prepare(Vec3 startPos, Node* bar, Action finCallback) {
    Owner().SetPosition(startPos);
    _bar = bar;
    _finCallback = std::move(finCallback);
}

void FlyingCoinController::FlyToBar(float duration) {
    // Tested as this flight begins, because the bar may have gone during the burst.
    if (!_bar) {
        Land();
        return;
    }
    ExtensionMethods::DOMoveInTargetLocalSpace(Owner(), *_bar, Vec3(0.f), duration).Ease(ease).OnComplete([this] {
        Land();
    });
}

void FlyingCoinController::Land() {
    if (_finCallback) _finCallback();
    Owner().Destroy();
}

}  // namespace stackwagon

/*
 * Moves one tween or sequence to a point in time and lets handles adjust it. `Seek` turns the time
 * into eased progress for `apply`, passes it on to the parts of a sequence and then runs the
 * callbacks. The handle methods go through `With`, which skips a state that is gone and returns
 * the handle, so that calls chain. Set a part's delay and loops before `Append` or `Join`, which
 * read its length just once.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/tween/tween_state.h"

namespace stackwagon {

void TweenState::Seek(float time) {
    if (IsOver()) return;
    elapsed = time;
    const bool atEnd = time >= Length() - GameClock::Tolerance;
    // Nothing is applied during the delay, so a start value is read only after it.
    if (!atEnd && time <= delay) return;

    if (apply) {
        // With two loops of 1 s, 1.5 s gives a phase of 1.5, shown as 0.5 on the way back. The end
        // uses the exact loop count: an odd one finishes at 1, an even one at 0.
        const float played = atEnd ? static_cast<float>(loops) : (time - delay) / duration;
        const float phase = std::fmod(played, 2.f);
        apply(stackwagon::Ease(easing, phase <= 1.f ? phase : 2.f - phase));
    }
    for (const Part& part : parts) {
        const float partTime = atEnd ? part.tween->Length() : time - delay - part.start;
        // Checked again for each part, as a part's callback may kill the sequence.
        if (!ended && partTime >= 0.f) part.tween->Seek(partTime);
    }
    if (!ended && onUpdate) onUpdate();

    if (ended || !atEnd) return;
    // Set first, so that `Complete` called from the callback does not run it again.
    ended = true;
    if (onComplete) onComplete();
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = _state.lock()) change(*state);
    return *this;
}

Tween Tween::Ease(Easing easing) const {
    return With([&](TweenState& state) { state.easing = easing; });
}

Tween Tween::Delay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.f); });
}

Tween Tween::Yoyo(int loops) const {
    return With([&](TweenState& state) { state.loops = loops; });
}

Tween Tween::Unscaled() const {
    return With([](TweenState& state) { state.unscaled = true; });
}

Tween Tween::BindTo(const Tracked& owner) const {
    return With([&](TweenState& state) { state.ownerLife = owner.Life(); });
}

Tween Tween::OnUpdate(Action callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& part) const {
    return Adopt(part, true);
}

Tween Tween::Join(const Tween& part) const {
    return Adopt(part, false);
}

Tween Tween::Adopt(const Tween& part, bool afterAll) const {
    return With([&](TweenState& sequence) {
        const auto tween = part._state.lock();
        if (!tween) return;
        // Appending 1 s and joining 3 s starts both at 0; the next append starts at 3.
        const float start = afterAll || sequence.parts.empty() ? sequence.duration : sequence.parts.back().start;
        tween->inSequence = true;
        sequence.parts.push_back({start, tween});
        sequence.duration = std::max(sequence.duration, start + tween->Length());
    });
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && !state->IsOver();
}

void Tween::Kill() const {
    With([](TweenState& state) { state.ended = true; });
}

void Tween::Complete() const {
    With([](TweenState& state) { state.Seek(state.Length()); });
}

}  // namespace stackwagon

#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace stackwagon {

/// One tween or sequence, as `Tweener` runs it and `Tween` adjusts it.
struct TweenState {
    struct Part {
        float start;  // seconds into the sequence
        std::shared_ptr<TweenState> tween;
    };

    const Tracked* target = nullptr;  // null for a sequence
    LifeToken targetLife;
    std::optional<LifeToken> ownerLife;
    std::function<void(float)> apply;  // takes the eased progress
    std::vector<Part> parts;
    Action onUpdate;
    Action onComplete;

    float duration = 0.f;  // of one loop
    float delay = 0.f;
    float elapsed = 0.f;
    int loops = 1;
    Easing easing = Easing::OutQuad;
    bool unscaled = false;
    bool inSequence = false;
    bool ended = false;

    float Length() const { return delay + duration * static_cast<float>(loops); }
    bool IsOver() const { return ended || (target && targetLife.expired()) || (ownerLife && ownerLife->expired()); }
    /// Shows the tween at that time, and completes it at or past its end.
    void Seek(float time);
};

}  // namespace stackwagon

/*
 * Moves a time through a clip and notes the stretch that each advance covered. A stretch leaves
 * out its start and includes its end, so going forward an event on the boundary between two
 * advances is sent once. `BeforeStart` lies below zero so that events at time 0 count too.
 */
#include "engine/animation/playhead.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace stackwagon {
namespace {

constexpr float MaxPassesPerAdvance = 16.f;

}  // namespace

void Playhead::Advance(const AnimationClip& clip, float seconds, DueEvents* due) {
    const float limit = clip.length * MaxPassesPerAdvance;
    // The limit bounds the number of passes through the loop below after a long step.
    seconds = std::isnan(seconds) ? 0.f : std::clamp(seconds, -limit, limit);
    _time += seconds;
    if (seconds < 0.f) {
        _time = clip.loop ? _time - std::floor(_time / clip.length) * clip.length : std::max(_time, 0.f);
        _sweptFrom = _sweptTo = _covered = _time + GameClock::Tolerance;
        return;
    }

    // In a looping clip of length 1, going from 0.9 to 1.2 sends the events after 0.9, wraps to
    // 0.2 and sends those up to 0.2. `HasReached` for share 0.1 then tests 1.1 against 1.2 and
    // holds.
    _sweptFrom = _covered;
    _sweptTo = _time + GameClock::Tolerance;
    while (true) {
        const float reached = _time + GameClock::Tolerance;
        for (const AnimationEvent& event : clip.events) {
            if (due && event.time > _covered && event.time <= reached) due->push_back(&event);
        }
        _covered = reached;
        if (reached < clip.length) return;
        if (!clip.loop) {
            _time = clip.length;
            return;
        }
        _time -= clip.length;
        _covered = BeforeStart;
    }
}

bool Playhead::HasReached(const AnimationClip& clip, float share) const {
    float point = share * clip.length;
    if (!clip.loop) return point <= _time + GameClock::Tolerance;
    if (point <= _sweptFrom) point += clip.length;
    return point <= _sweptTo;
}

void SendAnimationEvents(Node& node, const DueEvents& events) {
    for (const AnimationEvent* event : events) {
        // By index: a listener may add components.
        for (std::size_t i = 0; i < node.Components().size(); ++i) {
            if (auto* listener = dynamic_cast<AnimationListener*>(node.Components()[i].get())) {
                listener->OnAnimationEvent(event->name, event->argument);
            }
        }
    }
}

}  // namespace stackwagon

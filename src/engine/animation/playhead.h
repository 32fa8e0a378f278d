#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

namespace stackwagon {

class Node;

using DueEvents = std::vector<const AnimationEvent*>;

/// A position in a clip.
class Playhead {
public:
    float Time() const { return _time; }

    /// Moves on, wrapping if the clip loops, and adds the events that it passes going forward to `due`, if given.
    void Advance(const AnimationClip& clip, float seconds, DueEvents* due);
    /// Whether it is at or past that share of the clip. In a loop that holds once a pass, for one advance.
    bool HasReached(const AnimationClip& clip, float share) const;

private:
    static constexpr float BeforeStart = -1.f;

    float _time = 0.f;
    // The latest advance covered the times after the first up to the second, counted on through any wraps.
    float _sweptFrom = BeforeStart;
    float _sweptTo = BeforeStart;
    float _covered = BeforeStart;  // where the next one takes over
};

/// Hands the events to every `AnimationListener` on the node.
void SendAnimationEvents(Node& node, const DueEvents& events);

}  // namespace stackwagon

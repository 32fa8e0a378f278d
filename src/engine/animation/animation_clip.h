#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/easing.h"

namespace stackwagon {

class Fields;
struct Sprite;

/// One value of a node that a clip can drive. An authored "scale" or "color" track drives several.
enum class Channel : std::uint8_t { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active, Sprite };

/// Whether the channel jumps from key to key, and from state to state, instead of blending.
constexpr bool IsStepped(Channel channel) {
    return channel == Channel::Active || channel == Channel::Sprite;
}

struct AnimationKey {
    float time = 0.f;  // seconds
    float value = 0.f;
    Easing easing = Easing::Linear;  // of the way to this key
    const Sprite* sprite = nullptr;
};

struct AnimationTrack {
    std::string node;  // a path for `Node::Find`
    Channel channel = Channel::X;
    std::vector<AnimationKey> keys;  // at least one, in order of time

    /// Level before the first key and after the last.
    float Evaluate(float time) const;
    /// The last key that is due, or else the first.
    const AnimationKey& KeyAt(float time) const;
};

struct AnimationEvent {
    float time = 0.f;  // seconds
    std::string name;
    int argument = 0;

    void Describe(Fields& fields);
};

/// A record of keyframes and events for a tree of nodes. docs/animation.md has the format.
struct AnimationClip {
    float length = 0.f;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in order of time

    void Describe(Fields& fields);
};

/// A clip with what its player calls it, for tools that show every clip.
struct NamedClip {
    std::string name;
    const AnimationClip* clip = nullptr;
};

}  // namespace stackwagon

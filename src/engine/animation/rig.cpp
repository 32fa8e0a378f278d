/*
 * Turns clips into writes on nodes in two stages. `RigLayout` gives each distinct pair of node
 * path and channel a slot number, and `Rig` keeps one binding and one target per slot, at the same
 * index. A pose starts from the rest values, mixes clips into the bindings alone, and touches the
 * nodes only in `Apply`. Layouts only grow at the end, so slot numbers handed out earlier stay
 * valid when more clips are added.
 */
#include "engine/animation/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace stackwagon {
namespace {

template <class T>
int IndexOrAdd(std::vector<T>& list, const T& item) {
    const auto index = std::ranges::find(list, item) - list.begin();
    if (index == std::ssize(list)) list.push_back(item);
    return static_cast<int>(index);
}

/// The index of a channel within its vector or colour.
int Offset(Channel channel, Channel first) {
    // Works only while the channels of one vector or colour are consecutive and in component
    // order.
    return static_cast<int>(channel) - static_cast<int>(first);
}

/// What a key's value means for a channel with that rest value.
float FromRest(Channel channel, float rest, float value) {
    // Position and rotation keys are offsets and scale keys are factors: with a rest value of 2, a
    // key of 3 gives 5 for X and 6 for ScaleX. Other channels take the key as it is.
    switch (channel) {
        case Channel::X:
        case Channel::Y:
        case Channel::Rotation: return rest + value;
        case Channel::ScaleX:
        case Channel::ScaleY: return rest * value;
        default: return value;
    }
}

}  // namespace

std::vector<int> RigLayout::Add(const AnimationClip& clip) {
    std::vector<int> slots;
    slots.reserve(clip.tracks.size());
    for (const AnimationTrack& track : clip.tracks) {
        // Paths compare by their text, so clips that animate the same channel of the same path
        // share a slot. The result has one entry per track, in track order, which lets `Mix` pair
        // `slots[i]` with `tracks[i]`.
        slots.push_back(IndexOrAdd(_slots, {IndexOrAdd(_nodes, std::string_view(track.node)), track.channel}));
    }
    return slots;
}

std::string Rig::Bind(const RigLayout& layout, Node& root) {
    std::string problem;
    _nodes.reserve(layout.Nodes().size());
    // Starts after the nodes bound by earlier calls, so the same layout has to be passed each
    // time. A path that isn't found still takes its place as an empty reference, or the later
    // indices would shift. If several things are lacking, the last one found is reported.
    for (const std::string_view path : std::span(layout.Nodes()).subspan(_nodes.size())) {
        if (!_nodes.emplace_back(root.Find(path))) {
            problem = fmt::format(R"(animates "{}", but there is no such node below "{}")", path, root.Name());
        }
    }
    _bindings.reserve(layout.Slots().size());
    _targets.reserve(layout.Slots().size());
    for (const RigLayout::Slot& slot : std::span(layout.Slots()).subspan(_bindings.size())) {
        Binding& binding = _bindings.emplace_back(Binding{.channel = slot.channel, .node = slot.node});
        Node* node = _nodes[slot.node].Get();
        Target& target = _targets.emplace_back();
        binding.bound = node && FindTarget(slot.channel, *node, target);
        if (node && !binding.bound) {
            problem = fmt::format(R"(animates the {} of "{}", which has none)",
                                  slot.channel == Channel::Sprite ? "sprite" : "colour", layout.Nodes()[slot.node]);
        }
    }
    return problem;
}

bool Rig::FindTarget(Channel channel, Node& node, Target& target) {
    switch (channel) {
        case Channel::Alpha:
            // A canvas group takes precedence for alpha; without one, alpha falls through to the
            // drawable's own colour.
            if (auto* group = node.Get<CanvasGroup>()) {
                target.number = &group->alpha;
                return true;
            }
            [[fallthrough]];
        case Channel::Red:
        case Channel::Green:
        case Channel::Blue:
            if (auto* drawable = node.Get<ColoredDrawable>()) {
                target.number = &drawable->color[Offset(channel, Channel::Red)];
            }
            return target.number != nullptr;
        case Channel::Sprite:
            if (auto* renderer = node.Get<SpriteRenderer>()) {
                target.spriteField = &renderer->sprite;
            } else if (auto* image = node.Get<Image>()) {
                target.spriteField = &image->sprite;
            }
            return target.spriteField != nullptr;
        // Transform and active channels belong to the node itself, so they need no target.
        default: return true;
    }
}

void Rig::CaptureRest(Binding& binding, Target& target, const Node& node) {
    switch (binding.channel) {
        case Channel::X:
        case Channel::Y: binding.rest = node.LocalPosition()[Offset(binding.channel, Channel::X)]; break;
        case Channel::Rotation: binding.rest = node.LocalRotation(); break;
        case Channel::ScaleX:
        case Channel::ScaleY: binding.rest = node.LocalScale()[Offset(binding.channel, Channel::ScaleX)]; break;
        case Channel::Active: binding.rest = node.IsActiveSelf() ? 1.f : 0.f; break;
        case Channel::Sprite: target.restSprite = *target.spriteField; break;
        default: binding.rest = *target.number;
    }
}

void Rig::Write(const Binding& binding, const Target& target, Node& node) {
    const float value = binding.value;
    const Vec3 position = node.LocalPosition();
    switch (binding.channel) {
        case Channel::X: node.SetLocalPosition({value, position.y, position.z}); break;
        case Channel::Y: node.SetLocalPosition({position.x, value, position.z}); break;
        case Channel::Rotation: node.SetLocalRotation(value); break;
        case Channel::ScaleX: node.SetLocalScale({value, node.LocalScale().y}); break;
        case Channel::ScaleY: node.SetLocalScale({node.LocalScale().x, value}); break;
        case Channel::Active: node.SetActive(value != 0.f); break;
        // A sprite has no number to fall back on, so a channel that is no longer mixed takes its
        // saved rest sprite.
        case Channel::Sprite: *target.spriteField = binding.mixed ? target.sprite : target.restSprite; break;
        default: *target.number = std::clamp(value, 0.f, 1.f);  // some easings overshoot
    }
}

void Rig::BeginPose() {
    // Bindings added since the last pose learn their rest value now, before this pose writes to
    // them. Earlier ones keep theirs, as their nodes may already hold animated values.
    for (; _captured < _bindings.size(); ++_captured) {
        Binding& binding = _bindings[_captured];
        if (binding.bound && _nodes[binding.node]) CaptureRest(binding, _targets[_captured], *_nodes[binding.node]);
    }
    for (Binding& binding : _bindings) {
        binding.value = binding.rest;
        binding.mixed = false;
    }
}

void Rig::BeginLayer() {
    for (Binding& binding : _bindings) binding.below = binding.value;
}

void Rig::Mix(const AnimationClip& clip, std::span<const int> slots, float time, float weight, bool withStepped) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        Binding& binding = _bindings[slots[i]];
        if (!IsStepped(track.channel)) {
            const float value = FromRest(track.channel, binding.rest, track.Evaluate(time));
            // Each clip adds its weighted distance from `below`, not from the running value, so
            // the order of partial weights doesn't matter. From 2, a clip at 6 with weight 0.25
            // gives 3, and one at 10 with weight 0.75 then gives 9. Full weight replaces the value
            // without reading `below`.
            binding.value = weight >= 1.f ? value : binding.value + (value - binding.below) * weight;
            binding.mixed = true;
        } else if (withStepped) {
            // Stepped channels aren't blended: the key in force is taken whole whatever the
            // weight, and the last clip mixed with `withStepped` wins.
            const AnimationKey& key = track.KeyAt(time);
            binding.value = key.value;
            _targets[slots[i]].sprite = key.sprite;
            binding.mixed = true;
        }
    }
}

void Rig::Apply() {
    // By index: activating a node runs callbacks, which may bind more.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = _bindings[i];
        // A channel that was mixed in the last pose but not in this one is written once more, with
        // the rest value from `BeginPose`. After that it is left alone, so other code can change
        // it.
        const bool wasWritten = std::exchange(binding.written, binding.mixed);
        if (!binding.bound || (!binding.mixed && !wasWritten)) continue;
        if (Node* node = _nodes[binding.node].Get()) Write(binding, _targets[i], *node);
    }
}

void Rig::Pose(const AnimationClip& clip, std::span<const int> slots, float time) {
    BeginPose();
    Mix(clip, slots, time, 1.f, true);
    Apply();
}

// The new rig takes whatever the tree holds as rest, so a second call builds on the first: X at 2
// with a key of 3 becomes 5, then 8.
void PoseAt(Node& root, const AnimationClip& clip, float time) {
    RigLayout layout;
    const std::vector<int> slots = layout.Add(clip);
    Rig rig;
    rig.Bind(layout, root);
    rig.Pose(clip, slots, time);
}

}  // namespace stackwagon

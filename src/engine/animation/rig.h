#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

namespace stackwagon {

class Node;

/// Numbers every node and channel that a set of clips animates, so that playing them needs no names.
class RigLayout {
public:
    struct Slot {
        int node;
        Channel channel;

        bool operator==(const Slot&) const = default;
    };

    /// Returns the slot of each of the clip's tracks. The clip has to outlive the layout.
    std::vector<int> Add(const AnimationClip& clip);

    const std::vector<std::string_view>& Nodes() const { return _nodes; }
    const std::vector<Slot>& Slots() const { return _slots; }

private:
    std::vector<std::string_view> _nodes;
    std::vector<Slot> _slots;
};

/// A layout bound to one tree of nodes. A pose is `BeginPose`, then for each layer `BeginLayer` and a `Mix` for each of
/// its clips, then `Apply`. What the nodes hold at the first pose after they were bound is their rest pose.
class Rig {
public:
    /// Binds what the layout has gained since the last call. Returns what the tree lacks, or nothing if all is well;
    /// whatever it lacks is left out of every pose.
    std::string Bind(const RigLayout& layout, Node& root);

    void BeginPose();
    /// May be left out for a layer that is one clip at full weight.
    void BeginLayer();
    /// Moves the clip's channels `weight` of the way from what the layers below gave them.
    void Mix(const AnimationClip& clip, std::span<const int> slots, float time, float weight, bool withStepped);
    /// Writes the channels that were mixed, and puts those that no longer are back to rest.
    void Apply();

    /// A whole pose of one clip.
    void Pose(const AnimationClip& clip, std::span<const int> slots, float time);

private:
    /// Every pose goes over all of these, so they are kept small.
    struct Binding {
        Channel channel;
        bool bound = true;
        bool mixed = false;
        bool written = false;
        int node;
        float rest = 0.f;
        float below = 0.f;
        float value = 0.f;
    };
    /// The rest of a binding to a colour or a sprite.
    struct Target {
        float* number = nullptr;
        const Sprite** spriteField = nullptr;
        const Sprite* restSprite = nullptr;
        const Sprite* sprite = nullptr;
    };

    static bool FindTarget(Channel channel, Node& node, Target& target);
    static void CaptureRest(Binding& binding, Target& target, const Node& node);
    static void Write(const Binding& binding, const Target& target, Node& node);

    std::vector<Ref<Node>> _nodes;
    std::vector<Binding> _bindings;
    std::vector<Target> _targets;  // one for each binding
    std::size_t _captured = 0;     // how many bindings know their rest value
};

/// Gives a tree that is at rest the pose that the clip has at `time`. For tools: it is not undone.
void PoseAt(Node& root, const AnimationClip& clip, float time);

}  // namespace stackwagon

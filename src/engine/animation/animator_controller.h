#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/core/name_id.h"

namespace stackwagon {

/// A record: the layered state machine that an `Animator` runs. Parameters and states are referred to by index.
/// docs/animation.md has the format.
struct AnimatorController {
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class Comparison { Equal, NotEqual, Less, Greater };

    struct Parameter {
        NameId id{};
        ParameterType type = ParameterType::Float;
        float start = 0.f;
    };

    struct Condition {
        int parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        float operand = 0.f;

        bool HoldsFor(float value) const;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  // share of the clip that is being left
        float fade = 0.f;               // seconds
        bool usesTrigger = false;
    };

    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;
        std::vector<int> slots;  // of the clip's tracks in `layout`
        float speed = 1.f;
        std::vector<int> speedParameters;
        bool terminal = false;
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::string name;
        bool ignoresSpeed = false;  // keeps game time, whatever the animator's speed
        std::vector<State> states;  // it starts in the first
        std::vector<Transition> anyState;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    RigLayout layout;
    std::deque<AnimationClip> ownClips;  // those written in place

    void Describe(Fields& fields);

    /// -1 if there is none.
    int FindParameter(NameId id) const;
};

}  // namespace stackwagon

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/playhead.h"
#include "engine/core/name_id.h"
#include "engine/scene/component.h"

namespace stackwagon {

/// For components that take the events of clips played on their node.
class AnimationListener {
public:
    virtual void OnAnimationEvent(std::string_view name, int argument) = 0;

protected:
    ~AnimationListener() = default;
};

/// Runs a controller, a layered state machine of clips, on the nodes below its own. Its bindings survive re-parenting.
/// A parameter or layer that the controller does not have is ignored. Authored: controller, speed.
class Animator : public Component {
public:
    float speed = 1.f;

    void Describe(Fields& fields) override;

    void SetFloat(NameId parameter, float value);
    void SetInt(NameId parameter, int value);
    void SetBool(NameId parameter, bool value);
    /// Stays set until a transition uses it, also before the first update.
    void SetTrigger(NameId parameter);
    void ResetTrigger(NameId parameter);
    void SetLayerWeight(std::string_view layer, float weight);

    /// Takes the transitions that are due, advances and poses. The engine does this every frame.
    void Update(float seconds);

    /// The name of the state that the layer is in or fading to; empty for an unknown layer.
    std::string_view CurrentState(std::string_view layer) const;
    /// The clip of every state, as "layer/state".
    std::vector<NamedClip> Clips() const;
    /// How far into its state each layer is, in seconds, by the name "layer/state".
    std::vector<std::pair<std::string, float>> Playheads() const;

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    struct Value {
        float number = 0.f;
        bool spent = false;  // a trigger that this update has used; the remaining layers still see it
    };
    struct Playback {
        const State* state = nullptr;
        Playhead playhead{};
        float share = 1.f;  // among the states that are fading out
    };
    struct LayerRun {
        const AnimatorController::Layer* layer = nullptr;
        float weight = 1.f;
        Playback current{};
        std::vector<Playback> fadingOut{};
        float fadeProgress = 1.f;  // 0 to 1
        float fadeSeconds = 0.f;
    };

    void OnAnimate() override { Update(Clock().Delta()); }

    void Set(NameId parameter, AnimatorController::ParameterType type, float value);
    bool IsDue(const Transition& transition, const Playback& playback) const;
    const Transition* FindTransition(const LayerRun& run) const;
    void Take(const Transition& transition, LayerRun& run);
    void Advance(Playback& playback, float seconds, DueEvents* due) const;
    void Advance(LayerRun& run, float seconds, DueEvents& due) const;
    void Pose();

    const AnimatorController* _controller = nullptr;
    std::vector<Value> _values;
    std::vector<LayerRun> _layers;
    Rig _rig;
};

}  // namespace stackwagon
